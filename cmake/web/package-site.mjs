// Packages the web build into BUILD/site: the page, the program and the page
// scripts under names that carry a hash of their contents, the assets in two
// packs (what the menu needs first, the rest streaming in behind it), each in
// a WebP and a PNG variant of its pictures, the manifest, the icons and the
// offline worker listing the files of this build under one version. Every
// file that compresses is also written as .br and .gz beside it, for a server
// that sends them as they are. BUILD/site-test is the same site around the
// test build's program (BUILD/test-program), which the browser tests load.
// Writes BUILD/sizes.txt (of the site).
// Usage: node package-site.mjs --build BUILD --root SOURCE_ROOT
import {createHash} from 'node:crypto';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const args = process.argv.slice(2);
const arg = (name) => {
  const i = args.indexOf(name);
  if (i < 0 || !args[i + 1]) {
    console.error(`package-site: missing ${name}`);
    process.exit(2);
  }
  return args[i + 1];
};
const build = path.resolve(arg('--build'));
const root = path.resolve(arg('--root'));
const site = path.join(build, 'site');
const page = path.join(root, 'src/app/web/page');
const runtimeDir = path.join(root, 'src/platform/backend/web/runtime');
const here = path.dirname(new URL(import.meta.url).pathname);

// The page runtime's parts, in the order they load: core first.
const RUNTIME_PARTS = ['core', 'device', 'store', 'canvas', 'textures', 'draw', 'pointer', 'keys', 'audio', 'fetch'];
// WebP: pictures lossy at quality 82 with lossless transparency, about a fifth of
// the PNG bytes; the frames drawn as nine slices (cards, buttons, bars, pills)
// near-lossless, since their stretched middle would show the blocks of lossy coding.
const WEBP_PICTURE = ['-q', '82', '-alpha_q', '100', '-m', '6'];
const WEBP_FRAME = ['-near_lossless', '60', '-z', '9'];
const FRAMES = /^Textures\/UI\/(Panel|Pill|Button_(Blue|Gray|Green|Orange)|ProgressBar_|Slider_(Bg|Fill))/;
// Soft-edged decorations (a glow, a cloud): their transparency is coded lossy
// too, which their blur hides, at about half the bytes.
const WEBP_SOFT = ['-q', '82', '-alpha_q', '70', '-m', '6'];
const SOFT = /^Textures\/UI\/(Sun_Rays|Cloud)\.png$/;
// The meadow behind every screen: soft grass, where quality 75 shows no loss.
const WEBP_BACKDROP = ['-q', '75', '-m', '6'];
const BACKDROP = /^Textures\/Map\/Background\.png$/;
// Pictures drawn smaller than their files (cmake/web/drawn-sizes.txt) are served
// at the size the widest canvas the page makes draws them: a phone 430 CSS
// pixels wide at 3 device pixels each, 1.19 times the 1080-pixel reference.
const WIDEST_CANVAS = 430 * 3 / 1080;

const hash = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);
const read = (file) => fs.readFileSync(file);

fs.rmSync(site, {recursive: true, force: true});
fs.mkdirSync(site, {recursive: true});

// Code: written under hashed names.
const code = {};
function versioned(bytes, base, ext) {
  const name = `${base}.${hash(bytes)}${ext}`;
  fs.writeFileSync(path.join(site, name), bytes);
  code[base + ext] = {name, bytes};
  return name;
}
const js = versioned(read(path.join(build, 'memory-parade.js')), 'memory-parade', '.js');
const wasm = versioned(read(path.join(build, 'memory-parade.wasm')), 'memory-parade', '.wasm');
const runtime = versioned(Buffer.concat(RUNTIME_PARTS.map((p) => read(path.join(runtimeDir, `${p}.js`)))),
  'mp-runtime', '.js');
const loader = versioned(read(path.join(page, 'loader.js')), 'loader', '.js');

