// The browser test's hook, injected into the page by the test before the
// page's own scripts (the site carries no test code): once the menu's first
// frame is drawn it enables the program's read-outs and offers window.mpTest.
// Positions are CSS pixels of the page.
'use strict';
window.addEventListener('mp-first-frame', function () {
  const M = window['Module'];
  const rt = window['mpRuntime'];
  M['_mp_test_enable']();
  const beforeFirstFrame = rt.picturesAsked.slice();
  const json = function (text) { return text ? JSON.parse(text) : null; };
  // Output pixels of the canvas to CSS pixels of the page.
  const css = function (p) {
    if (!p) return p;
    const canvas = document.getElementById('game');
    const r = canvas.getBoundingClientRect();
    return {x: r.left + p.x * r.width / canvas.width, y: r.top + p.y * r.height / canvas.height};
  };
  const ask = function (name, types, values) { return json(M['ccall'](name, 'string', types || [], values || [])); };
  window['mpTest'] = {
    state: function () { return ask('mp_test_state'); },
    // The centre of a named node, or null.
    node: function (name) { return css(ask('mp_test_node', ['string'], [name])); },
    // The centre of the right option (count, animal or route), or null.
    rightOption: function () { return css(ask('mp_test_right_option')) || null; },
    // The next move towards the right order: {from, to} a drag, {to} a tap, {} none.
    orderMove: function () {
      const move = ask('mp_test_order_move');
      return {from: css(move.from), to: css(move.to)};
    },
    // Every shown text of the top screen with its drawn size in CSS pixels, its
    // contrast against what lies behind it (null: a picture of unknown colour)
    // and the contrast its size needs.
    contrast: function () {
      const canvas = document.getElementById('game');
      return ask('mp_test_contrast', ['number'], [canvas.getBoundingClientRect().height / canvas.height]);
    },
    firstFrameMs: function () { return rt.firstFrameMs; },
    audio: function () { return rt.audioState(); },
    // The picture files the program asked for before its first frame was shown.
    picturesBeforeFirstFrame: beforeFirstFrame,
  };
  // For a test that must not touch the page before its first tap (Playwright's
  // evaluate counts as a gesture): a console line a second after the first
  // frame, with the sound's state then.
  setTimeout(function () { console.log('mp-test: ready ' + JSON.stringify(rt.audioState())); }, 1000);
});
