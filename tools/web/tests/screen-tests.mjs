// The whole screen, by touch at the sizes phones and tablets come in: the game fills the view
// with no band of one colour at an edge, a touch lands on the button drawn under it, a tablet
// gets the game centred with the backdrop going on to the sides, and a phone held sideways gets a
// card asking to turn it upright over the paused game. Run from web-tests.mjs.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {OpenPage, Run, ScreenMap} from './browser.mjs';
import {Touch} from './phone-tests.mjs';

const kBroken = 'https://127.0.0.1:1/catalogue.json';
const phone = (width, height, deviceScaleFactor = 3) => ({width, height, deviceScaleFactor, isMobile: true, hasTouch: true});
const kUpright = [phone(360, 640, 2), phone(390, 844), phone(412, 915), phone(820, 1180, 2)];
const kSideways = phone(844, 390);
const shots = process.env.DRESSUP_WEB_SHOTS || '';
// Every kind of scene, for the screenshots looked at.
const kScenes = ['Consent', 'MySplashScreen', 'MyMainMenu', 'ModeSelection', 'IndianStyle', 'MyLevelSelection',
                 'IndianWeddingModeOne', 'MyPlayerSelection', 'FashionStyle', 'MyGamePlay', 'Lookbook'];

function AllOk(replies, what) {
  replies.forEach((r, i) => assert.ok(r.ok, `${what}: command ${i + 1} failed: ${JSON.stringify(r)}`));
}

// The page as the phone shows it, and for each edge the strip a letterbox bar would fill (a
// twentieth of the view deep): how many colours it holds, what share of it is black, and, when it
// holds one colour, whether the picture just inside it goes on in that colour (art that is plain
// at its edge) or stops there (a bar).
async function EdgesOf(browser, png) {
  const blank = await browser.newPage();
  try {
    return await blank.evaluate(async (data) => {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height), ctx = canvas.getContext('2d');
      ctx.drawImage(bitmap, 0, 0);
      const w = bitmap.width, h = bitmap.height, px = ctx.getImageData(0, 0, w, h).data;
      const colour = (x, y) => { const i = (y * w + x) * 4; return `${px[i] >> 4},${px[i + 1] >> 4},${px[i + 2] >> 4}`; };
      // [x0, y0, x1, y1) and the line of pixels just inside it.
      const strip = (x0, y0, x1, y1, inside) => {
        const colours = new Set();
        let black = 0, n = 0;
        for (let y = y0; y < y1; y += 2)
          for (let x = x0; x < x1; x += 2, n++) {
            colours.add(colour(x, y));
            const i = (y * w + x) * 4;
            if (px[i] + px[i + 1] + px[i + 2] < 24) black++;
          }
        const only = colours.size === 1 ? [...colours][0] : null;
        const line = inside.map(([x, y]) => colour(x, y));
        const continues = only !== null && line.filter((c) => c === only).length > line.length / 2;
        return {colours: colours.size, black: black / n, continues};
      };
      const dx = Math.ceil(w / 20), dy = Math.ceil(h / 20);
      const row = (y) => Array.from({length: w}, (_, x) => [x, y]);
      const column = (x) => Array.from({length: h}, (_, y) => [x, y]);
      return {edges: {top: strip(0, 0, w, dy, row(dy)), bottom: strip(0, h - dy, w, h, row(h - dy - 1)),
                      left: strip(0, 0, dx, h, column(dx)), right: strip(w - dx, 0, w, h, column(w - dx - 1))},
              drawn: strip(0, 0, w, h, []).black < 0.9};
    }, png);
  } finally {
    await blank.close();
  }
}

