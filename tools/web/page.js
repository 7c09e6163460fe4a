// The page around the game: the module's set-up, the service worker, and the
// automation driver's entry for scripts handed to the page.
'use strict';
var Module = {
  canvas: document.getElementById('canvas'),
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  setStatus: (text) => { document.getElementById('status').textContent = text; },
  onRuntimeInitialized: () => { document.getElementById('status').remove(); },
};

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

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy: ' + e));
}
