// What the page offers besides drawing and sound: short notices, vibration and
// sharing a text.
'use strict';
(function (rt) {
  // Shows `text` at the bottom of the page for a few seconds.
  rt.notice = function (text) {
    const note = document.getElementById('notice');
    if (!note) return;
    note.textContent = text;
    note.hidden = false;
    clearTimeout(rt.noticeTimer);
    rt.noticeTimer = setTimeout(function () { note.hidden = true; }, 6000);
  };

  rt.vibrate = function (millis) {
    try { if (navigator.vibrate) navigator.vibrate(millis); } catch (err) { /* not offered */ }
  };

  // Hands `text` on: the system's share sheet where the browser has one (phones)
  // and the player's last touch still counts as a gesture, else the clipboard.
  // False when the browser offers neither, so the game keeps its own message.
  rt.share = function (text) {
    const active = !navigator.userActivation || navigator.userActivation.isActive;
    if (navigator.share && active) {
      navigator.share({text: text}).catch(function (err) {
        // Closing the sheet is the player's choice; anything else falls back to the clipboard.
        if (err && err.name !== 'AbortError') copy(text);
      });
      return true;
    }
    return copy(text);
  };
  function copy(text) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return false;
    navigator.clipboard.writeText(text).catch(function () {
      rt.notice('这里无法复制，可以截图分享');
    });
    return true;
  }
})(window['mpRuntime']);
