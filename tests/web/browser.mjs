// Starts Debian's Chromium, headless, through playwright-core, with a fresh profile each time.
import {accessSync, constants, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {delimiter, join} from 'node:path';
import {chromium} from 'playwright-core';

function findOnPath(name) {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    const candidate = join(dir, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not here
    }
  }
  throw new Error(`${name} is not on PATH: install Debian's chromium package`);
}

// Resolves with {context, close}. Options go to the browser context (viewport, touch, ...).
// A profile folder given by the caller outlives the browser, so another launch can reopen it (as
// a phone's browser is started again); otherwise a fresh one is made and removed on close.
export async function launchBrowser(contextOptions = {}, keptProfile = undefined) {
  const profile = keptProfile ?? mkdtempSync(join(tmpdir(), 'bb-chromium-'));
  // WebGL 2 on SwiftShader in the GPU process: without a GPU process every frame of the canvas
  // is read back for the software compositor, which alone holds a phone-sized page to 7 fps.
  const args = ['--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  // Chromium refuses to run as root with its sandbox on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findOnPath('chromium'),
    headless: true,
    args,
    ...contextOptions,
  });
  return {
    context,
    async close() {
      await context.close();
      if (!keptProfile) rmSync(profile, {recursive: true, force: true});
    },
  };
}
