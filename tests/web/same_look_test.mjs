// One renderer, one look: the first level's start drawn by the native game (its --screenshot,
// read back from Mesa's GL ES framebuffer) and by the page in headless Chromium (WebGL 2 on
// SwiftShader) at the same size, both without multisampling, differ by a mean of at most 3/255
// per channel. A colour-space, gamma, text or size fault between the targets shows up as a far
// bigger difference.
//   node --test tests/web/      (after the default preset's build and scripts/web_build.sh;
//                                BB_NATIVE_GAME overrides the native game's path)
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {serveFolder} from '../../app/web/serve.mjs';
import {launchBrowser} from './browser.mjs';
import {openGameIn, PHONE, state} from './play.mjs';
import {decodePng} from './png.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pageDir = resolve(process.env.BB_WEB_PAGE_DIR ?? join(repo, 'build/web/app/web'));
const nativeGame = resolve(process.env.BB_NATIVE_GAME ?? join(repo, 'build/default/app/block-bastion'));
const artifacts = join(repo, 'build/web-tests/browser');
const SEED = 7;
// Both pictures are taken once the level's opening has settled.
const FRAMES = 120;

let server, url, browser, scratch;

before(async () => {
  assert.ok(existsSync(join(pageDir, 'block-bastion.html')),
      `no page in ${pageDir}: build it with scripts/web_build.sh`);
  assert.ok(existsSync(nativeGame), `no native game at ${nativeGame}: build the default preset`);
  ({server, url} = await serveFolder(pageDir, 0));
  browser = await launchBrowser(PHONE);
  scratch = mkdtempSync(join(tmpdir(), 'bb-same-look-'));
  mkdirSync(artifacts, {recursive: true});
});

after(async () => {
  await browser?.close();
  server?.close();
  if (scratch) rmSync(scratch, {recursive: true, force: true});
});

// The rectangle `rect` of a decoded image as tightly packed RGB.
function crop(image, rect) {
  const out = new Uint8Array(rect.width * rect.height * 3);
  for (let y = 0; y < rect.height; y++) {
    for (let x = 0; x < rect.width; x++) {
      const from = ((rect.y + y) * image.width + rect.x + x) * image.channels;
      out.set(image.pixels.subarray(from, from + 3), (y * rect.width + x) * 3);
    }
  }
  return out;
}

// Mean absolute difference per channel (0..255) and the share of pixels off by more than 32 in
// some channel, which points at shapes or text out of place rather than a tint.
function compare(a, b) {
  const sums = [0, 0, 0];
  let far = 0;
  for (let i = 0; i < a.length; i += 3) {
    let worst = 0;
    for (let c = 0; c < 3; c++) {
      const d = Math.abs(a[i + c] - b[i + c]);
      sums[c] += d;
      worst = Math.max(worst, d);
    }
    if (worst > 32) far++;
  }
  const pixels = a.length / 3;
  return {mean: sums.map((s) => s / pixels), far: far / pixels};
}

test('the native window and the page draw the same picture of the same scene', async () => {
  const page = await openGameIn(browser.context, `${url}?msaa=0&seed=${SEED}`, {firstRun: true});
  await page.waitForFunction((n) => window.__bb.frames > n, FRAMES, {timeout: 60000});
  const {viewport} = await state(page);
  const web = decodePng(await page.screenshot());
  writeFileSync(join(artifacts, 'same-look-web.png'), await page.screenshot({clip: {
    x: viewport.x / PHONE.deviceScaleFactor, y: viewport.y / PHONE.deviceScaleFactor,
    width: viewport.width / PHONE.deviceScaleFactor,
    height: viewport.height / PHONE.deviceScaleFactor}}));

  const shot = join(artifacts, 'same-look-native.png');
  execFileSync(nativeGame, ['--frames', String(FRAMES), '--seed', String(SEED), '--no-msaa',
    '--data-dir', join(scratch, 'data'), '--screen', `${viewport.width}x${viewport.height}`,
    '--screenshot', shot], {stdio: ['ignore', 'ignore', 'pipe']});
  const native = decodePng(readFileSync(shot));
  assert.deepEqual([native.width, native.height], [viewport.width, viewport.height]);

  const {mean, far} = compare(crop(web, viewport),
      crop(native, {x: 0, y: 0, width: native.width, height: native.height}));
  const report = `mean difference per channel ${mean.map((m) => m.toFixed(2)).join(', ')}; ` +
      `${(100 * far).toFixed(2)} % of pixels far apart`;
  console.log(report);
  for (const m of mean) assert.ok(m <= 3, report);
  assert.deepEqual(page.problems, []);
});
