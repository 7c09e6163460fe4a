// The web build's tests: a player's journey with a reload and its kept look, a drag by touch, a broken
// catalogue address, and the page hidden and shown again. Exit code non-zero on failure.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {kPhone, Launch, OpenPage, Run, ScreenMap, Serve, TakeErrors, WaitStarted} from './browser.mjs';
import {PhoneTests} from './phone-tests.mjs';
import {ScreenTests} from './screen-tests.mjs';
import {StorageTests} from './storage-tests.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../../../build-web/site'));
const shots = process.env.DRESSUP_WEB_SHOTS || '';
const port = Number(process.env.DRESSUP_WEB_TEST_PORT || 18711);
const base = `http://127.0.0.1:${port}/`;
const kBroken = 'https://127.0.0.1:1/catalogue.json';
const journey = fs.readFileSync(path.join(here, 'scripts/journey.txt'), 'utf8');

function AllOk(replies, what) {
  replies.forEach((r, i) => assert.ok(r.ok, `${what}: command ${i + 1} failed: ${JSON.stringify(r)}`));
}
async function Shot(page, name) {
  if (shots) await page.screenshot({path: path.join(shots, name + '.png')});
}
const SaveFile = (page) => page.evaluate(() => JSON.parse(new TextDecoder().decode(FS.readFile('/save/SavedGame.json'))));

