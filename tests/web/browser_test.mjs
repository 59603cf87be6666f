// The built page in a real (headless) browser, as a phone would show it: it starts, keeps
// running frames, draws a sharp picture over the whole page (and asks for the phone to be turned
// upright when it is held sideways), keeps its buttons clear of a notch, lays out on other
// shapes, and survives a lost WebGL context or none at all.
//   node --test tests/web/      (after scripts/web_build.sh; BB_WEB_PAGE_DIR overrides the folder)
import assert from 'node:assert/strict';
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {test} from 'node:test';

import {launchBrowser} from './browser.mjs';
import {artifacts, browser, closeGames, framesAdvance, LETTERBOX, openGame, servePage, START_BALANCE, url} from
  './game_page.mjs';
import {PHONE, snapshot, state} from './play.mjs';
import {colourSpread, decodePng} from './png.mjs';

servePage();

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

