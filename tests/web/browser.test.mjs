// The web build in Debian's Chromium, emulating a phone (390x844, touch, device
// scale 3): the menu, a level, its answer given by taps and touch drags, on to
// level 4, the best score kept over a reload, the page offline on a later visit,
// an order and a route question, storage that refuses to save, a second tab
// that saves nothing, a missing asset, a hidden tab, and rotation. Screenshots go to BUILD/screenshots; the time to
// the first menu frame to BUILD/web-timing.txt.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {answerRight, buildDir, buildInfo, nextButton, node, open as openAt, phone,
  playUntilLevel, seedProgress, shots, state, tapNode, testContext, useSiteAndBrowser, waitFor} from './harness.mjs';

const web = useSiteAndBrowser();

const open = (context, query = '') => openAt(context, web.url + query);

describe('the web build on a phone', () => {
  let context;
  before(async () => {
    context = await testContext(web.browser);
    // Vibrations asked of the browser, kept for the page's lifetime.
    await context.addInitScript(() => {
      window.vibrations = [];
      Object.defineProperty(Navigator.prototype, 'vibrate', {configurable: true,
        value: (ms) => { window.vibrations.push(ms); return true; }});
    });
  });
  after(async () => { await context.close(); });

  test('plays by touch to level 4, keeps the best score over a reload, and starts offline', async () => {
    const page = await open(context);
    const firstFrame = await page.evaluate(() => window.mpTest.firstFrameMs());
    fs.writeFileSync(path.join(buildDir, 'web-timing.txt'),
      `first menu frame ${Math.round(firstFrame)} ms after navigation start (target: under 1000 ms)\n`);
    console.log(`# first menu frame: ${Math.round(firstFrame)} ms after navigation start`);
    assert.equal((await state(page)).state, 'Ready');
    await page.waitForTimeout(300);
    await page.screenshot({path: path.join(shots, 'menu.png')});

    const answered = new Set();
    let levelShot = false;
    // Level 4 is reached and played too, so its answer screen is seen.
    while ((await state(page)).level < 5) {
      const s = await state(page);
      if (s.state === 'Playing' && !levelShot) {
        // Watch the parade a while before the picture.
        await waitFor(page, 'animals on the way', (t) => window.mpTest.state().micros > t, s.micros + 3e6);
        await page.screenshot({path: path.join(shots, 'level.png')});
        levelShot = true;
      } else if (s.state === 'QuestionAnswer') {
        await answerRight(page, answered);
      } else if (nextButton[s.state] && (await node(page, nextButton[s.state]))) {
        assert.notEqual(s.state, 'MaybeLose', 'a right answer was judged wrong');
        await tapNode(page, nextButton[s.state]);
        await page.waitForTimeout(300);
      } else {
        await page.waitForTimeout(100);
      }
    }
    const reached = await state(page);
    assert.ok(reached.best > 0, `a best score after three right answers: ${JSON.stringify(reached)}`);
    const vibrations = await page.evaluate(() => window.vibrations);
    assert.ok(vibrations.length >= 4 && vibrations.every((ms) => ms === 40), `a short buzz per right answer: ${vibrations}`);

    await page.reload();
    await page.waitForFunction(() => window.mpTest && window.mpTest.state(), null, {timeout: 20000});
    assert.equal((await state(page)).best, reached.best, 'the best score is kept over a reload');
    assert.ok(await page.evaluate(() => localStorage.getItem('GameData') !== null), 'saved under "GameData"');

    // The worker has the files from the first visit: no network, the game still starts.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    try {
      await page.reload();
      await page.waitForFunction(() => window.mpTest && window.mpTest.state(), null, {timeout: 20000});
      assert.equal((await state(page)).state, 'Ready');
      assert.equal(await page.evaluate(() => document.getElementById('message').hidden), true);
    } finally {
      await context.setOffline(false);
    }
    assert.deepEqual(page.lines.filter((l) => l.startsWith('pageerror')), []);
  });

  test('an order question answered by touch drags', async () => {
    // A progress record that has come as far as level 7, the start nearest the
    // levels that may ask an order; the game plays on, answering right, until one does.
    const order = await testContext(web.browser);
    await seedProgress(order, 7);
    const page = await open(order);
    for (let i = 0; i < 2000; ++i) {
      const s = await state(page);
      if (s.state === 'QuestionAnswer' && s.question === 'Sequence') break;
      if (s.state === 'QuestionAnswer') {
        await answerRight(page, null);
        await waitFor(page, 'the answer judged', () => window.mpTest.state().state !== 'QuestionAnswer');
      } else if (nextButton[s.state] && (await node(page, nextButton[s.state]))) {
        await tapNode(page, nextButton[s.state]);
        await page.waitForTimeout(300);
      } else {
        await page.waitForTimeout(100);
      }
    }
    assert.equal((await state(page)).question, 'Sequence', 'an order question came');
    await answerRight(page, new Set());
    await waitFor(page, 'the answer judged', () => window.mpTest.state().state !== 'QuestionAnswer');
    const judged = await state(page);
    assert.ok(judged.state !== 'MaybeLose' && judged.score > 0, `the order given by drags is right: ${JSON.stringify(judged)}`);
    await page.screenshot({path: path.join(shots, 'after-order.png')});
    assert.ok(page.drags >= 3, `pictures dragged into the slots: ${page.drags}`);
    await order.close();
  });

  test('a route question answered by a tap on the walked routes', async () => {
    // From level 7, the nearest start, to level 9, which asks only about routes.
    const route = await testContext(web.browser);
    await seedProgress(route, 7);
    const page = await open(route);
    let routes = 0;
    for (let i = 0; i < 2000 && routes === 0; ++i) {
      const s = await state(page);
      if (s.state === 'QuestionAnswer') {
        await answerRight(page, null);
        await waitFor(page, 'the answer judged', () => window.mpTest.state().state !== 'QuestionAnswer');
        const judged = await state(page);
        assert.ok(judged.state !== 'MaybeLose', `a right ${s.question} answer: ${JSON.stringify(judged)}`);
        if (s.question === 'Path') routes++;
      } else if (nextButton[s.state] && (await node(page, nextButton[s.state]))) {
        await tapNode(page, nextButton[s.state]);
        await page.waitForTimeout(300);
      } else {
        await page.waitForTimeout(100);
      }
    }
    assert.equal(routes, 1, 'a route question was answered right');
    await route.close();
  });

  test('a hidden tab stops the clock, and it goes on from there when shown', async () => {
    const page = await open(context);
    await tapNode(page, 'StartBtn');
    await waitFor(page, 'a level in play', () => window.mpTest.state().state === 'Playing');
    await page.evaluate(() => {
      window.setHidden = (h) => {
        Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
        Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (h ? 'hidden' : 'visible')});
        document.dispatchEvent(new Event('visibilitychange'));
      };
      window.setHidden(true);
    });
    const paused = await state(page);
    await page.waitForTimeout(700);
    const still = await state(page);
    assert.equal(still.micros, paused.micros, 'no game time passes while hidden');
    // Shown again, the game time of the next display frames is read in each of them, with
    // the frame's own time stamp: the time they carry is the real time between them, and the
    // hidden time (up to four steps of it, were it carried) is none of it, however slowly a
    // loaded machine draws.
    const frames = await page.evaluate(async () => {
      window.setHidden(false);
      const out = [];
      while (out.length < 12) {
        const at = await new Promise((resolve) => requestAnimationFrame(resolve));
        out.push({at, micros: window.mpTest.state().micros});
      }
      return out;
    });
    const gained = frames[frames.length - 1].micros - still.micros;
    const real = (frames[frames.length - 1].at - frames[0].at) * 1000;
    assert.ok(gained > 0, 'the clock goes on');
    // One step of leeway: a frame may take its step a little early.
    assert.ok(gained <= real + 16667,
      `${gained} us of game time in ${Math.round(real)} us of frames: ${JSON.stringify(frames)}`);
    await page.close();
  });

  test('the layout follows a rotation: letterboxed, still portrait and still tappable', async () => {
    const page = await open(context);
    await page.setViewportSize({width: 844, height: 390});
    await waitFor(page, 'the canvas to follow', () => document.getElementById('game').clientHeight === 390);
    const box = await page.evaluate(() => {
      const c = document.getElementById('game');
      const r = c.getBoundingClientRect();
      return {left: r.left, width: r.width, backing: c.width};
    });
    assert.ok(box.width < 390 * 0.6 && box.left > 200, `a portrait band in the middle: ${JSON.stringify(box)}`);
    assert.equal(box.backing, Math.round(box.width * 3), 'drawn at the device pixel ratio');
    await page.waitForTimeout(100);
    const start = await node(page, 'StartBtn');
    assert.ok(start.x > box.left && start.x < box.left + box.width, 'the start button is inside the band');
    await page.screenshot({path: path.join(shots, 'menu-landscape.png')});
    await tapNode(page, 'StartBtn');
    await waitFor(page, 'a level in play', () => window.mpTest.state().state === 'Playing');
    await page.close();
  });
});

