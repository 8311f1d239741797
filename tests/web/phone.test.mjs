// The web build as a phone meets it: sound that starts on a finger's first tap
// under Chromium's default autoplay policy, stops when switched off and holds
// its music on the pause card, the countdown through a rotation, sharing, seams
// between picture pieces at the usual device scales, a first visit that
// downloads each file once, safe areas, a phone held sideways and a tablet, the
// menu ahead of the rest of the assets on a slow link, a failed asset pack and
// a crash of the program.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import {buildInfo, fingerTap, node, open as openAt, openUntouched, phone, shots, state, tapNode,
  testContext, useSiteAndBrowser, waitFor} from './harness.mjs';

const web = useSiteAndBrowser();

const open = (context) => openAt(context, web.url);
const audio = (page) => page.evaluate(() => window.mpTest.audio());

// A spot of the menu's meadow where no button lies, in CSS pixels.
async function emptyMeadow(page) {
  return page.evaluate(() => {
    const r = document.getElementById('game').getBoundingClientRect();
    return {x: r.left + r.width * 0.5, y: r.top + r.height * 0.3};
  });
}

const running = () => {
  const a = window.mpTest.audio();
  return a.context === 'running' && a.music && !a.music.paused && a.music.time > 0;
};

describe('sound', () => {
  test('the music starts on a finger\'s first tap, under the default autoplay policy', async () => {
    const context = await testContext(web.browser);
    // Nothing is made or played before a gesture; no script of the test runs in the page before the
    // tap, and no screenshot is taken, as either would let the page play.
    const {page, audio: before} = await openUntouched(context, web.url);
    assert.equal(before.context, null, 'no audio context at start');
    assert.ok(before.music && before.music.wanted && before.music.paused && before.music.time === 0,
      `the music waits for a gesture: ${JSON.stringify(before)}`);
    // The meadow above the menu's card, where no button lies (the game fills the phone's screen).
    await fingerTap(page, {x: phone.viewport.width * 0.5, y: phone.viewport.height * 0.3});
    await waitFor(page, 'the sound running and the music playing', running, null, 8000);
    assert.equal((await state(page)).state, 'Ready', 'the tap on the meadow pressed no button');
    await context.close();
  });

  test('switching music and effects off stops them', async () => {
    const context = await testContext(web.browser);
    const page = await open(context);
    await fingerTap(page, await emptyMeadow(page));
    await waitFor(page, 'the music playing', running, null, 8000);
    await tapNode(page, 'SettingBtn');
    await tapNode(page, 'MusicToggle');
    await waitFor(page, 'the music paused', () => window.mpTest.audio().music.paused, null, 3000);
    const paused = await audio(page);
    await page.waitForTimeout(500);
    assert.equal((await audio(page)).music.time, paused.music.time, 'the music stands still');

    await tapNode(page, 'SoundToggle');
    await page.waitForTimeout(300);
    const silent = (await audio(page)).sourcesStarted;
    await tapNode(page, 'MusicToggle');  // a switch, which sounds when effects are on
    await waitFor(page, 'the music playing again', () => !window.mpTest.audio().music.paused, null, 3000);
    await tapNode(page, 'CloseBtn');     // a button, which clicks when effects are on
    await page.waitForTimeout(500);
    assert.equal((await audio(page)).sourcesStarted, silent, 'no effect started while effects are off');
    await context.close();
  });

  test('the pause card holds the music, which goes on from there after', async () => {
    const context = await testContext(web.browser);
    const page = await open(context);
    await tapNode(page, 'StartBtn');
    await waitFor(page, 'the music playing', running, null, 8000);
    await tapNode(page, 'PauseBtn');
    await waitFor(page, 'the music paused', () => window.mpTest.audio().music.paused, null, 3000);
    const held = await audio(page);
    assert.ok(held.music.wanted, 'the music is held, not stopped');
    await page.waitForTimeout(500);
    assert.equal((await audio(page)).music.time, held.music.time, 'the music stands still');
    await tapNode(page, 'ResumeBtn');
    await waitFor(page, 'the music going on', (t) => {
      const m = window.mpTest.audio().music;
      return !m.paused && m.time > t;
    }, held.music.time, 3000);
    await context.close();
  });
});

