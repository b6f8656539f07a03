// A small static file server for the web build, on 127.0.0.1 unless told otherwise.
//
//   node tools/web/serve_folder.mjs [DIR] [--host HOST] [--port PORT]   (default build-web, 8000)
//
// The browser test starts it on a free port of 127.0.0.1 through serveFolder(), and switches
// it to another folder (a new build deployed at the same address) with serveFrom(). A file with
// a compressed copy beside it (FILE.br, FILE.gz, written by the build) is sent as that copy to a
// browser that accepts it, unless the file changed since its copy was made.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

const encodings = [{ name: 'br', suffix: 'br' }, { name: 'gzip', suffix: 'gz' }];

// The first compressed copy of `file` the browser accepts that was written after the file.
function compressedCopy(file, acceptEncoding) {
  // "br;q=0" refuses br.
  const accepted = acceptEncoding.split(',').map((part) => part.trim().split(';'))
    .filter(([, ...params]) => !params.some((param) => /^\s*q=0(\.0*)?\s*$/.test(param)))
    .map(([name]) => name);
  let original;
  try {
    original = fs.statSync(file).mtimeMs;
  } catch {
    return null;
  }
  return encodings.find((encoding) => {
    if (!accepted.includes(encoding.name)) return false;
    try {
      return fs.statSync(`${file}.${encoding.suffix}`).mtimeMs > original;
    } catch {
      return false;
    }
  }) ?? null;
}

export function serveFolder(folder, { host = '127.0.0.1', port = 0 } = {}) {
  let root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.resolve(root, '.' + name);
    // Nothing outside the folder, whatever the address says.
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(404).end();
      return;
    }
    const encoding = compressedCopy(file, request.headers['accept-encoding'] ?? '');
    fs.readFile(encoding ? `${file}.${encoding.suffix}` : file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const headers = {
        'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
      };
      if (encoding) headers['Content-Encoding'] = encoding.name;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : bytes);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const address = server.address();
      resolve({
        url: `http://${host}:${address.port}/`,
        close: () => server.close(),
        serveFrom: (other) => { root = path.resolve(other); },
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    if (at < 0) return fallback;
    const value = args[at + 1];
    args.splice(at, 2);
    return value;
  };
  const host = option('--host', '127.0.0.1');
  const port = Number(option('--port', '8000'));
  const folder = args[0] ?? 'build-web';
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`serve: no index.html in ${folder}; build it first with tools/web/build.sh`);
    process.exit(2);
  }
  const { url } = await serveFolder(folder, { host, port });
  console.log(`serving ${folder} at ${url} (Ctrl+C stops)`);
}
