// The web build's start on a phone, against a bare page of ours (tests/web/bare:
// a canvas filled every frame) served the same way in the same run, and
// Lighthouse's mobile figures for the game's page. Writes bench/web.md.
// Usage: node tests/web/bench.mjs [--runs N] [--lighthouse-runs N] [--out FILE]   (scripts/bench runs it)
//
// The link is a phone's on a middling network: 9 Mbit/s down, 40 ms of latency,
// the CPU slowed 4 times, no HTTP cache. Game and bare page load in turns, so a
// busy machine weighs on both alike; each figure is the median of its runs.
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import lighthouse from 'lighthouse';
import {chromium} from 'playwright-core';
import {buildDir, chromiumPath, phone, repo, site, startServer} from './harness.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && args[i + 1] ? args[i + 1] : fallback;
};
const runs = Number(option('--runs', '5'));
const lighthouseRuns = Number(option('--lighthouse-runs', '3'));
const out = path.resolve(option('--out', path.join(repo, 'bench', 'web.md')));
const LINK = {offline: false, latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 3e6 / 8};
const CPU_SLOWDOWN = 4;

if (!fs.existsSync(path.join(site, 'index.html'))) {
  console.error(`bench: no web build in ${site} (scripts/play --web --build-only)`);
  process.exit(2);
}
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Chromium's trace categories of the main thread's work and of the page's marks.
const TRACE_CATEGORIES = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.wasm',
  'blink.user_timing', 'loading', 'toplevel'];

