// Pictures are served at the size they are drawn: on the widest canvas the
// page makes (a phone 430 CSS pixels wide at 3 device pixels each), every
// picture the menu, its cards and the first levels draw is shown at least at
// 0.87 device pixels per pixel of the picture the page received.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {open, playUntilLevel, tapNode, testContext, useSiteAndBrowser, waitFor} from './harness.mjs';

const web = useSiteAndBrowser();

// Keeps, for each picture file, the largest scale any quad of it is drawn at
// (device pixels over pixels of the picture as received), in window.mpDrawnScale.
function recordScales() {
  let rt;
  Object.defineProperty(window, 'mpRuntime', {configurable: true, get() { return rt; }, set(value) {
    rt = value;
    const files = new Map();
    const scales = {};
    window.mpDrawnScale = scales;
    let load;
    let draw;
    Object.defineProperty(rt, 'loadTexture', {get() {
      return function (file, id) {
        files.set(id, file);
        return load.apply(this, arguments);
      };
    }, set(f) { load = f; }});
    Object.defineProperty(rt, 'draw', {get() {
      return function (F, U, p, n) {
        for (let q = p; q < p + n;) {
          const tex = F[q], nv = F[q + 1], ni = F[q + 2];
          const v = q + 3, ix = v + nv * 5;
          const t = rt.textures.get(tex);
          const file = files.get(tex);
          for (let i = 0; file && t && t.src && i + 5 < ni; i += 6) {
            const a = v + U[ix + i] * 5, c = v + U[ix + i + 2] * 5;
            const texels = Math.hypot((F[c + 2] - F[a + 2]) * t.w, (F[c + 3] - F[a + 3]) * t.h);
            if (texels > 8) scales[file] = Math.max(scales[file] || 0, Math.hypot(F[c] - F[a], F[c + 1] - F[a + 1]) / texels);
          }
          q = ix + ni;
        }
        return draw.apply(this, arguments);
      };
    }, set(f) { draw = f; }});
  }});
}

test('no picture is served much larger than it is drawn', async () => {
  const context = await testContext(web.browser, {viewport: {width: 430, height: 932}, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true});
  await context.addInitScript(recordScales);
  const page = await open(context, web.url);
  for (const button of ['SettingBtn', 'ProgressBtn', 'GMBtn']) {
    await tapNode(page, button);
    await page.waitForTimeout(600);
    await tapNode(page, 'CloseBtn');
    await waitFor(page, 'the menu again', () => window.mpTest.node('StartBtn') !== null, null, 5000);
  }
  await tapNode(page, 'StartBtn');
  await playUntilLevel(page, 3);
  const scales = await page.evaluate(() => window.mpDrawnScale);
  await context.close();
  assert.ok(Object.keys(scales).length > 15, `only ${Object.keys(scales).length} pictures drawn`);
  const large = Object.entries(scales).filter(([, s]) => s < 0.87)
    .map(([file, s]) => `${file} drawn at ${s.toFixed(2)}`);
  assert.deepEqual(large, [], 'pictures served larger than drawn (cmake/web/drawn-sizes.txt)');
});
