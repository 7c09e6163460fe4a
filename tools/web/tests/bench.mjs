// The web build's figures beside their budgets (a benchmark, not a test): download size,
// time to the consent dialog and to the busiest contest's first styling frame, frames
// while styling, the longest task during item taps, and memory; at a phone's device pixel
// ratio of 3 and at 1, the desktop's figure beside them (the taps at ratio 3 again on a 4× slower
// processor, and a bare WebGL page's frames at each ratio for the machine's load). Then a first
// and a repeat visit on an emulated mid-range phone (what goes over the wire, the consent dialog drawn and answering,
// total blocking time) and Lighthouse's mobile scores.
//   node bench.mjs [SITE] [--self-check] [--trace DIR] [--no-lighthouse]
// --self-check makes two tasks over 50 ms on purpose during the taps (a busy loop in an
// animation frame and one in a timer) and fails unless the long-task figures show them.
// --trace DIR keeps a Chromium trace of the taps at each ratio there, and prints where each
// frame's time went, thread by thread.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {kPhone, Launch, OpenPage, Run, ScreenMap, Serve} from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const selfCheck = argv.includes('--self-check');
const withLighthouse = !argv.includes('--no-lighthouse') && !selfCheck;
const traceDir = argv.includes('--trace') ? path.resolve(argv[argv.indexOf('--trace') + 1]) : '';
const site = path.resolve(argv.find((a, i) => !a.startsWith('--') && argv[i - 1] !== '--trace') ||
                          path.join(here, '../../../build-web/site'));
const kRatios = [3, 1];
const kSlowRatio = 3;  // the ratio whose taps are measured again on a 4× slower processor
const kBusy = {frame: 120, timer: 80};  // the self-check's tasks, ms
const port = Number(process.env.DRESSUP_WEB_TEST_PORT || 18712);
const base = `http://127.0.0.1:${port}/`;
// The desktop's figure for the same step (the release binary, headless, driven by the same
// commands) is printed beside the web's when build/dressup is there.
const desktop = {};
// One line a figure: the web's at each ratio, the budget, the desktop's.
const show = (what, values, budget, key) =>
  console.log(`${what.padEnd(50)} ${[].concat(values).map((v) => v.padStart(9)).join(' ')}   budget ${budget.padEnd(10)}` +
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
  if (/\.(gz|br)$/.test(f) || !fs.statSync(path.join(site, f)).isFile()) continue;  // the copies the server sends instead
  const bytes = fs.readFileSync(path.join(site, f));
  raw += bytes.length;
  packed += zlib.gzipSync(bytes, {level: 9}).length;
}

// Every animation frame callback timed, summed by frame: the page's own share of each frame.
function TimeFrameCallbacks() {
  const plain = window.requestAnimationFrame.bind(window);
  const spent = new Map();
  window.dressupFrameMs = spent;
  window.requestAnimationFrame = (callback) => plain((t) => {
    const begin = performance.now();
    try { callback(t); } finally { spent.set(t, (spent.get(t) || 0) + performance.now() - begin); }
  });
}

// Item taps while styling: each category and its first two items, a few frames apart; the frames
// a second, the long tasks, the art each frame rasterised and the page's share of each frame.
// Runs in the page.
const TapItems = async (kinds, selfCheck, busyMs) => {
  const long = [];
  const seen = (entries) => entries.forEach((e) => long.push(e.duration));
  const observer = new PerformanceObserver((l) => seen(l.getEntries()));
  observer.observe({type: 'longtask', buffered: false});
  const art = () => JSON.parse(Module.UTF8ToString(Module.ccall('dressup_drive', 'number', ['string'], ['art']))).ms;
  const busy = (ms) => { const end = performance.now() + ms; while (performance.now() < end); };
  const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
  let frames = 0, artFrame = 0, lastArt = art(), lastTime = performance.now(), slowest = 0;
  const begin = performance.now();
  const watch = async (n) => {
    for (let i = 0; i < n; i++) {
      await frame();
      frames++;
      const now = performance.now(), a = art();
      artFrame = Math.max(artFrame, a - lastArt);
      slowest = Math.max(slowest, now - lastTime);
      lastArt = a; lastTime = now;
    }
  };
  await watch(60);
  let tapped = 0;
  for (const k of kinds)
    for (const what of [k + 'Button', k + 'Item1', k + 'Item2']) {
      dressupDrive('tap ' + what);
      if (selfCheck && ++tapped === 20) {
        requestAnimationFrame(() => busy(busyMs.frame));
        setTimeout(() => busy(busyMs.timer), 200);
      }
      await watch(8);
    }
  const seconds = (performance.now() - begin) / 1000;
  // Entries reach the observer a little later: take what is still queued.
  await new Promise((r) => setTimeout(r, 100));
  seen(observer.takeRecords());
  observer.disconnect();
  const spent = [...window.dressupFrameMs.entries()].filter(([t]) => t >= begin).map(([, ms]) => ms);
  const heap = performance.memory ? performance.memory.usedJSHeapSize : 0;
  return {fps: frames / seconds, longest: long.length ? Math.max(...long) : 0, long, artFrame, slowest,
          callbackMean: spent.reduce((a, b) => a + b, 0) / Math.max(1, spent.length), callbackMax: Math.max(0, ...spent),
          heap, wasm: HEAPU8.length};
};