describe('screen', () => {
  test('a rotation during an answer keeps the countdown\'s flame on its bar', async () => {
    const context = await testContext(web.browser);
    const page = await open(context);
    await tapNode(page, 'StartBtn');
    await waitFor(page, 'an answer screen', () => window.mpTest.state().state === 'QuestionAnswer'
      && window.mpTest.node('Fire') !== null, null, 90000);
    await page.waitForTimeout(1000);
    await page.setViewportSize({width: 844, height: 390});
    await page.waitForTimeout(400);
    const [fire, bar, target] = [await node(page, 'Fire'), await node(page, 'Bar'), await node(page, 'FireTarget')];
    const rightEnd = bar.x + (bar.x - target.x);
    assert.ok(Math.abs(fire.y - target.y) < 4, `the flame at its bar's height: ${JSON.stringify({fire, target})}`);
    assert.ok(fire.x >= target.x - 2 && fire.x <= rightEnd + 2, `the flame along its bar: ${JSON.stringify({fire, bar, target})}`);
    await page.screenshot({path: path.join(shots, 'answer-rotated.png')});
    await context.close();
  });

  // Nine pieces of one white picture meeting at fractional device pixels, over black.
  for (const scale of [2, 2.625, 3]) {
    test(`pieces of a picture meet without a seam at device scale ${scale}`, async () => {
      const context = await testContext(web.browser, {...phone, deviceScaleFactor: scale});
      const page = await open(context);
      const darkest = await page.evaluate((k) => {
        const rt = window.mpRuntime;
        const white = document.createElement('canvas');
        white.width = white.height = 30;
        const g = white.getContext('2d');
        g.fillStyle = '#fff';
        g.fillRect(0, 0, 30, 30);
        rt.textures.set(9999, {src: white, w: 30, h: 30, tints: new Map()});
        // Edges at fractions of a device pixel, as a card's borders land at these scales.
        const xs = [10.37, 24.81, 60.2, 73.55].map((v) => v * k), ys = [8.6, 21.13, 55.7, 70.42].map((v) => v * k);
        const us = [0, 10, 20, 30].map((v) => v / 30);
        const words = [9999, 36, 54];
        const indices = [];
        for (let j = 0; j < 3; ++j) {
          for (let i = 0; i < 3; ++i) {
            const n = (words.length - 3) / 5;
            for (const [a, b] of [[i, j], [i + 1, j], [i + 1, j + 1], [i, j + 1]]) words.push(xs[a], ys[b], us[a], us[b], -1);
            indices.push(n, n + 1, n + 2, n, n + 2, n + 3);
          }
        }
        const F = new Float32Array(words.length + indices.length);
        const U = new Uint32Array(F.buffer);
        F.set(words);
        for (let i = 3; i < words.length; i += 5) U[i + 4] = 0xffffffff;
        U.set(indices, words.length);
        const canvas = document.createElement('canvas');
        canvas.width = canvas.height = Math.ceil(80 * k);
        const saved = [rt.canvas, rt.ctx];
        rt.canvas = canvas;
        rt.ctx = canvas.getContext('2d', {alpha: false});
        rt.draw(F, U, 0, F.length, 0xff000000);
        const inside = rt.ctx.getImageData(Math.ceil(xs[0]) + 1, Math.ceil(ys[0]) + 1,
          Math.floor(xs[3] - xs[0]) - 2, Math.floor(ys[3] - ys[0]) - 2).data;
        [rt.canvas, rt.ctx] = saved;
        rt.textures.delete(9999);
        let min = 255;
        for (let i = 0; i < inside.length; i += 4) min = Math.min(min, inside[i], inside[i + 1], inside[i + 2]);
        return min;
      }, scale);
      assert.equal(darkest, 255, 'every pixel inside the pieces is white');
      await tapNode(page, 'SettingBtn');
      await page.waitForTimeout(500);
      await page.screenshot({path: path.join(shots, `settings-scale-${scale}.png`)});
      await context.close();
    });
  }

  test('no part of the game under a notch or a home bar', async () => {
    const context = await testContext(web.browser);
    const page = await open(context);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 47, bottom: 34, left: 0, right: 0}});
    await page.setViewportSize({width: 390, height: 843});  // a resize, as the browser sends with new insets
    await page.setViewportSize(phone.viewport);
    await waitFor(page, 'the canvas inside the safe area', () => {
      const r = document.getElementById('game').getBoundingClientRect();
      return r.top >= 47 && r.bottom <= 844 - 34;
    }, null, 5000);
    const r = await page.evaluate(() => document.getElementById('game').getBoundingClientRect().toJSON());
    assert.ok(r.top === 47 && r.bottom === 844 - 34, `the whole safe height is used: ${JSON.stringify(r)}`);
    await page.waitForTimeout(300);
    await page.screenshot({path: path.join(shots, 'menu-insets.png')});
    // Sideways, the notch and the home bar are at the sides and the bottom.
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 0, bottom: 21, left: 47, right: 47}});
    await page.setViewportSize({width: 844, height: 390});
    await waitFor(page, 'the canvas inside the sideways safe area', () => {
      const c = document.getElementById('game').getBoundingClientRect();
      return c.left >= 47 && c.right <= 844 - 47 && c.bottom <= 390 - 21;
    }, null, 5000);
    await context.close();
  });

  test('a phone held sideways is asked to turn; a tablet gets the portrait game centred', async () => {
    const context = await testContext(web.browser);
    const page = await open(context);
    const hint = () => page.evaluate(() => !document.getElementById('rotate').hidden);
    assert.equal(await hint(), false, 'no hint held upright');
    await page.setViewportSize({width: 844, height: 390});
    await waitFor(page, 'the hint', () => !document.getElementById('rotate').hidden, null, 3000);
    assert.equal(await page.evaluate(() => document.getElementById('rotate').textContent), '请竖屏');
    await page.waitForTimeout(300);
    await page.screenshot({path: path.join(shots, 'menu-sideways.png')});
    // The hint lies in the band beside the game, clear of the notch, and covers none of the game.
    const clear = async (insets) => {
      const {hint: h, game: g} = await page.evaluate(() => ({
        hint: document.getElementById('rotate').getBoundingClientRect().toJSON(),
        game: document.getElementById('game').getBoundingClientRect().toJSON()}));
      assert.ok(h.width > 0 && h.right <= g.left && h.left >= insets.left && h.top >= 0 && h.bottom <= 390,
        `the hint ${JSON.stringify(h)} beside the game ${JSON.stringify(g)} with insets ${JSON.stringify(insets)}`);
    };
    await clear({left: 0});
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 0, bottom: 21, left: 47, right: 47}});
    await page.setViewportSize({width: 844, height: 389});
    await page.setViewportSize({width: 844, height: 390});
    await waitFor(page, 'the canvas inside the sideways safe area',
      () => document.getElementById('game').getBoundingClientRect().left >= 47, null, 5000);
    await clear({left: 47});
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 0, bottom: 0, left: 0, right: 0}});
    await page.setViewportSize({width: 820, height: 1180});
    await waitFor(page, 'no hint on a tablet', () => document.getElementById('rotate').hidden, null, 3000);
    const r = await page.evaluate(() => document.getElementById('game').getBoundingClientRect().toJSON());
    assert.ok(Math.abs(r.left + r.width / 2 - 410) <= 1 && Math.abs(r.top + r.height / 2 - 590) <= 1,
      `centred: ${JSON.stringify(r)}`);
    assert.ok(r.height < 1180 && Math.abs(r.width / r.height - 9 / 16) < 0.01, `a phone's shape: ${JSON.stringify(r)}`);
    await context.close();
  });
});

