// Playing the built page in a browser as a finger would, and reading what the game shows:
// shared by the page's tests.
import assert from 'node:assert/strict';

// A common phone: 390 x 844 CSS pixels at 3 device pixels each.
export const PHONE = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true,
  hasTouch: true};

export const state = (page) => page.evaluate(() => structuredClone(window.__bb));

export const prefsKey = (page) => page.evaluate(() =>
    Object.keys(localStorage).find((k) => k.endsWith('/prefs.json')));

// Closes every tab of the context that shows the game at url.
export async function closeGamesIn(context, url) {
  for (const open of context.pages()) {
    if (open.url().startsWith(url)) await open.close();
  }
}

// Opens the game at url in a new tab of the browser context and waits until it has run some
// frames. Page errors and console errors are collected in page.problems; every test checks it is
// still empty at the end.
// firstRun: the page starts with no saved store, whatever earlier tests left in the browser.
// lessonDone: a first run's saved store, with the first-play lesson marked as done (the lesson
// accepts only its own cells), written back before the game reads it again; with balance, the
// money in it too.
export async function openGameIn(context, url, {firstRun = false, lessonDone = false,
  balance = undefined} = {}) {
  let key;
  if (lessonDone) {
    const first = await openGameIn(context, url, {firstRun: true});
    await first.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
    key = await prefsKey(first);
    assert.ok(key, 'the first run saved its store');
    await first.close();
  }
  // One tab plays at a time: a game left open by an earlier step would keep this one waiting.
  await closeGamesIn(context, url);
  const page = await context.newPage();
  if (firstRun) await page.addInitScript(() => localStorage.clear());
  if (key) {
    await page.addInitScript(([k, money]) => {
      const prefs = JSON.parse(localStorage.getItem(k));
      prefs.strings.TutorialComplite = 'TutorialComplite';
      if (money !== null) prefs.ints.Balance = money;
      localStorage.setItem(k, JSON.stringify(prefs));
    }, [key, balance ?? null]);
  }
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(message.text());
  });
  await page.goto(url);
  await page.waitForFunction(() => window.__bb.status !== 'loading' && window.__bb.frames > 10);
  assert.equal(await page.evaluate(() => window.__bb.status), 'running',
      `page failed: ${await page.evaluate(() => window.__bb.errors.join('; '))}`);
  return page;
}

// The page point (CSS pixels) of a point of the game's viewport given in device pixels from
// its top-left corner, as the game's state snapshot gives them.
export function pagePoint(viewport, {x, y}) {
  const ratio = PHONE.deviceScaleFactor;
  return {x: (viewport.x + x) / ratio, y: (viewport.y + y) / ratio};
}

// Taps the point of the game's screen space (device pixels, origin bottom-left of the game's
// viewport, y up) the way a finger would.
export async function tapScreen(page, x, y) {
  const {viewport} = await state(page);
  const at = pagePoint(viewport, {x, y: viewport.height - y});
  await page.touchscreen.tap(at.x, at.y);
}

// The game's own account of what the player sees (the state file's sections, see the README):
// screen points in device pixels from the top-left corner of the game's viewport.
export const snapshot = (page) => page.evaluate(() => window.__bb.snapshot());

export async function nextFrames(page, count = 2) {
  const start = (await state(page)).frames;
  await page.waitForFunction((n) => window.__bb.frames >= n, start + count, {timeout: 5000});
}

// A finger put down at `from`, slid to `to` a frame per step and lifted there (snapshot
// points); `held` runs while it rests at `to`. Real touch events, as a phone's screen sends them.
export async function dragScreen(page, from, to, held = async () => {}) {
  const {viewport} = await state(page);
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, point) => cdp.send('Input.dispatchTouchEvent',
      {type, touchPoints: point ? [{...pagePoint(viewport, point), id: 1}] : []});
  await touch('touchStart', from);
  await nextFrames(page);
  const steps = 10;
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    await touch('touchMove', {x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t});
    await nextFrames(page, 1);
  }
  await held();
  await touch('touchEnd');
  await nextFrames(page);
  await cdp.detach();
}

// Waits until the level takes a figure and one is offered, grown to its full size (a touch
// picks it up only then). After a battle turn that can take a while: Chromium's software
// rasteriser draws the battle's frames far slower than a phone's GPU.
export async function figureOffered(page, timeout = 5000) {
  await page.waitForFunction(() => {
    const s = window.__bb.snapshot();
    return s.input_open && s.figure;
  }, null, {timeout});
  await page.waitForTimeout(500);
}

// Presses PLAY where the game says it is and waits for the first figure.
export async function startLevel(page) {
  await page.waitForFunction(() => window.__bb.snapshot().buttons.play);
  await page.waitForTimeout(1500);
  const {buttons} = await snapshot(page);
  const {viewport} = await state(page);
  await tapScreen(page, buttons.play.x, viewport.height - buttons.play.y);
  await figureOffered(page);
  return snapshot(page);
}

// The first cell from which every block of the figure lands on a free cell of the field.
export function fittingCell({field, figure}) {
  const at = (x, y) => field.cells.find((c) => c.x === x && c.y === y);
  return field.cells.find((anchor) => figure.blocks.every(([dx, dy]) => {
    const cell = at(anchor.x + dx, anchor.y + dy);
    return cell && !cell.busy;
  }));
}

export const busyCells = ({field}) => field.cells.filter((c) => c.busy);
