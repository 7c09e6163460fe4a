// The web build's figures beside their budgets (a benchmark, not a test): download size,
// time to the consent dialog and to the busiest contest's first styling frame, frames
// while styling, the longest task during item taps, and memory.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {Launch, OpenPage, Run, Serve} from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../../../build-web/site'));
const port = Number(process.env.DRESSUP_WEB_TEST_PORT || 18712);
const base = `http://127.0.0.1:${port}/`;
// The desktop's figure for the same step (the release binary, headless, driven by the same
// commands) is printed beside the web's when build/dressup is there.
const desktop = {};
const show = (what, value, budget, key) =>
  console.log(`${what.padEnd(50)} ${value.padStart(9)}   budget ${budget.padEnd(10)}` +
              (key && desktop[key] !== undefined ? `   desktop ${desktop[key]}` : ''));

// Runs the headless desktop game, one command at a time; resolves each reply's time since start.
const made = [];  // the desktop runs' folders, removed at the end
function Desktop(binary, args) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'dressup-webbench-'));
  made.push(data);
  const start = performance.now();
  const child = spawn(binary, ['--headless', '--ads', 'scripted', '--seed', '5', '--data-dir', data,
                               '--pictures-dir', data, '--script', '-', ...args],
                      {env: {...process.env, SDL_AUDIODRIVER: 'dummy'}, stdio: ['pipe', 'pipe', 'ignore']});
  let buffer = '';
  const waiting = [];
  child.stdout.on('data', (d) => {
    buffer += d;
    for (let i; (i = buffer.indexOf('\n')) >= 0; buffer = buffer.slice(i + 1)) waiting.shift()?.(performance.now() - start);
  });
  return {
    send: (line) => new Promise((r) => { waiting.push(r); child.stdin.write(line + '\n'); }),
    peakMb: () => Number((fs.readFileSync(`/proc/${child.pid}/status`, 'utf8').match(/VmHWM:\s+(\d+)/) || [0, 0])[1]) / 1024,
    end: () => new Promise((r) => { child.on('close', r); child.stdin.end('quit\n'); }),
  };
}
const kinds = ['Tops', 'Jeans', 'Hair', 'Eyes', 'Lips', 'Earrings', 'Necklace', 'Crown', 'Bags', 'Glasses', 'Shoes',
               'Bindi', 'Bangles', 'MathPatti', 'NoseRing'];
const binary = path.resolve(here, '../../../build/dressup');
if (fs.existsSync(binary)) {
  const shot = path.join(os.tmpdir(), `dressup-webbench-${process.pid}.png`);
  const a = Desktop(binary, []);
  desktop.consent = (await a.send('until-active YesButton 20')).toFixed(0) + ' ms';
  await a.end();
  const b = Desktop(binary, ['--scene', 'IndianRunwayModeFive']);
  desktop.start = (await b.send('until-active StartButton 20')).toFixed(0) + ' ms';
  await b.send('tap-op Indian_Game_StartPlaying');
  await b.send('wait 3.2');
  desktop.styled = (await b.send('shot ' + shot)).toFixed(0) + ' ms (with a shot)';
  let longest = 0;
  for (const k of kinds)
    for (const what of [k + 'Button', k + 'Item1', k + 'Item2']) {
      const before = await b.send('tap ' + what);
      longest = Math.max(longest, (await b.send('shot ' + shot)) - before);
    }
  desktop.longest = longest.toFixed(0) + ' ms (frame + shot)';
  desktop.memory = b.peakMb().toFixed(0) + ' MB (peak RSS)';
  await b.end();
  fs.rmSync(shot, {force: true});
}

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
show('navigation to the consent dialog', nav.toFixed(0) + ' ms', '< 1500 ms', 'consent');

await page.close();

// The busiest contest (the runway) opened straight away, as the mode picker opens it; its
// intro (3.2 s of game time) is stepped at once, then the page runs in real time until a
// frame has drawn every picture: no rasterising for a while.
const page2 = await OpenPage(browser, `${base}?ads=scripted&seed=5&scene=IndianRunwayModeFive&catalogue=https://127.0.0.1:1/x`, lines);
await page2.waitForFunction(() => { const r = dressupDrive('get StartButton'); return r.ok && r.activeInHierarchy; }, {polling: 'raf'});
const nav2 = await page2.evaluate(() => performance.now());
await Run(page2, 'realtime off\nuntil-active StartButton 20\ntap-op Indian_Game_StartPlaying\nwait 3.2\nrealtime on');
const styled = await page2.evaluate(async () => {
  const art = () => dressupDrive('art').ms;
  const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
  let last = art(), drawnAt = performance.now(), quiet = 0;
  while (quiet < 30) {
    await frame();
    const now = art();
    if (now !== last) { last = now; quiet = 0; drawnAt = performance.now(); } else quiet++;
  }
  return drawnAt;
});

// Item taps: each category and its first two items, a few frames apart, with the longest
// task and the art each frame rasterised.
const taps = await page2.evaluate(async (kinds) => {
  const long = [];
  const seen = (entries) => entries.forEach((e) => long.push(e.duration));
  const observer = new PerformanceObserver((l) => seen(l.getEntries()));
  observer.observe({type: 'longtask', buffered: false});
  const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
  let frames = 0, artFrame = 0, lastArt = dressupDrive('art').ms, lastTime = performance.now(), slowest = 0;
  const begin = performance.now();
  const watch = async (n) => {
    for (let i = 0; i < n; i++) {
      await frame();
      frames++;
      const now = performance.now(), a = dressupDrive('art').ms;
      artFrame = Math.max(artFrame, a - lastArt);
      slowest = Math.max(slowest, now - lastTime);
      lastArt = a; lastTime = now;
    }
  };
  await watch(60);
  for (const k of kinds)
    for (const what of [k + 'Button', k + 'Item1', k + 'Item2']) { dressupDrive('tap ' + what); await watch(8); }
  const seconds = (performance.now() - begin) / 1000;
  // Entries reach the observer a little later: take what is still queued.
  await new Promise((r) => setTimeout(r, 100));
  seen(observer.takeRecords());
  observer.disconnect();
  const heap = performance.memory ? performance.memory.usedJSHeapSize : 0;
  return {fps: frames / seconds, longest: long.length ? Math.max(...long) : 0, longTasks: long.length, artFrame, slowest,
          heap, wasm: HEAPU8.length};
}, kinds);
show('navigation to the runway contest, start shown', nav2.toFixed(0) + ' ms', '(part of the next)', 'start');
show('navigation to its first styling frame, art drawn', styled.toFixed(0) + ' ms', '< 3000 ms', 'styled');
show('frames a second during item taps', taps.fps.toFixed(1), '60');
show('longest task during item taps', taps.longest.toFixed(0) + ' ms', '< 50 ms', 'longest');
show('  tasks over 50 ms', String(taps.longTasks), '0');
show('  most art rasterised in one frame', taps.artFrame.toFixed(0) + ' ms', '');
show('  longest frame interval', taps.slowest.toFixed(0) + ' ms', '');
show('memory (JS heap + WebAssembly)', ((taps.heap + taps.wasm) / 1048576).toFixed(0) + ' MB', '< 256 MB', 'memory');
await close();
server.close();
for (const d of made) fs.rmSync(d, {recursive: true, force: true});
