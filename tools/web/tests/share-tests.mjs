// Share in the browser: where the page's share sheet can take files, the photo card goes
// with the message; where it cannot, only the message. navigator.share is a stand-in that
// records what it is handed. Exit code non-zero on failure.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {Launch, OpenPage, Run, Serve} from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../../../build-web/site'));
const shots = process.env.DRESSUP_WEB_SHOTS || '';
const port = Number(process.env.DRESSUP_WEB_TEST_PORT || 18711);
const base = `http://127.0.0.1:${port}/`;

// Ten styling actions with the wedding dress and earrings worn, then the preview.
const kStyled = ['tap-op Indian_Game_StartPlaying', 'wait 3.2', 'tap-op Indian_Game_SelectCategory 4', 'tap EarringsItem1',
                 'tap-op Indian_Game_SelectCategory 0', 'tap LongDressItem1',
                 ...[1, 2, 3, 5, 6, 7].map((b) => `tap-op Indian_Game_SelectCategory ${b}`),
                 'tap PreviewButton', 'until-active previewPanel 2'].join('\n');

// The page's share sheet, recording each call; canShare answers as told.
function StubShare(filesAllowed) {
  window.dressupShared = [];
  navigator.canShare = (data) => !(data && data.files && data.files.length) || filesAllowed;
  navigator.share = (data) => {
    window.dressupShared.push(data);
    return Promise.resolve();
  };
}

// What the stand-in was handed: the text, and each file's name, type, PNG size and the size the
// browser decodes it to (null when it does not decode: a header alone says nothing of the rest).
const Shared = (page) => page.evaluate(async () => Promise.all(window.dressupShared.map(async (d) => ({
  title: d.title, text: d.text,
  files: await Promise.all((d.files || []).map(async (f) => {
    const bytes = new Uint8Array(await f.arrayBuffer());
    const be32 = (at) => ((bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]) >>> 0;
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    const decoded = await createImageBitmap(f).then((b) => [b.width, b.height], () => null);
    return {name: f.name, type: f.type, width: be32(16), height: be32(20), decoded, base64: btoa(binary)};
  })),
}))));

async function ShareFromThePreview(browser, filesAllowed) {
  const lines = [];
  const page = await OpenPage(browser, `${base}?automation=1&ads=scripted&seed=7&scene=IndianWeddingModeOne`, lines,
                              {init: `(${StubShare.toString()})(${filesAllowed})`});
  const replies = await Run(page, `${kStyled}\ntap /IndianWeddingModeOne/previewPanel/ShareButton\nframes 2`);
  AllOk(replies);
  const shared = await Shared(page);
  return {page, shared, lines};
}

const tests = {
  async 'where the share sheet takes files, Share hands it the photo card'(browser) {
    const {page, shared} = await ShareFromThePreview(browser, true);
    assert.equal(shared.length, 1, 'the share sheet opened once');
    assert.equal(shared[0].title, 'Game Link');
    assert.equal(shared[0].text, 'This is My Game');
    assert.equal(shared[0].files.length, 1, 'one picture goes with the message');
    const file = shared[0].files[0];
    assert.equal(file.type, 'image/png');
    assert.match(file.name, /^ScreenShot_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png$/);
    assert.deepEqual([file.width, file.height], [1080, 1920], 'the card, at the size of a portrait screen');
    assert.deepEqual(file.decoded, [1080, 1920], 'the picture decodes whole');
    if (shots) {
      fs.writeFileSync(path.join(shots, 'web-shared-card.png'), Buffer.from(file.base64, 'base64'));
      AllOk(await Run(page, 'tap CameraButton\nuntil-active SS_Panel 2\nframes 2'));
      await page.screenshot({path: path.join(shots, 'web-photo-view.png')});
    }
    await page.close();
  },

  async 'where it takes no files, Share sends the message alone'(browser) {
    const {page, shared} = await ShareFromThePreview(browser, false);
    assert.equal(shared.length, 1, 'the share sheet opened once');
    assert.equal(shared[0].text, 'This is My Game');
    assert.equal(shared[0].files.length, 0, 'no picture where the sheet cannot take it');
    await page.close();
  },
};

function AllOk(replies) {
  replies.forEach((r, i) => assert.ok(r.ok, `command ${i + 1} failed: ${JSON.stringify(r)}`));
}

const server = await Serve(site, port);
const {browser, close} = await Launch();
let failed = 0;
for (const [name, test] of Object.entries(tests)) {
  const start = Date.now();
  try {
    await test(browser);
    console.log(`ok   ${name} (${Date.now() - start} ms)`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${name}\n     ${e.stack || e}`);
  }
}
await close();
server.close();
console.log(failed ? `${failed} share test(s) failed` : 'all share tests passed');
process.exit(failed ? 1 : 0);