describe('faults', () => {
  test('storage that refuses to save: one notice, and the game goes on', async () => {
    const context = await testContext(web.browser);
    await context.addInitScript(() => {
      Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
      window.noticeShown = 0;
      document.addEventListener('DOMContentLoaded', () => {
        const note = document.getElementById('notice');
        new MutationObserver(() => { if (!note.hidden) window.noticeShown++; })
          .observe(note, {attributes: true, attributeFilter: ['hidden']});
      });
    });
    const page = await open(context);
    await playUntilLevel(page, 2);
    assert.ok((await state(page)).level >= 2, 'the game went on to the next level');
    assert.equal(await page.evaluate(() => window.noticeShown), 1, 'the notice shows once');
    assert.match(await page.evaluate(() => document.getElementById('notice').textContent), /无法保存进度/);
    await context.close();
  });

  test('a second tab plays without saving and says so; the first saves, and still does after a reload', async () => {
    const context = await testContext(web.browser);
    const first = await open(context);
    assert.equal(await node(first, 'StoreNoticeText'), null, 'the first tab has nothing to say');
    const second = await open(context);
    assert.ok(await node(second, 'StoreNoticeText'), 'the second tab shows its notice on the menu');
    assert.equal(second.lines.filter((l) => l.includes('another tab of the game holds the save')).length, 1,
      `one line in the second tab: ${second.lines}`);
    await second.screenshot({path: path.join(shots, 'second-tab.png')});
    const stored = () => first.evaluate(() => window.localStorage.getItem('GameData'));
    const playOneLevel = async (page) => {
      await playUntilLevel(page, 2);
      assert.ok((await state(page)).level >= 2, 'a level won');
    };
    const before = await stored();
    await playOneLevel(second);
    assert.equal(await stored(), before, 'the second tab saved nothing');
    await playOneLevel(first);
    assert.notEqual(await stored(), before, 'the first tab saves');
    await second.close();
    await first.reload();
    await first.waitForFunction(() => window.mpTest && window.mpTest.state(), null, {timeout: 30000});
    assert.equal(await node(first, 'StoreNoticeText'), null, 'a reloaded tab holds the save again');
    await context.close();
  });

  test('a missing asset: one console line and the game goes on', async () => {
    const context = await testContext(web.browser);
    const info = await buildInfo(web.url);
    // The star, in whichever pack of WebP pictures holds it, arrives spoiled, as a broken download would.
    const pack = info.packs.map((p) => p.webp).find((p) => p.entries.some((e) => e[0] === 'Textures/UI/Star.png'));
    assert.ok(pack, 'the star picture is in a pack');
    const star = pack.entries.find((e) => e[0] === 'Textures/UI/Star.png');
    await context.route(`**/${pack.file}`, async (route) => {
      const response = await route.fetch();
      const body = Buffer.from(await response.body());
      body.fill(0, star[1], star[1] + star[2]);
      await route.fulfill({response, body, headers: {...response.headers(), 'content-encoding': 'identity'}});
    });
    const page = await open(context);
    await page.evaluate(() => new Promise((resolve) => {
      if (performance.getEntriesByName('mp-all-assets').length) resolve();
      else window.addEventListener('mp-all-assets', resolve);
    }));
    await page.waitForTimeout(500);
    const lines = page.lines.filter((l) => l.includes('Textures/UI/Star'));
    assert.equal(lines.length, 1, `one line about the star: ${lines}`);
    await tapNode(page, 'StartBtn');
    await waitFor(page, 'a level in play', () => window.mpTest.state().state === 'Playing');
    await context.close();
  });

  test('a browser without WebAssembly gets a clear message', async () => {
    const context = await web.browser.newContext(phone);
    await context.addInitScript(() => { delete window.WebAssembly; });
    const page = await context.newPage();
    await page.goto(web.url);
    await page.waitForFunction(() => !document.getElementById('message').hidden, null, {timeout: 10000});
    assert.match(await page.evaluate(() => document.getElementById('message').textContent), /无法运行记忆大游行/);
    assert.equal(await page.evaluate(() => document.getElementById('loading').hidden), true);
    await context.close();
  });

  test('the site carries no test hook', async () => {
    const context = await web.browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(web.url + '?test=1');
    await page.waitForFunction(() => document.getElementById('loading').hidden, null, {timeout: 30000});
    assert.equal(await page.evaluate(() => typeof window.mpTest), 'undefined');
    // The page, its scripts and the program: the read-outs are the test build's only.
    const pageFiles = fs.readdirSync(path.join(buildDir, 'site'))
      .filter((f) => f === 'index.html' || /^(loader|mp-runtime|memory-parade)\..*\.(js|wasm)$/.test(f));
    assert.equal(pageFiles.length, 5);
    for (const file of pageFiles) {
      const text = fs.readFileSync(path.join(buildDir, 'site', file), 'latin1');
      assert.ok(!text.includes('mpTest') && !text.includes('mp_test'), `${file} names the test hook`);
    }
    await context.close();
  });
});
