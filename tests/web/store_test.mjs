// The built page in a real (headless) browser, across starts and tabs: the saved store survives a
// reload, a hidden page stops the clocks and saves, a second tab waits and neither tab loses what
// the other saved, an unreadable store is kept and said, each visit deals from its own seed,
// and sound starts with the first touch.
//   node --test tests/web/      (after scripts/web_build.sh; BB_WEB_PAGE_DIR overrides the folder)
import assert from 'node:assert/strict';
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {test} from 'node:test';

import {artifacts, browser, closeGames, framesAdvance, openGame, servePage, START_BALANCE, url} from
  './game_page.mjs';
import {prefsKey, startLevel, state, tapScreen} from './play.mjs';

servePage();

test('the saved store survives a reload and the first run is not repeated', async () => {
  const first = await openGame();
  await first.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  const key = await prefsKey(first);
  assert.ok(key, 'the store was saved in the browser');
  const saved = JSON.parse(await first.evaluate((k) => localStorage.getItem(k), key));
  assert.equal(saved.strings['0EverPlayed'], '0EverPlayed');
  assert.equal(saved.ints.Balance, START_BALANCE);
  await first.close();

  // Money earned before the reload: a second first run would reset it to the starting balance.
  await closeGames();
  const page = await browser.context.newPage();
  await page.addInitScript((k) => {
    const prefs = JSON.parse(localStorage.getItem(k));
    prefs.ints.Balance = 777;
    localStorage.setItem(k, JSON.stringify(prefs));
  }, key);
  await page.goto(url);
  await page.waitForFunction(() => window.__bb.frames > 10 && window.__bb.texts.includes('777'));
  const after = JSON.parse(await page.evaluate((k) => localStorage.getItem(k), key));
  assert.equal(after.strings['0EverPlayed'], '0EverPlayed');
  await page.close();
});

test('a hidden page stops the clocks and saves; shown again it goes on', async () => {
  const page = await openGame();
  const savesBefore = (await state(page)).saves;
  await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  const hidden = await state(page);
  assert.equal(hidden.paused, true);
  assert.equal(hidden.saves, savesBefore + 1);
  // Real time passes in the browser; the game must not see any of it.
  await page.waitForTimeout(300);
  assert.equal((await state(page)).frames, hidden.frames);

  await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pageshow')));
  assert.equal((await state(page)).paused, false);
  await framesAdvance(page);
  assert.deepEqual(page.problems, []);
});

test('a second tab waits, takes over once asked, and neither loses what the other saved', async () => {
  const first = await openGame();
  await first.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  await first.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pageshow')));
  const key = await prefsKey(first);
  assert.ok(key, 'the first tab saved its store');

  const second = await browser.context.newPage();
  second.problems = [];
  second.on('pageerror', (error) => second.problems.push(String(error)));
  await second.goto(url);
  const notice = second.getByText('The game is open in another tab');
  await notice.waitFor();
  writeFileSync(join(artifacts, 'second-tab.png'), await second.screenshot());
  assert.equal((await state(second)).oneTab, 'waiting');
  assert.ok(!((await state(second)).frames > 0), 'the waiting tab runs no game');
  assert.equal((await state(first)).oneTab, 'playing');

  // Written behind the first tab's back: its own save as it hands over must replace this, so
  // the second tab reads what the first had when it stopped.
  await first.evaluate((k) => {
    const prefs = JSON.parse(localStorage.getItem(k));
    prefs.ints.Balance = 4321;
    localStorage.setItem(k, JSON.stringify(prefs));
  }, key);
  const savesBefore = (await state(first)).saves;
  await second.getByRole('button', {name: 'Play here'}).click();
  await second.waitForFunction(() => window.__bb.status === 'running' && window.__bb.frames > 10);
  const stopped = await state(first);
  assert.equal(stopped.oneTab, 'stopped');
  assert.equal(stopped.saves, savesBefore + 1, 'the first tab saved as it handed over');
  await first.getByText('The game is open in another tab').waitFor();
  writeFileSync(join(artifacts, 'handed-over.png'), await first.screenshot());

  const handed = JSON.parse(await first.evaluate((k) => localStorage.getItem(k), key));
  assert.notEqual(handed.ints.Balance, 4321);
  await second.waitForFunction((b) => window.__bb.texts.includes(String(b)), handed.ints.Balance);

  // The stopped tab never writes again, whatever happens to it, even in front.
  await first.bringToFront();
  await first.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  await first.waitForTimeout(300);
  assert.equal((await state(first)).saves, stopped.saves);
  assert.equal((await state(first)).frames, stopped.frames, 'its frames have stopped');
  await first.close();
  await second.bringToFront();
  await framesAdvance(second);
  assert.deepEqual(second.problems, []);
  await second.close();
});