// The busiest contest (the runway) opened straight away, as the mode picker opens it; its
// intro (3.2 s of game time) is stepped at once, then the page runs in real time until a
// frame has drawn every picture: no rasterising for a while. Then item taps: each category
// and its first two items, a few frames apart, with the longest task and the art each frame
// rasterised.
async function MeasureWeb(browser, ratio) {
  const viewport = {...kPhone, deviceScaleFactor: ratio};
  const lines = [];
  const page = await OpenPage(browser, `${base}?ads=scripted&seed=5&catalogue=https://127.0.0.1:1/x`, lines, {viewport});
  await page.waitForFunction(() => { const r = dressupDrive('get YesButton'); return r.ok && r.activeInHierarchy; }, {polling: 'raf'});
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  const nav = await page.evaluate(() => performance.now());
  await page.close();

  const page2 = await OpenPage(browser, `${base}?ads=scripted&seed=5&scene=IndianRunwayModeFive&catalogue=https://127.0.0.1:1/x`,
                               lines, {viewport, init: TimeFrameCallbacks});
  await page2.waitForFunction(() => { const r = dressupDrive('get StartButton'); return r.ok && r.activeInHierarchy; }, {polling: 'raf'});
  const nav2 = await page2.evaluate(() => performance.now());
  await Run(page2, 'realtime off\nuntil-active StartButton 20\ntap-op Indian_Game_StartPlaying\nwait 3.2\nrealtime on');
  const styled = await page2.evaluate(async () => {
    const art = () => JSON.parse(Module.UTF8ToString(Module.ccall('dressup_drive', 'number', ['string'], ['art']))).ms;
    const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
    let last = art(), drawnAt = performance.now(), quiet = 0;
    while (quiet < 30) {
      await frame();
      const now = art();
      if (now !== last) { last = now; quiet = 0; drawnAt = performance.now(); } else quiet++;
    }
    return drawnAt;
  });
  const canvas = await page2.$eval('#canvas', (c) => `${c.width}x${c.height}`);
  if (traceDir) {
    fs.mkdirSync(traceDir, {recursive: true});
    await page2.tracing.start({path: path.join(traceDir, `taps-ratio-${ratio}.json`),
                               categories: ['toplevel', 'devtools.timeline', 'gpu', 'viz', 'cc', 'blink']});
  }
  const taps = await page2.evaluate(TapItems, kinds, selfCheck, kBusy);
  let threads = '';
  if (traceDir) {
    await page2.tracing.stop();
    threads = Threads(path.join(traceDir, `taps-ratio-${ratio}.json`), taps.fps);
  }
  // At the phone's ratio, the same taps again with the processor 4× slower, as on a mid-range phone.
  let slowTaps = null;
  if (ratio === kSlowRatio && !selfCheck) {
    const cdp = await page2.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
    slowTaps = await page2.evaluate(TapItems, kinds, false, kBusy);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  }
  await page2.close();
  const bare = await browser.newPage();
  await bare.setViewport(viewport);
  const bareFps = await bare.evaluate(BareFrames);
  await bare.close();
  return {nav, nav2, styled, taps, slowTaps, canvas, threads, bareFps};
}

