// ESLint over the web build's JavaScript: the page runtime and loader, the
// program's bridge, the site packaging, the offline worker and the browser
// tests. scripts/test runs it from the repository root:
//   tests/web/node_modules/.bin/eslint -c tests/web/eslint.config.mjs
import js from '@eslint/js';

const browser = Object.fromEntries(['window', 'document', 'navigator', 'performance', 'console', 'setTimeout',
  'clearTimeout', 'setInterval', 'clearInterval', 'requestAnimationFrame', 'fetch', 'Response', 'Request', 'URL',
  'URLSearchParams', 'Blob', 'Image', 'Audio', 'Event', 'DOMException', 'WebAssembly', 'createImageBitmap',
  'getComputedStyle', 'caches', 'atob', 'Navigator', 'MutationObserver', 'sessionStorage', 'localStorage',
  'Storage']
  .map((name) => [name, 'readonly']));
const node = Object.fromEntries(['process', 'Buffer', 'console', 'setTimeout', 'clearTimeout', 'URL', 'fetch']
  .map((name) => [name, 'readonly']));
// What emscripten gives a JavaScript library and a pre-js.
const emscripten = Object.fromEntries(['mergeInto', 'LibraryManager', 'HEAP32', 'HEAPF32', 'HEAPU32',
  'UTF8ToString', 'lengthBytesUTF8', 'stringToUTF8', '_malloc', 'getWasmTableEntry', 'Module', 'FS', 'mpr', 'mpSize', 'mpString']
  .map((name) => [name, 'readonly']));

export default [
  js.configs.recommended,
  {
    files: ['src/platform/backend/web/runtime/*.js', 'src/app/web/page/loader.js', 'tests/web/hook.js'],
    languageOptions: {ecmaVersion: 2020, sourceType: 'script', globals: browser},
  },
  {
    files: ['src/app/web/page/sw.js'],
    languageOptions: {ecmaVersion: 2020, sourceType: 'script',
      globals: {...browser, self: 'readonly'}},
  },
  {
    files: ['src/platform/backend/web/mp-backend.js', 'src/platform/backend/web/mp-fetch.js', 'src/app/web/page/prerun.js'],
    languageOptions: {ecmaVersion: 2020, sourceType: 'script', globals: {...browser, ...emscripten}},
  },
  {
    files: ['cmake/web/*.mjs', 'tests/web/*.mjs'],
    languageOptions: {ecmaVersion: 2022, sourceType: 'module', globals: {...node, ...browser}},
  },
  {
    rules: {
      'no-unused-vars': ['error', {args: 'none', caughtErrors: 'none'}],
      'no-empty': ['error', {allowEmptyCatch: true}],
    },
  },
];
