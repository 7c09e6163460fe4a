// The web build's figures beside their budgets (a benchmark, not a test): download size,
// time to the consent dialog and to the busiest contest's first styling frame, frames
// while styling, the longest task during item taps, and memory.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {Launch, OpenPage, Run, Serve} from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../../../build-web/site'));
const port = Number(process.env.DRESSUP_WEB_TEST_PORT || 18712);
const base = `http://127.0.0.1:${port}/`;
const show = (what, value, budget) => console.log(`${what.padEnd(44)} ${value.padStart(12)}   budget ${budget}`);

let raw = 0, packed = 0;
for (const f of fs.readdirSync(site)) {
  const bytes = fs.readFileSync(path.join(site, f));
  raw += bytes.length;
  packed += zlib.gzipSync(bytes, {level: 9}).length;
}
show('first visit download (gzip; raw ' + (raw / 1e6).toFixed(1) + ' MB)', (packed / 1e6).toFixed(1) + ' MB', '< 10 MB');

const server = await Serve(site, port);
const {browser, close} = await Launch();
const lines = [];
const page = await OpenPage(browser, `${base}?ads=scripted&seed=5&catalogue=https://127.0.0.1:1/x`, lines);
await page.waitForFunction(() => { const r = dressupDrive('get YesButton'); return r.ok && r.activeInHierarchy; }, {polling: 'raf'});
await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
const nav = await page.evaluate(() => performance.now());
show('navigation to the consent dialog', nav.toFixed(0) + ' ms', '< 1500 ms');

await page.close();

// The busiest contest (the runway) opened straight away, as the mode picker opens it.
const page2 = await OpenPage(browser, `${base}?ads=scripted&seed=5&scene=IndianRunwayModeFive&catalogue=https://127.0.0.1:1/x`, lines);
await page2.waitForFunction(() => { const r = dressupDrive('get StartButton'); return r.ok && r.activeInHierarchy; }, {polling: 'raf'});
const nav2 = await page2.evaluate(() => performance.now());
await Run(page2, 'realtime off\nuntil-active StartButton 20\ntap-op Indian_Game_StartPlaying\nwait 3.2\nrealtime on');
const fps = await page2.evaluate(async () => {
  const long = [];
  new PerformanceObserver((l) => l.getEntries().forEach((e) => long.push(e.duration))).observe({type: 'longtask', buffered: false});
  let frames = 0;
  const begin = performance.now();
  await new Promise((r) => { const tick = () => { frames++; performance.now() - begin < 3000 ? requestAnimationFrame(tick) : r(); }; requestAnimationFrame(tick); });
  const seconds = (performance.now() - begin) / 1000;
  for (let c = 0; c < 10; c++) { dressupDrive('tap-op Indian_Game_SelectCategory ' + c); await new Promise((r) => setTimeout(r, 150)); }
  const heap = performance.memory ? performance.memory.usedJSHeapSize : 0;
  return {fps: frames / seconds, longest: long.length ? Math.max(...long) : 0, heap, wasm: HEAPU8.length};
});
show('navigation to the runway contest, start shown', nav2.toFixed(0) + ' ms', '< 3000 ms');
show('frames a second while styling', fps.fps.toFixed(1), '60');
show('longest task during item taps', fps.longest.toFixed(0) + ' ms', '< 50 ms');
show('memory (JS heap + WebAssembly)', ((fps.heap + fps.wasm) / 1048576).toFixed(0) + ' MB', '< 256 MB');
await close();
server.close();
