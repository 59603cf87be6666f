// The built site kept for offline play: with no network its kept copy starts, plays and has the
// saved progress; a new build replaces it only once every tab of the old one is closed, and never
// a build the host has only half received.
//   node --test tests/web/      (after scripts/web_build.sh; BB_WEB_PAGE_DIR overrides the folder)
import assert from 'node:assert/strict';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';

import {packSite} from '../../app/web/pack_site.mjs';
import {openGameIn} from './play.mjs';
import {builtDir, keepProgress, offlineReady, placeFigure, shows, withSite} from './site.mjs';

test('offline, the kept copy starts, plays a figure and still has the saved progress', async () => {
  await withSite(builtDir, async ({url, served}, launch) => {
    const browser = await launch();
    try {
      await keepProgress(browser.context, url, 777);
      const page = await openGameIn(browser.context, url);
      assert.equal((await offlineReady(page)).length, 1);
      const asked = served.length;
      await browser.context.setOffline(true);
      await page.reload();
      await shows(page, '777');
      assert.equal(served.length, asked, 'the server was not asked for anything');
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
      await placeFigure(page);
      assert.deepEqual(page.problems, []);
    } finally {
      await browser.close();
    }
  });
});

// Puts another build up on the site: the built page with a mark of its own, packed as every
// build is. Resolves with the new build's version.
function deploy(site, mark) {
  const page = readFileSync(join(builtDir, 'block-bastion.html'), 'utf8')
      .replace('</head>', `<script>window.__bbBuild = '${mark}';</script>\n</head>`);
  writeFileSync(join(site, 'block-bastion.html'), page);
  return packSite(site);
}

// Asks for the worker script as each start does; resolves with the state the new worker (if any)
// settles in: 'installed' (waiting for the old build's tabs to close) or 'redundant' (failed).
// Asked from a tab of the site that runs no game (its manifest), beside the game's tab: in a tab
// drawing frames on the software renderer, headless Chromium held the answer back for about a
// minute.
async function checkForUpdate(context, url) {
  const asker = await context.newPage();
  try {
    await asker.goto(new URL('block-bastion.webmanifest', url).href);
    return await asker.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing ?? registration.waiting;
      if (!worker) return 'none';
      while (worker.state === 'installing') {
        await new Promise((settled) => worker.addEventListener('statechange', settled, {once: true}));
      }
      return worker.state;
    });
  } finally {
    await asker.close();
  }
}

const buildOf = (page) => page.evaluate(() => window.__bbBuild ?? 'first');

test('a new build takes over once every tab is closed, then the old cache is gone', async () => {
  const site = mkdtempSync(join(tmpdir(), 'bb-site-'));
  const profile = mkdtempSync(join(tmpdir(), 'bb-profile-'));
  // As deployed: the files with their times, so each compressed copy stays newer than its file.
  cpSync(builtDir, site, {recursive: true, preserveTimestamps: true,
    filter: (path) => !path.includes('CMakeFiles')});
  try {
    await withSite(site, async ({url}, launch) => {
      let browser = await launch();
      await keepProgress(browser.context, url, 888);
      const open = await openGameIn(browser.context, url);
      const [firstCache] = await offlineReady(open);

      const second = `block-bastion-${await deploy(site, 'second')}`;
      // One tab plays at a time, so the second start is a reload of the open tab: a reload is
      // not a new start, and the old build stays while its tab is open.
      await open.reload();
      await open.waitForFunction(() => window.__bb.status === 'running' && window.__bb.frames > 10);
      const another = open;
      assert.equal(await buildOf(another), 'first', 'a tab of the old build is still open');
      assert.equal(await checkForUpdate(browser.context, url), 'installed');
      assert.deepEqual((await another.evaluate(() => caches.keys())).sort(),
          [firstCache, second].sort());
      assert.deepEqual(open.problems, []);
      await browser.close();

      browser = await launch();
      let page = await openGameIn(browser.context, url);
      assert.equal(await buildOf(page), 'second');
      assert.deepEqual(await offlineReady(page), [second]);
      await shows(page, '888');

      // A host caught halfway through a deploy: the new worker, the old page. The worker must
      // not keep that mix; the running build stays whole.
      const secondPage = readFileSync(join(site, 'block-bastion.html'));
      await deploy(site, 'third');
      writeFileSync(join(site, 'block-bastion.html'), secondPage);
      assert.equal(await checkForUpdate(browser.context, url), 'redundant');
      assert.deepEqual(await page.evaluate(() => caches.keys()), [second]);
      assert.deepEqual(page.problems, []);
      await browser.close();

      browser = await launch();
      page = await openGameIn(browser.context, url);
      assert.equal(await buildOf(page), 'second');
      await browser.close();
    }, profile);
  } finally {
    rmSync(site, {recursive: true, force: true});
    rmSync(profile, {recursive: true, force: true});
  }
});
