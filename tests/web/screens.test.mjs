// Every screen of the game photographed at the shapes phones and tablets give
// it: a small phone (360x640), a tall one with a notch and a home bar
// (390x844, insets 47 and 34), a phone held sideways and a tablet (820x1180).
// The pictures go to BUILD/screenshots/screens/SHAPE-SCREEN.png; the walk fails
// when a screen cannot be reached by touch, or, on a screen held upright, when a
// text reads fainter against what lies behind it than WCAG asks for its size in
// CSS pixels (3:1 from 24 px, or 18.66 px bold; 4.5:1 below), as the game's own
// probe measures it.
import {before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {answerRight, fingerTap, node, open, shots, state, tapNode, testContext,
  useSiteAndBrowser, waitFor} from './harness.mjs';

const web = useSiteAndBrowser();
const dir = path.join(shots, 'screens');

before(() => { fs.mkdirSync(dir, {recursive: true}); });

const shapes = [
  {name: '360x640', options: {viewport: {width: 360, height: 640}, deviceScaleFactor: 2, isMobile: true, hasTouch: true}},
  {name: '390x844-insets', options: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true}, insets: {top: 47, bottom: 34, left: 0, right: 0}},
  {name: '844x390', options: {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
    sideways: true},
  {name: '820x1180', options: {viewport: {width: 820, height: 1180}, deviceScaleFactor: 2, isMobile: true,
    hasTouch: true}},
];

describe('every screen at every shape', () => {
  for (const shape of shapes) {
    test(shape.name, async () => {
      const context = await testContext(web.browser, shape.options);
      const page = await open(context, web.url);
      if (shape.insets) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: shape.insets});
        const {width, height} = shape.options.viewport;
        await page.setViewportSize({width, height: height - 1});
        await page.setViewportSize({width, height});
      }
      // Sideways the game is shown small, beside a hint to turn the phone: its texts are not judged there.
      const faint = [];
      let judged = 0;
      const judge = async (screen) => {
        if (shape.sideways) return;
        for (const t of await page.evaluate(() => window.mpTest.contrast())) {
          if (t.contrast === null) continue;
          ++judged;
          if (t.contrast < t.needs) {
            faint.push(`${screen}: "${t.plain}" (${t.name}, ${t.points} px${t.bold ? ' bold' : ''}) at ${t.contrast}:1, ` +
              `needs ${t.needs}:1`);
          }
        }
      };
      const shot = async (screen) => {
        await page.waitForTimeout(600);  // opening animations
        await page.screenshot({path: path.join(dir, `${shape.name}-${screen}.png`)});
        await judge(screen);
      };
      await shot('menu');
      for (const [button, screen] of [['SettingBtn', 'settings'], ['ProgressBtn', 'progress'], ['GMBtn', 'tuning']]) {
        await tapNode(page, button);
        await shot(screen);
        await tapNode(page, 'CloseBtn');
        await waitFor(page, 'the menu again', () => window.mpTest.node('StartBtn') !== null, null, 5000);
      }
      await tapNode(page, 'StartBtn');
      await waitFor(page, 'a level in play', () => window.mpTest.state().state === 'Playing');
      const playing = await state(page);
      await waitFor(page, 'animals on the way', (t) => window.mpTest.state().micros > t, playing.micros + 3e6);
      await shot('level');
      await waitFor(page, 'the answer screen', () => window.mpTest.state().state === 'QuestionAnswer', null, 90000);
      await page.waitForTimeout(600);  // the screen's opening animation
      await judge('answer');
      await answerRight(page, new Set(), `screens/${shape.name}-`);
      // The right answer's mark and score.
      await page.waitForTimeout(600);
      await shot('right');
      // The next answer is left to run out of time: the screen for a missed answer.
      for (let i = 0; i < 1200; ++i) {
        const s = await state(page);
        if (s.state === 'MaybeLose' && (await node(page, 'PlayNextBtn'))) break;
        if ((s.state === 'GameOver' || s.state === 'Win') && (await node(page, s.state === 'Win' ? 'ContinueBtn'
          : 'NextLevelBtn'))) {
          await shot('win');
          await tapNode(page, s.state === 'Win' ? 'ContinueBtn' : 'NextLevelBtn');
        }
        await page.waitForTimeout(100);
      }
      await shot('lose');
      await tapNode(page, 'BackMenuBtn');
      await waitFor(page, 'the menu again', () => window.mpTest.node('StartBtn') !== null, null, 10000);
      await fingerTap(page, await node(page, 'StartBtn'));
      await context.close();
      assert.deepEqual(faint, [], 'texts too faint for their size');
      if (!shape.sideways) assert.ok(judged > 20, `only ${judged} texts over plain colours were judged`);
    });
  }
});