describe('loading', () => {
  test('on a slow link the menu shows before the rest of the assets has arrived, after at most 600 kB', async () => {
    const info = await buildInfo(web.url);
    const context = await testContext(web.browser);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      {offline: false, latency: 40, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8});
    await page.goto(web.url);
    await page.waitForFunction(() => window.mpTest && window.mpTest.state(), null, {timeout: 60000});
    const at = await page.evaluate(() => ({
      first: performance.getEntriesByName('mp-first-frame')[0].startTime,
      all: (performance.getEntriesByName('mp-all-assets')[0] || {startTime: null}).startTime,
      asked: window.mpTest.picturesBeforeFirstFrame,
      // Everything the page had received by then, but the tab's icon, which the browser fetches for itself.
      bytes: [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')]
        .filter((r) => r.responseEnd <= performance.getEntriesByName('mp-first-frame')[0].startTime &&
          !r.name.endsWith('/icon-48.png'))
        .reduce((n, r) => n + r.encodedBodySize, 0),
    }));
    assert.ok(at.bytes <= 600e3, `${at.bytes} bytes before the menu`);
    assert.ok(at.all === null || at.all > at.first, `the menu first: ${JSON.stringify(at)}`);
    const menu = new Set(info.packs[0].webp.entries.map((e) => '/assets/' + e[0]));
    assert.deepEqual(at.asked.filter((f) => !menu.has(f)), [], 'the first frame draws only pictures of the menu pack');
    await page.waitForFunction(() => performance.getEntriesByName('mp-all-assets').length > 0, null, {timeout: 60000});
    await context.close();
  });

  test('a first visit downloads each file once, the offline copy included', async () => {
    const context = await testContext(web.browser);
    web.log.length = 0;
    const page = await open(context);
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      if (registration.active.state !== 'activated') {
        await new Promise((resolve) => registration.active.addEventListener('statechange', resolve));
      }
    });
    const full = {};
    for (const r of web.log) if (r.status === 200) full[r.path] = (full[r.path] || 0) + 1;
    const twice = Object.entries(full).filter(([p, n]) => n > 1 && p !== '/sw.js');
    assert.deepEqual(twice, [], `files downloaded twice: ${JSON.stringify(full)}`);
    const packs = web.log.filter((r) => r.path.endsWith('.pack') || r.path.endsWith('.wasm'));
    assert.ok(packs.every((r) => r.coding !== 'identity' || r.path.endsWith('.pack')), 'the program comes compressed');
    await context.close();
  });

  test('a menu pack that cannot be loaded is reported, and the game does not start without it', async () => {
    const info = await buildInfo(web.url);
    const context = await testContext(web.browser);
    await context.route(`**/${info.packs[0].webp.file}`, (route) => route.fulfill({status: 404, body: 'gone'}));
    const page = await context.newPage();
    await page.goto(web.url);
    await page.waitForFunction(() => !document.getElementById('message').hidden, null, {timeout: 20000});
    assert.match(await page.evaluate(() => document.getElementById('message').textContent), /没有加载成功/);
    assert.equal(await page.evaluate(() => typeof window.Module), 'undefined', 'the program was not started');
    await context.close();
  });

  test('the rest pack that cannot be loaded is tried again, then reported while the menu plays on', async () => {
    const info = await buildInfo(web.url);
    const context = await testContext(web.browser);
    let tries = 0;
    await context.route(`**/${info.packs[1].webp.file}`, (route) => { ++tries; return route.abort(); });
    const page = await open(context);
    await page.waitForFunction(() => !document.getElementById('notice').hidden, null, {timeout: 20000});
    assert.match(await page.evaluate(() => document.getElementById('notice').textContent), /没有加载成功/);
    assert.equal(tries, 3);
    assert.equal((await state(page)).state, 'Ready');
    await context.close();
  });

  test('a crash of the program is reported whatever its message says', async () => {
    const context = await testContext(web.browser);
    const page = await open(context);
    // An error of the page's own making is not a crash.
    await page.evaluate(() => setTimeout(() => { throw new Error('RuntimeError: Aborted WebAssembly'); }));
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => document.getElementById('message').hidden), true);
    await page.evaluate(() => setTimeout(() => { throw new WebAssembly.RuntimeError('index out of bounds'); }));
    await page.waitForFunction(() => !document.getElementById('message').hidden, null, {timeout: 5000});
    assert.match(await page.evaluate(() => document.getElementById('message').textContent), /出错停止/);
    await context.close();
  });
});

