// Frame intervals of the built page in headless Chromium at 390 x 844, device scale 3, at level
// start: median and 95th percentile of 120 animation frames, unthrottled and with the CPU slowed
// 4x through the DevTools protocol. A measurement, not a test: a software rasteriser is not a
// phone's GPU.
//   node scripts/web_frame_intervals.mjs [PAGE_DIR] [QUERY]   (QUERY e.g. '?msaa=0')
import {resolve} from 'node:path';

import {serveFolder} from '../app/web/serve.mjs';
import {launchBrowser} from '../tests/web/browser.mjs';

const dir = resolve(process.argv[2] ?? 'build/web/app/web');
const query = process.argv[3] ?? '';
const {server, url} = await serveFolder(dir, 0);
const browser = await launchBrowser({viewport: {width: 390, height: 844}, deviceScaleFactor: 3,
  isMobile: true, hasTouch: true});
try {
  const page = await browser.context.newPage();
  await page.goto(url + query);
  await page.waitForFunction(() => window.__bb.frames > 30, null, {timeout: 60000});
  const cdp = await page.context().newCDPSession(page);
  for (const rate of [1, 4]) {
    await cdp.send('Emulation.setCPUThrottlingRate', {rate});
    const intervals = await page.evaluate(() => new Promise((done) => {
      const out = [];
      let last = performance.now();
      const tick = (t) => {
        out.push(t - last);
        last = t;
        if (out.length < 120) requestAnimationFrame(tick); else done(out);
      };
      requestAnimationFrame(tick);
    }));
    intervals.sort((a, b) => a - b);
    const at = (q) => intervals[Math.min(intervals.length - 1, Math.floor(q * intervals.length))];
    console.log(`cpu x${rate}: median ${at(0.5).toFixed(1)} ms, p95 ${at(0.95).toFixed(1)} ms`);
  }
} finally {
  await browser.close();
  server.close();
}