// ---- assets
// The files the menu draws or reads before its first frame (cmake/web/menu-assets.txt);
// the browser test checks that nothing else is asked for before that frame.
const menuFiles = new Set(read(path.join(here, 'menu-assets.txt')).toString().split('\n')
  .map((l) => l.replace(/#.*/, '').trim()).filter(Boolean));

// file -> the largest scale it is drawn at on the reference canvas.
const drawnScale = new Map(read(path.join(here, 'drawn-sizes.txt')).toString().split('\n')
  .map((l) => l.replace(/#.*/, '').trim()).filter(Boolean).map((l) => {
    const [file, scale] = l.split(/\s+/);
    return [file, Number(scale)];
  }));

// A PNG's size from its header.
function pngSize(bytes) {
  if (bytes.length < 24 || bytes.readUInt32BE(12) !== 0x49484452) return null;
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// WebP of a picture, kept in BUILD/webp by the PNG's hash so a rebuild encodes only what changed.
const webpCache = path.join(build, 'webp');
fs.mkdirSync(webpCache, {recursive: true});
function webp(file, rel, bytes, size) {
  const mode = [...(FRAMES.test(rel) ? WEBP_FRAME : SOFT.test(rel) ? WEBP_SOFT : BACKDROP.test(rel) ? WEBP_BACKDROP
    : WEBP_PICTURE)];
  const scale = (drawnScale.get(rel) || Infinity) * WIDEST_CANVAS;
  if (size && scale < 1) mode.push('-resize', String(Math.ceil(size[0] * scale)), String(Math.ceil(size[1] * scale)));
  const cached = path.join(webpCache, `${hash(bytes)}-${hash(Buffer.from(mode.join(' ')))}.webp`);
  if (!fs.existsSync(cached)) {
    try {
      execFileSync('cwebp', ['-quiet', ...mode, file, '-o', cached + '.tmp']);
    } catch (err) {
      console.error(`package-site: cwebp could not encode ${file} (scripts/setup installs it): ${err.message}`);
      process.exit(1);
    }
    fs.renameSync(cached + '.tmp', cached);
  }
  const out = read(cached);
  return out.length < bytes.length ? out : bytes;
}

const assets = [];  // {path, bytes, webp, first, stream, size: [w, h]}
function walk(dir, rel) {
  for (const entry of fs.readdirSync(dir, {withFileTypes: true}).sort((a, b) => a.name.localeCompare(b.name))) {
    const from = path.join(dir, entry.name);
    const r = rel ? `${rel}/${entry.name}` : entry.name;
    if (entry.isDirectory()) walk(from, r);
    else if (/\.(png|json|wav|ogg)$/.test(entry.name)) {
      const bytes = read(from);
      const asset = {path: r, bytes, first: menuFiles.has(r) || !/\.(png|wav|ogg)$/.test(r)};
      if (r.endsWith('.png')) {
        asset.size = pngSize(bytes);
        asset.webp = webp(from, r, bytes, asset.size);
      }
      if (r.endsWith('.ogg')) {
        // Under a name with its hash, as the code: cached for good, fetched once.
        asset.stream = `assets/${r.replace(/\.ogg$/, '')}.${hash(bytes)}.ogg`;
        fs.mkdirSync(path.join(site, path.dirname(asset.stream)), {recursive: true});
        fs.writeFileSync(path.join(site, asset.stream), bytes);
      }
      assets.push(asset);
    }
  }
}
for (const folder of ['content', 'text', 'Textures', 'Audio']) walk(path.join(root, 'assets', folder), folder);
for (const f of [...menuFiles, ...drawnScale.keys()]) {
  if (!assets.some((a) => a.path === f)) {
    console.error(`package-site: cmake/web names ${f}, which is not among the assets`);
    process.exit(1);
  }
}

// A pack: its files one after another; `entries` gives each one's path, offset and length.
function writePack(base, list, variant) {
  const entries = [];
  const parts = [];
  let at = 0;
  for (const a of list) {
    const bytes = variant === 'webp' && a.webp ? a.webp : a.bytes;
    entries.push([a.path, at, bytes.length]);
    parts.push(bytes);
    at += bytes.length;
  }
  const bytes = Buffer.concat(parts);
  const name = `${base}.${hash(bytes)}.${variant}.pack`;
  fs.writeFileSync(path.join(site, name), bytes);
  return {file: name, size: bytes.length, entries, bytes};
}
const packed = assets.filter((a) => !a.stream);
const packs = [packed.filter((a) => a.first), packed.filter((a) => !a.first)].map((list, i) => {
  const base = i === 0 ? 'assets-menu' : 'assets-rest';
  return {webp: writePack(base, list, 'webp'), png: writePack(base, list, 'png')};
});

for (const file of ['manifest.webmanifest', 'icon-48.png', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png']) {
  fs.copyFileSync(path.join(page, file), path.join(site, file));
}

const strip = (p) => ({file: p.file, size: p.size, entries: p.entries});

// Text put into a page or a script as it is: a function as the replacement, so
// `$` in the text means nothing; JSON inside a <script> element also has its
// `<` escaped, so no `</script>` in the data can end the element.
const scriptJson = (value) => JSON.stringify(value).replace(/</g, '\\u003c').replace(/\u2028/g, '\\u2028')
  .replace(/\u2029/g, '\\u2029');
function fill(template, values) {
  let out = template;
  for (const [key, value] of Object.entries(values)) {
    if (!out.includes(key)) throw new Error(`package-site: the template lacks ${key}`);
    out = out.split(key).join(value);
  }
  return out;
}

// The page and the offline worker of a site in `dir` whose program is {js, wasm, wasmSize}:
// the site's version and the two files.
function writePage(dir, program) {
  const streams = assets.filter((a) => a.stream).map((a) => a.stream);
  const version = hash([program.js, program.wasm, runtime, loader].join() +
    packs.map((p) => p.webp.file + p.png.file).join() + streams.join());
  const buildInfo = {
    version,
    js: program.js,
    wasm: program.wasm,
    wasmSize: program.wasmSize,
    packs: packs.map((p) => ({webp: strip(p.webp), png: strip(p.png)})),
    pictures: Object.fromEntries(assets.filter((a) => a.size).map((a) => [a.path, a.size])),
    streams: Object.fromEntries(assets.filter((a) => a.stream).map((a) => [a.path, a.stream])),
  };
  const html = fill(read(path.join(page, 'index.html')).toString(),
    {'@BUILD@': scriptJson(buildInfo), '@RUNTIME@': runtime, '@LOADER@': loader, '@WASM@': program.wasm,
      '@MENU_PACK@': packs[0].webp.file, '@PROGRAM@': program.js});
  fs.writeFileSync(path.join(dir, 'index.html'), html);
  const common = ['./', program.js, program.wasm, runtime, loader, 'manifest.webmanifest', 'icon-48.png',
    'icon-192.png', 'icon-512.png', 'icon-maskable-512.png', ...streams];
  const files = {webp: [...common, ...packs.map((p) => p.webp.file)], png: [...common, ...packs.map((p) => p.png.file)]};
  const worker = fill(read(path.join(page, 'sw.js')).toString(),
    {"'@VERSION@'": scriptJson(version), '/* @FILES@ */ {webp: [], png: []}': scriptJson(files)});
  fs.writeFileSync(path.join(dir, 'sw.js'), worker);
  return {version, files: ['index.html', 'sw.js'].map((f) => path.join(dir, f))};
}

// Pre-compressed copies of what compresses, for a server that sends them as they are.
const compressible = /\.(html|js|wasm|pack|json|webmanifest)$/;
const siteFiles = (dir) => fs.readdirSync(dir, {withFileTypes: true})
  .flatMap((e) => (e.isDirectory() ? siteFiles(path.join(dir, e.name)) : [path.join(dir, e.name)]));
function compress(files) {
  for (const file of files) {
    if (!compressible.test(file)) continue;
    const bytes = read(file);
    const br = zlib.brotliCompressSync(bytes, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}});
    const gz = zlib.gzipSync(bytes, {level: 9});
    // Only where it pays: pictures in a pack hardly shrink.
    if (br.length < bytes.length * 0.95) fs.writeFileSync(file + '.br', br);
    if (gz.length < bytes.length * 0.95) fs.writeFileSync(file + '.gz', gz);
  }
}
const {version} = writePage(site, {js, wasm, wasmSize: code['memory-parade.wasm'].bytes.length});
compress(siteFiles(site));

// The test site: the same files (linked), with the test program and its page and worker.
const testSite = path.join(build, 'site-test');
fs.rmSync(testSite, {recursive: true, force: true});
const own = new Set([js, wasm, 'index.html', 'sw.js'].flatMap((f) => [f, f + '.br', f + '.gz']));
for (const file of siteFiles(site)) {
  const rel = path.relative(site, file);
  if (own.has(rel)) continue;
  fs.mkdirSync(path.dirname(path.join(testSite, rel)), {recursive: true});
  fs.linkSync(file, path.join(testSite, rel));
}
const testProgram = {};
for (const ext of ['.js', '.wasm']) {
  const bytes = read(path.join(build, 'test-program', `memory-parade${ext}`));
  const name = `memory-parade.${hash(bytes)}${ext}`;
  fs.writeFileSync(path.join(testSite, name), bytes);
  testProgram[ext.slice(1)] = name;
  if (ext === '.wasm') testProgram.wasmSize = bytes.length;
}
compress([...writePage(testSite, testProgram).files, ...['js', 'wasm'].map((k) => path.join(testSite, testProgram[k]))]);

// Sizes: as stored and as sent (the .br copy where there is one).
const sent = (name) => {
  const file = path.join(site, name);
  return fs.existsSync(file + '.br') ? fs.statSync(file + '.br').size : fs.statSync(file).size;
};
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
const row = (label, names) => {
  const plain = names.reduce((n, f) => n + fs.statSync(path.join(site, f)).size, 0);
  const wire = names.reduce((n, f) => n + sent(f), 0);
  return {line: `${label.padEnd(28)} ${kib(plain).padStart(11)} stored ${kib(wire).padStart(11)} sent`, wire};
};
const rows = [
  row('program (.wasm)', [wasm]),
  row('program glue (.js)', [js]),
  row('page and scripts', ['index.html', runtime, loader]),
  row('menu assets (WebP pictures)', [packs[0].webp.file]),
  row('other assets (WebP pictures)', [packs[1].webp.file]),
  row('menu assets (PNG pictures)', [packs[0].png.file]),
  row('music (streams)', assets.filter((a) => a.stream).map((a) => a.stream)),
];
const first = rows[0].wire + rows[1].wire + rows[2].wire + rows[3].wire;
const lines = rows.map((r) => r.line);
lines.push(`before the menu: ${kib(first)} sent (code, page and menu assets; target: 300 kB, 293 KiB)`);
fs.writeFileSync(path.join(build, 'sizes.txt'), lines.join('\n') + '\n');
console.log(`package-site: ${site} (version ${version})`);
console.log(lines.join('\n'));
