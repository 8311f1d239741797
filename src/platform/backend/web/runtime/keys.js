// The keys the program answers, queued for its next frame as {action, key}
// pairs: action 0 is a key going down (key 0 Escape, 1 Enter, 2 Space, as the
// program's Key lists them); action 1, the page losing the player, is not sent
// yet: a hidden page gets no frames, so its clock stands still anyway.
'use strict';
(function (rt) {
  const keys = [];  // [action, key, ...]
  const KEYS = {'Escape': 0, 'Enter': 1, ' ': 2};

  rt.attachKeys = function () {
    document.addEventListener('keydown', function (e) {
      if (e.repeat || e.ctrlKey || e.metaKey || e.altKey || !(e.key in KEYS)) return;
      e.preventDefault();
      keys.push(0, KEYS[e.key]);
    });
  };

  rt.takeKeys = function (I, p, max) {
    const n = Math.min(max, keys.length / 2);
    for (let i = 0; i < n * 2; ++i) I[p + i] = keys[i];
    keys.splice(0, n * 2);
    return n;
  };
})(window['mpRuntime']);
