// The web build's start on a phone, against a bare page of ours (tests/web/bare:
// a canvas filled every frame) served the same way in the same run, and
// Lighthouse's mobile figures for the game's page. Writes bench/web.md.
// Usage: node tests/web/bench.mjs [--runs N] [--out FILE]   (scripts/bench runs it)
//
// The link is a phone's on a middling network: 9 Mbit/s down, 40 ms of latency,
// the CPU slowed 4 times, no HTTP cache. Game and bare page load in turns, so a
// busy machine weighs on both alike; each figure is the median of its runs.
import fs from 'node:fs';
import net from 'node:net';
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

// The first frame's time after navigation start, and the bytes the page had received by then.
async function firstFrame(browser, url) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  await cdp.send('Network.emulateNetworkConditions', LINK);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: CPU_SLOWDOWN});
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('mp-first-frame').length > 0, null,
    {timeout: 120000, polling: 100});
  const result = await page.evaluate(() => {
    const at = performance.getEntriesByName('mp-first-frame')[0].startTime;
    let bytes = performance.getEntriesByType('navigation')[0].transferSize;
    for (const r of performance.getEntriesByType('resource')) if (r.responseEnd <= at) bytes += r.transferSize;
    return {ms: at, bytes};
  });
  await context.close();
  return result;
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

const game = await startServer(site);
const bare = await startServer(path.join(repo, 'tests', 'web', 'bare'));
const browser = await chromium.launch({executablePath: chromiumPath, args: ['--no-sandbox']});
const g = [];
const b = [];
try {
  for (let i = 0; i < runs; ++i) {
    g.push(await firstFrame(browser, game.url));
    b.push(await firstFrame(browser, bare.url));
  }
} finally {
  await browser.close();
}
const lh = [];
for (let i = 0; i < 3; ++i) lh.push(await lighthouseRun(game.url));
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
    '<= 600 kB', verdict(gkb <= 600, `${(gkb - 600).toFixed(0)} kB over`)],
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
  `Measured ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC.`,
  '',
  '| Figure | Game | Baseline in the same run | Ratio | Target | Verdict |',
  '|---|---|---|---|---|---|',
  ...rows.map((r) => '| ' + r.join(' | ') + ' |'),
  '',
  `Lighthouse audits not passed in some run: ${missed.length ? missed.map((m) => '`' + m + '`').join(', ') : 'none'}.`,
];
fs.writeFileSync(out, lines.join('\n') + '\n');
fs.writeFileSync(path.join(buildDir, 'bench-web.json'), JSON.stringify({game: g, bare: b, lighthouse: lh}, null, 2));
console.log(lines.join('\n'));
console.log(`bench: wrote ${out}`);
