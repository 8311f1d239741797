// The web build in Debian's Chromium, emulating a phone (390x844, touch, device
// scale 3): the menu, a level, its answer given by taps and touch drags, on to
// level 4, the best score kept over a reload, the page offline on a later visit,
// storage that refuses to save, a missing asset, a hidden tab, and rotation.
// Screenshots go to BUILD/screenshots; the time to the first menu frame to
// BUILD/web-timing.txt. BUILD is MP_WEB_BUILD, else build-web beside the tests.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildDir = path.resolve(process.env.MP_WEB_BUILD || path.join(here, '..', '..', 'build-web'));
const site = path.join(buildDir, 'site');
const shots = path.join(buildDir, 'screenshots');
const chromiumPath = process.env.MP_CHROMIUM || '/usr/bin/chromium';
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

let server;
let base;
let browser;

function startServer() {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', site],
      {stdio: ['ignore', 'pipe', 'pipe']});
    let out = '';
    const onData = (d) => {
      out += d;
      const m = /port (\d+)/.exec(out);
      if (m) resolve({child, url: `http://127.0.0.1:${m[1]}/`});
    };
    child.stdout.on('data', onData);
    child.stderr.on('data', () => {});
    child.on('exit', (code) => reject(new Error(`static server ended (${code}): ${out}`)));
  });
}

before(async () => {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), `no web build in ${site}: run scripts/play --web --build-only`);
  fs.mkdirSync(shots, {recursive: true});
  ({child: server, url: base} = await startServer());
  browser = await chromium.launch({executablePath: chromiumPath, args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required']});
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

// A page of a new phone context, with its console kept.
async function open(context, query = '?test=1') {
  const page = await context.newPage();
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.lines.push('pageerror: ' + e.message));
  await page.goto(base + query);
  await page.waitForFunction(() => window.mpTest && window.mpTest.state(), null, {timeout: 20000});
  return page;
}

const state = (page) => page.evaluate(() => window.mpTest.state());
const node = (page, name) => page.evaluate((n) => window.mpTest.node(n), name);

async function waitFor(page, what, fn, arg, timeout = 60000) {
  try {
    await page.waitForFunction(fn, arg, {timeout, polling: 50});
  } catch (err) {
    throw new Error(`waiting for ${what}: ${err.message}; state ${JSON.stringify(await state(page))}`);
  }
}

async function tapNode(page, name) {
  await waitFor(page, `the node ${name}`, (n) => window.mpTest.node(n) !== null, name);
  const at = await node(page, name);
  await page.touchscreen.tap(at.x, at.y);
}

// A finger drag through the browser's own touch input.
async function touchDrag(page, from, to) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{x: p.x, y: p.y, id: 1}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point(from)});
  const steps = 8;
  for (let i = 1; i <= steps; ++i) {
    const p = {x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps};
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: point(p)});
    await page.waitForTimeout(16);
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

// Answers the question on screen right: a tap on the right option, or on the
// order screen drags into the slots and a tap on the commit button.
async function answerRight(page, shotsTaken) {
  await waitFor(page, 'an answer screen', () => {
    const s = window.mpTest.state();
    return s.state !== 'QuestionAnswer' || window.mpTest.rightOption() || window.mpTest.orderMove().to;
  });
  const s = await state(page);
  if (s.state !== 'QuestionAnswer') return;
  await page.waitForTimeout(400);  // the screen's opening animation
  if (!shotsTaken.has(s.question)) {
    shotsTaken.add(s.question);
    await page.screenshot({path: path.join(shots, `answer-${s.question}.png`)});
  }
  for (let moves = 0; moves < 20; ++moves) {
    const option = await page.evaluate(() => window.mpTest.rightOption());
    if (option) {
      await page.touchscreen.tap(option.x, option.y);
      return;
    }
    const move = await page.evaluate(() => window.mpTest.orderMove());
    if (move.from && move.to) {
      await touchDrag(page, move.from, move.to);
      page.drags = (page.drags || 0) + 1;
    } else if (move.to) {
      await page.touchscreen.tap(move.to.x, move.to.y);
      return;
    }
    await page.waitForTimeout(300);
    if ((await state(page)).state !== 'QuestionAnswer') return;
  }
  throw new Error('no way to answer the question on screen');
}

// The buttons that move the game on from each screen that waits for a tap.
const nextButton = {Ready: 'StartBtn', Win: 'ContinueBtn', GameOver: 'NextLevelBtn', MaybeLose: 'PlayNextBtn'};

