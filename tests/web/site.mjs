// The built site served from a folder of its own and opened in fresh phone browsers, with what
// the site's tests share: waiting for the offline copy, a player's saved progress, a figure
// played.
import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

import {serveFolder} from '../../app/web/serve.mjs';
import {launchBrowser} from './browser.mjs';
import {busyCells, dragScreen, fittingCell, openGameIn, PHONE, snapshot, startLevel} from './play.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const builtDir = resolve(process.env.BB_WEB_PAGE_DIR ?? join(repo, 'build/web/app/web'));

// A server for the folder and a fresh phone browser; both go away when `body` is done.
export async function withSite(folder, body, profile = undefined) {
  assert.ok(existsSync(join(folder, 'sw.js')),
      `no packed site in ${folder}: run scripts/web_build.sh`);
  const site = await serveFolder(folder, 0);
  try {
    return await body(site, () => launchBrowser(PHONE, profile));
  } finally {
    site.server.close();
  }
}

// Waits until the page's offline worker is active, its cache filled; the names of the caches.
export const offlineReady = (page) => page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  return caches.keys();
});

// A player's progress in the browser's store, money earned and the first-play lesson done, saved
// by the game itself as its tab closes: every start after it finds the progress.
export async function keepProgress(context, url, balance) {
  const page = await openGameIn(context, url, {lessonDone: true, balance});
  await page.waitForFunction((b) => window.__bb.texts.includes(String(b)), balance);
  await page.close();
}

export const shows = (page, text) => page.waitForFunction((t) => window.__bb.frames > 10 &&
    window.__bb.texts.includes(t), text, {timeout: 10000});

// Drags the offered figure onto the first cell it fits and checks it landed there.
export async function placeFigure(page) {
  const offered = await startLevel(page);
  const anchor = fittingCell(offered);
  assert.ok(anchor, `no cell fits ${JSON.stringify(offered.figure.blocks)}`);
  await dragScreen(page, offered.figure.screen, anchor.screen);
  const byPlace = (a, b) => a[0] - b[0] || a[1] - b[1];
  assert.deepEqual(busyCells(await snapshot(page)).map((c) => [c.x, c.y]).sort(byPlace),
      offered.figure.blocks.map(([dx, dy]) => [anchor.x + dx, anchor.y + dy]).sort(byPlace));
}
