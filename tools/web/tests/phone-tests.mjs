// The game as a phone's app, played by touch at two phone sizes: the browser's back is the
// game's back and forward never reloads, the buttons do what they say in a browser (Leave and its
// goodbye card, Rate us, the Vibration switch). Run from web-tests.mjs.
import assert from 'node:assert/strict';
import path from 'node:path';
import {kPhone, OpenPage, Run} from './browser.mjs';

const kBroken = 'https://127.0.0.1:1/catalogue.json';
const kSizes = [{width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true}, kPhone];
const shots = process.env.DRESSUP_WEB_SHOTS || '';

function AllOk(replies, what) {
  replies.forEach((r, i) => assert.ok(r.ok, `${what}: command ${i + 1} failed: ${JSON.stringify(r)}`));
}
async function Shot(page, name) {
  if (shots) await page.screenshot({path: path.join(shots, name + '.png')});
}

// A finger on the object where it is drawn: down, a frame or two, up.
export async function Touch(page, object) {
  const [got] = await Run(page, `get ${object}`);
  assert.ok(got.ok && got.activeInHierarchy, `${object} is there to touch: ${JSON.stringify(got)}`);
  const box = await page.$eval('#canvas', (c) => { const r = c.getBoundingClientRect(); return {x: r.x, y: r.y, k: r.width / 1080}; });
  await page.touchscreen.touchStart(box.x + got.screen[0] * box.k, box.y + got.screen[1] * box.k);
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
      await Shot(page, `phone-goodbye-${viewport.width}`);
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
      assert.equal((await Run(page, 'get /MainMenu/SettingsPanel/Card/VibrationSwitch'))[0].activeInHierarchy, true,
                   'the switch where the phone vibrates');
      await Touch(page, '/MainMenu/SettingsPanel/Card/storeBtn');
      const opened = await page.evaluate(() => window.dressupOpened);
      assert.deepEqual(opened, [new URL(base).href], 'Rate us opens the game\'s page');
      // A pick in a contest gives a short vibration.
      await page.goto(url('IndianWeddingModeOne'));
      await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun && dressupDrive('scene').ok);
      AllOk(await Run(page, 'frames 2\ntap-op Indian_Game_StartPlaying\nwait 3.2\ntap-op Indian_Game_SelectCategory 0\nframes 2'), 'styling');
      await Touch(page, 'LongDressItem1');
      const buzzed = await page.evaluate(() => window.dressupVibrated);
      assert.equal(buzzed.length, 1, `one vibration for the pick: ${JSON.stringify(buzzed)}`);
      assert.ok(buzzed[0] > 0 && buzzed[0] <= 30, 'a short one');
      await page.close();

      const without = () => { delete Navigator.prototype.vibrate; };
      for (const [scene, row] of [['MyMainMenu', '/MainMenu/SettingsPanel/Card/VibrationSwitch'],
                                  ['IndianStyle', 'VibrationBtnRow']]) {
        const plain = await OpenPage(browser, url(scene), lines, {init: without});
        AllOk(await Run(plain, 'frames 3'), scene);
        assert.equal((await Run(plain, `get ${row}`))[0].activeSelf, false, `${scene}: no Vibration switch without vibration`);
        await plain.close();
      }
    };
  return tests;
}
