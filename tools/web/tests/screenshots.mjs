// Makes the pictures the install dialog shows (tools/web/screenshots/, named in the manifest):
// the game itself at a phone's size, driven to the home room and to a contest's styling.
//   node screenshots.mjs [SITE]   (after ./run web-test has built the site)
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {Launch, OpenPage, Run, Serve} from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../../../build-web/site'));
const port = Number(process.env.DRESSUP_WEB_TEST_PORT || 18711);
const out = path.join(here, '../screenshots');
const kShots = {
  home: ['MyMainMenu', 'frames 2\ntap CleanBtn\nwait 3.5'],
  styling: ['IndianWeddingModeOne', 'frames 2\ntap-op Indian_Game_StartPlaying\nwait 3.2\ntap-op Indian_Game_SurpriseMe\nwait 1'],
};
const viewport = {width: 360, height: 640, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true};

const server = await Serve(site, port);
const {browser, close} = await Launch();
for (const [name, [scene, script]] of Object.entries(kShots)) {
  const page = await OpenPage(browser, `http://127.0.0.1:${port}/?automation=1&ads=scripted&seed=7&catalogue=https://127.0.0.1:1/x&scene=${scene}`,
                              [], {viewport});
  const replies = await Run(page, script);
  replies.forEach((r) => { if (!r.ok) console.warn(`${name}: ${JSON.stringify(r)}`); });
  await page.evaluate(() => new Promise((r) => setTimeout(r, 500)));  // a few frames shown
  const clip = await page.$eval('#canvas', (c) => { const r = c.getBoundingClientRect(); return {x: r.x, y: r.y, width: r.width, height: r.height}; });
  await page.screenshot({path: path.join(out, name + '.png'), clip});
  await page.close();
}
await close();
server.close();