test('a store that cannot be read, with no backup, is kept and the start screen says so', async () => {
  const first = await openGame();
  await first.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  const key = await prefsKey(first);
  await closeGames();
  const page = await browser.context.newPage();
  await page.addInitScript((k) => {
    if (sessionStorage.getItem('damaged')) return;
    sessionStorage.setItem('damaged', '1');
    for (const name of Object.keys(localStorage)) {
      if (name.includes('/prefs.json.')) localStorage.removeItem(name);
    }
    localStorage.setItem(k, '{"ints": {"Level": 6}, "floats": {}, "strings": {}');
  }, key);
  await page.goto(url);
  const lines = ['Saved progress could not be read.', 'A copy was kept; starting fresh.'];
  await page.waitForFunction((w) => w.every((l) => window.__bb.texts.includes(l)), lines);
  await page.waitForTimeout(1500);
  writeFileSync(join(artifacts, 'progress-lost.png'), await page.screenshot());
  const kept = await page.evaluate(() => Object.keys(localStorage).filter((k) =>
      k.includes('/prefs.json.corrupt-')).map((k) => localStorage.getItem(k)));
  assert.deepEqual(kept, ['{"ints": {"Level": 6}, "floats": {}, "strings": {}']);

  const {viewport} = await state(page);
  await tapScreen(page, viewport.width / 2, viewport.height * 0.1);
  await page.waitForFunction((w) => !w.some((l) => window.__bb.texts.includes(l)), lines);
  await page.close();
});

test('each visit deals from a seed of its own unless the address gives one', async () => {
  const seeds = [];
  const seeded = new URL(url);  // the tests' address already has a query
  seeded.searchParams.set('seed', '4242');
  for (const address of [url, url, seeded.href]) {
    await closeGames();
    const page = await browser.context.newPage();
    page.on('console', (message) => {
      const found = /random seed (\d+)/.exec(message.text());
      if (found) seeds.push(found[1]);
    });
    await page.goto(address);
    await page.waitForFunction(() => window.__bb.status === 'running' && window.__bb.frames > 10);
    await page.close();
  }
  assert.equal(seeds.length, 3, 'every visit says its seed');
  assert.notEqual(seeds[0], seeds[1], 'two visits, two seeds');
  assert.equal(seeds[2], '4242');
});

test('sound starts with the first touch and is suspended while the page is hidden', async () => {
  const page = await openGame();
  const quiet = (await state(page)).audio;
  assert.ok(quiet, 'the page reports its sound');
  assert.ok(quiet.buffers >= 18, `a buffer for every sound and the music: ${quiet.buffers}`);
  assert.equal(quiet.state, 'suspended', 'silent until the player touches the page');
  assert.equal(quiet.started, 0, 'no effect is owed for the time before the first touch');

  await startLevel(page);  // the tap on PLAY is the first touch, and it clicks
  await page.waitForFunction(() => window.__bb.audio.state === 'running' &&
      window.__bb.audio.started > 0, null, {timeout: 5000});

  await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  await page.waitForFunction(() => window.__bb.audio.state === 'suspended', null, {timeout: 5000});
  await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pageshow')));
  await page.waitForFunction(() => window.__bb.audio.state === 'running', null, {timeout: 5000});
  assert.deepEqual(page.problems, []);
  await page.close();
});
