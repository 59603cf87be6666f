// The built page in a real (headless) browser, as a phone would show it: it starts, keeps
// running frames, draws a sharp picture over the whole page (and asks for the phone to be turned
// upright when it is held sideways), hears touches in the
// engine's screen space, stops the clocks (and saves) while hidden, and takes a figure dragged
// onto the field with a finger.
//   node --test tests/web/      (after scripts/web_build.sh; BB_WEB_PAGE_DIR overrides the folder)
import assert from 'node:assert/strict';
import {existsSync, mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {serveFolder} from '../../app/web/serve.mjs';
import {launchBrowser} from './browser.mjs';
import {busyCells, closeGamesIn, dragScreen, figureOffered, fittingCell, nextFrames, openGameIn, PHONE, prefsKey,
  snapshot, startLevel, state, tapScreen} from './play.mjs';
import {colourSpread, decodePng} from './png.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pageDir = resolve(process.env.BB_WEB_PAGE_DIR ?? join(repo, 'build/web/app/web'));
const artifacts = join(repo, 'build/web-tests/browser');
// What a new player starts with, as the shipped content sets it.
const START_BALANCE = JSON.parse(readFileSync(join(repo, 'content/config.json'), 'utf8')).balance.initialBalance;
const LETTERBOX = [16, 17, 20];

let server, url, browser;

before(async () => {
  assert.ok(existsSync(join(pageDir, 'block-bastion.html')),
      `no page in ${pageDir}: build it with scripts/web_build.sh`);
  ({server, url} = await serveFolder(pageDir, 0));
  // Chromium's software rasteriser pays for every sample; the tests look at the game, not at its
  // edges' smoothness.
  url += '?msaa=0';
  browser = await launchBrowser(PHONE);
  mkdirSync(artifacts, {recursive: true});
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Opens the game in a new tab of the test's browser (see play.mjs for the options).
const openGame = (options) => openGameIn(browser.context, url, options);
const closeGames = () => closeGamesIn(browser.context, url);

async function framesAdvance(page) {
  const start = (await state(page)).frames;
  await page.waitForFunction((n) => window.__bb.frames > n + 5, start, {timeout: 5000});
}

test('fills the whole phone screen with a sharp picture, no bars, frame after frame', async () => {
  const page = await openGame();
  await framesAdvance(page);
  const s = await state(page);
  const canvasSize = {width: PHONE.viewport.width * PHONE.deviceScaleFactor,
    height: PHONE.viewport.height * PHONE.deviceScaleFactor};
  assert.deepEqual(s.canvas, canvasSize, 'one canvas pixel per device pixel');
  assert.deepEqual(s.viewport, {x: 0, y: 0, ...canvasSize}, 'the game takes the whole canvas');
  assert.ok(s.uiItems > 0, 'the frame has something to draw');

  const png = await page.screenshot();
  writeFileSync(join(artifacts, 'phone.png'), png);
  const image = decodePng(png);
  assert.equal(image.width, canvasSize.width);
  const game = colourSpread(image, s.viewport);
  assert.ok(game.colours > 2 && game.others > game.total * 0.01,
      `the game's area looks blank: ${JSON.stringify(game)}`);
  // The top and bottom rows show the scene, not the page's colour.
  for (const y of [0, image.height - 8]) {
    const edge = colourSpread(image, {x: 0, y, width: image.width, height: 8});
    assert.notDeepEqual([edge.dominant >> 16, (edge.dominant >> 8) & 0xff, edge.dominant & 0xff],
        LETTERBOX, `a bar at row ${y}`);
  }
  assert.deepEqual(page.problems, []);
});

test('a phone turned sideways asks to be turned back and the game stands still; upright again, it waits paused', async () => {
  const page = await openGame();
  await page.waitForTimeout(1500);  // the window shown, its buttons popped in
  await page.setViewportSize({width: PHONE.viewport.height, height: PHONE.viewport.width});
  await page.waitForFunction(() => window.__bb.sideways === true && window.__bb.paused === true);
  assert.ok(await page.locator('#bb-turn').isVisible(), 'the prompt shows');
  assert.match(await page.locator('#bb-turn').textContent(), /Turn your phone upright/);
  await page.waitForTimeout(500);
  writeFileSync(join(artifacts, 'sideways.png'), await page.screenshot());
  const frames = (await state(page)).frames;
  await page.waitForTimeout(300);
  assert.equal((await state(page)).frames, frames, 'no frame is played while sideways');

  await page.setViewportSize(PHONE.viewport);
  await page.waitForFunction(() => window.__bb.sideways === false && window.__bb.paused === false);
  assert.ok(!(await page.locator('#bb-turn').isVisible()), 'the prompt is gone');
  await page.waitForFunction(() => window.__bb.snapshot().panels.includes('settings'));
  assert.deepEqual(page.problems, []);
});

test('the safe-area insets keep the buttons clear of a notch and a home bar', async () => {
  const settingsAt = async (insets) => {
    await closeGames();
    const page = await browser.context.newPage();
    if (insets) {
      // As an iPhone's notch and home bar would.
      const cdp = await browser.context.newCDPSession(page);
      await cdp.send('Emulation.setSafeAreaInsetsOverride',
          {insets: {top: 47, bottom: 34, left: 0, right: 0}});
    }
    await page.goto(url);
    await page.waitForFunction(() => window.__bb.frames > 10 && window.__bb.snapshot().buttons.play);
    await page.waitForTimeout(1500);
    const shot = await snapshot(page);
    if (insets) writeFileSync(join(artifacts, 'notch.png'), await page.screenshot());
    await page.close();
    return shot;
  };
  const plain = await settingsAt(false);
  const notched = await settingsAt(true);
  const dpr = PHONE.deviceScaleFactor;
  assert.deepEqual(notched.screen.safe_insets, {left: 0, top: 47 * dpr, right: 0, bottom: 34 * dpr});
  assert.ok(Math.abs(notched.buttons.settings.y - plain.buttons.settings.y - 47 * dpr) <= 2,
      `the settings button moves down by the top inset: ${plain.buttons.settings.y} -> ${notched.buttons.settings.y}`);
  assert.ok(notched.buttons.play.y < plain.buttons.play.y - 20 * dpr,
      'the play button moves up from the home bar');
});

test('desktop browsers of other shapes lay the game out without bars or a prompt', async () => {
  for (const viewport of [{width: 1280, height: 720}, {width: 320, height: 568}]) {
    const phone = viewport.width < viewport.height;
    const own = await launchBrowser(phone ? {viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true}
      : {viewport, deviceScaleFactor: 1});
    try {
      const page = await own.context.newPage();
      await page.goto(url);
      await page.waitForFunction(() => window.__bb.frames > 10 && window.__bb.snapshot().buttons.play);
      await page.waitForTimeout(1500);
      const s = await state(page);
      assert.deepEqual(s.viewport, {x: 0, y: 0, ...s.canvas});
      assert.equal(s.sideways, false);
      assert.ok(!(await page.locator('#bb-turn').isVisible()));
      const shot = await snapshot(page);
      // The top band's buttons sit in the corners.
      assert.ok(shot.buttons.settings.x < s.canvas.width * 0.25, JSON.stringify(shot.buttons));
      writeFileSync(join(artifacts, `${phone ? 'small-phone' : 'desktop'}.png`), await page.screenshot());
    } finally {
      await own.close();
    }
  }
});

test('a lost WebGL context costs only pictures: the game runs on and draws again', async () => {
  const page = await openGame();
  await page.evaluate(() => {
    window.loseContext = document.getElementById('canvas').getContext('webgl2')
        .getExtension('WEBGL_lose_context');
    window.loseContext.loseContext();
  });
  await page.waitForFunction(() => window.__bb.context === 'lost');
  await framesAdvance(page);  // the world keeps ticking without a context
  await page.evaluate(() => window.loseContext.restoreContext());
  await page.waitForFunction(() => window.__bb.context === 'ready' &&
      window.__bb.contextRestores === 1);
  await framesAdvance(page);
  const s = await state(page);
  const image = decodePng(await page.screenshot());
  const game = colourSpread(image, s.viewport);
  assert.ok(game.colours > 2 && game.others > game.total * 0.01,
      `the game's area looks blank after the restore: ${JSON.stringify(game)}`);
  assert.ok(s.drawCalls > 0, 'frames draw again');
  assert.deepEqual(page.problems, []);
});

test('without WebGL 2 the page says why instead of showing a blank canvas', async () => {
  // A browser of its own: in the shared one, earlier tests' tabs would hold the game (one tab).
  const own = await launchBrowser(PHONE);
  try {
    const page = await own.context.newPage();
    await page.addInitScript(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function(type, ...rest) {
        return type === 'webgl2' ? null : getContext.call(this, type, ...rest);
      };
    });
    await page.goto(url);
    await page.waitForFunction(() => window.__bb.status === 'error');
    const message = await page.locator('#bb-error').textContent();
    assert.match(message, /cannot show the game: it offers no WebGL 2/);
    assert.ok(await page.locator('#bb-error').isVisible());
  } finally {
    await own.close();
  }
});

test('shows the game window at level 1: title, balance and play button', async () => {
  const page = await openGame();
  const wanted = ['LEVEL 1', String(START_BALANCE), 'PLAY'];
  // All three in one frame (the drawn labels are read from a single frame's list).
  await page.waitForFunction((w) => w.every((l) => window.__bb.texts.includes(l)), wanted);
  // Once the window's fade and the buttons' pops are over: the picture for the docs.
  await page.waitForTimeout(1500);
  const png = await page.screenshot();
  writeFileSync(join(artifacts, 'level1.png'), png);
  // The progress bar is empty at the start of a level: its middle shows the bar's back, not the
  // yellow fill (the bar is the lowest part of the top band, 36 reference units high).
  const {screen} = await snapshot(page);
  const image = decodePng(png);
  const bar = {x: Math.round(screen.width / 2 - 20), y: Math.round(screen.hud_bottom - 28),
    width: 40, height: 8};
  const {dominant} = colourSpread(image, bar);
  const [r, g, b] = [dominant >> 16, (dominant >> 8) & 0xff, dominant & 0xff];
  assert.ok(!(r > 200 && g > 160 && b < 120), `an empty bar looks filled: rgb(${r}, ${g}, ${b})`);
  assert.deepEqual(page.problems, []);
});

// Where the play button sits, in the game's own screen space (origin bottom-left).
async function playButtonCentre(page) {
  const {buttons, screen} = await snapshot(page);
  return [buttons.play.x, screen.height - buttons.play.y];
}

test('a finger on the play button presses it', async () => {
  const page = await openGame();
  // Let the window fade in and the button pop in: touches count only once it is shown.
  await page.waitForTimeout(1500);
  const before = (await state(page)).vibrations ?? 0;
  const [x, y] = await playButtonCentre(page);
  await tapScreen(page, x, y);
  // Every accepted button press gives a light tap of the phone.
  await page.waitForFunction((n) => window.__bb.vibrations > n, before, {timeout: 5000});
  assert.deepEqual(page.problems, []);
});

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

test('touches reach the game in its screen space with finger ids', async () => {
  const page = await openGame();
  const {viewport} = await state(page);
  for (const [x, y] of [[viewport.width / 2, viewport.height / 2], [90, viewport.height - 60]]) {
    const before = (await state(page)).pointerEvents ?? 0;
    await tapScreen(page, x, y);
    await page.waitForFunction((n) => window.__bb.pointerEvents >= n + 2, before);
    const {lastPointer} = await state(page);
    assert.equal(lastPointer.kind, 'touch');
    assert.equal(lastPointer.action, 'up');
    assert.equal(lastPointer.finger, 0);
    // CSS pixels are whole numbers, so a tap lands within one of them.
    assert.ok(Math.abs(lastPointer.x - x) <= PHONE.deviceScaleFactor, `x ${lastPointer.x} ~ ${x}`);
    assert.ok(Math.abs(lastPointer.y - y) <= PHONE.deviceScaleFactor, `y ${lastPointer.y} ~ ${y}`);
  }
  assert.equal(await page.evaluate(() => document.scrollingElement.scrollTop), 0);

  await page.mouse.click(10, 10);
  await page.waitForFunction(() => window.__bb.lastPointer.kind === 'mouse' &&
      window.__bb.lastPointer.action === 'up');
  assert.equal((await state(page)).lastPointer.finger, 0, 'the primary button');
  assert.deepEqual(page.problems, []);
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

// The colour most of a small square of the picture shows, a third of a cell off a cell's centre
// (clear of the power label drawn on it).
function colourNear(png, viewport, screen, pitch) {
  const side = Math.max(4, Math.round(pitch / 6));
  const {dominant} = colourSpread(decodePng(png), {
    x: Math.round(viewport.x + screen.x - pitch / 3 - side / 2),
    y: Math.round(viewport.y + screen.y - side / 2), width: side, height: side});
  return dominant;
}

test('a figure dragged onto the field with a finger lands where it fits', async () => {
  const page = await openGame({lessonDone: true});
  const offered = await startLevel(page);
  assert.deepEqual(busyCells(offered), [], 'the level starts on an empty field');
  const anchor = fittingCell(offered);
  assert.ok(anchor, `no cell fits ${JSON.stringify(offered.figure.blocks)}`);
  const {viewport} = await state(page);
  const [c0, c1] = offered.field.cells.filter((c) => c.y === 0).sort((a, b) => a.x - b.x);
  const pitch = Math.hypot(c1.screen.x - c0.screen.x, c1.screen.y - c0.screen.y);
  const emptyColour = colourNear(await page.screenshot(), viewport, anchor.screen, pitch);

  await dragScreen(page, offered.figure.screen, anchor.screen, async () => {
    await nextFrames(page, 10);
    const png = await page.screenshot();
    writeFileSync(join(artifacts, 'board-drag.png'), png);
    assert.deepEqual(busyCells(await snapshot(page)), [], 'nothing lands before the finger lifts');
  });

  const placed = await snapshot(page);
  const byPlace = (a, b) => a[0] - b[0] || a[1] - b[1];
  assert.deepEqual(busyCells(placed).map((c) => [c.x, c.y]).sort(byPlace),
      offered.figure.blocks.map(([dx, dy]) => [anchor.x + dx, anchor.y + dy]).sort(byPlace));
  for (const cell of busyCells(placed)) assert.equal(cell.power, offered.figure.power);
  // The turn ends and the next figure comes.
  await figureOffered(page, 30000);
  const png = await page.screenshot();
  writeFileSync(join(artifacts, 'board-placed.png'), png);
  // The picture agrees: a piece shows on each busy cell, every other cell still looks empty.
  for (const cell of placed.field.cells) {
    assert.equal(colourNear(png, viewport, cell.screen, pitch) !== emptyColour, cell.busy,
        `cell (${cell.x}, ${cell.y}) looks ${cell.busy ? 'empty' : 'occupied'}`);
  }
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a figure let go off the field goes back to where it was offered', async () => {
  const page = await openGame({lessonDone: true});
  const offered = await startLevel(page);
  const {viewport} = await state(page);
  // Near the top of the screen, far above the field.
  await dragScreen(page, offered.figure.screen, {x: viewport.width / 2, y: viewport.height * 0.05});
  await page.waitForTimeout(500);
  const after = await snapshot(page);
  assert.deepEqual(busyCells(after), []);
  assert.equal(after.input_open, true);
  assert.equal(after.figure.index, offered.figure.index);
  assert.ok(Math.abs(after.figure.screen.x - offered.figure.screen.x) < 1 &&
      Math.abs(after.figure.screen.y - offered.figure.screen.y) < 1,
      `back at ${JSON.stringify(offered.figure.screen)}: ${JSON.stringify(after.figure.screen)}`);
  assert.deepEqual(page.problems, []);
  await page.close();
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