// The machine's own figure beside the game's frames: a bare WebGL page at the same size and
// ratio drawing one full-screen picture a frame (a software GL's frames follow the machine's load).
const BareFrames = async () => {
  const canvas = document.createElement('canvas');
  canvas.style.cssText = 'position:absolute;left:0;top:0;width:100vw;height:100vh';
  document.body.appendChild(canvas);
  canvas.width = Math.round(innerWidth * devicePixelRatio);
  canvas.height = Math.round(innerHeight * devicePixelRatio);
  const gl = canvas.getContext('webgl', {alpha: false, antialias: false});
  const shader = (type, text) => { const s = gl.createShader(type); gl.shaderSource(s, text); gl.compileShader(s); return s; };
  const program = gl.createProgram();
  gl.attachShader(program, shader(gl.VERTEX_SHADER, 'attribute vec2 p; varying vec2 t; void main() { t = p * 0.5 + 0.5; gl_Position = vec4(p, 0, 1); }'));
  gl.attachShader(program, shader(gl.FRAGMENT_SHADER, 'precision mediump float; varying vec2 t; uniform sampler2D s; void main() { gl_FragColor = texture2D(s, t); }'));
  gl.linkProgram(program);
  gl.useProgram(program);
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
  gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
  const pixels = new Uint8Array(512 * 512 * 4).map((_, i) => (i * 37) & 255);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 512, 512, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
  gl.viewport(0, 0, canvas.width, canvas.height);
  gl.enable(gl.BLEND);
  gl.blendFunc(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA);
  let frames = 0;
  const begin = performance.now();
  while (performance.now() - begin < 3000) {
    await new Promise((r) => requestAnimationFrame(() => r()));
    gl.clear(gl.COLOR_BUFFER_BIT);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    frames++;
  }
  return frames / ((performance.now() - begin) / 1000);
};

// Where the traced time went: each thread's busy time a frame (its top-level tasks), busiest first.
function Threads(file, fps) {
  const events = JSON.parse(fs.readFileSync(file, 'utf8')).traceEvents;
  const names = new Map();
  for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
  const busy = new Map();
  let first = Infinity, last = 0;
  for (const e of events) {
    if (e.ph !== 'X' || !e.dur) continue;
    first = Math.min(first, e.ts); last = Math.max(last, e.ts + e.dur);
    if (e.name !== 'ThreadControllerImpl::RunTask' && e.name !== 'ThreadPool_RunTask') continue;
    const key = names.get(`${e.pid}:${e.tid}`) || `${e.pid}:${e.tid}`;
    busy.set(key, (busy.get(key) || 0) + e.dur / 1000);
  }
  const frames = ((last - first) / 1e6) * fps;
  return [...busy.entries()].sort((a, b) => b[1] - a[1]).slice(0, 6)
    .map(([name, ms]) => `${name} ${(ms / frames).toFixed(1)} ms`).join(', ');
}

// A visit on a mid-range phone as Lighthouse's mobile profile has it: the processor 4× slower
// and slow 4G (1.6 Mbit/s down, 150 ms there and back). From the navigation, the consent dialog
// drawn (its Accept button shown and the loading screen gone, then a frame), and answering (a finger on Accept, until the
// answer is saved); total blocking time over the long tasks until then.
const kSlow4g = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8};
function WatchLongTasks() {
  window.dressupLongTasks = [];
  new PerformanceObserver((l) => l.getEntries().forEach((e) => window.dressupLongTasks.push(e.duration)))
    .observe({type: 'longtask', buffered: true});
}
async function PhoneVisit(context, init) {
  const page = await context.newPage();
  await page.setViewport(kPhone);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', kSlow4g);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await page.evaluateOnNewDocument(WatchLongTasks);
  if (init) await page.evaluateOnNewDocument(init);
  await page.goto(`${base}?ads=scripted&seed=5&catalogue=https://127.0.0.1:1/x`, {waitUntil: 'domcontentloaded', timeout: 120000});
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun &&
                                   document.getElementById('loading').classList.contains('done') &&
                                   dressupDrive('get YesButton').activeInHierarchy, {timeout: 120000, polling: 50});
  const drawn = await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r(performance.now()))));
  const {core} = await ScreenMap(page);
  await page.touchscreen.tap(...core(344, 1410));  // Accept
  await page.waitForFunction(() => dressupDrive('pref IsFirstTime').value === 1, {timeout: 60000, polling: 'raf'});
  const answered = await page.evaluate(() => performance.now());
  const offline = page.evaluate(() => Promise.all([Module.dressupOffline, navigator.serviceWorker.ready]));
  await offline;
  const tasks = await page.evaluate(() => window.dressupLongTasks);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  await page.close();
  return {drawn, answered, blocking: tasks.reduce((sum, d) => sum + Math.max(0, d - 50), 0), longest: Math.max(0, ...tasks)};
}
async function MeasurePhone(browser) {
  const context = await browser.createBrowserContext();
  wire.bytes = 0;
  wire.asked.clear();
  const first = await PhoneVisit(context);
  const bytes = wire.bytes, asked = new Map(wire.asked);
  // The repeat visit forgets the answer (the save folder's database), not the offline copy.
  const repeat = await PhoneVisit(context, () => { indexedDB.deleteDatabase('/save'); localStorage.clear(); });
  await context.close();
  return {first, repeat, bytes, asked};
}

