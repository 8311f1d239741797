// What the browser tests share: the test site (the site around the test
// build's program) served by scripts/serve-web (its pre-compressed files, its
// request log kept), Debian's chromium with its default autoplay policy, phone
// settings, the test hook injected into each page, and moves by touch. BUILD is MP_WEB_BUILD, else build-web beside the
// tests; screenshots go to BUILD/screenshots.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {after, before} from 'node:test';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '..', '..');
export const buildDir = path.resolve(process.env.MP_WEB_BUILD || path.join(repo, 'build-web'));
export const site = path.join(buildDir, 'site');
// The site around the test build's program, which has the hook's read-outs; the tests load it.
export const testSite = path.join(buildDir, 'site-test');
export const shots = path.join(buildDir, 'screenshots');
export const chromiumPath = process.env.MP_CHROMIUM || '/usr/bin/chromium';
export const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const hookScript = fs.readFileSync(path.join(here, 'hook.js'), 'utf8');

// scripts/serve-web on a free port; `log` holds its request lines as {method, path, status, bytes, coding}.
export function startServer(dir = testSite) {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', [path.join(repo, 'scripts', 'serve-web'), '--port', '0', '--log', dir],
      {stdio: ['ignore', 'pipe', 'pipe']});
    const log = [];
    let out = '';
    let url = null;
    child.stdout.on('data', (d) => {
      out += d;
      let nl;
      while ((nl = out.indexOf('\n')) >= 0) {
        const line = out.slice(0, nl);
        out = out.slice(nl + 1);
        const port = /on port (\d+)$/.exec(line);
        if (port && !url) {
          url = `http://127.0.0.1:${port[1]}/`;
          resolve({child, url, log});
          continue;
        }
        const m = /^(\S+) (\S+) (\d+) (\d+) (\S+)$/.exec(line);
        if (m) log.push({method: m[1], path: m[2], status: Number(m[3]), bytes: Number(m[4]), coding: m[5]});
      }
    });
    let err = '';
    child.stderr.on('data', (d) => { err += d; });
    child.on('exit', (code) => { if (!url) reject(new Error(`serve-web ended (${code}): ${err}`)); });
  });
}

export async function launch() {
  assert.ok(fs.existsSync(path.join(testSite, 'index.html')),
    `no web build in ${testSite}: run scripts/play --web --build-only`);
  fs.mkdirSync(shots, {recursive: true});
  // Playwright and headless mode let every page play sound; Chromium's default policy on a
  // phone's screen waits for a gesture.
  return chromium.launch({executablePath: chromiumPath,
    args: ['--no-sandbox', '--autoplay-policy=document-user-activation-required'],
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required']});
}

// The site served and Chromium launched before a test file's tests, both ended
// after them. The object returned gets `url` and `log` (the site's, as
// startServer gives them) and `browser` once the tests start; `started(web)`
// then starts what else the file needs (a file's own before hooks may run
// first). With `skip` set nothing starts, for a file whose tests are skipped.
export function useSiteAndBrowser({skip = false, started = async () => {}} = {}) {
  const web = {};
  before(async () => {
    if (skip) return;
    Object.assign(web, await startServer());
    web.browser = await launch();
    await started(web);
  });
  after(async () => {
    if (web.browser) await web.browser.close();
    if (web.child) web.child.kill();
  });
  return web;
}

// A context whose pages get the test hook.
// The tests play as a player who has been through the intro cards already
// (seenIntroCards false: a new player, who meets them).
export async function testContext(browser, options = phone, {seenIntroCards = true} = {}) {
  const context = await browser.newContext(options);
  await context.addInitScript({content: hookScript});
  if (seenIntroCards) {
    await context.addInitScript(() => {
      if (localStorage.getItem('IntroCards') !== null) return;
      localStorage.setItem('IntroCards', JSON.stringify({Version: 1, FirstStart: true, Stat: true,
        StatStartWithFood: true, Sequence: true, Path: true, WhoGetFood: true}, null, 4));
    });
  }
  return context;
}

// A page of the context at `url`, with its console kept, once the menu is drawn.
export async function open(context, url) {
  const page = await context.newPage();
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.lines.push('pageerror: ' + e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.mpTest && window.mpTest.state(), null, {timeout: 30000});
  return page;
}

// As open, but without running any script in the page (Playwright's evaluate
// counts as a gesture, and lets the page play sound): waits for the hook's
// console line, and returns what it says of the sound.
export async function openUntouched(context, url) {
  const page = await context.newPage();
  const ready = page.waitForEvent('console', {predicate: (m) => m.text().startsWith('mp-test: ready '), timeout: 30000});
  await page.goto(url);
  const line = (await ready).text();
  return {page, audio: JSON.parse(line.slice('mp-test: ready '.length))};
}

export const state = (page) => page.evaluate(() => window.mpTest.state());
export const node = (page, name) => page.evaluate((n) => window.mpTest.node(n), name);

export async function waitFor(page, what, fn, arg, timeout = 60000) {
  try {
    await page.waitForFunction(fn, arg, {timeout, polling: 50});
  } catch (err) {
    throw new Error(`waiting for ${what}: ${err.message}; state ${JSON.stringify(await state(page))}`);
  }
}

// A finger's tap: pressed, held about 90 ms as a finger is, and lifted, through
// the browser's own touch input.
export async function fingerTap(page, at, holdMs = 90) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: at.x, y: at.y, id: 1}]});
  await page.waitForTimeout(holdMs);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

