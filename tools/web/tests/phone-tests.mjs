// The game as a phone's app, played by touch at two phone sizes: the browser's back is the
// game's back and forward never reloads, the buttons do what they say in a browser (Leave and its
// goodbye card, Rate us, the Vibration switch), a reload mid-contest comes back to the same look,
// a page away for a while comes back paused, the photo goes where a phone keeps it, and a swipe
// moves a carousel and a list. Run from web-tests.mjs.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {kPhone, OpenPage, Run, ScreenMap, WaitStarted} from './browser.mjs';

const kBroken = 'https://127.0.0.1:1/catalogue.json';
const kSizes = [{width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true}, kPhone];
const shots = process.env.DRESSUP_WEB_SHOTS || '';

function AllOk(replies, what) {
  replies.forEach((r, i) => assert.ok(r.ok, `${what}: command ${i + 1} failed: ${JSON.stringify(r)}`));
}
// The game's own picture of the frame (the driver's shot: a page screenshot may catch the WebGL
// canvas between two presented frames), or the page's where what is looked at is the page's card.
async function Shot(page, name, {wholePage = false} = {}) {
  if (!shots) return;
  if (wholePage) return page.screenshot({path: path.join(shots, name + '.png')});
  const bytes = await page.evaluate(() => {
    if (!dressupDrive('shot /tmp/phone-shot.png').ok) return null;
    return Array.from(FS.readFile('/tmp/phone-shot.png'));
  });
  if (bytes) fs.writeFileSync(path.join(shots, name + '.png'), Buffer.from(bytes));
}

// A finger on the object where it is drawn: down, a frame or two, up.
export async function Touch(page, object) {
  const [got] = await Run(page, `get ${object}`);
  assert.ok(got.ok && got.activeInHierarchy, `${object} is there to touch: ${JSON.stringify(got)}`);
  const {at} = await ScreenMap(page);
  await page.touchscreen.touchStart(...at(...got.screen));
  await Run(page, 'frames 2');
  await page.touchscreen.touchEnd();
  await Run(page, 'frames 3');
}

// The back gesture: the browser goes back one entry. Answered when the page has heard it; if the
// page itself went, the evaluation fails with it.
const Back = (page) => page.evaluate(() => new Promise((resolve) => {
  addEventListener('popstate', () => setTimeout(resolve, 0), {once: true});
  history.back();
}));
const Forward = (page) => page.evaluate(() => new Promise((resolve) => {
  history.forward();
  setTimeout(resolve, 300);
}));
const Shown = async (page, object) => (await Run(page, `frames 2\nget ${object}`))[1].activeInHierarchy;

// A finger swiping across the canvas from one canvas point by `step` a frame, lifted at once.
async function SwipeBy(page, from, step, frames) {
  const map = await ScreenMap(page);
  const at = (p) => map.at(p[0], p[1]);
  let p = from;
  await page.touchscreen.touchStart(...at(p));
  await Run(page, 'frames 1');
  for (let i = 0; i < frames; i++) {
    p = [p[0] + step[0], p[1] + step[1]];
    await page.touchscreen.touchMove(...at(p));
    await Run(page, 'frames 1');
  }
  await page.touchscreen.touchEnd();
  await Run(page, 'frames 1');
}

