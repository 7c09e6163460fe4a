// The page around the game: the loading screen and its bar, the game's big files fetched once
// (and kept for offline play): the WebAssembly and the first data before the game starts, the
// later pack (the sounds) behind the first screen, the module's set-up, the service worker and its updates,
// and the automation driver's entry for scripts handed to the page.
'use strict';
// Written in by the build: the version of the whole site, every file it serves, the sizes of the
// big files that the bar counts, and where each file of the first and of the later pack lies in it.
const kSite = {version: '@VERSION@', files: [@FILES@],
               sizes: {'dressup.wasm': @WASM_SIZE@, 'dressup.data': @DATA_SIZE@, 'sounds.data': @LATER_SIZE@},
               first: @FIRST_INDEX@, later: @LATER_INDEX@};
const kLater = 'sounds.data';
const kSlowMs = 6000;  // this long without a byte, the player is told to check the connection

const loading = document.getElementById('loading');
const bar = document.getElementById('bar');
const fill = document.getElementById('fill');
const percent = document.getElementById('percent');
const note = document.getElementById('note');
const canvas = document.getElementById('canvas');
const stream = document.getElementById('stream');
const streamFill = document.getElementById('stream-fill');
canvas.addEventListener('contextmenu', (event) => event.preventDefault());

// Served from the offline copy when a service worker already looks after the page.
const controlled = !!(navigator.serviceWorker && navigator.serviceWorker.controller);

// The loading screen: a bar and its percentage over all the big files, a line when nothing has
// come for a while or the network is gone, and plain words when the game cannot run here. Once
// the game shows, a thin bar along the top goes on over the later pack until it is here.
const progress = {got: {}, lastByte: performance.now(), stopped: false, up: false};
const total = Object.values(kSite.sizes).reduce((a, b) => a + b, 0);
// Once a frame at most: a slow phone gets many small pieces, and each shown was work in the way.
let showing = false;
function ShowProgress() {
  if (showing) return;
  showing = true;
  requestAnimationFrame(() => {
    showing = false;
    const got = Object.values(progress.got).reduce((a, b) => a + b, 0);
    const share = Math.min(1, got / total);
    // Once the game runs, the loading screen waits for its first picture at 100 %.
    const shown = progress.up ? 1 : share;
    fill.style.transform = `scaleX(${shown})`;
    streamFill.style.transform = `scaleX(${share})`;
    if (!bar.hidden) percent.textContent = `Loading… ${Math.floor(shown * 100)} %`;
  });
}
function ShowNote(text) {
  note.textContent = text;
  note.hidden = !text;
}
function Stop(text) {
  progress.stopped = true;
  bar.hidden = true;
  percent.textContent = text;
  ShowNote('');
}
const watch = setInterval(() => {
  if (progress.stopped) return clearInterval(watch);
  const slow = !navigator.onLine || performance.now() - progress.lastByte > kSlowMs;
  ShowNote(slow ? 'Still loading — check your connection' : '');
}, 500);

// A big file as it arrives: its body counted into the bar on the way, and a copy of the response
// for the offline copy (the browser keeps its bytes; gathering them here was a long task).
async function Fetch(name) {
  const response = await fetch(name);
  if (!response.ok || !response.body) throw new Error(`${name}: HTTP ${response.status}`);
  const kept = controlled ? null : response.clone();
  let got = 0;
  const counted = response.body.pipeThrough(new TransformStream({
    transform(chunk, out) {
      got += chunk.length;
      progress.got[name] = got;
      progress.lastByte = performance.now();
      ShowProgress();
      out.enqueue(chunk);
    },
  }));
  return {stream: counted, kept};
}

