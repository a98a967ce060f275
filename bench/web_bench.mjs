// The web build's figures: its download (raw, gzip and what a first visit takes on the wire),
// the time from opening the page to the title in headless Chromium, the cost of a frame in a
// level view, and the browser's CPU on a still view and on the animated title beside a bare
// canvas page drawing at 30 frames a second.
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
for (const f of ["index.html", "front_end.js", "page_loader.js", "escape-room.js", "escape-room.wasm", "escape-room.data"]) {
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
  // Frames of the game's clock in which nothing on the screen changes.
  const still = await page.evaluate(() => {
    const c = document.getElementById("stage"), t0 = performance.now();
    for (let i = 1; i <= 300; ++i) Module._web_frame(i * 1000 / 30, c.width, c.height, 0);
    return (performance.now() - t0) / 300;
  });
  console.log(`level one, view 2 at ${w} x ${h}: a full redraw ${full.toFixed(2)} ms, a frame of the clock with nothing changed ${(still * 1000).toFixed(0)} us`);
  await context.close();
}

// ---- CPU: the share of one core that the browser's processes (all of them) use on a scene ----
// (this script's own process, which serves the site, is left out)
const TICK = 100;  // clock ticks per second of /proc
function treeCpuSeconds(root) {
  const parent = new Map(), cpu = new Map();
  for (const d of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const f = fs.readFileSync(`/proc/${d}/stat`, "utf8").split(") ").pop().split(" ");
      parent.set(Number(d), Number(f[1]));
      cpu.set(Number(d), (Number(f[11]) + Number(f[12])) / TICK);
    } catch { /* gone */ }
  }
  let sum = 0;
  for (const [pid, c] of cpu) {
    for (let p = parent.get(pid) || 0; p > 1; p = parent.get(p) || 0)
      if (p === root) { sum += c; break; }
  }
  return sum;
}
const browserPid = process.pid;  // the browser's processes are this one's descendants
async function cpuShare(seconds) {
  const c0 = treeCpuSeconds(browserPid), t0 = performance.now();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  return (100 * (treeCpuSeconds(browserPid) - c0)) / ((performance.now() - t0) / 1000);
}
const BARE = `<!doctype html><html><body style="margin:0;background:#000;overflow:hidden">
<canvas id="c" style="position:fixed;inset:0;width:100vw;height:100vh"></canvas><script>
const c = document.getElementById("c"), ctx = c.getContext("2d");
const art = document.createElement("canvas"); art.width = 800; art.height = 480;
const a = art.getContext("2d"); for (let i = 0; i < 40; ++i) { a.fillStyle = "hsl(" + i * 9 + ",60%,50%)"; a.fillRect(i * 20, 0, 20, 480); }
let last = -1e9;
function frame(now) {
  if (now - last >= 1000 / 30 - 2) {
    last = now;
    const w = Math.round(c.clientWidth * devicePixelRatio), h = Math.round(c.clientHeight * devicePixelRatio);
    if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
    ctx.drawImage(art, 0, 0, w, h);
  }
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script></body></html>`;
const SECONDS = Number(opt("--seconds", 5));
async function scene(name, open) {
  const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
  const page = await context.newPage();
  await open(page);
  await page.waitForTimeout(1500);  // what the scene set going has settled
  const cpu = await cpuShare(SECONDS);
  await context.close();
  return { name, cpu };
}
const toLevelView = "tap play_btn\nsettle\ntap next_btns\nsettle\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n" +
  "tap LevelSelectMc.RArr\ntap LevelSelectMc.l1\nsettle\ntap SelectionMc.play_btn\nsettle\n";
const onTitle = async (page) => {
  await page.goto(`${base}/?ads=off`);
  await page.waitForFunction(() => window.escapeRoom && window.escapeRoom.titleAt !== undefined, null, { timeout: 30000 });
};
const cpu = [];
cpu.push(await scene("an empty page", (page) => page.goto("about:blank")));
// The bare page and the title in turns, the median of each: other work on the machine comes
// and goes.
const bares = [], titleCpu = [];
for (let i = 0; i < 3; ++i) {
  bares.push((await scene("", (page) => page.setContent(BARE))).cpu);
  titleCpu.push((await scene("", onTitle)).cpu);
}
const bare = median(bares);
cpu.push({ name: "bare canvas page, 30 fps (median of 3)", cpu: bare });
cpu.push({ name: "the title, animated (median of 3)", cpu: median(titleCpu) });
// The first tap starts the sound: a still view is measured with its music and without.
const silence = (page) => page.evaluate(() => Module.sounds.pause(true));
cpu.push(await scene("level one's first view (still, clock ticking, music)", async (page) => {
  await onTitle(page);
  await new PageDriver(page).run(parseScript(toLevelView));
}));
cpu.push(await scene("level one's first view (still, clock ticking, silent)", async (page) => {
  await onTitle(page);
  await new PageDriver(page).run(parseScript(toLevelView));
  await silence(page);
}));
cpu.push(await scene("the instructions (still, music)", async (page) => {
  await onTitle(page);
  await new PageDriver(page).run(parseScript("tap play_btn\nsettle\n"));
}));
cpu.push(await scene("the instructions (still, silent)", async (page) => {
  await onTitle(page);
  await new PageDriver(page).run(parseScript("tap play_btn\nsettle\n"));
  await silence(page);
}));

console.log(`browser CPU, % of one core over ${SECONDS} s at 800 x 480 (all of headless Chromium's processes;` +
            ` the empty page is the browser's own share):`);
for (const c of cpu)
  console.log(`  ${c.name.padEnd(52)} ${c.cpu.toFixed(1).padStart(6)} %   ${(c.cpu / bare).toFixed(2).padStart(5)} x the bare page`);

await browser.close();
server.close();
