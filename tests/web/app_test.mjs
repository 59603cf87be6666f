// The built site as a phone app: installable, sent compressed as the browser asks and small
// enough for a mobile connection; on the phone it goes fullscreen, keeps the screen on during a
// level, and neither zooms, scrolls nor selects. Its offline copy is offline_test.mjs's.
//   node --test tests/web/      (after scripts/web_build.sh; BB_WEB_PAGE_DIR overrides the folder)
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {request} from 'node:http';
import {join} from 'node:path';
import {test} from 'node:test';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';

import {SHELL, WORKER} from '../../app/web/pack_site.mjs';
import {openGameIn, PHONE, snapshot, startLevel, state, tapScreen} from './play.mjs';
import {builtDir, offlineReady, withSite} from './site.mjs';

// Everything a first visit downloads, the offline copy included, brotli-compressed. The goal is
// 200 KB; the page is about 262 KB (see the README's figures), so this guards that size, with a
// little room for work landing beside it, until it is brought down.
const FIRST_LOAD_BUDGET = 270_000;

test('the manifest parses and Chromium finds nothing against installing the game', async () => {
  await withSite(builtDir, async ({url}, launch) => {
    const browser = await launch();
    try {
      const page = await openGameIn(browser.context, url);
      await offlineReady(page);
      const cdp = await page.context().newCDPSession(page);
      const {errors, data} = await cdp.send('Page.getAppManifest');
      assert.deepEqual(errors, []);
      const manifest = JSON.parse(data);
      assert.equal(manifest.display, 'fullscreen');
      assert.equal(manifest.orientation, 'portrait');
      // The splash and the system bars in the page's own colour, that of the bars around the game.
      const pageColours = await page.evaluate(() => ({
        theme: document.querySelector('meta[name=theme-color]').content,
        background: getComputedStyle(document.body).backgroundColor}));
      assert.equal(manifest.theme_color, pageColours.theme);
      const hex = (rgb) => '#' + rgb.match(/\d+/g).map((n) => Number(n).toString(16)
          .padStart(2, '0')).join('');
      assert.equal(manifest.background_color, hex(pageColours.background));
      // Each icon is the size it says; launchers get a plain one at 192 and 512 and a maskable.
      for (const icon of manifest.icons) {
        const bytes = Buffer.from(await page.evaluate(async (src) =>
          [...new Uint8Array(await (await fetch(src)).arrayBuffer())], icon.src));
        const size = `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
        assert.equal(size, icon.sizes, icon.src);
      }
      const kinds = manifest.icons.map((i) => `${i.purpose} ${i.sizes}`);
      for (const kind of ['any 192x192', 'any 512x512']) assert.ok(kinds.includes(kind), kind);
      assert.ok(manifest.icons.some((i) => i.purpose === 'maskable'));
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      assert.deepEqual(page.problems, []);
    } finally {
      await browser.close();
    }
  });
});

// One request, its body as sent (not decompressed). path: sent exactly as given.
function get(url, headers = {}, method = 'GET', path = new URL(url).pathname) {
  const {hostname, port} = new URL(url);
  return new Promise((done, fail) => {
    request({hostname, port, path, headers, method}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({status: response.statusCode, headers: response.headers,
        body: Buffer.concat(chunks)}));
    }).on('error', fail).end();
  });
}

test('the server sends each file compressed as the browser asks, with type and cache headers',
    async () => {
      await withSite(builtDir, async ({url}) => {
        const identity = (bytes) => bytes;
        const asks = [['gzip, deflate, br', 'br', brotliDecompressSync],
          ['gzip', 'gzip', gunzipSync], ['br;q=0, gzip;q=0.5', 'gzip', gunzipSync],
          ['', undefined, identity], ['identity', undefined, identity]];
        for (const name of [...SHELL, WORKER]) {
          const built = readFileSync(join(builtDir, name));
          for (const [accept, encoding, decode] of asks) {
            const {status, headers, body} = await get(url + name, {'accept-encoding': accept});
            const what = `${name} for "${accept}"`;
            assert.equal(status, 200, what);
            assert.equal(headers['content-encoding'], encoding, what);
            assert.ok(decode(body).equals(built), `${what}: the bytes are not the built file`);
            assert.equal(headers['cache-control'], 'no-cache', what);
            assert.equal(headers.vary, 'Accept-Encoding', what);
          }
        }
        const types = {'block-bastion.wasm': 'application/wasm',
          'block-bastion.webmanifest': 'application/manifest+json', '': 'text/html; charset=utf-8',
          'sw.js': 'text/javascript; charset=utf-8', 'icons/icon-192.png': 'image/png'};
        for (const [name, type] of Object.entries(types)) {
          const {headers} = await get(url + name, {'accept-encoding': 'br'});
          assert.equal(headers['content-type'], type, name);
        }
        // A copy the browser already holds is confirmed, not sent again.
        const {headers} = await get(url, {'accept-encoding': 'br'});
        const again = await get(url, {'accept-encoding': 'br', 'if-none-match': headers.etag});
        assert.equal(again.status, 304);
        assert.equal(again.body.length, 0);
        // Nothing outside the folder, nothing but reading, and no crash on a broken path.
        // (Dots in the path are resolved against the site's root first; escaped slashes are not.)
        const refusals = [['GET', '/../../../../etc/passwd', 404],
          ['GET', '/..%2F..%2F..%2F..%2Fetc%2Fpasswd', 403], ['GET', '/%E0%A4%A', 400],
          ['GET', '/no-such-file.js', 404], ['GET', '/icons', 404], ['POST', '/', 405]];
        for (const [method, path, status] of refusals) {
          const answer = await get(url, {}, method, path);
          assert.equal(answer.status, status, `${method} ${path}`);
        }
      });
    });

test('the whole first load, offline copy included, is measured and stays in budget', async (t) => {
  await withSite(builtDir, async ({url, served}, launch) => {
    const browser = await launch();
    try {
      const page = await openGameIn(browser.context, url);
      await offlineReady(page);
      const sent = served.filter((s) => s.bytes > 0);
      const total = sent.reduce((sum, s) => sum + s.bytes, 0);
      for (const s of sent) t.diagnostic(`${s.path}: ${s.bytes} bytes (${s.encoding})`);
      t.diagnostic(`first load: ${total} bytes in ${served.length} answers`);
      assert.ok(sent.every((s) => s.encoding === 'br'), 'Chromium asks for brotli');
      assert.ok(total <= FIRST_LOAD_BUDGET, `${total} bytes, over ${FIRST_LOAD_BUDGET}`);
      assert.deepEqual(page.problems, []);
    } finally {
      await browser.close();
    }
  });
});

test('on a phone: buttons clear of the notch, no zoom, scroll or selection, fullscreen at the first ' +
    'touch, the screen on while a level is played', async () => {
  await withSite(builtDir, async ({url}, launch) => {
    const browser = await launch();
    try {
      const notched = await browser.context.newPage();
      const cdp = await browser.context.newCDPSession(notched);
      const insets = {top: 47, bottom: 34, left: 0, right: 0};
      await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets});
      await notched.goto(url);
      await notched.waitForFunction(() => window.__bb.frames > 10);
      const layout = await notched.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        return {top: box.top, bottom: innerHeight - box.bottom, height: box.height,
          touch: [canvas, document.body].map((e) => getComputedStyle(e).touchAction)};
      });
      // The picture runs under the notch and the home bar; the game keeps its buttons clear.
      assert.deepEqual([layout.top, layout.bottom], [0, 0]);
      const {canvas, viewport} = await state(notched);
      assert.equal(canvas.height, layout.height * PHONE.deviceScaleFactor);
      assert.deepEqual(viewport, {x: 0, y: 0, ...canvas});
      const dpr = PHONE.deviceScaleFactor;
      await notched.waitForFunction(() => window.__bb.snapshot().buttons.settings);
      const seen = await notched.evaluate(() => window.__bb.snapshot());
      assert.deepEqual(seen.screen.safe_insets,
          {left: 0, top: insets.top * dpr, right: 0, bottom: insets.bottom * dpr});
      assert.ok(seen.screen.hud_bottom > insets.top * dpr);
      assert.deepEqual(layout.touch, ['none', 'none']);

      assert.equal(await notched.evaluate(() => document.fullscreenElement), null);
      // A long press on the game, then a pinch: nothing is selected, the page stays put.
      const point = {x: 195, y: 300};
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [point]});
      await notched.waitForTimeout(1200);
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      await cdp.send('Input.synthesizePinchGesture',
          {...point, scaleFactor: 2, gestureSourceType: 'touch'});
      const page = await notched.evaluate(() => ({selected: String(getSelection()),
        scale: visualViewport.scale, scroll: [scrollX, scrollY],
        fullscreen: document.fullscreenElement === document.documentElement}));
      assert.deepEqual(page, {selected: '', scale: 1, scroll: [0, 0], fullscreen: true});
      await notched.close();

      // The screen stays on from PLAY on, is let go while the page is hidden, and taken again.
      const playing = await openGameIn(browser.context, url);
      assert.equal((await state(playing)).wakeLock, false, 'not before PLAY');
      await startLevel(playing);
      await playing.waitForFunction(() => window.__bb.wakeLock === true);
      await playing.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
      assert.equal((await state(playing)).wakeLock, false);
      await playing.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pageshow')));
      await playing.waitForFunction(() => window.__bb.wakeLock === true);
      // Restarting ends the level being played: the screen may sleep until PLAY again.
      const {buttons} = await snapshot(playing);
      const shown = (await state(playing)).viewport;
      await tapScreen(playing, buttons.restart.x, shown.height - buttons.restart.y);
      await playing.waitForFunction(() => window.__bb.wakeLock === false, null, {timeout: 5000});
      assert.equal((await snapshot(playing)).level.started, false);
      assert.deepEqual(playing.problems, []);
    } finally {
      await browser.close();
    }
  });
});
