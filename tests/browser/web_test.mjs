// The web build played in headless Chromium: the scripts of tests/scripts (all but NOT_PLAYED) run in
// the page through real mouse and touch events, their shots compared with the desktop's
// headless shots of the same scripts; the title reached with the page's own clock; a browser
// that refuses storage, a full one, a damaged store. Prints the page's time to the title (the
// cost of a frame is bench/web_bench.mjs's).
//
//   node tests/browser/web_test.mjs --site build-web --game build/escape-room --scripts tests/scripts --out DIR
//
// Exit 0 when all passed, 1 when one failed, 77 when the web build or the browser is missing (1
// where ESCAPE_REQUIRE_BROWSER is set: there the test must run).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { PageDriver, parseScript, waitForGame } from "./page_driver.mjs";
import { findChromium, finish, report, serve, skip } from "./web_site.mjs";

let PNG, chromium;
try {
  ({ PNG } = await import("pngjs"));
  ({ chromium } = await import("playwright-core"));
} catch {
  skip("the test's packages are missing (npm ci in tests/browser, or make browser-deps)");
}

// Every script of tests/scripts is played in the browser, but these, for the reason given; taps
// are touches in the scripts of TOUCH.
const NOT_PLAYED = {
  testlevel_level_flow: "it plays the test levels of tests/data, which the web build does not hold",
  testlevel_templates: "it plays the test levels of tests/data, which the web build does not hold",
  sounds: "the page's state line has no sounds: the browser plays them itself, where the test cannot hear them",
};
const TOUCH = new Set(["startup", "scenery_tap"]);
const ONLY = process.env.ONLY ? process.env.ONLY.split(",") : null;
function scripts(dir) {
  return fs.readdirSync(dir).filter((f) => f.endsWith(".script")).map((f) => f.replace(/\.script$/, "")).sort()
    .filter((name) => {
      if (!NOT_PLAYED[name]) return true;
      console.log(`not played in the browser: ${name}, because ${NOT_PLAYED[name]}`);
      return false;
    })
    .map((name) => ({ name, touch: TOUCH.has(name) }));
}
// A shot of the browser against the desktop's: the mean difference of the channels (0..255)
// and the share of pixels that differ by more than 48 in some channel. Texts are drawn by two
// different font rasterisers and pictures by two SVG rasterisers, so small differences stay.
const MAX_MEAN = 6, MAX_FAR = 0.04;

function args() {
  const a = process.argv.slice(2), out = {};
  for (let i = 0; i < a.length; i += 2) out[a[i].replace(/^--/, "")] = a[i + 1];
  return out;
}

function readPng(file) { return PNG.sync.read(fs.readFileSync(file)); }

function compare(a, b) {
  if (a.width !== b.width || a.height !== b.height) return { mean: 255, far: 1 };
  let sum = 0, far = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    let worst = 0;
    for (let k = 0; k < 3; ++k) {
      const d = Math.abs(a.data[i + k] - b.data[i + k]);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > 48) far++;
  }
  const n = a.width * a.height;
  return { mean: sum / (3 * n), far: far / n };
}


async function newPage(browser, { touch = false, scale = 1 } = {}) {
  const context = await browser.newContext({ viewport: { width: 800, height: 480 }, deviceScaleFactor: scale, hasTouch: touch });
  const page = await context.newPage();
  page.consoleLines = [];
  page.on("console", (m) => page.consoleLines.push(m.text()));
  page.on("pageerror", (e) => page.consoleLines.push("page error: " + e.message));
  return { context, page };
}