describe('sharing', () => {
  // What rt.share does with what the browser offers: the share sheet, the clipboard, or neither.
  const cases = [
    {name: 'the share sheet where the browser has one', share: true, clipboard: true, result: true, used: 'share'},
    {name: 'the clipboard without a share sheet', share: false, clipboard: true, result: true, used: 'clipboard'},
    {name: 'nothing to hand the text to', share: false, clipboard: false, result: false, used: null},
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const context = await testContext(web.browser);
      await context.addInitScript((offer) => {
        window.handedOver = [];
        Object.defineProperty(Navigator.prototype, 'share', {configurable: true,
          value: offer.share ? (data) => { window.handedOver.push(['share', data.text]); return Promise.resolve(); }
            : undefined});
        Object.defineProperty(Navigator.prototype, 'clipboard', {configurable: true,
          get: () => (offer.clipboard ? {writeText: (t) => { window.handedOver.push(['clipboard', t]);
            return Promise.resolve(); }} : undefined)});
      }, c);
      const page = await open(context);
      await fingerTap(page, await emptyMeadow(page));  // the gesture a tap on 复制分享 is
      const result = await page.evaluate(() => window.mpRuntime.share('今日 3/3'));
      assert.equal(result, c.result);
      assert.deepEqual(await page.evaluate(() => window.handedOver), c.used ? [[c.used, '今日 3/3']] : []);
      await context.close();
    });
  }
});