// The offline copy, made from what this visit fetched (the service worker is not yet looking
// after a first visit): the big files from their copied responses, the rest from the browser's cache.
async function KeepOffline(big) {
  if (controlled || !self.caches || !navigator.serviceWorker) return;
  const cache = await caches.open('dressup-' + kSite.version);
  await Promise.all(kSite.files.map(async (name) => {
    if (big[name]) return cache.put(name, big[name]);
    if (name === 'index.html') return;  // kept with './' below: the page is fetched once
    const page = name === './';
    const response = await fetch(page ? location.href : name, {cache: 'force-cache'});
    if (!response.ok) return;
    if (page && kSite.files.includes('index.html')) await cache.put('index.html', response.clone());
    await cache.put(name, response);
  }));
}

// A pack's files put in place for the game, a few milliseconds of them a task: hundreds of files
// in one go were a task long enough to keep the page from answering on a slow phone.
const kFilesMsPerTask = 8;
function PutFiles(bytes, index) {
  const made = new Set();
  let next = 0;
  return new Promise((resolve) => {
    const step = () => {
      const until = performance.now() + kFilesMsPerTask;
      while (next < index.length && performance.now() < until) {
        const [file, start, end] = index[next++];
        const folder = file.slice(0, file.lastIndexOf('/'));
        if (!made.has(folder)) {
          FS.mkdirTree(folder);
          made.add(folder);
        }
        // The file keeps its piece of the pack: no copy.
        FS.createDataFile(folder, file.slice(folder.length + 1), new Uint8Array(bytes, start, end - start), true, true, true);
      }
      if (next < index.length) setTimeout(step, 0);
      else resolve();
    };
    step();
  });
}

function CannotRun(why) {
  console.warn('the game cannot start: ' + why);
  Stop("This browser can't run the game. Please open it in an up-to-date browser.");
}

var Module = {
  canvas,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onAbort: (what) => CannotRun(String(what)),
  // The runtime is up: the loading screen stays, at 100 % and letting touches through to the
  // game, until the game's first picture is on the canvas (black before it).
  onRuntimeInitialized: () => {
    progress.stopped = true;
    progress.up = true;
    ShowNote('');
    ShowProgress();
    loading.classList.add('up');
  },
  // What the first picture does not need waits for it: the service worker, and the tab's icon
  // (once the offline copy has it, so it is not fetched twice).
  dressupFirstFrame: () => {
    loading.classList.add('done');
    stream.hidden = laterHere;
    Module.dressupOffline.finally(() => { document.getElementById('icon').href = 'icon-192.png'; });
    Register();
  },
  dressupCannotDraw: () => CannotRun('no canvas to draw on'),
};
let laterHere = false;