async function playScript(browser, base, opts, script) {
  const desktopShots = path.join(opts.out, "desktop", script.name);
  const browserShots = path.join(opts.out, "browser", script.name);
  fs.rmSync(desktopShots, { recursive: true, force: true });
  fs.rmSync(browserShots, { recursive: true, force: true });
  const file = path.join(opts.scripts, script.name + ".script");
  const saves = fs.mkdtempSync(path.join(os.tmpdir(), "escape-web-desktop-"));
  execFileSync(opts.game, ["--headless", "--script", file, "--save-dir", saves, "--fresh", "--shots", desktopShots],
               { stdio: ["ignore", "ignore", "inherit"], env: { ...process.env, DISPLAY: "" } });
  fs.rmSync(saves, { recursive: true, force: true });

  const { context, page } = await newPage(browser, { touch: script.touch });
  const t0 = Date.now();
  try {
    await page.goto(`${base}/?clock=test&ads=scripted`);
    await waitForGame(page);
    const driver = new PageDriver(page, { shotsDir: browserShots, touch: script.touch });
    await driver.run(parseScript(fs.readFileSync(file, "utf8")));
    report(`script ${script.name} plays in the browser`, true, `${Date.now() - t0} ms${script.touch ? ", taps as touches" : ""}`);
  } catch (e) {
    report(`script ${script.name} plays in the browser`, false, e.message + "\n  " + page.consoleLines.slice(-5).join("\n  "));
    await context.close();
    return;
  }
  for (const shot of fs.existsSync(desktopShots) ? fs.readdirSync(desktopShots) : []) {
    const b = path.join(browserShots, shot);
    if (!fs.existsSync(b)) { report(`shot ${script.name}/${shot}`, false, "the browser took none"); continue; }
    const d = compare(readPng(path.join(desktopShots, shot)), readPng(b));
    report(`shot ${script.name}/${shot} looks like the desktop's`, d.mean <= MAX_MEAN && d.far <= MAX_FAR,
           `mean difference ${d.mean.toFixed(2)}, ${(d.far * 100).toFixed(2)} % of pixels far off`);
  }
  await context.close();
}

async function titleOnTheRealClock(browser, base, opts) {
  const { context, page } = await newPage(browser, { scale: 2 });
  const t0 = Date.now();
  await page.goto(`${base}/`);
  try {
    await page.waitForFunction(() => window.escapeRoom && window.escapeRoom.titleAt !== undefined, null, { timeout: 30000 });
    const title = await page.evaluate(() => window.escapeRoom.titleAt);
    const nav = await page.evaluate(() => performance.timeOrigin);
    report("the title shows on the page's own clock", true, `${Math.round(title)} ms after the page was opened (${Date.now() - t0} ms to the test)`);
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(opts.out, "browser", "title_at_2x.png") });
    const canvas = await page.evaluate(() => [document.getElementById("stage").width, document.getElementById("stage").height]);
    report("the canvas has the device's pixels", canvas[0] === 1600 && canvas[1] === 960, `${canvas[0]} x ${canvas[1]} at pixel ratio 2`);
    const lines = page.consoleLines.join("\n");
    report("rating and push say on the console what they would do", /\[rating\]/.test(lines) && /\[push\]/.test(lines));
  } catch (e) {
    report("the title shows on the page's own clock", false, e.message + "\n  " + page.consoleLines.slice(-5).join("\n  "));
  }
  await context.close();
}

// A store whose item is not a set of keys (cut short, or written by something else): the game
// starts that store from its initial values and says so on the console; the others load.
async function damagedStore(browser, base) {
  const { context, page } = await newPage(browser);
  await page.addInitScript(() => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    localStorage.setItem("FourRooms:llmelesnnpidepauxtoqrw", '{"FrameArr": ["", ["", 3, 0');
    localStorage.setItem("FourRooms:sublevel3shared", '{"gameStatus":false,"gametimeStart":false,"score":420,"timeCnt":420}');
  });
  try {
    await page.goto(`${base}/?clock=test&ads=off`);
    await waitForGame(page);
    const driver = new PageDriver(page);
    await driver.run(parseScript(`settle\ntap play_btn\nsettle\ntap next_btns\nsettle\nexpect positions.0 [0, 0, 0, false]
tap LevelSelectMc.l4\nsettle\ntap SelectionMc.loadbtn\nsettle\nexpect score 420\n`));
    const said = page.consoleLines.some((l) => /\[save\] store "llmelesnnpidepauxtoqrw"/.test(l));
    report("a damaged store starts from its initial values, with a line on the console", said,
           said ? "" : page.consoleLines.slice(-3).join(" | "));
  } catch (e) {
    report("a damaged store starts from its initial values, with a line on the console", false, e.message);
  }
  await context.close();
}

