// The web build's figures: its download (raw and gzip), the time from opening the page to the
// title in headless Chromium, and the cost of a frame in a level view.
//   node bench/web_bench.mjs [--site build-web] [--runs 3]
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, "../tests/browser/package.json"));
const { chromium } = require("playwright-core");
const { serve, findChromium } = await import("../tests/browser/web_site.mjs");
const { PageDriver, parseScript, waitForGame } = await import("../tests/browser/page_driver.mjs");

const argv = process.argv.slice(2);
const opt = (name, fallback) => (argv.includes(name) ? argv[argv.indexOf(name) + 1] : fallback);
const site = opt("--site", path.join(here, "../build-web"));
const runs = Number(opt("--runs", 3));
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

let raw = 0, gz = 0;
console.log("download                     raw KB    gzip KB");
for (const f of ["index.html", "front_end.js", "escape-room.js", "escape-room.wasm", "escape-room.data"]) {
  const data = fs.readFileSync(path.join(site, f));
  const z = zlib.gzipSync(data, { level: 9 }).length;
  raw += data.length;
  gz += z;
  console.log(`${f.padEnd(26)} ${(data.length / 1024).toFixed(0).padStart(8)} ${(z / 1024).toFixed(0).padStart(10)}`);
}
console.log(`${"all".padEnd(26)} ${(raw / 1024).toFixed(0).padStart(8)} ${(gz / 1024).toFixed(0).padStart(10)}`);

const server = await serve(site);
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
  executablePath: findChromium(),
  args: ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
});
const titles = [], firstFrames = [];
for (let i = 0; i < runs; ++i) {
  const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
  const page = await context.newPage();
  await page.goto(`${base}/`);
  await page.waitForFunction(() => window.escapeRoom && window.escapeRoom.titleAt !== undefined, null, { timeout: 30000 });
  titles.push(await page.evaluate(() => window.escapeRoom.titleAt));
  firstFrames.push(await page.evaluate(() => window.escapeRoom.started));
  await context.close();
}
console.log(`page opened to the game running: ${median(firstFrames).toFixed(0)} ms; to the title: ${median(titles).toFixed(0)} ms (median of ${runs}; the loader animation plays in between)`);

for (const [w, h] of [[800, 480], [1600, 960]]) {
  const context = await browser.newContext({ viewport: { width: 800, height: 480 }, deviceScaleFactor: w / 800 });
  const page = await context.newPage();
  await page.goto(`${base}/?clock=test&ads=off`);
  await waitForGame(page);
  await new PageDriver(page).run(parseScript(
    "settle\ntap play_btn\nsettle\ntap next_btns\nsettle\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n" +
    "tap LevelSelectMc.RArr\ntap LevelSelectMc.l1\nsettle\ntap SelectionMc.play_btn\nsettle\ntap level.RightBtn\nsettle\nshot -\n"));
  const full = await page.evaluate(() => window.escapeRoom.frameCost(60));
  const still = await page.evaluate(() => {
    const t0 = performance.now();
    for (let i = 0; i < 300; ++i) Module._web_frame(-1, document.getElementById("stage").width, document.getElementById("stage").height, 0);
    return (performance.now() - t0) / 300;
  });
  console.log(`level one, view 2 at ${w} x ${h}: a full redraw ${full.toFixed(2)} ms, a frame with nothing changed ${(still * 1000).toFixed(0)} us`);
  await context.close();
}
await browser.close();
server.close();