function Start() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') return CannotRun('no WebAssembly');
  bar.hidden = false;
  ShowProgress();
  // The canvas's WebGL context is made while the files download, with the very attributes the
  // game's renderer asks for (which then finds it made): making it was some 50 ms of the game's
  // busiest start-up task on a slow phone. Without WebGL nothing is made, and the game draws
  // on its own canvas as before. The canvas keeps its pixels between frames, so a frame redraws
  // only what changed (the game checks the context it finds).
  canvas.getContext('webgl', {alpha: false, depth: true, stencil: false, antialias: false, preserveDrawingBuffer: true});
  const data = Fetch('dressup.data');
  // Compiled while it downloads, where the browser can; else once it is here. From the offline
  // copy it is compiled straight from the kept response, whose compiled code the browser keeps
  // for the next visit.
  const direct = controlled && WebAssembly.compileStreaming;
  const wasm = direct ? null : Fetch('dressup.wasm');
  const compiled = direct
    ? WebAssembly.compileStreaming(fetch('dressup.wasm')).then((module) => {
      progress.got['dressup.wasm'] = kSite.sizes['dressup.wasm'];
      ShowProgress();
      return module;
    })
    : wasm.then(({stream}) => WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(new Response(stream, {headers: {'Content-Type': 'application/wasm'}}))
      : new Response(stream).arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
  Module.instantiateWasm = (imports, done) => {
    compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
      .catch((e) => CannotRun(String(e)));
    return {};
  };
  // The runtime is fetched once the data is here; the game starts once its files are in place,
  // made while the WebAssembly still downloads. The file system's writes compare a file's bytes
  // with the WebAssembly's memory, which is not there yet: a stand-in until it is.
  Module.preInit = [() => {
    addRunDependency('first files');
    if (!HEAP8) HEAP8 = new Int8Array(0);
    const bytes = Module.dressupData;
    Module.dressupData = null;
    setTimeout(() => PutFiles(bytes, kSite.first).then(() => removeRunDependency('first files')), 0);
  }];
  const dataBytes = data.then(({stream}) => new Response(stream).arrayBuffer());
  const failed = (e) => {
    console.warn('download failed: ' + e);
    Stop('The game could not be loaded. Check your connection and open this page again.');
  };
  dataBytes.then((bytes) => {
    Module.dressupData = bytes;
    const script = document.createElement('script');
    script.src = 'dressup.js';
    script.onerror = () => failed('dressup.js');
    document.body.appendChild(script);
  }, failed);
  compiled.catch(failed);
  // Asked for by the game once it runs, so it never takes the network from the first two; the
  // game hears of it when its files are in place, or when it failed (it then makes up its sounds).
  let later;
  const laterBytes = new Promise((resolve, reject) => { later = {resolve, reject}; });
  laterBytes.catch(() => {});
  Module.dressupFetchLater = () => Fetch(kLater)
    .then(async ({stream: body, kept}) => {
      await PutFiles(await new Response(body).arrayBuffer(), kSite.later);
      later.resolve(kept);
    })
    .catch((e) => { console.warn(`${kLater} did not come: ${e}`); later.reject(e); })
    .finally(() => {
      laterHere = true;
      stream.hidden = true;
      Module._dressup_later_arrived();
    });
  Module.dressupOffline = Promise.all([wasm, data, compiled, dataBytes, laterBytes])
    .then(([w, d, , , l]) => !controlled && KeepOffline({'dressup.wasm': w.kept, 'dressup.data': d.kept, [kLater]: l}))
    .catch((e) => console.warn('no offline copy: ' + e));
}
Start();

// One driver command; its reply, one JSON line, goes to the console and back.
function dressupDrive(line) {
  const out = Module.ccall('dressup_drive', 'number', ['string'], [line]);
  const reply = Module.UTF8ToString(out);
  Module._free(out);
  console.log(reply);
  return JSON.parse(reply);
}

function dressupFlushed() {
  return new Promise((resolve) => {
    const poll = () => Module._dressup_flushing() ? setTimeout(poll, 5) : resolve();
    poll();
  });
}

// A whole script, one command a line, each after an animation frame (so the page's
// touches so far have reached the game) and after the last save is in persistent
// storage, as the game itself waits for it.
async function dressupRunScript(text) {
  const replies = [];
  for (const raw of text.split('\n')) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    await new Promise((resolve) => requestAnimationFrame(() => resolve()));
    await dressupFlushed();
    replies.push(dressupDrive(line));
  }
  await dressupFlushed();
  return replies;
}

// The service worker, once the game's first picture is up (its start and its fetches would take
// from the first download); a new version it has fetched waits until the player taps to take it.
function Register() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  const update = document.getElementById('update');
  let taking = false;
  const offer = (worker) => {
    update.hidden = false;
    update.onclick = () => { taking = true; worker.postMessage('take-update'); };
  };
  navigator.serviceWorker.addEventListener('controllerchange', () => { if (taking) location.reload(); });
  const watch = (worker) => worker.addEventListener('statechange', () => {
    if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
  });
  navigator.serviceWorker.register('sw.js').then((registration) => {
    if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
    if (registration.installing) watch(registration.installing);
    registration.addEventListener('updatefound', () => watch(registration.installing));
  }).catch((e) => console.warn('no offline copy: ' + e));
}
