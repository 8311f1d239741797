// The web build against a real ranking server: scripts/rank-server starts a
// private PostgreSQL and the server (from the native build, MP_NATIVE_BUILD or
// build), with the site's origin allowed; the page names the server in its
// mp-rank-server setting. A phone plays today's daily parade, the run goes
// through the browser's fetch, the result screen shows its rank, and the
// ranking screen lists it. Skipped where PostgreSQL or the server is missing.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, test} from 'node:test';
import {answerRight, open, repo, shots, state, tapNode, testContext, useSiteAndBrowser, waitFor} from './harness.mjs';

const nativeBuild = path.resolve(process.env.MP_NATIVE_BUILD || path.join(repo, 'build'));
const rankBinary = path.join(nativeBuild, 'memory-parade-rank');
const havePostgres = fs.existsSync('/usr/lib/postgresql') &&
  fs.readdirSync('/usr/lib/postgresql').some((v) => fs.existsSync(`/usr/lib/postgresql/${v}/bin/initdb`));
const skip = !fs.existsSync(rankBinary) ? `no ranking server in ${nativeBuild}` :
  !havePostgres ? 'PostgreSQL is not installed' : false;

let rank, data;

// scripts/rank-server on a free port of 127.0.0.1, allowing the site's origin.
async function startRank(origin) {
  data = fs.mkdtempSync(path.join(os.tmpdir(), 'mp-rank-web-'));
  fs.chmodSync(data, 0o755);
  const portFile = path.join(data, 'port');
  const child = spawn(path.join(repo, 'scripts', 'rank-server'),
    ['--data', path.join(data, 'db'), '--build', nativeBuild, '--port', '0', '--port-file', portFile,
      '--origin', origin, '--player-rate', '50'],
    {stdio: ['ignore', 'ignore', 'pipe'], detached: true});
  let err = '';
  child.stderr.on('data', (d) => { err += d; });
  for (let i = 0; i < 600; ++i) {
    if (fs.existsSync(portFile) && Number(fs.readFileSync(portFile, 'utf8')) > 0)
      return {child, url: `http://127.0.0.1:${Number(fs.readFileSync(portFile, 'utf8'))}`};
    if (child.exitCode !== null) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`the ranking server did not start: ${err}`);
}

const web = useSiteAndBrowser({skip, started: async (site) => { rank = await startRank(site.url.replace(/\/$/, '')); }});

after(async () => {
  if (rank) {
    // SIGINT stops the server and its cluster (scripts/rank-server's trap).
    process.kill(-rank.child.pid, 'SIGINT');
    await new Promise((r) => rank.child.once('exit', r));
  }
  if (data) fs.rmSync(data, {recursive: true, force: true});
});

// The page as served, with the ranking server named in its setting.
async function rankedContext() {
  const context = await testContext(web.browser);
  // The page and the server are both on this machine: the browser asks before a
  // page reaches the loopback network, as it would on a phone for a local server.
  await context.grantPermissions(['local-network-access']);
  await context.route(web.url, async (route) => {
    const response = await route.fetch();
    const html = (await response.text()).replace('name="mp-rank-server" content=""',
      `name="mp-rank-server" content="${rank.url}"`);
    await route.fulfill({response, body: html});
  });
  return context;
}

// The line the game logged with that start, or undefined.
const logged = (page, start) => page.lines.find((l) => l.startsWith(start));

test('a daily parade played in the browser is ranked by the server and shows its rank', {skip, timeout: 300000}, async () => {
  const context = await rankedContext();
  const page = await open(context, web.url);
  const posts = [];
  page.on('request', (r) => { if (r.url().startsWith(rank.url)) posts.push(`${r.method()} ${new URL(r.url()).pathname}`); });
  await tapNode(page, 'DailyBtn');
  const answered = new Set(['none']);
  // Five levels of the parade take about 90 s of play.
  for (const end = Date.now() + 180000; Date.now() < end;) {
    if (await page.evaluate(() => window.mpTest.node('CopyBtn') !== null)) break;
    const s = await state(page);
    if (s.state === 'QuestionAnswer') await answerRight(page, answered, 'ranking-');
    await page.waitForTimeout(150);
  }
  for (let i = 0; i < 100 && !logged(page, 'DailyResultPanel: 今日排名'); ++i) await page.waitForTimeout(100);
  assert.equal(logged(page, 'DailyResultPanel: 今日排名'), 'DailyResultPanel: 今日排名：第1名，超过了100%的玩家',
    page.lines.filter((l) => /Rank|Daily|fetch|error/.test(l)).slice(-30).join('\n'));
  assert.ok(posts.includes('POST /v1/players'), posts.join(', '));
  assert.ok(posts.includes('POST /v1/runs'), posts.join(', '));
  const queue = JSON.parse(await page.evaluate(() => localStorage.getItem('RankQueue')));
  assert.deepEqual(queue.Runs, [], 'the taken run left the queue');
  const token = JSON.parse(await page.evaluate(() => localStorage.getItem('RankPlayer'))).Token;
  for (const line of page.lines) assert.ok(!line.includes(token), `the token in the console: ${line}`);
  // The server has the run: the player's standing of the day.
  const day = logged(page, 'Ranking: run ').split(' ')[2].slice(0, 10);
  const me = await fetch(`${rank.url}/v1/days/${day}/me`, {headers: {Authorization: `Bearer ${token}`}});
  assert.equal(me.status, 200);
  assert.equal((await me.json()).rank, 1);
  await page.screenshot({path: path.join(shots, 'ranking-daily-result.png')});

  await tapNode(page, 'BackMenuBtn');
  await waitFor(page, 'the menu', () => window.mpTest.state().state === 'Ready');
  await tapNode(page, 'RankingBtn');
  await waitFor(page, 'the ranking rows', () => window.mpTest.node('Row_1') !== null);
  await page.screenshot({path: path.join(shots, 'ranking-everyone.png')});
  await context.close();
});
