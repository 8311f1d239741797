// Packages the web build into BUILD/site: the page, the program and the page
// scripts under names that carry a hash of their contents, the assets, the
// manifest, the icons and the offline worker listing every file of this build
// under one version. Writes BUILD/sizes.txt (plain and gzip-compressed sizes).
// Usage: node package-site.mjs --build BUILD --root SOURCE_ROOT
import {createHash} from 'node:crypto';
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

const hash = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);
const read = (file) => fs.readFileSync(file);

fs.rmSync(site, {recursive: true, force: true});
fs.mkdirSync(site, {recursive: true});

// Code: written under hashed names.
const code = {};
function versioned(source, base, ext) {
  const bytes = read(source);
  const name = `${base}.${hash(bytes)}${ext}`;
  fs.writeFileSync(path.join(site, name), bytes);
  code[base + ext] = {name, bytes};
  return name;
}
const js = versioned(path.join(build, 'memory-parade.js'), 'memory-parade', '.js');
const wasm = versioned(path.join(build, 'memory-parade.wasm'), 'memory-parade', '.wasm');
const runtime = versioned(path.join(root, 'src/platform/backend/web/mp-runtime.js'), 'mp-runtime', '.js');
const loader = versioned(path.join(page, 'loader.js'), 'loader', '.js');

// Assets: the folders the game reads. Music streams from its own file; the rest
// goes into one pack (one request instead of dozens), each file at an offset.
const assets = [];
const packParts = [];
let packSize = 0;
function walk(dir, rel) {
  for (const entry of fs.readdirSync(dir, {withFileTypes: true}).sort((a, b) => a.name.localeCompare(b.name))) {
    const from = path.join(dir, entry.name);
    const r = rel ? `${rel}/${entry.name}` : entry.name;
    if (entry.isDirectory()) walk(from, r);
    else if (/\.(png|json|wav|ogg)$/.test(entry.name)) {
      const bytes = read(from);
      const asset = {path: r, size: bytes.length, hash: hash(bytes), bytes};
      if (r.endsWith('.ogg')) {
        asset.stream = true;
        fs.mkdirSync(path.join(site, 'assets', path.dirname(r)), {recursive: true});
        fs.writeFileSync(path.join(site, 'assets', r), bytes);
      } else {
        asset.offset = packSize;
        packParts.push(bytes);
        packSize += bytes.length;
      }
      assets.push(asset);
    }
  }
}
for (const folder of ['content', 'text', 'Textures', 'Audio']) walk(path.join(root, 'assets', folder), folder);
const packBytes = Buffer.concat(packParts);
const pack = `assets.${hash(packBytes)}.pack`;
fs.writeFileSync(path.join(site, pack), packBytes);

for (const file of ['manifest.webmanifest', 'icon-192.png', 'icon-512.png']) {
  fs.copyFileSync(path.join(page, file), path.join(site, file));
}

const version = hash(Object.values(code).map((c) => c.name).join() + pack + assets.map((a) => a.hash).join());
const buildInfo = {
  version,
  js,
  wasm,
  wasmSize: code['memory-parade.wasm'].bytes.length,
  pack,
  packSize,
  assets: assets.map((a) => (a.stream ? {path: a.path, size: a.size, stream: true} : {path: a.path, size: a.size, offset: a.offset})),
};
const html = read(path.join(page, 'index.html')).toString()
  .replace('@BUILD@', JSON.stringify(buildInfo))
  .replace('@RUNTIME@', runtime)
  .replace('@LOADER@', loader);
fs.writeFileSync(path.join(site, 'index.html'), html);

const files = ['./', js, wasm, runtime, loader, pack, 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
  ...assets.filter((a) => a.stream).map((a) => `assets/${a.path}`)];
const worker = read(path.join(page, 'sw.js')).toString()
  .replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(files));
fs.writeFileSync(path.join(site, 'sw.js'), worker);

// Sizes, plain and gzip-compressed.
const gz = (bytes) => zlib.gzipSync(bytes, {level: 9}).length;
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
const rows = [];
const add = (label, list) => {
  const plain = list.reduce((n, b) => n + b.length, 0);
  const packed = list.reduce((n, b) => n + gz(b), 0);
  rows.push({label, plain, packed});
  return {plain, packed};
};
const wasmRow = add('program (.wasm)', [code['memory-parade.wasm'].bytes]);
const glueRow = add('program glue (.js)', [code['memory-parade.js'].bytes]);
const pageRow = add('page scripts (.js)', [code['mp-runtime.js'].bytes, code['loader.js'].bytes, Buffer.from(html),
  Buffer.from(worker)]);
add('assets', assets.map((a) => a.bytes));
const codeGz = wasmRow.packed + glueRow.packed + pageRow.packed;
const lines = rows.map((r) => `${r.label.padEnd(20)} ${kib(r.plain).padStart(11)} plain ${kib(r.packed).padStart(11)} gzip`);
lines.push(`code in all (.wasm + .js) ${kib(codeGz)} gzip (target: under 512 KiB)`);
fs.writeFileSync(path.join(build, 'sizes.txt'), lines.join('\n') + '\n');
console.log(`package-site: ${site} (version ${version})`);
console.log(lines.join('\n'));