// Lighthouse (pinned in package.json) in the same browser, its mobile profile with DevTools'
// throttling; its scores out of 100.
async function Lighthouse(browser) {
  const {default: lighthouse} = await import('lighthouse');
  const flags = {port: Number(new URL(browser.wsEndpoint()).port), output: 'json', logLevel: 'error',
                 onlyCategories: ['performance', 'best-practices'], throttlingMethod: 'devtools'};
  const {lhr} = await lighthouse(`${base}?ads=scripted&seed=5&catalogue=https://127.0.0.1:1/x`, flags);
  const failed = lhr.categories['best-practices'].auditRefs.map((a) => lhr.audits[a.id])
    .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative').map((a) => a.id);
  return {version: lhr.lighthouseVersion, performance: Math.round(lhr.categories.performance.score * 100),
          bestPractices: Math.round(lhr.categories['best-practices'].score * 100),
          tbt: lhr.audits['total-blocking-time'].numericValue, lcp: lhr.audits['largest-contentful-paint'].numericValue, failed};
}

// What the site's server sent: body bytes and replies by path (query left out).
const wire = {bytes: 0, asked: new Map()};
const server = await Serve(site, port, {seen: (req, status, bytes) => {
  const name = new URL(req.url, 'http://x').pathname;
  wire.bytes += bytes;
  wire.asked.set(name, (wire.asked.get(name) || 0) + (status === 200 ? 1 : 0));
}});
const {browser, close} = await Launch();
// A page opened and closed first: the browser's own start (its graphics process, the first
// compile) is no part of any figure.
await (await OpenPage(browser, `${base}?ads=scripted&seed=5&catalogue=https://127.0.0.1:1/x`, [])).close();
const web = [];
for (const ratio of kRatios) web.push(await MeasureWeb(browser, ratio));
// A visit that fails (a wait running out on a loaded machine) is said, and the other figures still print.
const phone = selfCheck ? null : await MeasurePhone(browser).catch((e) => ({failed: e.message}));
const scores = withLighthouse ? await Lighthouse(browser) : null;
await close();
server.close();

const each = (f) => web.map(f);
show('device pixel ratio (canvas backing store)', each((w, i) => `${kRatios[i]} (${w.canvas})`), '', '');
show('first visit download (gzip; raw ' + (raw / 1e6).toFixed(1) + ' MB)', (packed / 1e6).toFixed(1) + ' MB', '< 10 MB');
show('navigation to the consent dialog', each((w) => w.nav.toFixed(0) + ' ms'), '< 1500 ms', 'consent');
show('navigation to the runway contest, start shown', each((w) => w.nav2.toFixed(0) + ' ms'), '(part of the next)', 'start');
show('navigation to its first styling frame, art drawn', each((w) => w.styled.toFixed(0) + ' ms'), '< 3000 ms', 'styled');
show('frames a second during item taps', each((w) => w.taps.fps.toFixed(1)), '60');
show('  a bare WebGL page drawing one full-screen picture', each((w) => w.bareFps.toFixed(1)), '(the machine)');
show('longest task during item taps', each((w) => w.taps.longest.toFixed(0) + ' ms'), '< 50 ms', 'longest');
show('  tasks over 50 ms', each((w) => String(w.taps.long.length)), '0');
show('  most art rasterised in one frame', each((w) => w.taps.artFrame.toFixed(0) + ' ms'), '');
show('  longest frame interval', each((w) => w.taps.slowest.toFixed(0) + ' ms'), '');
show('  the page\'s frame callbacks, mean / most', each((w) => `${w.taps.callbackMean.toFixed(1)}/${w.taps.callbackMax.toFixed(0)} ms`), '');
show('  at ratio 3, 4× slower processor: frames a second', each((w) => w.slowTaps ? w.slowTaps.fps.toFixed(1) : '-'), '60');
show('  at ratio 3, 4× slower processor: longest task', each((w) => w.slowTaps ? w.slowTaps.longest.toFixed(0) + ' ms' : '-'),
     '< 200 ms');
