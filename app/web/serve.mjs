// A small static file server for the built page (see static_site.mjs for what it sends).
// `/` is the game's page. It listens on this machine only unless told otherwise.
//   node app/web/serve.mjs DIR [PORT] [--host ADDR]      (PORT 0 picks a free one)
import {createServer} from 'node:http';
import {resolve} from 'node:path';
import {pathToFileURL} from 'node:url';

import {siteHandler} from './static_site.mjs';

const LOOPBACK = new Set(['127.0.0.1', 'localhost', '::1']);

// Resolves with {server, url, served}: served lists every answer ({path, encoding, status,
// bytes}), for tests that measure what a load costs.
export function serveFolder(folder, port = 8080, host = '127.0.0.1') {
  const served = [];
  const server = createServer(siteHandler(resolve(folder), (entry) => served.push(entry)));
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => {
      const name = host.includes(':') ? `[${host}]` : host;
      done({server, served, url: `http://${name}:${server.address().port}/`});
    });
  });
}

function parseArguments(args) {
  const options = {host: '127.0.0.1', positional: []};
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--host') {
      options.host = args[++i];
      if (!options.host) throw new Error('--host needs an address');
    } else if (args[i].startsWith('--')) {
      throw new Error(`unknown option ${args[i]}`);
    } else {
      options.positional.push(args[i]);
    }
  }
  const [folder, port = '8080'] = options.positional;
  if (!folder || options.positional.length > 2 || !/^\d+$/.test(port) || Number(port) > 65535) {
    throw new Error('usage: node app/web/serve.mjs DIR [PORT] [--host ADDR]');
  }
  return {folder, port: Number(port), host: options.host};
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(error.message);
    process.exit(2);
  }
  const {folder, port, host} = options;
  if (!LOOPBACK.has(host)) {
    console.warn(`Warning: listening on ${host}: every device that can reach this address can ` +
        'load the game, over plain HTTP with no password. Use it only on a network you trust ' +
        'and stop it when done. A phone sees the page at a plain http:// address as not secure: ' +
        'it plays, but does not install or keep the game for offline play (see the README).');
  }
  const {url} = await serveFolder(folder, port, host);
  console.log(`Serving ${resolve(folder)} at ${url} (Ctrl-C to stop)`);
}
