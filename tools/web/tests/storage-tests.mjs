// The browser's storage against the game: a store that is full or cleared while playing, two tabs
// of the game at once, local storage full when a tab is dropped, tampered copies kept in local
// storage, and the browser asked to keep the saves. Run from web-tests.mjs.
import assert from 'node:assert/strict';
import {OpenPage, Run, WaitStarted} from './browser.mjs';

const kBroken = 'https://127.0.0.1:1/catalogue.json';
const kOtherTab = 'The game is open in another tab';
const kCannotSave = "Progress can't be saved on this device right now";
const kHand = 'tap ControlsBtnTrack\nframes 2';  // the Hand switch: one save each
// A failure shows as a hang; past this bound it is reported (a bound, not a measurement).
const kPatienceMs = 30000;

function AllOk(replies, what) {
  replies.forEach((r, i) => assert.ok(r.ok, `${what}: command ${i + 1} failed: ${JSON.stringify(r)}`));
}

function Bounded(promise, what) {
  let timer;
  const bound = new Promise((_, reject) => { timer = setTimeout(() => reject(new Error(`${what}: no answer`)), kPatienceMs); });
  return Promise.race([promise, bound]).finally(() => clearTimeout(timer));
}

// The save in the game's memory, and the one in the browser's persistent store (null if none).
const SaveFile = (page) => page.evaluate(() => JSON.parse(new TextDecoder().decode(FS.readFile('/save/SavedGame.json'))));
const Stored = (page, name) => page.evaluate((key) => new Promise((resolve) => {
  // Read only: a store not there is never made here, and a read the browser holds up is
  // answered as nothing yet, to be polled again.
  setTimeout(() => resolve(null), 2000);
  const open = indexedDB.open('/save');
  open.onupgradeneeded = () => open.transaction.abort();
  open.onerror = () => resolve(null);
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve(null); return; }
    const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(key);
    get.onsuccess = () => { db.close(); resolve(get.result ? JSON.parse(new TextDecoder().decode(get.result.contents)) : null); };
    get.onerror = () => { db.close(); resolve(null); };
  };
}), '/save/' + name);

// Polls until `holds` is true of the store's file, within the bound.
async function UntilStored(page, name, holds, what) {
  for (let start = Date.now(); Date.now() - start < kPatienceMs;) {
    if (holds(await Stored(page, name))) return;
    await page.evaluate(() => new Promise((r) => setTimeout(r, 100)));
  }
  assert.fail(`${what}: the store holds ${JSON.stringify(await Stored(page, name)).slice(0, 300)}`);
}

const KeptKeys = (page) => page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('dressup-unsynced:')));
const Notice = async (page) => (await Run(page, 'frames 1\nget /NoticeOverlay/Text'))[1];