show('memory (JS heap + WebAssembly)', each((w) => ((w.taps.heap + w.taps.wasm) / 1048576).toFixed(0) + ' MB'), '< 256 MB', 'memory');
if (phone?.failed) console.log(`a mid-range phone: not measured (${phone.failed})`);
else if (phone) {
  const twice = [...phone.asked].filter(([, n]) => n > 1).map(([f, n]) => `${f} ${n}×`);
  console.log('a mid-range phone (4× slower processor, 1.6 Mbit/s and 150 ms), first visit then repeat:');
  show('  first visit over the wire, offline copy included', (phone.bytes / 1e6).toFixed(2) + ' MB', '< 3 MB');
  show('  files sent more than once', twice.join(', ') || 'none', 'none');
  show('  consent dialog drawn, first visit', phone.first.drawn.toFixed(0) + ' ms', '');
  show('  consent dialog answering a tap, first visit', phone.first.answered.toFixed(0) + ' ms', '< 6000 ms');
  show('  consent dialog drawn, repeat visit', phone.repeat.drawn.toFixed(0) + ' ms', '');
  show('  consent dialog answering a tap, repeat visit', phone.repeat.answered.toFixed(0) + ' ms', '< 1500 ms');
  show('  total blocking time to the answer, first / repeat',
       `${phone.first.blocking.toFixed(0)}/${phone.repeat.blocking.toFixed(0)} ms`, '< 200 ms');
  show('  longest task, first / repeat', `${phone.first.longest.toFixed(0)}/${phone.repeat.longest.toFixed(0)} ms`, '< 200 ms');
}
if (scores) {
  console.log(`Lighthouse ${scores.version}, mobile, DevTools throttling:`);
  show('  performance', String(scores.performance), '>= 90');
  show('  best practices', String(scores.bestPractices), '100');
  show('  total blocking time', scores.tbt.toFixed(0) + ' ms', '< 200 ms');
  show('  largest contentful paint', scores.lcp.toFixed(0) + ' ms', '');
  if (scores.failed.length) console.log('  best-practice audits not passed: ' + scores.failed.join(', '));
}
if (traceDir) web.forEach((w, i) => console.log(`ratio ${kRatios[i]}, busy a frame: ${w.threads}`));
for (const d of made) fs.rmSync(d, {recursive: true, force: true});

// The long-task figures must see what was made on purpose: each busy task among the tasks
// over 50 ms, and none of the figures under the longest of them.
if (selfCheck) {
  let failed = false;
  web.forEach((w, i) => {
    const sawFrame = w.taps.long.some((d) => d >= kBusy.frame);
    const sawTimer = w.taps.long.some((d) => d >= kBusy.timer && d < kBusy.frame + 20);
    const ok = sawFrame && sawTimer && w.taps.longest >= kBusy.frame && w.taps.slowest >= kBusy.frame;
    failed ||= !ok;
    console.log(`self-check at ratio ${kRatios[i]}: busy tasks of ${kBusy.frame} ms (frame) and ${kBusy.timer} ms (timer) made; ` +
                `tasks seen over 50 ms: ${w.taps.long.map((d) => d.toFixed(0)).join(', ') || 'none'}: ${ok ? 'seen' : 'NOT SEEN'}`);
  });
  process.exit(failed ? 1 : 0);
}