export async function tapNode(page, name) {
  await waitFor(page, `the node ${name}`, (n) => window.mpTest.node(n) !== null, name);
  await fingerTap(page, await node(page, name));
}

// A finger drag through the browser's own touch input.
export async function touchDrag(page, from, to) {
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

// Answers the question on screen right: a tap on the right option (a count, an
// animal or a route), or on the order screen drags into the slots and a tap on
// the commit button. The first answer screen of each kind is photographed.
export async function answerRight(page, shotsTaken, prefix = '') {
  await waitFor(page, 'an answer screen', () => {
    const s = window.mpTest.state();
    return s.state !== 'QuestionAnswer' || window.mpTest.rightOption() || window.mpTest.orderMove().to;
  });
  const s = await state(page);
  if (s.state !== 'QuestionAnswer') return;
  await page.waitForTimeout(400);  // the screen's opening animation
  if (shotsTaken && !shotsTaken.has(s.question)) {
    shotsTaken.add(s.question);
    await page.screenshot({path: path.join(shots, `${prefix}answer-${s.question}.png`)});
  }
  for (let moves = 0; moves < 20; ++moves) {
    const option = await page.evaluate(() => window.mpTest.rightOption());
    if (option) {
      await fingerTap(page, option);
      return;
    }
    const move = await page.evaluate(() => window.mpTest.orderMove());
    if (move.from && move.to) {
      await touchDrag(page, move.from, move.to);
      page.drags = (page.drags || 0) + 1;
    } else if (move.to) {
      await fingerTap(page, move.to);
      return;
    }
    await page.waitForTimeout(300);
    if ((await state(page)).state !== 'QuestionAnswer') return;
  }
  throw new Error('no way to answer the question on screen');
}

// The buttons that move the game on from each screen that waits for a tap.
export const nextButton = {Ready: 'StartBtn', Win: 'ContinueBtn', GameOver: 'NextLevelBtn', MaybeLose: 'PlayNextBtn'};

// Plays on, answering right and tapping past each waiting screen, until the
// game reaches `level` (or 400 steps have gone by).
export async function playUntilLevel(page, level) {
  const answered = new Set(['none']);
  for (let i = 0; i < 400 && (await state(page)).level < level; ++i) {
    const s = await state(page);
    if (s.state === 'QuestionAnswer') await answerRight(page, answered);
    else if (await node(page, 'GotItBtn')) await tapNode(page, 'GotItBtn');
    else if (nextButton[s.state] && (await node(page, nextButton[s.state]))) await tapNode(page, nextButton[s.state]);
    await page.waitForTimeout(150);
  }
}

// A progress record that has come as far as `level`, written before the page's first start.
export async function seedProgress(context, level) {
  await context.addInitScript((l) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('GameData', JSON.stringify({CurLevel: l, MaxPassedLevel: l, CurSorce: 0, MaxSorce: 0,
      RevivedTimes: 0, StartLevel: l, NoticedMaxLevel: l}, null, 2));
  }, level);
}

// The build's description the page carries.
export async function buildInfo(url) {
  const html = await (await fetch(url)).text();
  return JSON.parse(/window\.mpBuild = (.*);<\/script>/.exec(html)[1]);
}