export function StorageTests(base) {
  const origin = base.replace(/\/$/, '');
  const url = `${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}&scene=IndianStyle`;
  const settings = 'frames 2\ntap SettingsButton\nframes 2';

  // Each test in a context of its own, closed whatever happens.
  const InContext = (body) => async (browser) => {
    const context = await browser.createBrowserContext();
    try {
      const blank = await context.newPage();
      await body(browser, context, await blank.createCDPSession());
    } finally {
      await context.close();
    }
  };

  const tests = {};
  for (const quota of [2048, 65536]) {
    tests[`a full store (${quota} bytes) never stops the game: it says so once, and saves again when there is room`] =
      InContext(async (browser, context, cdp) => {
        const lines = [];
        await cdp.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: quota});
        const page = await OpenPage(browser, url, lines, {context});
        const played = await Bounded(Run(page, `${settings}\n${kHand}\nframes 30\n${kHand}\nframes 30\n${kHand}`), 'the game');
        AllOk(played, 'played on a full store');
        assert.equal((await SaveFile(page)).isRightControls, false, 'the game goes on in memory');
        assert.equal(lines.filter((l) => l.includes(kCannotSave)).length, 1, `said once:\n${lines.join('\n')}`);
        await cdp.send('Storage.overrideQuotaForOrigin', {origin});
        AllOk(await Bounded(Run(page, kHand), 'the game'), 'a save with room again');
        await UntilStored(page, 'SavedGame.json', (s) => s && s.isRightControls === true, 'saved once there is room');
        await Bounded(page.evaluate(() => dressupFlushed()), 'the copy');
        assert.deepEqual(await KeptKeys(page), [], 'a finished copy leaves nothing kept aside');
      });
  }

  tests['the store cleared while playing: the game writes all of it again, and later saves reach the store'] =
    InContext(async (browser, context, cdp) => {
      const lines = [];
      const page = await OpenPage(browser, `${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}`, lines, {context});
      AllOk(await Run(page, 'until-active YesButton 5\ntap YesButton\nuntil-scene MyMainMenu 6'), 'consent');
      await page.goto(url);
      await WaitStarted(page);
      AllOk(await Run(page, `${settings}\n${kHand}`), 'the Hand switch');
      await UntilStored(page, 'SavedGame.json', (s) => s && s.isRightControls === false, 'saved before the clear');
      await cdp.send('Storage.clearDataForOrigin', {origin, storageTypes: 'all'});
      // No save comes after the clear: what the game holds goes back by itself.
      await UntilStored(page, 'SavedGame.json', (s) => s && s.isRightControls === false, 'the save written again');
      await UntilStored(page, 'prefs.json', (p) => p && p.IsFirstTime === 1, 'the consent answer written again');
      AllOk(await Run(page, kHand), 'a save after the clear');
      await UntilStored(page, 'SavedGame.json', (s) => s && s.isRightControls === true, 'a later save reaches the store');
      await page.close();
      const again = await OpenPage(browser, url, lines, {context});
      assert.equal((await SaveFile(again)).isRightControls, true, 'kept on opening the game again');
      assert.equal((await Run(again, 'pref IsFirstTime'))[0].value, 1, 'consent is not asked again');
    });

  const kNoLocks = () => { delete Navigator.prototype.locks; };
  for (const [how, init] of [['the lock manager', undefined], ['a broadcast channel, where locks are missing', kNoLocks]]) {
    tests[`two tabs (${how}): the second says so and plays without saving, and never writes, hidden or closing`] =
      InContext(async (browser, context) => {
        const lines = [];
        const first = await OpenPage(browser, url, lines, {context, init});
        assert.notEqual((await Notice(first)).text, kOtherTab, 'the first tab saves as ever');
        const second = await OpenPage(browser, url, lines, {context, init});
        const notice = await Notice(second);
        assert.equal(notice.text, kOtherTab);
        assert.equal(notice.activeInHierarchy, true, 'the notice shows');
        // The first tab saves; the second, opened before it, plays on its own and is then hidden and closed.
        // Only the tab in front draws frames: each is brought to the front to be played.
        await first.bringToFront();
        AllOk(await Run(first, `${settings}\n${kHand}`), 'the first tab saves');
        await UntilStored(first, 'SavedGame.json', (s) => s && s.isRightControls === false, 'the first tab saved');
        await second.bringToFront();
        AllOk(await Run(second, `${settings}\n${kHand}\n${kHand}`), 'the second tab plays');
        await second.evaluate(() => {
          Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
          Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
          document.dispatchEvent(new Event('visibilitychange'));
          dispatchEvent(new Event('pagehide'));
        });
        await second.close();
        await first.bringToFront();
        await UntilStored(first, 'SavedGame.json', (s) => s && s.isRightControls === false, "the store keeps the first tab's save");
        await first.close();
        const third = await OpenPage(browser, url, lines, {context, init});
        assert.equal((await SaveFile(third)).isRightControls, false, "the first tab's save is kept");
        assert.notEqual((await Notice(third)).text, kOtherTab, 'alone again, the game saves');
      });
  }

  tests['local storage full and the tab dropped right after a save: the save is kept'] =
    InContext(async (browser, context) => {
      const lines = [];
      const page = await OpenPage(browser, url, lines, {context});
      AllOk(await Run(page, settings), 'the settings');
      await page.evaluate(() => {
        let n = 0;
        for (let size = 1 << 20; size >= 1; size >>= 1) {
          const chunk = 'x'.repeat(size);
          for (;;) { try { localStorage.setItem('filler-' + n++, chunk); } catch (e) { break; } }
        }
      });
      // The store is slow: another connection holds it, so no copy finishes before the tab goes.
      await page.evaluate(() => new Promise((resolve) => {
        const open = indexedDB.open('/save');
        open.onsuccess = () => {
          const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
          const spin = () => { store.get('-').onsuccess = spin; };
          spin();
          resolve();
        };
      }));
      const cdp = await page.createCDPSession();
      const saved = page.evaluate(() => dressupDrive('tap ControlsBtnTrack').ok);
      await cdp.send('Page.setWebLifecycleState', {state: 'frozen'});
      assert.equal(await saved, true, 'the switch is tapped before the tab is frozen');
      await page.close();
      const again = await OpenPage(browser, url, lines, {context});
      assert.equal((await SaveFile(again)).isRightControls, false, 'the save is there on opening the game again');
    });

  // Each value is what a tampered or foreign copy kept in local storage holds, over a good save in the store.
  const tampered = [
    ['a cut record', 'dressup-unsynced:/save/SavedGame.json', 'f{"Coins": 1'],
    ['an old copy with no time', 'dressup-unsynced:/save/SavedGame.json', 'f{"isRightControls": true}'],
    ['a far future time with a wrong check sum', 'dressup-unsynced:/save/SavedGame.json', 'F9999999999999:0:{"isRightControls": true}'],
    ['a file outside the save folder', 'dressup-unsynced:/elsewhere/SavedGame.json', 'f{}'],
  ];
  tests['a tampered copy in local storage never replaces a good save, and is removed'] =
    InContext(async (browser, context) => {
      const lines = [];
      const page = await OpenPage(browser, url, lines, {context});
      AllOk(await Run(page, `${settings}\n${kHand}`), 'the Hand switch');
      await UntilStored(page, 'SavedGame.json', (s) => s && s.isRightControls === false, 'saved');
      await page.evaluate(() => dressupFlushed());
      await page.close();
      for (const [what, key, value] of tampered) {
        const init = new Function(`localStorage.setItem(${JSON.stringify(key)}, ${JSON.stringify(value)})`);
        const again = await OpenPage(browser, url, lines, {context, init});
        await again.evaluate(() => dressupFlushed());
        assert.equal((await SaveFile(again)).isRightControls, false, `${what}: the good save stays`);
        assert.deepEqual(await KeptKeys(again), [], `${what}: the copy is removed`);
        await again.close();
      }
    });

  tests['the browser is asked to keep the saves once the player has progress, and only once'] =
    InContext(async (browser, context) => {
      const lines = [];
      const init = () => {
        window.persistAsked = 0;
        navigator.storage.persisted = async () => false;
        navigator.storage.persist = async () => { window.persistAsked++; return true; };
      };
      const asked = (page) => page.evaluate(() => window.persistAsked);
      const page = await OpenPage(browser, `${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}`, lines, {context, init});
      AllOk(await Run(page, 'until-active YesButton 5\nframes 30'), 'the first start');
      assert.equal(await asked(page), 0, 'a first start with no progress yet does not ask');
      AllOk(await Run(page, 'tap YesButton\nuntil-scene MyMainMenu 6\nframes 2'), 'consent');
      assert.equal(await asked(page), 1, 'asked with the first progress');
      await page.goto(url);
      await WaitStarted(page);
      AllOk(await Run(page, `${settings}\n${kHand}\n${kHand}`), 'more progress');
      assert.equal(await asked(page), 0, 'never asked again');
    });

  return tests;
}
