// The game's own server and Debian's nginx with tools/web/nginx-site.conf serve the site the same
// way: for each file and each Accept-Encoding a browser may send, the same encoding, type, cache
// and security headers, the file's own bytes once decoded, and a 304 for a repeat request.
//   node server-tests.mjs SITE
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {Serve} from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../../../build-web/site'));
const port = Number(process.env.DRESSUP_WEB_TEST_PORT || 18711) + 2;
const kHeaders = ['content-type', 'content-encoding', 'cache-control', 'content-security-policy', 'vary',
                  'x-content-type-options'];
const kAccepts = ['br, gzip, deflate', 'gzip', 'identity', '', 'br;q=0, gzip'];

function Get(at, name, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get({host: '127.0.0.1', port: at, path: name, headers}, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks)}));
    }).on('error', reject);
  });
}
const kDecode = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync};
const Decoded = (r) => (kDecode[r.headers['content-encoding']] || ((b) => b))(r.body);

async function Nginx(at) {
  const prefix = fs.mkdtempSync(path.join(os.tmpdir(), 'dressup-nginx-'));
  const server = fs.readFileSync(path.join(here, '../nginx-site.conf'), 'utf8')
    .replace(/^( *)listen \d+;/m, `$1listen 127.0.0.1:${at};`).replace(/^( *)root [^;]+;/m, `$1root ${site};`);
  fs.writeFileSync(path.join(prefix, 'nginx.conf'), `
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
daemon off; pid ${prefix}/nginx.pid; error_log ${prefix}/error.log;
events {}
http { access_log off; default_type application/octet-stream; client_body_temp_path ${prefix};
       proxy_temp_path ${prefix}; fastcgi_temp_path ${prefix}; uwsgi_temp_path ${prefix}; scgi_temp_path ${prefix};
${server} }`);
  const child = spawn('nginx', ['-p', prefix, '-c', path.join(prefix, 'nginx.conf')], {stdio: 'inherit'});
  for (let i = 0; i < 100; i++) {
    try { await Get(at, '/'); break; } catch { await new Promise((r) => setTimeout(r, 50)); }
  }
  return async () => {
    const ended = new Promise((r) => child.once('exit', r));
    child.kill('SIGQUIT');
    await ended;
    fs.rmSync(prefix, {recursive: true, force: true});
  };
}

const names = ['/', ...fs.readdirSync(site, {recursive: true})
  .filter((f) => !/\.(gz|br)$/.test(f) && fs.statSync(path.join(site, f)).isFile()).map((f) => '/' + f)];
const own = await Serve(site, port);
const stop = await Nginx(port + 1);
let failed = 0, passed = 0;
try {
  for (const name of names) {
    const file = fs.readFileSync(path.join(site, name === '/' ? 'index.html' : name));
    for (const accept of kAccepts) {
      const what = `${name} (Accept-Encoding: ${accept || 'none'})`;
      try {
        const ours = await Get(port, name, {'accept-encoding': accept});
        const theirs = await Get(port + 1, name, {'accept-encoding': accept});
        assert.deepEqual([ours.status, theirs.status], [200, 200], 'both answer');
        const pick = (r) => Object.fromEntries(kHeaders.map((h) => [h, r.headers[h]]));
        assert.deepEqual(pick(theirs), pick(ours), 'nginx sends what our server sends');
        assert.ok(Decoded(ours).equals(file), 'our server: the file itself, once decoded');
        assert.ok(Decoded(theirs).equals(file), 'nginx: the file itself, once decoded');
        if (accept.startsWith('br,')) assert.equal(ours.headers['content-encoding'], /\.(png)$/.test(name) ? undefined : 'br');
        for (const [at, r] of [[port, ours], [port + 1, theirs]])
          assert.equal((await Get(at, name, {'accept-encoding': accept, 'if-none-match': r.headers.etag})).status, 304);
        passed++;
      } catch (e) {
        failed++;
        console.log(`FAIL ${what}\n     ${e.message}`);
      }
    }
  }
  // The page's policy: sent with every file and written into the page, no inline script or style,
  // and WebAssembly the only thing compiled.
  try {
    const page = await Get(port, '/', {});
    const policy = page.headers['content-security-policy'] || '';
    const meta = (page.body.toString().match(/http-equiv="Content-Security-Policy" content="([^"]*)"/) || [])[1] || '';
    assert.ok(policy.startsWith(meta + ';') && meta.length > 0, `the page carries the policy it is sent with: ${meta}`);
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/);
    assert.match(policy, /style-src 'self';/);
    assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'/);
    passed++;
  } catch (e) {
    failed++;
    console.log(`FAIL the security policy\n     ${e.message}`);
  }
  const out = await Get(port, '/../../../etc/passwd');
  if (out.status === 404) passed++; else { failed++; console.log('FAIL a path out of the site is answered'); }
} finally {
  await stop();
  own.close();
}
console.log(`server: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
