// Frame intervals of the built page in headless Chromium at 390 x 844, device scale 3: median and
// 95th percentile of 120 animation frames, unthrottled and with the CPU slowed 4x through the
// DevTools protocol, in two scenes: the level's start, and a battle at its peak (a late level's
// enemies on the road, every tower at power 99 firing its volley, set up through the saved store
// as a returning player's would be). A measurement, not a test: a software rasteriser is not a
// phone's GPU. A picture of each scene goes to build/web-tests/frame-intervals/.
//   node scripts/web_frame_intervals.mjs [PAGE_DIR] [QUERY]   (QUERY e.g. '?msaa=0')
import {mkdirSync} from 'node:fs';
import {join, resolve} from 'node:path';

import {serveFolder} from '../app/web/serve.mjs';
import {launchBrowser} from '../tests/web/browser.mjs';
import {dragScreen, figureOffered, fittingCell, openGameIn, PHONE, prefsKey, snapshot,
  startLevel} from '../tests/web/play.mjs';

const dir = resolve(process.argv[2] ?? 'build/web/app/web');
const query = process.argv[3] ?? '';
// A late level of the catalogue (its index), for a road full of enemies.
const LEVEL_INDEX = 30;
const FRAMES = 120;
// What each scene looked like, to check the figures were taken of what they claim.
const shots = resolve('build/web-tests/frame-intervals');

async function intervals(page) {
  const out = await page.evaluate((count) => new Promise((done) => {
    const seen = [];
    let last = performance.now();
    const tick = (t) => {
      seen.push(t - last);
      last = t;
      if (seen.length < count) requestAnimationFrame(tick); else done(seen);
    };
    requestAnimationFrame(tick);
  }), FRAMES);
  out.sort((a, b) => a - b);
  const at = (q) => out[Math.min(out.length - 1, Math.floor(q * out.length))];
  return `median ${at(0.5).toFixed(1)} ms, p95 ${at(0.95).toFixed(1)} ms`;
}

// Drops the offered figure where it fits and waits for the towers' arrows to be in the air.
async function volley(page) {
  await figureOffered(page, 60000);
  const s = await snapshot(page);
  const cell = fittingCell(s);
  if (!cell) throw new Error('the offered figure fits nowhere');
  await dragScreen(page, s.figure.screen, cell.screen);
  await page.waitForTimeout(800);
}

const {server, url} = await serveFolder(dir, 0);
const browser = await launchBrowser(PHONE);
try {
  const first = await openGameIn(browser.context, url + query, {firstRun: true});
  await first.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  const key = await prefsKey(first);
  await first.close();
  const page = await browser.context.newPage();
  await page.addInitScript(([k, level]) => {
    const prefs = JSON.parse(localStorage.getItem(k));
    prefs.strings.TutorialComplite = 'TutorialComplite';
    prefs.ints.CountTowersPowerUpgradeKEY = 99;  // the power every tower starts with
    prefs.ints.CurrentLevelNumber = level;
    localStorage.setItem(k, JSON.stringify(prefs));
  }, [key, LEVEL_INDEX]);
  await page.goto(url + query);
  await page.waitForFunction(() => window.__bb.status === 'running' && window.__bb.frames > 30,
      null, {timeout: 60000});
  const cdp = await page.context().newCDPSession(page);
  for (const rate of [1, 4]) {
    await cdp.send('Emulation.setCPUThrottlingRate', {rate});
    console.log(`level start, cpu x${rate}: ${await intervals(page)}`);
  }
  mkdirSync(shots, {recursive: true});
  await page.screenshot({path: join(shots, 'level-start.png')});
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  await startLevel(page);
  for (const rate of [1, 4]) {
    await volley(page);
    await page.screenshot({path: join(shots, `battle-x${rate}.png`)});
    await cdp.send('Emulation.setCPUThrottlingRate', {rate});
    console.log(`battle peak, cpu x${rate}: ${await intervals(page)}`);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  }
} finally {
  await browser.close();
  server.close();
}
