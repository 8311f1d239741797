// One pointer from touch, pen and mouse, queued for the program's next frame,
// and the page's own gestures (scrolling, zooming, menus) held back. Every
// touch, release and click anywhere on the page also asks the sound to start:
// browsers allow it only in a gesture, and a touch's press is not one yet.
'use strict';
(function (rt) {
  const pointer = [];  // [action, x, y, ...] waiting for the next frame
  let activePointer = null;

  rt.attachPointer = function (canvas) {
    function push(action, e) {
      const r = canvas.getBoundingClientRect();
      pointer.push(action, (e.clientX - r.left) * canvas.width / Math.max(1, r.width),
        (e.clientY - r.top) * canvas.height / Math.max(1, r.height));
    }
    canvas.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (activePointer !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      activePointer = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* capture is a nicety */ }
      push(0, e);
    });
    canvas.addEventListener('pointermove', function (e) {
      if (e.pointerId === activePointer) push(1, e);
    });
    canvas.addEventListener('pointerup', function (e) {
      if (e.pointerId !== activePointer) return;
      push(2, e);
      activePointer = null;
    });
    canvas.addEventListener('pointercancel', function (e) {
      if (e.pointerId !== activePointer) return;
      pointer.push(3, 0, 0);
      activePointer = null;
    });
    for (const type of ['pointerdown', 'pointerup', 'touchend', 'click', 'keydown']) {
      document.addEventListener(type, function () { rt.unlockAudio(); }, {capture: true, passive: true});
    }
    // No scrolling, zooming, selection or menus while playing.
    const stop = function (e) { e.preventDefault(); };
    document.addEventListener('touchmove', stop, {passive: false});
    document.addEventListener('touchstart', function (e) { if (e.touches.length > 1) e.preventDefault(); }, {passive: false});
    document.addEventListener('gesturestart', stop);
    document.addEventListener('dblclick', stop);
    document.addEventListener('contextmenu', stop);
  };

  rt.takePointer = function (F, p, max) {
    const n = Math.min(max, pointer.length / 3);
    for (let i = 0; i < n * 3; ++i) F[p + i] = pointer[i];
    pointer.splice(0, n * 3);
    return n;
  };
})(window['mpRuntime']);