export function PhoneTests(base) {
  const url = (scene, extra = '') => `${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}&scene=${scene}${extra}`;
  const tests = {};
  for (const viewport of kSizes) {
    const size = `${viewport.width}×${viewport.height}`;

    tests[`${size}: the back gesture is the game's back in a contest, a menu and the home room, and forward reloads nothing`] =
      async (browser) => {
        const lines = [];
        for (const [scene, panel] of [['IndianWeddingModeOne', 'PausePanel'], ['ModeSelection', 'PausePanel'],
                                      ['MyMainMenu', 'ExitDialogue']]) {
          const page = await OpenPage(browser, url(scene), lines, {viewport});
          AllOk(await Run(page, 'frames 3'), scene);
          await page.evaluate(() => { window.dressupSameDocument = true; });
          const address = page.url();
          assert.equal(await Shown(page, panel), false, `${scene}: ${panel} starts hidden`);
          await Back(page);
          assert.equal(await Shown(page, panel), true, `${scene}: back opens ${panel}`);
          AllOk(await Run(page, "wait 0.6"), `${scene}: the panel shown`);
          await Shot(page, `phone-back-${scene}-${viewport.width}`);
          await Forward(page);
          assert.equal(await page.evaluate(() => window.dressupSameDocument), true, `${scene}: forward reloads nothing`);
          assert.equal(page.url(), address, `${scene}: still the game's page`);
          assert.equal((await Run(page, 'scene'))[0].scene, scene, `${scene}: the same scene plays on`);
          // Back again, as often as the player likes, stays in the game.
          await Back(page);
          assert.equal(await page.evaluate(() => window.dressupSameDocument), true, `${scene}: a second back stays`);
          await page.close();
        }
      };

    tests[`${size}: Leave says goodbye, the page can then be left, and Play again comes back`] = async (browser) => {
      const lines = [];
      const page = await OpenPage(browser, url('MyMainMenu'), lines, {viewport});
      AllOk(await Run(page, 'frames 3'), 'home');
      await Touch(page, 'SettingsBtn');
      assert.equal((await Run(page, 'get /MainMenu/SettingsPanel/Card/ExitBtn/Caption'))[0].text, 'Leave');
      await Touch(page, '/MainMenu/SettingsPanel/Card/ExitBtn');
      assert.equal((await Run(page, 'get /MainMenu/ExitDialogue/Card/ConfirmExitBtn/Label'))[0].text, 'Leave');
      await Touch(page, '/MainMenu/ExitDialogue/Card/ConfirmExitBtn');
      await page.waitForSelector('#goodbye:not([hidden])', {timeout: 5000});
      assert.match(await page.$eval('#goodbye', (e) => e.innerText), /You can close this page now/);
      await Shot(page, `phone-goodbye-${viewport.width}`, {wholePage: true});
      await page.tap('#goodbye-stay');
      assert.equal(await page.$eval('#goodbye', (e) => e.hidden), true, 'Play again hides the card');
      assert.equal((await Run(page, 'scene'))[0].scene, 'MyMainMenu', 'and the game is where it was');
      // Back is the game's again: it answers the question still asked ("Stay"), then asks it anew.
      await Back(page);
      assert.equal(await Shown(page, 'ExitDialogue'), false, 'back stays');
      await Back(page);
      assert.equal(await Shown(page, 'ExitDialogue'), true, 'back asks again');
      await Touch(page, '/MainMenu/ExitDialogue/Card/ConfirmExitBtn');
      await page.waitForSelector('#goodbye:not([hidden])', {timeout: 5000});
      // Once the player has said goodbye, back leaves the page.
      await Promise.all([page.waitForNavigation({timeout: 5000}), page.evaluate(() => history.back())]);
      assert.notEqual(new URL(page.url()).pathname, new URL(base).pathname, 'back has left the game');
      await page.close();
    };
  }

  tests['a reload, or a tab the phone dropped, comes back to the contest in progress with the same look'] =
    async (browser) => {
      const lines = [];
      const context = await browser.createBrowserContext();
      try {
        const home = `${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}`;
        const page = await OpenPage(browser, home, lines, {context});
        AllOk(await Run(page, 'until-active YesButton 5\nframes 2'), 'consent');
        await Touch(page, 'YesButton');
        AllOk(await Run(page, 'until-scene MyMainMenu 8'), 'home');
        await page.goto(url('IndianWeddingModeOne'));
        await WaitStarted(page);
        AllOk(await Run(page, 'frames 3'), 'the contest');
        await Touch(page, 'StartButton');
        AllOk(await Run(page, 'wait 3.2'), 'styling');
        for (const object of ['EarringsButton', 'EarringsItem2', 'LongDressButton', 'LongDressItem2']) await Touch(page, object);
        const Look = async (p) => (await Run(p, 'get PlayerLongDress\nget PlayerEarrings')).map((r) => [r.activeSelf, r.sprite]);
        const look = await Look(page);
        assert.deepEqual(look.map((l) => l[0]), [true, true], `dressed: ${JSON.stringify(look)}`);
        await Shot(page, 'phone-kept-before');
        // The save record stays as it was: the contest is kept beside it.
        const save = () => page.evaluate(() => Object.keys(JSON.parse(new TextDecoder().decode(FS.readFile('/save/SavedGame.json')))));
        const members = await save();

        await page.reload();
        await WaitStarted(page);
        // The look comes back once the wardrobe is set up.
        AllOk(await Run(page, 'until-active PlayerEarrings 10\nframes 2'), 'after the reload');
        assert.deepEqual(await Look(page), look, 'the same look after a reload');
        assert.equal((await Run(page, 'get StartPanel'))[0].activeSelf, false, 'straight back to styling');
        assert.deepEqual(await save(), members, 'the save record keeps its members');
        await Shot(page, 'phone-kept-after-reload');

        // A tab dropped and opened again from its address alone, without naming the contest.
        await page.close();
        const again = await OpenPage(browser, home, lines, {context});
        AllOk(await Run(again, 'until-active PlayerEarrings 10\nframes 2'), 'opened again');
        assert.equal((await Run(again, 'scene'))[0].scene, 'IndianWeddingModeOne', 'back in the contest');
        assert.deepEqual(await Look(again), look, 'with the same look');
        // Away for more than a moment (the page's clock is moved on while hidden), back under the pause panel.
        const away = (ms) => again.evaluate((skip) => {
          const set = (hidden) => {
            Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
            Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (hidden ? 'hidden' : 'visible')});
            document.dispatchEvent(new Event('visibilitychange'));
          };
          set(true);
          const now = performance.now.bind(performance);
          if (skip) performance.now = () => now() + skip;
          set(false);
        }, ms);
        await away(0);
        assert.equal(await Shown(again, 'PausePanel'), false, 'a glance away does not pause');
        await away(5000);
        assert.equal(await Shown(again, 'PausePanel'), true, 'a while away comes back paused');
        await Shot(again, 'phone-back-paused');
        // Left by the pause panel, the contest is not come back to.
        await Touch(again, 'PauseLeaveBtn');
        AllOk(await Run(again, 'until-scene MyLevelSelection 6'), 'left');
        await again.reload();
        await WaitStarted(again);
        AllOk(await Run(again, 'frames 3'), 'reloaded');
        assert.notEqual((await Run(again, 'scene'))[0].scene, 'IndianWeddingModeOne', 'a contest left stays left');
        await again.close();
      } finally {
        await context.close();
      }
    };

  // Where the photo goes: the share sheet on a phone that has one (so it can reach the gallery),
  // else a download; the notice says which. Share carries the game's address.
  const kDesktop = {width: 1280, height: 900, deviceScaleFactor: 1, isMobile: false, hasTouch: false};
  const photoCases = [
    ['a phone with a share sheet', kPhone, true, 'Choose where to keep your picture'],
    ['a phone without one', kSizes[0], false, 'Saved to Downloads'],
    ['a computer with one', kDesktop, true, 'Saved to Downloads'],
  ];
  tests['the photo: the share sheet on a phone, else a download, and the notice says which; Share carries the address'] =
    async (browser) => {
      for (const [what, viewport, sheet, notice] of photoCases) {
        const lines = [];
        const init = `(${((sheet) => {
          window.dressupShared = [];
          window.dressupDownloads = [];
          if (sheet) {
            navigator.canShare = () => true;
            navigator.share = (data) => { window.dressupShared.push({url: data.url, files: (data.files || []).map((f) => f.name)}); return Promise.resolve(); };
          } else {
            delete Navigator.prototype.share;
            delete Navigator.prototype.canShare;
          }
          HTMLAnchorElement.prototype.click = function() { if (this.download) window.dressupDownloads.push(this.download); };
        }).toString()})(${sheet})`;
        const page = await OpenPage(browser, url('IndianWeddingModeOne'), lines, {viewport, init});
        const styled = ['frames 2', 'tap-op Indian_Game_StartPlaying', 'wait 3.2',
                        ...[0, 1, 2, 3, 4, 5, 6, 7, 0, 1].map((b) => `tap-op Indian_Game_SelectCategory ${b}`),
                        'tap PreviewButton', 'until-active previewPanel 2', 'wait 1'].join('\n');
        AllOk(await Run(page, styled), `${what}: the preview`);
        const Seen = () => page.evaluate(() => ({shared: window.dressupShared, downloads: window.dressupDownloads}));
        if (sheet) {
          await Touch(page, '/IndianWeddingModeOne/previewPanel/ShareButton');
          const {shared} = await Seen();
          assert.equal(shared.length, 1, `${what}: Share opens the sheet`);
          assert.equal(shared[0].url, new URL(base).href, `${what}: with the game's address`);
        }
        await Touch(page, 'CameraButton');
        AllOk(await Run(page, 'until-active SS_Panel 3\nframes 2'), `${what}: the photo`);
        await Touch(page, 'SaveButton');
        const told = (await Run(page, 'get /NoticeOverlay/Text'))[0];
        assert.equal(told.text, notice, `${what}: the notice`);
        await Shot(page, `phone-photo-${viewport.width}-${sheet}`);
        const {shared, downloads} = await Seen();
        const kept = sheet && notice !== 'Saved to Downloads';
        assert.equal(downloads.length, kept ? 0 : 1, `${what}: ${JSON.stringify(downloads)}`);
        assert.equal(shared.filter((d) => !d.url && d.files.length === 1).length, kept ? 1 : 0,
                     `${what}: the picture alone to the sheet: ${JSON.stringify(shared)}`);
        for (const name of downloads.concat(shared.flatMap((d) => d.files)))
          assert.match(name, /^ScreenShot_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png$/);
        await page.close();
      }
    };

  for (const viewport of kSizes) {
    tests[`${viewport.width}×${viewport.height}: a swipe moves the level carousel as its arrows do, and a flicked list coasts and settles`] =
      async (browser) => {
        const lines = [];
        const page = await OpenPage(browser, url('FashionStyle'), lines, {viewport});
        AllOk(await Run(page, 'frames 3'), 'the carousel');
        const centred = async () => (await Run(page, [1, 2, 3, 4].map((i) => `get Card${i}`).join('\n')))
          .findIndex((r) => Math.abs(r.position[0]) < 1) + 1;
        assert.equal(await centred(), 1);
        await SwipeBy(page, [700, 900], [-60, 0], 5);  // to the left: the next card
        AllOk(await Run(page, 'wait 0.5'), 'slid');
        assert.equal(await centred(), 2, 'a swipe to the left brings the next card');
        await Shot(page, `phone-swiped-carousel-${viewport.width}`);
        await SwipeBy(page, [300, 900], [60, 0], 5);  // to the right: back
        AllOk(await Run(page, 'wait 0.5'), 'slid back');
        assert.equal(await centred(), 1, 'a swipe to the right brings the card before');
        assert.equal((await Run(page, 'get Cards'))[0].position[0], 0, 'the cards are back in their place');
        await page.close();

        // A wardrobe list in a contest, flicked: it goes on after the finger and rests on an item.
        const contest = await OpenPage(browser, url('IndianWeddingModeOne'), lines, {viewport});
        AllOk(await Run(contest, 'frames 2\ntap-op Indian_Game_StartPlaying\nwait 3.2\ntap-op Indian_Game_SelectCategory 0\nframes 2'), 'styling');
        const list = '/IndianWeddingModeOne/AllScrollers/LongDressScroller/Content';
        const x = async () => (await Run(contest, `get ${list}`))[0].position[0];
        const start = await x();
        const row = (await Run(contest, 'get LongDressItem1'))[0].screen;
        await SwipeBy(contest, [800, row[1]], [-20, 0], 3);  // a short flick
        const released = await x();
        assert.ok(released < start - 40, `the list follows the finger: ${start} → ${released}`);
        AllOk(await Run(contest, 'frames 4'), 'coasting');
        assert.ok(await x() < released - 20, 'and coasts on after it');
        AllOk(await Run(contest, 'wait 2'), 'settled');
        // At rest an item's left edge is at the list's, or the list is at its far end (the content
        // starts at its near end, `start`, so its far end is at -start).
        const view = (await Run(contest, 'get /IndianWeddingModeOne/AllScrollers/LongDressScroller'))[0].size[0];
        const rest = await x();
        const items = await Run(contest, [...Array(10).keys()].map((i) => `get LongDressItem${i + 1}`).join('\n'));
        const gaps = items.filter((r) => r.ok).map((r) => Math.abs(rest + r.position[0] - r.size[0] / 2 + view / 2));
        assert.ok(Math.min(...gaps) < 0.5 || Math.abs(rest + start) < 0.01,
                  `it rests on an item or at the end: ${Math.min(...gaps)} from an item's edge, at ${rest}`);
        await Shot(contest, `phone-swiped-list-${viewport.width}`);
        await contest.close();
      };
  }

  tests['the sound opens on the first touch, not while the game starts, and plays from that touch on'] =
    async (browser) => {
      const lines = [];
      // Each audio context the page makes, and the event being handled then (none in a frame).
      const record = () => {
        window.dressupAudio = [];
        const Real = window.AudioContext;
        window.AudioContext = class extends Real {
          constructor(...args) {
            super(...args);
            window.dressupAudio.push({context: this, during: window.event?.type || 'no event'});
          }
        };
      };
      const page = await OpenPage(browser, url('MyMainMenu'), lines, {init: record});
      AllOk(await Run(page, 'frames 30'), 'home with its music asked for');
      assert.equal(await page.evaluate(() => window.dressupAudio.length), 0, 'an audio context made before any gesture');
      await Touch(page, 'SettingsBtn');
      const made = await page.evaluate(() => window.dressupAudio.map((a) => ({during: a.during, state: a.context.state})));
      assert.equal(made.length, 1, 'one audio context');
      assert.ok(['pointerdown', 'touchstart'].includes(made[0].during), `made in the touch's own handler: ${made[0].during}`);
      assert.equal(made[0].state, 'running', 'the sound plays from that touch on');
      assert.ok(lines.some((l) => l.includes("sound opened on the player's first gesture")), 'the game has its sound');
      await page.close();
    };

  tests['Rate us opens the game\'s own address, and the Vibration switch vibrates, or is hidden where it cannot'] =
    async (browser) => {
      const lines = [];
      // The browser's new tab and vibration, recorded.
      const record = () => {
        window.dressupOpened = [];
        window.open = (address) => { window.dressupOpened.push(address); return {}; };
        window.dressupVibrated = [];
        navigator.vibrate = (ms) => { window.dressupVibrated.push(ms); return true; };
      };
      const page = await OpenPage(browser, url('MyMainMenu'), lines, {init: record});
      AllOk(await Run(page, 'frames 3'), 'home');
      await Touch(page, 'SettingsBtn');
      assert.equal((await Run(page, 'get /MainMenu/SettingsPanel/Card/VibrationBtnRow'))[0].activeInHierarchy, true,
                   'the switch where the phone vibrates');
      await Touch(page, '/MainMenu/SettingsPanel/Card/storeBtn');
      const opened = await page.evaluate(() => window.dressupOpened);
      assert.deepEqual(opened, [new URL(base).href], 'Rate us opens the game\'s page');
      // A pick in a contest gives a short vibration.
      await page.goto(url('IndianWeddingModeOne'));
      await WaitStarted(page);
      AllOk(await Run(page, 'frames 2\ntap-op Indian_Game_StartPlaying\nwait 3.2\ntap-op Indian_Game_SelectCategory 0\nframes 2'), 'styling');
      await Touch(page, 'LongDressItem1');
      const buzzed = await page.evaluate(() => window.dressupVibrated);
      assert.equal(buzzed.length, 1, `one vibration for the pick: ${JSON.stringify(buzzed)}`);
      assert.ok(buzzed[0] > 0 && buzzed[0] <= 30, 'a short one');
      await page.close();

      const without = () => { delete Navigator.prototype.vibrate; };
      for (const [scene, row] of [['MyMainMenu', '/MainMenu/SettingsPanel/Card/VibrationBtnRow'],
                                  ['IndianStyle', 'VibrationBtnRow']]) {
        const plain = await OpenPage(browser, url(scene), lines, {init: without});
        AllOk(await Run(plain, 'frames 3'), scene);
        assert.equal((await Run(plain, `get ${row}`))[0].activeSelf, false, `${scene}: no Vibration switch without vibration`);
        await plain.close();
      }
    };
  return tests;
}
