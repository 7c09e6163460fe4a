// The game's own web server (behind `./run web`, and the one the browser tests start): the site's
// files, each sent as the smallest copy the browser takes (brotli or gzip, made at build time),
// with its type (application/wasm, so the browser compiles while it downloads), a validator so a
// repeat request costs no body, and the page's security policy.
//   node serve.mjs SITE PORT [BIND]
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

export const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json', '.txt': 'text/plain; charset=utf-8',
};
// The precompressed copies beside a file, best first.
const kEncodings = [['br', '.br'], ['gzip', '.gz']];

// The page's own policy (the build writes the same one into the page): no script or style but the
// site's files, nothing evaluated but the game's WebAssembly. A header may also forbid framing.
const here = path.dirname(fileURLToPath(import.meta.url));
export const kPolicy = fs.readFileSync(path.join(here, 'policy.txt'), 'utf8').trim() + "; frame-ancestors 'none'";

// The names are not versioned, so every file is revalidated (a 304 costs no body); the service
// worker's copy is what makes a repeat visit quick and offline play possible.
export const kCacheControl = 'no-cache';

function Accepts(header, encoding) {
  return (header || '').split(',').some((part) => {
    const [name, ...params] = part.trim().split(';');
    const q = params.find((p) => p.trim().startsWith('q='));
    return name.trim() === encoding && !(q && Number(q.trim().slice(2)) === 0);
  });
}

// The file a request names inside the site, or '' when it names none (or leads outside it).
function Resolve(site, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch {
    return '';
  }
  const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
  if (!file.startsWith(site + path.sep)) return '';
  try {
    return fs.statSync(file).isFile() ? file : '';
  } catch {
    return '';
  }
}

// `seen(request, status, bytes)` is told of every reply and the body bytes it sent (the tests and
// the benchmark count what went over the wire).
export function Handler(site, seen = () => {}) {
  site = path.resolve(site);
  return (req, res) => {
    const reply = (status, headers, body) => {
      res.writeHead(status, headers);
      if (body && req.method !== 'HEAD') {
        let bytes = 0;
        body.on('data', (chunk) => { bytes += chunk.length; });
        body.on('end', () => seen(req, status, bytes));
        body.pipe(res);
      } else {
        res.end();
        seen(req, status, 0);
      }
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return reply(405, {Allow: 'GET, HEAD'});
    const file = Resolve(site, req.url);
    if (!file) return reply(404, {'Content-Type': 'text/plain'});
    const headers = {
      'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': kCacheControl,
      'Content-Security-Policy': kPolicy,
      'X-Content-Type-Options': 'nosniff',
    };
    let sent = file;
    const packed = kEncodings.filter(([, ext]) => fs.existsSync(file + ext));
    if (packed.length) {
      headers.Vary = 'Accept-Encoding';
      const chosen = packed.find(([name]) => Accepts(req.headers['accept-encoding'], name));
      if (chosen) {
        headers['Content-Encoding'] = chosen[0];
        sent = file + chosen[1];
      }
    }
    const stat = fs.statSync(sent);
    headers.ETag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${headers['Content-Encoding'] || ''}"`;
    headers['Last-Modified'] = stat.mtime.toUTCString();
    if (req.headers['if-none-match'] === headers.ETag) return reply(304, headers);
    headers['Content-Length'] = stat.size;
    reply(200, headers, fs.createReadStream(sent));
  };
}

export function Serve(site, port, {bind = '127.0.0.1', seen} = {}) {
  const server = http.createServer(Handler(site, seen));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, bind, () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port, bind] = process.argv.slice(2);
  await Serve(site, Number(port), {bind: bind || '127.0.0.1'});
}