async function storageRefused(browser, base) {
  const { context, page } = await newPage(browser);
  await page.addInitScript(() => {
    Object.defineProperty(window, "localStorage", { get() { throw new DOMException("storage is off", "SecurityError"); } });
  });
  await page.goto(`${base}/?clock=test&ads=off`);
  await waitForGame(page);
  try {
    const driver = new PageDriver(page);
    await driver.run(parseScript("settle\ntap play_btn\nsettle\nexpect screen a3\n"));
    const saves = (await driver.state()).page.saves;
    const said = page.consoleLines.some((l) => /cannot save/.test(l));
    report("a browser that refuses storage: the game plays and says it cannot save", !saves && said);
  } catch (e) {
    report("a browser that refuses storage: the game plays and says it cannot save", false, e.message);
  }
  await context.close();
}

// A storage that holds saves but refuses every write (full): the saves are read and played on,
// and the game says once that it cannot save.
async function storageFull(browser, base) {
  const { context, page } = await newPage(browser);
  await page.addInitScript(() => {
    localStorage.setItem("FourRooms:llmelesnnpidepauxtoqrw",
                         '{"FrameArr": ["", ["", 0, 0, 0, false], ["", 0, 0, 0, false], ["", 0, 0, 0, false], ["", 2, 0, 0, false]]}');
    localStorage.setItem("FourRooms:sublevel3shared", '{"gameStatus":false,"gametimeStart":false,"score":420,"timeCnt":420}');
    Storage.prototype.setItem = function () { throw new DOMException("the quota is used up", "QuotaExceededError"); };
  });
  const name = "a full storage: the saves are read and played on, and the game says once that it cannot save";
  try {
    await page.goto(`${base}/?clock=test&ads=off`);
    await waitForGame(page);
    const driver = new PageDriver(page);
    await driver.run(parseScript(`settle\ntap play_btn\nsettle\ntap next_btns\nsettle\ntap LevelSelectMc.l4\nsettle
expect-clip SelectionMc.loadbtn frame 2\ntap SelectionMc.loadbtn\nsettle\nexpect view a2\nexpect score 420\nwait 10000
tap SelectionMc.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\ntap LevelSelectMc.l4\nsettle\nexpect score 490\n`));
    const saves = (await driver.state()).page.saves;
    const said = page.consoleLines.filter((l) => /refuses to store anything .*the saves it could read, but cannot save/.test(l));
    report(name, !saves && said.length === 1, `saves reach the storage: ${saves}; said ${said.length} time(s)`);
  } catch (e) {
    report(name, false, e.message + "\n  " + page.consoleLines.slice(-5).join("\n  "));
  }
  await context.close();
}

async function main() {
  const opts = args();
  const here = path.dirname(fileURLToPath(import.meta.url));
  opts.site ??= path.join(here, "../../build-web");
  opts.scripts ??= path.join(here, "../scripts");
  opts.out ??= path.join(os.tmpdir(), "escape-web-shots");
  if (!fs.existsSync(path.join(opts.site, "escape-room.wasm"))) {
    skip(`no web build in ${opts.site} (make web)`);
  }
  const executablePath = findChromium();
  if (!executablePath) {
    skip("no chromium on PATH (make deps installs it; CHROMIUM=... names another)");
  }
  const server = await serve(opts.site);
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({
    executablePath,
    args: ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--disable-quic", "--no-first-run"],
  });
  try {
    await titleOnTheRealClock(browser, base, opts);
    await Promise.all(scripts(opts.scripts).filter((s) => !ONLY || ONLY.includes(s.name)).map((s) => playScript(browser, base, opts, s)));
    await storageRefused(browser, base);
    await storageFull(browser, base);
    await damagedStore(browser, base);
  } finally {
    await browser.close();
    server.close();
  }
  finish();
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
