// Turns the page's build folder into the site that is deployed: shortens the page's script
// (emscripten without its closure compiler keeps every long local name), copies the manifest
// and its icons beside the page, writes the offline worker (sw.js, shortened too) with this
// build's version and the digest of every file it keeps, and puts a brotli (.br) and a gzip
// (.gz) copy beside each file for the server to send as they are. Run after every link;
// running it again gives the same.
//   node app/web/pack_site.mjs DIR
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {minify} from 'terser';

const source = dirname(fileURLToPath(import.meta.url));
const MANIFEST = 'block-bastion.webmanifest';
const ICONS = ['icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png'];
// Everything the page needs to start offline, and to be installed.
export const SHELL = ['block-bastion.html', 'block-bastion.js', 'block-bastion.wasm', MANIFEST,
  ...ICONS];
export const WORKER = 'sw.js';

function compress(dir, name) {
  const file = join(dir, name);
  try {
    // --no-copy-stat: the copy gets its own time, so the server sees it is not older than the file.
    execFileSync('brotli',
        ['--quality=11', '--force', '--no-copy-stat', `--output=${file}.br`, file]);
  } catch (error) {
    if (error.code === 'ENOENT') throw new Error('brotli not found: install Debian\'s brotli');
    throw error;
  }
  // -n: no name or time stamp inside, so the same file always packs to the same bytes.
  // Room for a wasm with debug names (the web-tests preset builds one).
  writeFileSync(`${file}.gz`, execFileSync('gzip', ['-9', '-n', '-c', file], {maxBuffer: 1 << 30}));
}

// Every name shortened, top-level ones too, and dead code dropped: the wasm reaches the runtime
// through a table of its own, not by name. `Module` stays, as the page's inline script fills it
// in before this script runs.
async function minifyScript(dir) {
  const file = join(dir, 'block-bastion.js');
  const {code} = await minify(readFileSync(file, 'utf8'), {ecma: 2020, toplevel: true,
    compress: {passes: 2}, mangle: {reserved: ['Module']}, format: {comments: false}});
  writeFileSync(file, code);
}

// The page is sent twice on a first visit (for the player and for the offline copy): its
// comments and indentation go, and its inline script is shortened like the runtime's (its
// top-level names stay: the runtime reads `Module` by name).
async function minifyPage(dir) {
  const file = join(dir, 'block-bastion.html');
  let page = readFileSync(file, 'utf8').replace(/<!--[\s\S]*?-->\n?/g, '');
  page = page.replace(/<style>([\s\S]*?)<\/style>/, (_, css) => '<style>' +
      css.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s*\n\s*/g, '').replace(/\s*([{}:;,])\s*/g, '$1') +
      '</style>');
  const inline = /<script>([\s\S]*?)<\/script>/;
  const {code} = await minify(page.match(inline)[1],
      {ecma: 2020, compress: {passes: 2}, mangle: true, format: {comments: false}});
  page = page.replace(inline, () => `<script>${code}</script>`).replace(/\n\s+/g, '\n');
  writeFileSync(file, page);
}

export async function packSite(dir) {
  await minifyScript(dir);
  await minifyPage(dir);
  mkdirSync(join(dir, 'icons'), {recursive: true});
  for (const name of [MANIFEST, ...ICONS]) copyFileSync(join(source, name), join(dir, name));
  const files = {};
  for (const name of SHELL) {
    if (!existsSync(join(dir, name))) throw new Error(`${join(dir, name)} is missing`);
    files[name] = 'sha256-' + createHash('sha256').update(readFileSync(join(dir, name)))
        .digest('base64');
  }
  const version = createHash('sha256').update(JSON.stringify(files)).digest('hex').slice(0, 16);
  // Shortened like the script (its event handlers are found by the events' names, not its own).
  const {code: worker} = await minify(readFileSync(join(source, WORKER), 'utf8')
      .replace('__SITE__', JSON.stringify({version, files})),
  {ecma: 2020, toplevel: true, compress: {passes: 2}, format: {comments: false}});
  writeFileSync(join(dir, WORKER), worker);
  for (const name of [...SHELL, WORKER]) compress(dir, name);
  return version;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node app/web/pack_site.mjs DIR');
    process.exit(2);
  }
  try {
    console.log(`Packed ${dir} as build ${await packSite(dir)}`);
  } catch (error) {
    console.error(`pack_site: ${error.message}`);
    process.exit(1);
  }
}
