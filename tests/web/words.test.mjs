// Chinese lines break between words in the browser too, where the page's own
// fonts measure the text: at phone widths of 360, 390 and 412 CSS pixels every
// shown text of the menu, its cards, a level, an answer screen and a result is
// laid out with no wrap inside a word of the shipped break table; the intro
// cards a new player meets are read too.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {answerRight, node, open, state, tapNode, testContext, useSiteAndBrowser, waitFor} from './harness.mjs';

const web = useSiteAndBrowser();

const isGap = (c) => c === ' ' || c === '\t' || c === '\u3000' || c === '\n';

// The code point offsets at which a wrapped line starts (not a line after a
// "\n", nor one after spaces dropped at the wrap).
function wrapOffsets(plain, lines) {
  const out = [];
  let at = 0;
  lines.forEach((line, i) => {
    const text = [...line];
    let gap = false;
    while (at < plain.length && isGap(plain[at]) && (text.length === 0 || plain[at] !== text[0])) {
      gap = true;
      ++at;
    }
    if (i > 0 && !gap && at < plain.length) out.push(at);
    at += text.length;
  });
  return out;
}

// Each text of the top screen whose lines wrap inside a word, with "/" at its wraps.
async function brokenWords(page, where) {
  const texts = await page.evaluate(() => JSON.parse(window.Module.ccall('mp_test_texts', 'string', [], [])));
  assert.ok(texts.length > 0, `${where}: no text shown`);
  const broken = [];
  for (const t of texts) {
    const plain = [...t.plain];
    const wraps = wrapOffsets(plain, t.lines);
    if (wraps.some((at) => t.joins[at] === '1')) {
      const marked = plain.slice();
      for (const at of [...wraps].reverse()) marked.splice(at, 0, '/');
      broken.push(`${where}: ${t.name} "${marked.join('')}"`);
    }
  }
  return {broken, lines: texts.reduce((n, t) => n + t.lines.length, 0)};
}

const widths = [[360, 640, 2], [390, 844, 3], [412, 915, 2.625]];

describe('no word broken across lines', () => {
  for (const [width, height, scale] of widths) {
    test(`${width} px wide`, async () => {
      // A new player, who meets the intro cards.
      const context = await testContext(web.browser, {viewport: {width, height}, deviceScaleFactor: scale, isMobile: true,
        hasTouch: true}, {seenIntroCards: false});
      const page = await open(context, web.url);
      const broken = [];
      let lines = 0;
      const look = async (where) => {
        await page.waitForTimeout(500);  // opening animations
        const r = await brokenWords(page, where);
        broken.push(...r.broken);
        lines += r.lines;
      };
      await look('menu');
      for (const [button, screen] of [['SettingBtn', 'settings'], ['ProgressBtn', 'progress'], ['GMBtn', 'tuning']]) {
        await tapNode(page, button);
        await look(screen);
        await tapNode(page, 'CloseBtn');
        await waitFor(page, 'the menu again', () => window.mpTest.node('StartBtn') !== null, null, 5000);
      }
      await tapNode(page, 'StartBtn');
      for (let card = 1; card <= 3; ++card) {
        await page.waitForTimeout(600);
        if (!(await node(page, 'GotItBtn'))) break;
        await look(`intro card ${card}`);
        await tapNode(page, 'GotItBtn');
      }
      await waitFor(page, 'a level in play', () => window.mpTest.state().state === 'Playing');
      await look('level');
      await waitFor(page, 'the answer screen', () => window.mpTest.state().state === 'QuestionAnswer', null, 90000);
      await page.waitForTimeout(400);
      await look('answer');
      await answerRight(page, null);
      await waitFor(page, 'the result', () => window.mpTest.state().state !== 'QuestionAnswer', null, 10000);
      await look(`after the answer (${(await state(page)).state})`);
      await context.close();
      assert.deepEqual(broken, [], `words broken at ${width} px`);
      assert.ok(lines > 10, `only ${lines} lines looked at`);
    });
  }
});