// The first frame's time after navigation start, and the bytes the page had received by then;
// with `traced`, also the trace of the load. The page is watched through the raw protocol
// (Playwright's own waiting would load its script into the page being measured).
async function firstFrame(browser, url, traced = false) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  await cdp.send('Network.emulateNetworkConditions', LINK);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: CPU_SLOWDOWN});
  const events = [];
  if (traced) {
    cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
    await cdp.send('Tracing.start', {transferMode: 'ReportEvents', traceConfig: {includedCategories: TRACE_CATEGORIES}});
  }
  await page.goto(url, {waitUntil: 'commit'});
  const ask = async (expression) =>
    (await cdp.send('Runtime.evaluate', {expression, returnByValue: true})).result.value;
  const until = Date.now() + 120000;
  while (!(await ask('performance.getEntriesByName("mp-first-frame").length > 0'))) {
    if (Date.now() > until) throw new Error(`bench: no first frame at ${url}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const result = await ask(`(() => {
    const at = performance.getEntriesByName('mp-first-frame')[0].startTime;
    const nav = performance.getEntriesByType('navigation')[0];
    let bytes = nav.transferSize;
    const files = [];
    for (const r of performance.getEntriesByType('resource')) {
      if (r.responseEnd > at) continue;
      bytes += r.transferSize;
      files.push({name: new URL(r.name).pathname.slice(1), start: r.startTime, end: r.responseEnd, bytes: r.transferSize});
    }
    const marks = Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]));
    return {ms: at, bytes, html: nav.responseEnd, files, marks};
  })()`);
  if (traced) {
    const done = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
    await cdp.send('Tracing.end');
    await done;
    result.trace = events;
  }
  await context.close();
  return result;
}

// The renderer's main-thread work before the first frame, from a trace: the time of its
// top-level tasks by what they mostly did (each task is counted under its largest kind).
function mainThreadWork(events, firstMs) {
  const main = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain');
  const start = events.find((e) => e.name === 'navigationStart' && (!main || e.pid === main.pid));
  if (!main || !start) return null;
  const end = start.ts + firstMs * 1000;
  const onMain = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X' &&
    e.ts >= start.ts && e.ts < end);
  const kinds = [
    ['program start (script and WebAssembly)', /^(EvaluateScript|v8\.run|FunctionCall|v8\.callFunction|TimerFire|FireAnimationFrame|wasm\.)/],
    ['script compile', /^(V8\.(Compile|Parse|PreParse)|v8\.compile|v8\.produceCache)/],
    ['style and layout', /^(UpdateLayoutTree|Layout|RecalculateStyles|ScheduleStyleRecalculation)$/],
    ['paint and compositing', /^(Paint|PrePaint|Layerize|Commit|UpdateLayer|CompositeLayers|Decode Image)/],
    ['HTML parsing', /^ParseHTML$/],
    ['garbage collection', /^(MinorGC|MajorGC|V8\.GC)/],
  ];
  const tasks = onMain.filter((e) => e.name === 'RunTask' || e.name === 'ThreadControllerImpl::RunTask');
  const top = tasks.filter((t) => !tasks.some((o) => o !== t && o.ts <= t.ts && o.ts + o.dur >= t.ts + t.dur &&
    (o.ts < t.ts || o.dur > t.dur)));
  const sums = new Map(kinds.map(([k]) => [k, 0]));
  sums.set('other', 0);
  for (const t of top) {
    const inside = onMain.filter((e) => e.ts >= t.ts && e.ts + (e.dur || 0) <= t.ts + t.dur && e !== t);
    const byKind = new Map();
    for (const [k, re] of kinds) {
      // The outermost events of the kind, so nested ones are not counted twice.
      const hits = inside.filter((e) => re.test(e.name));
      const outer = hits.filter((e) => !hits.some((o) => o !== e && o.ts <= e.ts && o.ts + o.dur >= e.ts + e.dur));
      byKind.set(k, outer.reduce((n, e) => n + e.dur, 0));
    }
    const best = [...byKind.entries()].sort((a, b) => b[1] - a[1])[0];
    const kind = best && best[1] > 0 ? best[0] : 'other';
    sums.set(kind, sums.get(kind) + t.dur / 1000);
  }
  return sums;
}

function freePort() {
  return new Promise((resolve) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => {
      const port = s.address().port;
      s.close(() => resolve(port));
    });
  });
}

// Lighthouse with its mobile defaults (a phone's screen, simulated slow 4G and CPU).
async function lighthouseRun(url) {
  const port = await freePort();
  const browser = await chromium.launch({executablePath: chromiumPath,
    args: ['--no-sandbox', `--remote-debugging-port=${port}`]});
  try {
    const result = await lighthouse(url, {port, output: 'json', logLevel: 'error',
      onlyCategories: ['performance', 'accessibility', 'best-practices']});
    const lhr = result.lhr;
    const failed = (category) => lhr.categories[category].auditRefs
      .filter((r) => r.weight > 0 && lhr.audits[r.id].score !== null && lhr.audits[r.id].score < 1)
      .map((r) => r.id);
    return {
      version: lhr.lighthouseVersion,
      performance: lhr.categories.performance.score,
      accessibility: lhr.categories.accessibility.score,
      bestPractices: lhr.categories['best-practices'].score,
      tbt: lhr.audits['total-blocking-time'].numericValue,
      fcp: lhr.audits['first-contentful-paint'].numericValue,
      lcp: lhr.audits['largest-contentful-paint'].numericValue,
      missed: [...failed('performance'), ...failed('accessibility'), ...failed('best-practices')],
    };
  } finally {
    await browser.close();
  }
}

// The machine's load, written beside the figures: the throttled CPU is slowed on top of it.
const loadAtStart = os.loadavg()[0];
const game = await startServer(site);
const bare = await startServer(path.join(repo, 'tests', 'web', 'bare'));
const browser = await chromium.launch({executablePath: chromiumPath, args: ['--no-sandbox']});
const g = [];
const b = [];
let traced = null;
try {
  for (let i = 0; i < runs; ++i) {
    g.push(await firstFrame(browser, game.url));
    b.push(await firstFrame(browser, bare.url));
  }
  traced = await firstFrame(browser, game.url, true);
} finally {
  await browser.close();
}
const lh = [];
for (let i = 0; i < lighthouseRuns; ++i) lh.push(await lighthouseRun(game.url));
game.child.kill();
bare.child.kill();

const gms = median(g.map((r) => r.ms)), bms = median(b.map((r) => r.ms));
const gkb = median(g.map((r) => r.bytes)) / 1000, bkb = median(b.map((r) => r.bytes)) / 1000;
const lhMedian = (key) => median(lh.map((r) => r[key]));
const verdict = (ok, miss) => (ok ? 'met' : `missed: ${miss}`);
const rows = [
  ['First menu frame', `${gms.toFixed(0)} ms`, `bare page ${bms.toFixed(0)} ms`, `${(gms / bms).toFixed(2)}x`, '<= 2.5x',
    verdict(gms / bms <= 2.5, `${(gms / bms / 2.5).toFixed(2)}x the target`)],
  ['Bytes before the first frame', `${gkb.toFixed(0)} kB`, `bare page ${bkb.toFixed(1)} kB`, `${(gkb / bkb).toFixed(1)}x`,
    '<= 600 kB; the first load <= 300 kB', gkb <= 300 ? 'met both' : gkb <= 600
      ? `600 kB met; first load ${(gkb - 300).toFixed(0)} kB over` : `missed: ${(gkb - 600).toFixed(0)} kB over`],
  ['Lighthouse performance', lhMedian('performance').toFixed(2), '-', '-', '>= 0.98',
    verdict(lhMedian('performance') >= 0.98, 'below')],
  ['Lighthouse total blocking time', `${lhMedian('tbt').toFixed(0)} ms`, '-', '-', '<= 150 ms',
    verdict(lhMedian('tbt') <= 150, 'above')],
  ['Lighthouse first / largest contentful paint', `${lhMedian('fcp').toFixed(0)} / ${lhMedian('lcp').toFixed(0)} ms`,
    '-', '-', '-', '-'],
  ['Lighthouse accessibility', lhMedian('accessibility').toFixed(2), '-', '-', '>= 0.95',
    verdict(lhMedian('accessibility') >= 0.95, 'below')],
  ['Lighthouse best practices', lhMedian('bestPractices').toFixed(2), '-', '-', '-', '-'],
];
const missed = [...new Set(lh.flatMap((r) => r.missed))];

// Where the game's time goes: its steps (medians over the runs) and the traced run's main-thread work.
const unhashed = (name) => name.replace(/\.[0-9a-f]{12}\./, '.');
const at = (pick) => {
  const xs = g.map(pick).filter((x) => typeof x === 'number');
  return xs.length ? `${median(xs).toFixed(0)} ms` : null;
};
const step = (label, pick) => (at(pick) ? `| ${label} | ${at(pick)} |` : null);
const steps = [
  step('page received', (r) => r.html),
  ...[...new Set(g.flatMap((r) => r.files.map((f) => unhashed(f.name))))].map((name) => {
    const file = (r) => r.files.find((f) => unhashed(f.name) === name) || {};
    const kb = (median(g.map((r) => file(r).bytes || 0)) / 1000).toFixed(1);
    return `| ${name} (${kb} kB): asked for, last byte | ${at((r) => file(r).start)}, ${at((r) => file(r).end)} |`;
  }),
  step('program compiled, menu pictures decoded (mp-loaded)', (r) => r.marks['mp-loaded']),
  step('program\'s script runs (mp-program)', (r) => r.marks['mp-program']),
  step('first menu frame', (r) => r.ms),
].filter(Boolean);
const work = traced && traced.trace ? mainThreadWork(traced.trace, traced.ms) : null;
// The traced run, for Chromium's performance panel.
if (traced && traced.trace) {
  fs.writeFileSync(path.join(buildDir, 'bench-web-trace.json'), JSON.stringify({traceEvents: traced.trace}));
}
const breakdown = [
  '',
  '## Where the first menu frame\'s time goes',
  '',
  'Times after navigation start, medians of the game\'s runs.',
  '',
  '| Step | At |',
  '|---|---|',
  ...steps,
];
if (work) {
  const busy = [...work.values()].reduce((n, v) => n + v, 0);
  breakdown.push('', `The main thread in a traced run (first frame at ${traced.ms.toFixed(0)} ms): ` +
    `${busy.toFixed(0)} ms busy in tasks, each counted under what it mostly did.`, '',
  '| Work | Time |', '|---|---|',
  ...[...work.entries()].filter(([, v]) => v > 0).sort((a, b) => b[1] - a[1])
    .map(([k, v]) => `| ${k} | ${v.toFixed(0)} ms |`));
}
const lines = [
  '# Web start-up',
  '',
  'Written by `scripts/bench` through `tests/web/bench.mjs` (do not edit by hand). The game\'s page and a',
  'bare page of ours that fills a full canvas every frame (`tests/web/bare/`) are served the same way',
  '(`scripts/serve-web`, pre-compressed files) and loaded in turns in Debian\'s chromium as a phone',
  `(390x844, scale 3) on a 9 Mbit/s link with 40 ms latency and the CPU slowed ${CPU_SLOWDOWN}x, without`,
  `the HTTP cache; medians of ${runs} runs each. Lighthouse ${lh[0].version} runs with its mobile`,
  'defaults on the same chromium, median of 3 runs.',
  '',
  `Measured ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC, the machine's load (1-minute ` +
    `average) ${loadAtStart.toFixed(0)} at the start and ${os.loadavg()[0].toFixed(0)} at the end on ` +
    `${os.cpus().length} cores.`,
  '',
  '| Figure | Game | Baseline in the same run | Ratio | Target | Verdict |',
  '|---|---|---|---|---|---|',
  ...rows.map((r) => '| ' + r.join(' | ') + ' |'),
  '',
  `Lighthouse audits not passed in some run: ${missed.length ? missed.map((m) => '`' + m + '`').join(', ') : 'none'}.`,
  ...breakdown,
];
fs.writeFileSync(out, lines.join('\n') + '\n');
fs.writeFileSync(path.join(buildDir, 'bench-web.json'), JSON.stringify({game: g, bare: b, lighthouse: lh, work: work && Object.fromEntries(work)}, null, 2));
console.log(lines.join('\n'));
console.log(`bench: wrote ${out}`);