describe('the web build on a phone', () => {
  let context;
  before(async () => {
    context = await browser.newContext(phone);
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
    // A progress record that has come as far as level 7, an order level the menu offers as a start.
    const order = await browser.newContext(phone);
    await order.addInitScript(() => {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      localStorage.setItem('GameData', JSON.stringify({CurLevel: 7, MaxPassedLevel: 7, CurSorce: 0, MaxSorce: 0,
        RevivedTimes: 0, StartLevel: 7, NoticedMaxLevel: 7}, null, 2));
    });
    const page = await open(order);
    const answered = new Set();
    await tapNode(page, 'StartBtn');
    await waitFor(page, 'the order question', () => window.mpTest.state().state === 'QuestionAnswer', null, 90000);
    assert.equal((await state(page)).question, 'Sequence');
    await answerRight(page, answered);
    await waitFor(page, 'the answer judged', () => window.mpTest.state().state !== 'QuestionAnswer');
    const judged = await state(page);
    assert.ok(judged.state !== 'MaybeLose' && judged.score > 0, `the order given by drags is right: ${JSON.stringify(judged)}`);
    await page.screenshot({path: path.join(shots, 'after-order.png')});
    assert.ok(page.drags >= 3, `pictures dragged into the slots: ${page.drags}`);
    await order.close();
  });

  test('a hidden tab stops the clock, and it goes on from there when shown', async () => {
    const page = await open(context);
    await tapNode(page, 'StartBtn');
    await waitFor(page, 'a level in play', () => window.mpTest.state().state === 'Playing');
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
      Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (h ? 'hidden' : 'visible')});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const paused = await state(page);
    await page.waitForTimeout(700);
    const still = await state(page);
    assert.equal(still.micros, paused.micros, 'no game time passes while hidden');
    await setHidden(false);
    await waitFor(page, 'the clock going on', (t) => window.mpTest.state().micros > t, still.micros);
    const resumed = await state(page);
    // The first frames after showing carry one step each, not the hidden time.
    assert.ok(resumed.micros - still.micros <= 5 * 16667, `jumped ${resumed.micros - still.micros} us`);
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
    const context = await browser.newContext(phone);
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
    const answered = new Set(['none']);
    for (let i = 0; i < 400 && (await state(page)).level < 2; ++i) {
      const s = await state(page);
      if (s.state === 'QuestionAnswer') await answerRight(page, answered);
      else if (nextButton[s.state] && (await node(page, nextButton[s.state]))) await tapNode(page, nextButton[s.state]);
      await page.waitForTimeout(150);
    }
    assert.ok((await state(page)).level >= 2, 'the game went on to the next level');
    assert.equal(await page.evaluate(() => window.noticeShown), 1, 'the notice shows once');
    assert.match(await page.evaluate(() => document.getElementById('notice').textContent), /无法保存进度/);
    await context.close();
  });

  test('a missing asset: one console line and the game goes on', async () => {
    const context = await browser.newContext(phone);
    const html = await (await fetch(base)).text();
    const buildInfo = JSON.parse(/window\.mpBuild = (.*);<\/script>/.exec(html)[1]);
    const star = buildInfo.assets.find((a) => a.path === 'Textures/UI/Star.png');
    assert.ok(star, 'the star picture is in the pack');
    // The pack arrives with the star's bytes spoiled, as a broken download would.
    await context.route(`**/${buildInfo.pack}`, async (route) => {
      const response = await route.fetch();
      const body = Buffer.from(await response.body());
      body.fill(0, star.offset, star.offset + star.size);
      await route.fulfill({response, body});
    });
    const page = await open(context);
    await page.waitForTimeout(500);
    assert.deepEqual(page.lines.filter((l) => l.includes('Textures/UI/Star')), ['warning: Sprite not found: Textures/UI/Star']);
    await tapNode(page, 'StartBtn');
    await waitFor(page, 'a level in play', () => window.mpTest.state().state === 'Playing');
    await context.close();
  });

  test('a browser without WebAssembly gets a clear message', async () => {
    const context = await browser.newContext(phone);
    await context.addInitScript(() => { delete window.WebAssembly; });
    const page = await context.newPage();
    await page.goto(base);
    await page.waitForFunction(() => !document.getElementById('message').hidden, null, {timeout: 10000});
    assert.match(await page.evaluate(() => document.getElementById('message').textContent), /无法运行记忆大游行/);
    assert.equal(await page.evaluate(() => document.getElementById('loading').hidden), true);
    await context.close();
  });

  test('without ?test the page offers no test hook', async () => {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(base);
    await page.waitForFunction(() => document.getElementById('loading').hidden, null, {timeout: 20000});
    assert.equal(await page.evaluate(() => typeof window.mpTest), 'undefined');
    await context.close();
  });
});