const tests = {
  async 'journey: consent, home, mode picker, a whole contest, then a reload keeps coins and consent'(browser) {
    const lines = [];
    const page = await OpenPage(browser, `${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}`, lines);
    AllOk(await Run(page, 'until-active YesButton 5\nframes 2'), 'consent');
    await Shot(page, '1-consent');
    const replies = await Run(page, journey);
    AllOk(replies, 'journey');
    await Shot(page, '2-result');
    const reward = Number(replies[replies.length - 1].text);
    assert.ok(reward > 0, 'a reward is paid');
    const coins = (await SaveFile(page)).Coins;
    await page.reload();
    await WaitStarted(page);
    const after = await Run(page, 'pref IsFirstTime\nuntil-scene MyMainMenu 8\nframes 2');
    AllOk(after, 'after reload');
    assert.equal(after[0].value, 1, 'the consent answer is kept');
    assert.equal((await SaveFile(page)).Coins, coins, 'the coins are kept');
    await Shot(page, '3-after-reload');
    const book = await page.evaluate(() => JSON.parse(new TextDecoder().decode(FS.readFile('/save/Lookbook.json'))));
    assert.equal(book.looks.length, 1, 'the judged look is kept across a reload');
    const opened = await Run(page, 'tap LookbookBtn\nuntil-scene Lookbook 5\nframes 3\nget /LookbookRoot/grid/Content/LookCard0/Picture');
    AllOk(opened, 'lookbook');
    assert.equal(opened[3].sprite, `look_${book.looks[0].id}`, 'the look shows its own picture');
    await Shot(page, '3b-lookbook');
    await page.close();
  },

  async 'a finger drags a piece in the home room'(browser) {
    const lines = [];
    const page = await OpenPage(browser, `${base}?automation=1&ads=scripted&seed=3&catalogue=${kBroken}&scene=MyMainMenu`, lines);
    AllOk(await Run(page, 'frames 2\ntap CleanBtn\nwait 3.5\ntap taskBtn\ntap /MainMenu/TaskManager/Card/TaskBeds/SpendBtn\nframes 2'),
          'to the beds');
    await Shot(page, '4-room');
    const {at, core} = await ScreenMap(page);
    const [piece] = await Run(page, 'get /MainMenu/BedsPanel/BedsDesign1/Piece');
    await page.touchscreen.touchStart(...at(piece.screen[0] + 10, piece.screen[1] + 10));  // the first bed's piece
    await Run(page, 'frames 2');
    await page.touchscreen.touchMove(...core(520, 900));
    const held = await Run(page, 'frames 2\nget /MainMenu/BedsPanel/BedsDesign1/Piece');
    await Shot(page, '5-room-dragging');
    await page.touchscreen.touchEnd();
    const dropped = await Run(page, 'frames 2\nget /MainMenu/BedsPanel/BedsDesign1/Piece');
    AllOk(held.concat(dropped), 'drag');
    // Held, the piece follows the finger; let go, it is back in its button.
    assert.ok(held[1].position[1] > 700, `the piece follows the finger: ${JSON.stringify(held[1].position)}`);
    assert.deepEqual(dropped[1].position, [0, -3, 0]);
    await page.close();
  },

  async 'left-handed: the Hand switch is kept, and surprise and undo answer a finger on the left'(browser) {
    const lines = [];
    const page = await OpenPage(browser, `${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}&scene=IndianStyle`, lines);
    AllOk(await Run(page, 'frames 2\ntap SettingsButton\ntap ControlsBtnTrack\nwait 0.5'), 'the Hand switch');
    assert.equal((await SaveFile(page)).isRightControls, false, 'the hand is saved');
    await page.goto(`${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}&scene=IndianWeddingModeOne`);
    await WaitStarted(page);
    AllOk(await Run(page, 'frames 2\ntap-op Indian_Game_StartPlaying\nwait 3.2'), 'styling');
    const {at} = await ScreenMap(page);
    const touch = async (object) => {
      const [got] = await Run(page, `get ${object}`);
      await page.touchscreen.touchStart(...at(...got.screen));
      await Run(page, 'frames 2');
      await page.touchscreen.touchEnd();
      await Run(page, 'frames 2');
    };
    const dress = async () => (await Run(page, 'get PlayerLongDress'))[0].activeSelf;
    const [surprise] = await Run(page, 'get SurpriseButton');
    assert.ok(surprise.screen[0] < 540, `Surprise me is mirrored to the left: ${JSON.stringify(surprise)}`);
    await touch('SurpriseButton');
    assert.equal(await dress(), true, `the surprise dresses the model: ${JSON.stringify(await Run(page, 'get SurpriseButton'))}`);
    await Shot(page, '6-left-handed-surprise');
    await touch('UndoButton');  // under it
    assert.equal(await dress(), false, 'undo takes the surprise back');
    assert.equal((await Run(page, 'get UndoButton'))[0].interactable, false, 'back at the first look');
    await page.close();
  },

  async 'a save is kept when the tab is closed right after it'(browser) {
    const lines = [];
    const context = await browser.createBrowserContext();
    const url = `${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}&scene=IndianStyle`;
    try {
      const page = await OpenPage(browser, url, lines, {context});
      AllOk(await Run(page, 'frames 2\ntap SettingsButton\nframes 2'), 'the settings');
      // The Hand switch saves at once, and the tab is frozen in the same breath and then closed,
      // as a phone freezes a tab put in the background and then drops it: nothing the page
      // would do later (the browser's storage written in the background) is done.
      const cdp = await page.createCDPSession();
      const saved = page.evaluate(() => dressupDrive('tap ControlsBtnTrack').ok);
      await cdp.send('Page.setWebLifecycleState', {state: 'frozen'});
      assert.equal(await saved, true, 'the switch is tapped before the tab is frozen');
      await page.close();
      // A kept copy whose name leads out of the save folder is never written anywhere.
      const init = () => localStorage.setItem('dressup-unsynced:/save/../escaped.txt', 'fx');
      const again = await OpenPage(browser, url, lines, {context, init});
      assert.equal((await SaveFile(again)).isRightControls, false, 'the save is there on opening the game again');
      assert.equal(await again.evaluate(() => FS.analyzePath('/escaped.txt').exists), false, 'nothing written outside');
      assert.ok(lines.some((l) => l.includes('outside the save folder is ignored')), 'one line says why');
      await again.evaluate(() => localStorage.removeItem('dressup-unsynced:/save/../escaped.txt'));
      // Once copied to the persistent store, the page's own copy goes.
      await again.evaluate(() => dressupFlushed());
      assert.deepEqual(await again.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('dressup-unsynced:'))), []);
      await again.close();
    } finally {
      await context.close();
    }
  },

  async 'a level: the requested pieces picked win it, and the next level is kept over a reload'(browser) {
    const lines = [];
    const page = await OpenPage(browser, `${base}?automation=1&ads=scripted&seed=5&catalogue=${kBroken}&scene=QueenDressUpModeOne`, lines);
    AllOk(await Run(page, 'wait 1\ntap StartButton\nwait 0.2'), 'the level starts');
    const rail = '/GameplayRoot/Levels/Level1/Rail/Option';
    for (let round = 0; round < 3; round++) {
      const gets = ['get /GameplayRoot/Levels/Level1/Request/requestPicture'];
      for (let slot = 0; slot < 6; slot++) gets.push(`get ${rail}${slot}/Piece`);
      const seen = await Run(page, gets.join('\n'));
      AllOk(seen, `round ${round + 1}`);
      const answer = seen.slice(1).findIndex((r) => r.sprite === seen[0].sprite);
      assert.ok(answer >= 0, `round ${round + 1}: the requested piece is on the rail`);
      AllOk(await Run(page, `tap ${rail}${answer}\nframes 2`), `round ${round + 1}: picked`);
    }
    AllOk(await Run(page, 'until-active levelCompletePanel 3'), 'the level is won');
    await Shot(page, '7-level-won');
    assert.equal((await SaveFile(page)).LevelsUnlocked, 2, 'the next level is open');
    await page.reload();
    await WaitStarted(page);
    AllOk(await Run(page, 'frames 2'), 'after reload');
    assert.equal((await SaveFile(page)).LevelsUnlocked, 2, 'and still open after a reload');
    await page.close();
  },

  async 'a broken catalogue address is one log line and the game goes on'(browser) {
    const lines = [];
    const page = await OpenPage(browser, `${base}?automation=1&ads=scripted&catalogue=${kBroken}&scene=MyMainMenu`, lines);
    AllOk(await Run(page, 'frames 2'), 'menu');
    // The download fails in the browser between frames: step until it is told.
    let said = [];
    for (let i = 0; i < 100 && said.length === 0; i++) {
      const log = await Run(page, 'frames 1\nlog');
      said = log[1].lines.filter((l) => /catalogue download failed/.test(l));
    }
    assert.equal(said.length, 1, 'one log line');
    AllOk(await Run(page, 'tap CleanBtn\nwait 3.5\ntap newGameBtn\nuntil-scene ModeSelection 8'), 'goes on');
    await page.close();
  },

  async 'the page hidden and shown again pauses the game and goes on where it was'(browser) {
    const lines = [];
    // The splash's bar fills with game time: it shows whether the game steps.
    const page = await OpenPage(browser, `${base}?ads=scripted&scene=MySplashScreen&catalogue=${kBroken}`, lines);
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setFocusEmulationEnabled', {enabled: false});
    const visibility = (hidden) => page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
      Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (hidden ? 'hidden' : 'visible')});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const fill = () => page.evaluate(() => dressupDrive('get fillBar').fill);
    const fillPast = (at) => page.waitForFunction((at) => dressupDrive('get fillBar').fill > at, {polling: 50, timeout: 10000}, at);
    await fillPast(0.05);
    await visibility(true);
    const atHide = await fill();
    await page.evaluate(() => new Promise((r) => setTimeout(r, 1000)));
    const stillHidden = await fill();
    // A frame already under way may finish; a second of steps would fill a third of the bar.
    assert.ok(stillHidden - atHide < 0.02, `the game stood still while hidden (${atHide} then ${stillHidden})`);
    await visibility(false);
    await fillPast(stillHidden + 0.05);
    const text = lines.join('\n');
    assert.match(text, /page hidden: game paused/);
    assert.match(text, /page shown: game goes on/);
    await page.close();
  },

  async 'a first visit fetches each file once, and then the game starts with the server gone'(browser) {
    const lines = [], asked = {};
    const own = await Serve(site, port + 1, {seen: (req) => {
      const name = new URL(req.url, 'http://x').pathname;
      asked[name] = (asked[name] || 0) + 1;
    }});
    const url = `http://127.0.0.1:${port + 1}/?automation=1&ads=scripted&seed=7&catalogue=${kBroken}`;
    const context = await browser.createBrowserContext();
    try {
      const page = await OpenPage(browser, url, lines, {context});
      const kept = await page.evaluate(async () => {
        await Module.dressupOffline;
        await navigator.serviceWorker.ready;
        const cache = await caches.open('dressup-' + kSite.version);
        return Promise.all(kSite.files.map(async (f) => [f, !!(await cache.match(f))]));
      });
      assert.deepEqual(kept.filter(([, there]) => !there), [], 'the offline copy has every file');
      assert.deepEqual(Object.entries(asked).filter(([, n]) => n > 1), [], 'no file is fetched twice');
      own.closeAllConnections();
      await new Promise((resolve) => own.close(resolve));
      await page.reload();
      await WaitStarted(page);
      AllOk(await Run(page, 'until-active YesButton 5'), 'offline, the consent dialog');
      await page.close();
    } finally {
      await context.close();
      own.close();
    }
  },

  async 'the loading screen: its bar, a line when the data stops coming, plain words without what the game needs'(browser) {
    const context = await browser.createBrowserContext();
    const open = async (init) => {
      const page = await context.newPage();
      await page.setViewport(kPhone);
      if (init) await init(page);
      return page;
    };
    const text = (page) => page.$eval('#loading', (e) => e.innerText);
    try {
      // The data held back: the bar stops short and, after a while, the player is told why.
      const held = await open(async (page) => {
        await page.setRequestInterception(true);
        page.on('request', (r) => { if (!r.url().endsWith('/dressup.data')) r.continue(); });
      });
      await held.goto(base + '?automation=1');
      await held.waitForFunction(() => !document.getElementById('note').hidden, {timeout: 20000, polling: 100});
      const shown = await text(held);
      assert.match(shown, /Dress Up Contest/);
      assert.match(shown, /Still loading — check your connection/);
      const share = Number(shown.match(/(\d+) %/)[1]);
      assert.ok(share > 0 && share < 100, `the bar shows the part that came: ${share} %`);
      await held.close();
      // A browser that cannot run the game, and one without JavaScript, each get words a player reads.
      const plain = await open((page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }));
      await plain.goto(base);
      assert.match(await text(plain), /This browser can't run the game/);
      await plain.close();
      const off = await open((page) => page.setJavaScriptEnabled(false));
      await off.goto(base);
      assert.match(await text(off), /The game needs JavaScript/);
      await off.close();
    } finally {
      await context.close();
    }
  },

  async 'the sounds come behind the first screen: the game plays before them, a thin bar shows them coming'(browser) {
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport(kPhone);
      // Without a service worker, whose own fetches the page cannot hold back.
      await page.evaluateOnNewDocument(() => { delete Navigator.prototype.serviceWorker; });
      await page.setRequestInterception(true);
      let release;
      const held = new Promise((resolve) => { release = resolve; });
      page.on('request', (r) => { r.url().endsWith('/sounds.data') ? held.then(() => r.continue()) : r.continue(); });
      const lines = [];
      page.on('console', (m) => lines.push(m.text()));
      page.on('pageerror', (e) => lines.push('page error: ' + e.message));
      await page.goto(`${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}`);
      await WaitStarted(page);
      AllOk(await Run(page, 'until-active YesButton 5'), 'the consent dialog without the sounds');
      const there = () => page.evaluate(() => FS.analyzePath('/assets/sound/music_home.ogg').exists);
      assert.equal(await there(), false, 'the sounds were part of the first download');
      assert.equal(await page.$eval('#stream', (e) => e.hidden), false, 'no bar says the sounds are coming');
      release();
      await page.waitForFunction(() => document.getElementById('stream').hidden, {timeout: 20000, polling: 100});
      assert.equal(await there(), true, 'the sounds are in place once they came');
      assert.ok(!lines.some((l) => /did not come|a made-up one|page error/.test(l)), lines.join('\n'));
      await page.close();
    } finally {
      await context.close();
    }
  },

  async 'without WebGL the picture fills the canvas, and a touch lands on what is drawn'() {
    const url = `${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}`;
    const lines = [];
    const plain = await Launch(['--disable-webgl', '--disable-3d-apis']);
    try {
      const page = await OpenPage(plain.browser, url, lines);
      AllOk(await Run(page, 'until-active YesButton 5\nwait 2'), 'the consent dialog');
      assert.ok(lines.some((l) => l.includes("the game's canvas on the window's surface")), 'drawn without WebGL');
      // The page's frames show what the driver stepped: wait for the picture in the middle.
      await page.waitForFunction(() => {
        const c = document.getElementById('canvas');
        const px = c.getContext('2d').getImageData(c.width / 2, c.height / 2, 1, 1).data;
        return px[0] + px[1] + px[2] > 30;
      }, {timeout: 10000, polling: 100});
      // The consent dialog has no black anywhere: a black sample is canvas the picture missed.
      const seen = await page.$eval('#canvas', (c) => {
        const px = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let black = 0, samples = 0;
        for (let y = 0.5; y < 32; y++)
          for (let x = 0.5; x < 18; x++, samples++) {
            const i = (Math.floor(y / 32 * c.height) * c.width + Math.floor(x / 18 * c.width)) * 4;
            if (px[i] + px[i + 1] + px[i + 2] < 30) black++;
          }
        const box = c.getBoundingClientRect();
        return {black, samples, store: [c.width, c.height], box: [Math.round(box.width), Math.round(box.height)]};
      });
      assert.equal(seen.black, 0, `the picture fills the canvas: ${seen.black} of ${seen.samples} samples black`);
      assert.deepEqual(seen.store, seen.box, 'one pixel a point');
      await Shot(page, '8-consent-without-webgl');
      const {core} = await ScreenMap(page);
      await page.touchscreen.tap(...core(344, 1410));  // Accept, where it is drawn
      const answered = await Run(page, 'frames 3\npref IsFirstTime');
      AllOk(answered, 'accepted');
      assert.equal(answered[1].value, 1, 'the touch on Accept answers the dialog');
      await page.close();
    } finally {
      await plain.close();
    }
  },

  async 'a new version is offered with a tap, and the tap brings it'(browser) {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'dressup-site-'));
    fs.cpSync(site, copy, {recursive: true});
    const own = await Serve(copy, port + 1);
    const context = await browser.createBrowserContext();
    try {
      const lines = [];
      const page = await OpenPage(browser, `http://127.0.0.1:${port + 1}/?automation=1&catalogue=${kBroken}`, lines, {context});
      const old = await page.evaluate(async () => {
        await Module.dressupOffline;
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 20));
        return kSite.version;
      });
      assert.equal(await page.$eval('#update', (e) => e.hidden), true, 'nothing offered while the version is the one playing');
      // A new build: another version in the page and the service worker.
      for (const f of ['sw.js', 'page.js']) {
        const file = path.join(copy, f);
        fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replaceAll(old, 'fedcba987654'));
        for (const packed of ['.gz', '.br']) fs.rmSync(file + packed, {force: true});
      }
      await page.reload();
      await WaitStarted(page);
      assert.equal(await page.evaluate(() => kSite.version), old, 'the kept version plays on meanwhile');
      await page.waitForSelector('#update:not([hidden])', {timeout: 20000});
      assert.equal(await page.$eval('#update', (e) => e.textContent), 'A new version is ready — tap to update');
      await Promise.all([page.waitForNavigation(), page.tap('#update')]);
      await WaitStarted(page);
      assert.equal(await page.evaluate(() => kSite.version), 'fedcba987654', 'the tap brings the new version');
      await page.close();
    } finally {
      await context.close();
      own.close();
      fs.rmSync(copy, {recursive: true, force: true});
    }
  },

  async 'the maskable icon fills its square and keeps its mark inside the safe zone'(browser) {
    const lines = [];
    const page = await OpenPage(browser, `${base}?automation=1&catalogue=${kBroken}`, lines);
    const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    for (const key of ['id', 'description', 'categories', 'screenshots']) assert.ok(manifest[key], `the manifest has ${key}`);
    const shown = await page.evaluate((list) => Promise.all(list.map(async (s) => {
      const image = new Image();
      image.src = s.src;
      await image.decode();
      return `${image.width}x${image.height}`;
    })), manifest.screenshots);
    assert.deepEqual(shown, manifest.screenshots.map((s) => s.sizes), 'each screenshot is there at its size');
    const masked = manifest.icons.filter((i) => i.purpose === 'maskable');
    assert.ok(masked.some((i) => i.sizes === '512x512'), 'a maskable icon of 512 pixels');
    const faults = await page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const n = image.width, canvas = new OffscreenCanvas(n, n), ctx = canvas.getContext('2d');
      ctx.drawImage(image, 0, 0);
      const px = ctx.getImageData(0, 0, n, n).data;
      let clear = 0, markOutside = 0;
      for (let y = 0; y < n; y++)
        for (let x = 0; x < n; x++) {
          const i = (y * n + x) * 4;
          if (px[i + 3] < 255) clear++;
          // Outside the safe zone only the background shows: each row one colour, as at its edge.
          const outside = Math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) > 0.4 * n;
          const edge = y * n * 4;
          if (outside && [0, 1, 2].some((c) => Math.abs(px[i + c] - px[edge + c]) > 8)) markOutside++;
        }
      return {clear, markOutside};
    }, masked.find((i) => i.sizes === '512x512').src);
    assert.deepEqual(faults, {clear: 0, markOutside: 0}, 'full-bleed, the mark in the safe zone');
    await page.close();
  },
};

Object.assign(tests, StorageTests(base));
Object.assign(tests, PhoneTests(base));
Object.assign(tests, ScreenTests(base));

const server = await Serve(site, port);
const {browser, close} = await Launch();
let failed = 0;
// DRESSUP_WEB_ONLY=TEXT runs only the tests whose names contain it.
const only = process.env.DRESSUP_WEB_ONLY || '';
for (const [name, test] of Object.entries(tests).filter(([n]) => n.includes(only))) {
  const start = Date.now();
  try {
    await test(browser);
    // The browser's own line for the address broken on purpose is no fault of the page.
    const errors = TakeErrors().filter((e) => !e.endsWith(`(${kBroken})`));
    assert.deepEqual(errors, [], 'no page error and no console error');
    console.log(`ok   ${name} (${Date.now() - start} ms)`);
  } catch (e) {
    failed++;
    TakeErrors();
    console.log(`FAIL ${name}\n     ${e.stack || e}`);
  }
}
await close();
server.close();
console.log(failed ? `${failed} web test(s) failed` : 'all web tests passed');
process.exit(failed ? 1 : 0);