// A page's first picture waits for its art (the canvas stays black until then): the edges of the
// first picture drawn.
async function Edges(browser, page, name) {
  for (let tries = 0; ; tries++) {
    const png = await page.screenshot({encoding: 'base64'});
    const {edges, drawn} = await EdgesOf(browser, png);
    if (drawn || tries >= 40) {
      if (shots) fs.writeFileSync(path.join(shots, name + '.png'), Buffer.from(png, 'base64'));
      return edges;
    }
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

// How even the bands above and below the core are, in a screenshot whose core spans rows
// [top, bottom): the largest spread of a colour channel along one of their rows, and the largest
// step between two rows down the middle from the screen's edge to a little way into the core;
// and the colour at `point`.
async function BandsOf(browser, png, top, bottom, point) {
  const blank = await browser.newPage();
  try {
    return await blank.evaluate(async (data, top, bottom, point) => {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height), ctx = canvas.getContext('2d');
      ctx.drawImage(bitmap, 0, 0);
      const w = bitmap.width, h = bitmap.height, px = ctx.getImageData(0, 0, w, h).data;
      const at = (x, y) => [0, 1, 2].map((c) => px[(y * w + x) * 4 + c]);
      const into = 20;
      let spread = 0, step = 0;
      for (const [y0, y1] of [[0, top], [bottom, h]])
        for (let y = y0; y < y1; y++)
          for (let c = 0; c < 3; c++) {
            let low = 255, high = 0;
            for (let x = 0; x < w; x++) low = Math.min(low, px[(y * w + x) * 4 + c]), high = Math.max(high, px[(y * w + x) * 4 + c]);
            spread = Math.max(spread, high - low);
          }
      for (const [y0, y1] of [[0, top + into], [bottom - into, h]])
        for (let y = y0; y + 1 < y1; y++) {
          const a = at(w >> 1, y), b = at(w >> 1, y + 1);
          step = Math.max(step, ...a.map((v, c) => Math.abs(v - b[c])));
        }
      return {spread, step, card: at(...point)};
    }, png, top, bottom, point);
  } finally {
    await blank.close();
  }
}

function Filled(edges, what) {
  for (const [edge, s] of Object.entries(edges)) {
    assert.ok(s.colours > 1 || s.continues, `${what}: the ${edge} edge is a band of one colour`);
    assert.ok(s.black < 0.5, `${what}: the ${edge} edge is black (${Math.round(s.black * 100)} %)`);
  }
}

export function ScreenTests(base) {
  const url = (scene) => `${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}&scene=${scene}`;
  const tests = {};
  for (const viewport of kUpright) {
    const size = `${viewport.width}×${viewport.height}`;
    tests[`${size}: the game fills the view to every edge, in the home room and styling, and a touch lands on the button drawn`] =
      async (browser) => {
        const lines = [];
        const home = await OpenPage(browser, url('MyMainMenu'), lines, {viewport});
        AllOk(await Run(home, 'frames 3\nwait 1'), 'the home room');
        Filled(await Edges(browser, home, `screen-home-${size}`), `home at ${size}`);
        const {screen} = await ScreenMap(home);
        // The screen is the view's shape: as tall as the phone, as wide as the tablet.
        assert.ok(Math.abs(screen.width / screen.height - viewport.width / viewport.height) < 0.01,
                  `the screen ${screen.width}×${screen.height} has the view's shape`);
        await Touch(home, 'SettingsBtn');  // in the top bar, at the top of the screen
        assert.ok((await Run(home, 'frames 20\nget SettingsPanel'))[1].activeInHierarchy, `the settings open at ${size}`);
        await home.close();

        const contest = await OpenPage(browser, url('IndianWeddingModeOne'), lines, {viewport});
        AllOk(await Run(contest, 'frames 2\ntap-op Indian_Game_StartPlaying\nwait 3.2'), 'styling');
        Filled(await Edges(browser, contest, `screen-styling-${size}`), `styling at ${size}`);
        await Touch(contest, 'PreviewButton');  // on the styling bar, at the bottom of the screen
        assert.ok((await Run(contest, 'frames 20\nget notReadyPanel'))[1].activeInHierarchy, `Done answers at ${size}`);
        await contest.close();
      };
  }

  tests['390×844 with a notch: the bars keep clear of the safe insets while the backdrop reaches under them'] =
    async (browser) => {
      const lines = [];
      const page = await OpenPage(browser, url('MyMainMenu'), lines, {viewport: kUpright[1]});
      AllOk(await Run(page, 'frames 3'), 'the home room');
      // The insets a notched phone gives env(safe-area-inset-*), as screen.js reads them.
      const notch = {top: 47, bottom: 34};
      await page.evaluate(({top, bottom}) => {
        document.getElementById('safe-probe').style.padding = `${top}px 0 ${bottom}px 0`;
        dispatchEvent(new Event('resize'));
      }, notch);
      AllOk(await Run(page, 'frames 3\nwait 1'), 'fitted again');
      const {at, screen} = await ScreenMap(page);
      assert.ok(screen.topMargin < 150, `the top bar moved up only as far as the notch lets it: ${JSON.stringify(screen)}`);
      const [gear, play] = await Run(page, 'get SettingsBtn\nget PlayBtn');
      // The gear is 130 canvas pixels across; its top edge below the notch, the button above the home bar.
      const k = at(0, 1)[1] - at(0, 0)[1];
      assert.ok(at(...gear.screen)[1] - 65 * k >= notch.top, `the settings button is clear of the notch: ${gear.screen}`);
      assert.ok(at(...play.screen)[1] + 75 * k <= kUpright[1].height - notch.bottom, `PLAY is clear of the home bar: ${play.screen}`);
      Filled(await Edges(browser, page, 'screen-home-notch-390×844'), 'home with a notch');
      await Touch(page, 'SettingsBtn');
      assert.ok((await Run(page, 'frames 20\nget SettingsPanel'))[1].activeInHierarchy, 'the settings open');
      await page.close();
    };

  tests["390×844: past the core, the consent screen's backdrop and shade go on evenly, with no step and no seam"] =
    async (browser) => {
      const viewport = kUpright[1];
      const page = await OpenPage(browser, url('Consent'), [], {viewport});
      AllOk(await Run(page, 'frames 3\nuntil-active YesButton 20\nwait 2'), 'the consent dialog');
      const {core} = await ScreenMap(page);
      const dpr = viewport.deviceScaleFactor;
      // A device pixel of the core's edge either way, for where the two pictures meet.
      const top = Math.floor(core(0, 0)[1] * dpr) - 1, bottom = Math.ceil(core(0, 1920)[1] * dpr) + 1;
      assert.ok(top > 100, `the core leaves a band above it: ${top}`);
      // The page shows a frame once all its art is made: until then it shows the one before the dialog.
      const card = core(895, 1080).map((v) => Math.round(v * dpr));
      let bands;
      for (let tries = 0; tries < 40; tries++) {
        bands = await BandsOf(browser, await page.screenshot({encoding: 'base64'}), top, bottom, card);
        if (bands.card.every((v) => v > 240)) break;
        await new Promise((resolve) => setTimeout(resolve, 250));
      }
      const {spread, step} = bands;
      assert.ok(bands.card.every((v) => v > 240), `the consent dialog's card is drawn: ${bands.card}`);
      assert.ok(spread <= 4, `a row of a band past the core changes by ${spread} levels across (a seam)`);
      assert.ok(step <= 4, `the band and the core differ by ${step} levels from one row to the next (a step)`);
      await page.close();
    };

  tests[`${kSideways.width}×${kSideways.height}: held sideways, a card asks to turn the phone upright over the paused game`] =
    async (browser) => {
      const lines = [];
      const page = await OpenPage(browser, url('MyMainMenu'), lines, {viewport: kSideways});
      AllOk(await Run(page, 'frames 3'), 'the home room');
      await page.waitForFunction(() => !document.getElementById('turn').hidden, {timeout: 5000, polling: 50});
      assert.match(await page.$eval('#turn', (e) => e.innerText), /Turn your phone upright/);
      if (shots) await page.screenshot({path: path.join(shots, 'screen-sideways.png')});
      assert.ok(lines.some((l) => l.includes('phone held sideways: game paused')), lines.join('\n'));
      await page.setViewport(kUpright[1]);
      await page.waitForFunction(() => document.getElementById('turn').hidden, {timeout: 5000, polling: 50});
      assert.ok(lines.some((l) => l.includes('phone upright: game goes on')), lines.join('\n'));
      await Touch(page, 'SettingsBtn');
      assert.ok((await Run(page, 'frames 20\nget SettingsPanel'))[1].activeInHierarchy, 'upright again, the game answers');
      await page.close();
    };

  // The moment the loading screen goes, the page's frames are held (the game draws nothing more),
  // so the screenshot shows what the player sees then: the game's first picture, never a black canvas.
  tests['390×844, a first visit: the loading screen gives way to the consent drawn, never to a black canvas'] =
    async (browser) => {
      const holdWhenGone = () => {
        const plain = window.requestAnimationFrame.bind(window);
        let held = null;
        window.requestAnimationFrame = (callback) => (held ? (held.push(callback), 0) : plain(callback));
        window.dressupLetGo = () => { const waiting = held; held = null; waiting.forEach((c) => plain(c)); };
        document.addEventListener('DOMContentLoaded', () => {
          const loading = document.getElementById('loading');
          new MutationObserver(() => {
            if (loading.classList.contains('done') && !window.dressupGone) window.dressupGone = held = [];
          }).observe(loading, {attributes: true});
        });
      };
      const lines = [];
      const page = await OpenPage(browser, `${base}?automation=1&ads=scripted&seed=7&catalogue=${kBroken}`, lines,
                                  {viewport: kUpright[1], init: holdWhenGone});
      await page.waitForFunction(() => !!window.dressupGone, {timeout: 30000, polling: 50});
      const png = await page.screenshot({encoding: 'base64'});
      if (shots) fs.writeFileSync(path.join(shots, 'screen-loading-gone.png'), Buffer.from(png, 'base64'));
      assert.ok((await EdgesOf(browser, png)).drawn, 'the game\'s picture is on the canvas as the loading screen goes');
      await page.evaluate(() => window.dressupLetGo());
      AllOk(await Run(page, 'until-active YesButton 5\nframes 2'), 'the consent');
      assert.ok((await EdgesOf(browser, await page.screenshot({encoding: 'base64'}))).drawn, 'the consent is drawn');
      await page.close();
    };

  if (shots)
    tests['the screenshots of every scene at 390×844 and 412×915'] = async (browser) => {
      for (const viewport of [kUpright[1], kUpright[2]])
        for (const scene of kScenes) {
          const page = await OpenPage(browser, url(scene), [], {viewport});
          AllOk(await Run(page, 'frames 3\nwait 3'), scene);
          await Edges(browser, page, `scene-${scene}-${viewport.width}x${viewport.height}`);
          await page.close();
        }
    };
  return tests;
}
