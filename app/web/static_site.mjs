// Answers requests for the files of one folder, the way the deployed site should be served:
// each file's precompressed copy (.br, else .gz, as pack_site.mjs writes them) when the browser
// accepts it, with the type of the file itself, and headers that let the browser keep a copy
// but ask again each time (file names carry no version, so a new build must show at once).
import {createReadStream} from 'node:fs';
import {stat} from 'node:fs/promises';
import {extname, join, normalize, sep} from 'node:path';

export const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.data': 'application/octet-stream',
};
export const INDEX = 'block-bastion.html';
// Best first. Each is served only when its copy is at least as new as the file.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The encodings the request's Accept-Encoding allows (q=0 refuses one).
export function acceptedEncodings(header = '') {
  const accepted = new Set();
  for (const part of header.split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) accepted.add(name);
  }
  return accepted;
}

async function fileInfo(path) {
  try {
    const info = await stat(path);
    return info.isFile() ? info : null;
  } catch {
    return null;
  }
}

// (request, response) => Promise. onServed({path, encoding, status, bytes}) hears each answer.
export function siteHandler(root, onServed = () => {}) {
  return async (request, response) => {
    const answer = (status, headers = {}) => {
      response.writeHead(status, headers).end();
      onServed({path: request.url, encoding: null, status, bytes: 0});
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      answer(405, {Allow: 'GET, HEAD'});
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    } catch {
      answer(400);
      return;
    }
    const file = normalize(join(root, path === '/' ? INDEX : path));
    // Never serve anything outside the folder, whatever the request path says.
    if (!file.startsWith(root + sep)) {
      answer(403);
      return;
    }
    const original = await fileInfo(file);
    if (!original) {
      answer(404);
      return;
    }
    const accepted = acceptedEncodings(request.headers['accept-encoding']);
    let [sent, info, encoding] = [file, original, null];
    for (const [name, suffix] of ENCODINGS) {
      if (!accepted.has(name)) continue;
      const copy = await fileInfo(file + suffix);
      if (copy && copy.mtimeMs >= original.mtimeMs) {
        [sent, info, encoding] = [file + suffix, copy, name];
        break;
      }
    }
    const etag = `"${info.size.toString(16)}-${Math.trunc(info.mtimeMs).toString(16)}` +
        `${encoding ? '-' + encoding : ''}"`;
    const headers = {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'ETag': etag,
      'Vary': 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    const tags = (request.headers['if-none-match'] ?? '').split(',').map((t) => t.trim());
    if (tags.includes(etag) || tags.includes('*')) {
      response.writeHead(304, headers).end();
      onServed({path: request.url, encoding, status: 304, bytes: 0});
      return;
    }
    headers['Content-Length'] = info.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      onServed({path: request.url, encoding, status: 200, bytes: 0});
      return;
    }
    createReadStream(sent).on('error', () => response.destroy()).pipe(response);
    onServed({path: request.url, encoding, status: 200, bytes: info.size});
  };
}
