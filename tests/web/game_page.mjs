// The built page served and one phone browser for each of the page's test files, made before the
// file's first test and closed after its last: the files run side by side (node --test runs each
// in a process of its own), each with its own server port and browser profile.
import assert from 'node:assert/strict';
import {existsSync, mkdirSync, readFileSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {after, before} from 'node:test';
import {fileURLToPath} from 'node:url';

import {serveFolder} from '../../app/web/serve.mjs';
import {launchBrowser} from './browser.mjs';
import {closeGamesIn, openGameIn, PHONE, state} from './play.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pageDir = resolve(process.env.BB_WEB_PAGE_DIR ?? join(repo, 'build/web/app/web'));
export const artifacts = join(repo, 'build/web-tests/browser');
// What a new player starts with, as the shipped content sets it.
export const START_BALANCE = JSON.parse(readFileSync(join(repo, 'content/config.json'), 'utf8')).balance.initialBalance;
export const LETTERBOX = [16, 17, 20];

// The page's address and the file's browser, set before its first test.
export let url, browser;
let server;

// Call once at the top of a test file.
export function servePage() {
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
}

// Opens the game in a new tab of the file's browser (see play.mjs for the options).
export const openGame = (options) => openGameIn(browser.context, url, options);
export const closeGames = () => closeGamesIn(browser.context, url);

export async function framesAdvance(page) {
  const start = (await state(page)).frames;
  await page.waitForFunction((n) => window.__bb.frames > n + 5, start, {timeout: 5000});
}
