// Finishes the browser's site after the build: the icons and the favicon drawn from the art,
// the build's version and file sizes for the page, the service worker stamped with both, and a
// gzip and a brotli copy beside every file that compresses, for a server that sends those.
//   node platform/web/site.mjs --site build-web --art art --svg-png build/svg-png
import { execFileSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

const argv = process.argv.slice(2);
const opt = (name) => {
  const i = argv.indexOf(name);
  if (i < 0 || i + 1 >= argv.length) throw new Error(`site.mjs: ${name} is missing`);
  return argv[i + 1];
};
const site = opt("--site"), art = opt("--art"), svgPng = opt("--svg-png");

// ---- icons: the loader's badge (a door in a ring) on the page's night blue ----
const NIGHT = "#1f2a44";
const badgeSvg = fs.readFileSync(path.join(art, "pictures/shell/loader_badge.svg"), "utf8");
const badge = badgeSvg.replace(/^[\s\S]*?<svg\b[^>]*>/, "").replace(/<\/svg>\s*$/, "");
const BADGE_RADIUS = 90;  // the ring and its stroke, in the badge's own units

// A square icon of `size` pixels; `fill`: the badge's share of the side; `corner`: the
// background's rounding (0 a full square, as platforms that round or mask icons want).
function iconSvg(fill, corner, background = true) {
  const k = (fill * 256) / BADGE_RADIUS;
  const back = background ? `<rect width="512" height="512" rx="${corner * 512}" fill="${NIGHT}"/>` : "";
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" width="512" height="512">${back}` +
         `<g transform="translate(256 250) scale(${k.toFixed(4)})">${badge}</g></svg>`;
}

const icons = [
  { file: "icon-192.png", size: 192, svg: iconSvg(0.8, 0.22) },
  { file: "icon-512.png", size: 512, svg: iconSvg(0.8, 0.22) },
  // A mask may cut all but the middle circle of 80 %: the badge stays inside it.
  { file: "icon-maskable-512.png", size: 512, svg: iconSvg(0.74, 0) },
  { file: "apple-touch-icon.png", size: 180, svg: iconSvg(0.8, 0) },
  { file: "favicon-32.png", size: 32, svg: iconSvg(1, 0, false) },
];
const scratch = fs.mkdtempSync(path.join(site, ".icons-"));
try {
  for (const icon of icons) {
    const svg = path.join(scratch, icon.file + ".svg");
    fs.writeFileSync(svg, icon.svg);
    execFileSync(svgPng, [svg, String(icon.size), String(icon.size), path.join(site, icon.file)], { stdio: "inherit" });
  }
} finally {
  fs.rmSync(scratch, { recursive: true, force: true });
}

// The favicon: an ICO holding the 32 px PNG as it is.
const png = fs.readFileSync(path.join(site, "favicon-32.png"));
const ico = Buffer.alloc(22);
ico.writeUInt16LE(0, 0);   // reserved
ico.writeUInt16LE(1, 2);   // an icon
ico.writeUInt16LE(1, 4);   // one image
ico.writeUInt8(32, 6);     // width
ico.writeUInt8(32, 7);     // height
ico.writeUInt16LE(1, 10);  // colour planes
ico.writeUInt16LE(32, 12); // bits per pixel
ico.writeUInt32LE(png.length, 14);
ico.writeUInt32LE(22, 18); // where the image starts
fs.writeFileSync(path.join(site, "favicon.ico"), Buffer.concat([ico, png]));
fs.rmSync(path.join(site, "favicon-32.png"));

// ---- the build's version, its files' sizes, the worker ----
const big = ["escape-room.wasm", "escape-room.data"];
const sizes = Object.fromEntries(big.map((f) => [f, fs.statSync(path.join(site, f)).size]));
const content = ["index.html", "front_end.js", "page_loader.js", "escape-room.js", ...big, "manifest.webmanifest",
                 "favicon.ico", ...icons.filter((i) => i.file !== "favicon-32.png").map((i) => i.file)];
const hash = crypto.createHash("sha256");
for (const f of content) hash.update(f).update(fs.readFileSync(path.join(site, f)));
const version = hash.digest("hex").slice(0, 16);
fs.writeFileSync(path.join(site, "build_info.js"),
                 `self.escapeBuild = ${JSON.stringify({ version, sizes })};\n`);
const files = ["index.html", "build_info.js", ...content.filter((f) => f !== "index.html")];
const worker = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), "service_worker.js"), "utf8");
fs.writeFileSync(path.join(site, "service_worker.js"),
                 worker.replace("\"@VERSION@\"", JSON.stringify(version)).replace("@FILES@", JSON.stringify(files)));

// ---- compressed copies: only where they are smaller, and made again only when stale ----
const COMPRESS = /\.(html|js|mjs|wasm|data|webmanifest|json|css|svg|txt)$/;
function compressAll(dir, depth = 0) {
  for (const name of fs.readdirSync(dir)) {
    const file = path.join(dir, name);
    if (fs.statSync(file).isDirectory()) {
      if (depth === 0 && name === "walkthroughs") compressAll(file, 1);  // not the build's own folders
      continue;
    }
    if (!COMPRESS.test(name)) continue;
    const mtime = fs.statSync(file).mtimeMs;
    const data = fs.readFileSync(file);
    for (const [ext, pack] of [
      [".gz", (d) => zlib.gzipSync(d, { level: 9 })],
      [".br", (d) => zlib.brotliCompressSync(d, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: d.length } })],
    ]) {
      const out = file + ext;
      if (fs.existsSync(out) && fs.statSync(out).mtimeMs >= mtime) continue;
      const packed = pack(data);
      if (packed.length < data.length) fs.writeFileSync(out, packed);
      else fs.rmSync(out, { force: true });
    }
  }
}
compressAll(site);
let gz = 0;
for (const f of files) gz += fs.existsSync(path.join(site, f + ".gz")) ? fs.statSync(path.join(site, f + ".gz")).size : fs.statSync(path.join(site, f)).size;
console.log(`web site ${version}: ${files.length} files, ${(gz / 1048576).toFixed(2)} MB to download gzipped`);
