// Headless Chromium (Debian's) at a phone's size with touch, serving the web build
// from a local server; the game is driven by scripts handed to the page.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// The game's own server, as `./run web` runs it.
export {Serve} from '../serve.mjs';

// Every page error and console error of the pages opened, until taken: a test fails on any.
const errors = [];
export const TakeErrors = () => errors.splice(0);

// `extra`: more of Chromium's switches (a browser without WebGL, say).
export async function Launch(extra = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dressup-chromium-'));
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required',
                '--disable-background-timer-throttling', '--no-first-run'];
  // Chromium refuses to run as root inside its sandbox; only then is it switched off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  args.push(...extra);
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                          headless: true, userDataDir: profile, args});
  return {browser, close: async () => { await browser.close(); fs.rmSync(profile, {recursive: true, force: true}); }};
}

export const kPhone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// Each page in a context of its own: its storage starts empty, as on a first visit. A page
// opened in a given `context` shares its storage and leaves the context open when closed;
// `init` runs in the page before any of its own scripts.
export async function OpenPage(browser, url, lines, {viewport = kPhone, context, init} = {}) {
  const own = !context;
  if (own) context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (own) page.once('close', () => context.close().catch(() => {}));
  await page.setViewport(viewport);
  if (init) await page.evaluateOnNewDocument(init);
  page.on('console', (m) => {
    lines.push(m.text());
    if (m.type() === 'error') errors.push(`console error: ${m.text()} (${m.location().url || ''})`);
  });
  page.on('pageerror', (e) => { lines.push('page error: ' + e.message); errors.push('page error: ' + e.message); });
  await page.goto(url);
  await WaitStarted(page);
  return page;
}

// Started, and the loading screen gone (the game's first picture is on the canvas), or under the
// card of a phone held sideways, where the game waits to draw it.
export async function WaitStarted(page) {
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun &&
                                   (document.getElementById('loading').classList.contains('done') ||
                                    !document.getElementById('turn').hidden) &&
                                   dressupDrive('scene').ok, {timeout: 30000, polling: 50});
}

// Where the game's screen points land on the page: `at` for a point of the whole screen (as the
// driver's `get` answers), `core` for one of the 1080×1920 layout every scene keeps in the middle.
export async function ScreenMap(page) {
  // A build without the driver's `screen` draws the core alone.
  const asked = await page.evaluate(() => dressupDrive('screen'));
  const s = asked.ok ? asked : {width: 1080, height: 1920, centre: [540, 960]};
  const r = await page.$eval('#canvas', (c) => { const b = c.getBoundingClientRect(); return {x: b.x, y: b.y, w: b.width, h: b.height}; });
  const k = Math.min(r.w / s.width, r.h / s.height);
  const x0 = r.x + (r.w - s.width * k) / 2, y0 = r.y + (r.h - s.height * k) / 2;
  const at = (x, y) => [x0 + x * k, y0 + y * k];
  return {at, core: (x, y) => at(x + s.centre[0] - 540, y + s.centre[1] - 960), screen: s, k};
}

export async function Run(page, script) {
  return page.evaluate((text) => dressupRunScript(text), script);
}
