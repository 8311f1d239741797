// Storage: the browser's localStorage, the one notice that progress cannot be
// saved, and the Web Lock that lets one tab of the game save at a time.
'use strict';
(function (rt) {
  rt.storeGet = function (key) {
    try { return window.localStorage.getItem(key); } catch (err) { return null; }
  };
  rt.storeSet = function (key, value) {
    try { window.localStorage.setItem(key, value); return true; } catch (err) { return false; }
  };
  rt.storeDelete = function (key) {
    try { window.localStorage.removeItem(key); return true; } catch (err) { return false; }
  };
  rt.storeKeys = function () {
    const keys = [];
    try {
      for (let i = 0; i < window.localStorage.length; ++i) keys.push(window.localStorage.key(i));
    } catch (err) { /* storage cannot be reached: no keys */ }
    return keys;
  };
  // One tab of the game saves at a time: the first holds a Web Lock for as long
  // as it is open, and a tab that cannot have it within a moment plays without
  // saving (the moment lets a reloaded page's lock go first). The answer is
  // known before the program starts (the loader waits for it). Without Web Locks
  // (an old browser, a page not served securely) every tab saves.
  rt.saveHeldElsewhere = false;
  rt.saveLock = new Promise(function (resolve) {
    if (!navigator.locks || !navigator.locks.request || typeof window.AbortController !== 'function') return resolve();
    const giveUp = new window.AbortController();
    const timer = setTimeout(function () { giveUp.abort(); }, 1500);
    navigator.locks.request('memory-parade-save', {signal: giveUp.signal}, function () {
      clearTimeout(timer);
      resolve();
      return new Promise(function () { /* held until the tab closes */ });
    }).catch(function (err) {
      rt.saveHeldElsewhere = !!err && err.name === 'AbortError';
      resolve();
    });
  });
  rt.storeFailed = function () {
    rt.notice('无法保存进度：浏览器不允许本页存储数据（可能是无痕模式或存储已满）。游戏可以继续玩。');
  };
})(window['mpRuntime']);
