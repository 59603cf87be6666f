// The built page in a real (headless) browser, touched as a finger would: the play button
// presses, touches reach the game in its screen space, and a figure dragged onto the field
// lands where it fits or goes back when let go off it.
//   node --test tests/web/      (after scripts/web_build.sh; BB_WEB_PAGE_DIR overrides the folder)
import assert from 'node:assert/strict';
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {test} from 'node:test';

import {artifacts, openGame, servePage} from './game_page.mjs';
import {busyCells, dragScreen, figureOffered, fittingCell, nextFrames, PHONE, snapshot, startLevel,
  state, tapScreen} from './play.mjs';
import {colourSpread, decodePng} from './png.mjs';

servePage();

// Where the play button sits, in the game's own screen space (origin bottom-left).
async function playButtonCentre(page) {
  const {buttons, screen} = await snapshot(page);
  return [buttons.play.x, screen.height - buttons.play.y];
}

// The colour most of a small square of the picture shows, a third of a cell off a cell's centre
// (clear of the power label drawn on it).
function colourNear(png, viewport, screen, pitch) {
  const side = Math.max(4, Math.round(pitch / 6));
  const {dominant} = colourSpread(decodePng(png), {
    x: Math.round(viewport.x + screen.x - pitch / 3 - side / 2),
    y: Math.round(viewport.y + screen.y - side / 2), width: side, height: side});
  return dominant;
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
