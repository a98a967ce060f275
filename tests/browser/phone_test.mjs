// The web build as a phone meets it, in headless Chromium with touch at a phone's pixel ratio:
// text keeps to its boxes at three phone sizes (a shot against the 800 x 480 stage's shot
// stretched to that size), the card of a phone held upright pauses the game as the background
// does, the page can be installed (manifest, icons, favicon), it starts again offline after a
// first visit and a new build replaces the kept one, the game's end shows a card that starts
// it again, the download stays small, and a still screen asks for no frames.
//
//   node tests/browser/phone_test.mjs --site build-web --shots DIR
//
// Exit 0 when all passed, 1 when one failed, 77 when the web build or the browser is missing.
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

const PHONES = [
  { name: "915x412", width: 915, height: 412, scale: 2.625 },
  { name: "844x390", width: 844, height: 390, scale: 3 },
  { name: "740x360", width: 740, height: 360, scale: 2 },
];
const MAX_DOWNLOAD = 1.5e6;  // bytes on the wire for a first visit
// A text's box in a phone's shot against the same box of the stage's shot stretched: the mean
// difference of the channels (0..255). Text squeezed or spread on its own differs far more.
const MAX_TEXT_MEAN = 13;
const TO_CAROUSEL = "settle\ntap play_btn\nsettle\ntap next_btns\nsettle\n";
const INTO_LEVEL = TO_CAROUSEL + "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n" +
                   "tap LevelSelectMc.l1\nsettle\ntap SelectionMc.play_btn\nsettle\n";

function args() {
  const a = process.argv.slice(2), out = {};
  for (let i = 0; i < a.length; i += 2) out[a[i].replace(/^--/, "")] = a[i + 1];
  return out;
}

async function check(name, body) {
  try {
    const detail = await body();
    report(name, true, detail || "");
  } catch (e) {
    report(name, false, e.message);
  }
}
function expect(ok, what) { if (!ok) throw new Error(what); }

async function phone(browser, { width, height, scale }, { serviceWorkers = "block" } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale, isMobile: true,
                                             hasTouch: true, serviceWorkers });
  const page = await context.newPage();
  page.consoleLines = [];
  page.on("console", (m) => page.consoleLines.push(m.text()));
  page.on("pageerror", (e) => page.consoleLines.push("page error: " + e.message));
  return { context, page };
}

// The shot resampled to w x h, each pixel the mean of the pixels it covers, as the stage is
// stretched over a screen of that size.
function stretched(png, w, h) {
  const out = new PNG({ width: w, height: h });
  const kx = png.width / w, ky = png.height / h;
  for (let y = 0; y < h; ++y) {
    const y0 = Math.floor(y * ky), y1 = Math.max(y0 + 1, Math.floor((y + 1) * ky));
    for (let x = 0; x < w; ++x) {
      const x0 = Math.floor(x * kx), x1 = Math.max(x0 + 1, Math.floor((x + 1) * kx));
      const sum = [0, 0, 0, 0];
      for (let yy = y0; yy < y1; ++yy)
        for (let xx = x0; xx < x1; ++xx)
          for (let k = 0; k < 4; ++k) sum[k] += png.data[(yy * png.width + xx) * 4 + k];
      const n = (y1 - y0) * (x1 - x0);
      for (let k = 0; k < 4; ++k) out.data[(y * w + x) * 4 + k] = Math.round(sum[k] / n);
    }
  }
  return out;
}

function meanIn(a, b, r) {
  let sum = 0, n = 0;
  for (let y = Math.max(0, r.y0); y < Math.min(a.height, r.y1); ++y)
    for (let x = Math.max(0, r.x0); x < Math.min(a.width, r.x1); ++x) {
      const i = (y * a.width + x) * 4;
      for (let k = 0; k < 3; ++k) sum += Math.abs(a.data[i + k] - b.data[i + k]);
      n += 3;
    }
  return n ? sum / n : 0;
}

// The carousel and a level's first view (a clock, a score, titles, button labels) at the
// stage's own size and at each phone's, every text's box compared.
async function textInItsBoxes(browser, base, shots) {
  const screens = [{ name: "carousel", script: TO_CAROUSEL }, { name: "level", script: INTO_LEVEL }];
  const stage = {};
  {
    // At twice the pixels, so that the stretched shot is as sharp as a phone's.
    const { context, page } = await phone(browser, { width: 800, height: 480, scale: 2 });
    await page.goto(`${base}/?clock=test&ads=off`);
    await waitForGame(page);
    const d = new PageDriver(page, { touch: true });
    for (const s of screens) {
      await d.run(parseScript(s.script + "shot -\n"));
      stage[s.name] = { png: PNG.sync.read(await page.screenshot()), texts: await page.evaluate(() => window.escapeRoom.texts()) };
      await page.reload();
      await waitForGame(page);
    }
    await context.close();
  }
  for (const p of PHONES) {
    const { context, page } = await phone(browser, p);
    await page.goto(`${base}/?clock=test&ads=off`);
    await waitForGame(page);
    const d = new PageDriver(page, { touch: true });
    for (const s of screens) {
      await check(`${s.name} at ${p.name}: every text in its box, as on the stage stretched`, async () => {
        await d.run(parseScript(s.script + "shot -\n"));
        const file = path.join(shots, `${s.name}_${p.name}.png`);
        await page.screenshot({ path: file, scale: "css" });
        const shot = PNG.sync.read(fs.readFileSync(file));
        const want = stretched(stage[s.name].png, shot.width, shot.height);
        const kx = shot.width / 800, ky = shot.height / 480;
        const texts = stage[s.name].texts.filter((t) => t.w > 4 && t.h > 4 && t.x < 800 && t.y < 480);
        expect(texts.length >= 3, `only ${texts.length} texts on the ${s.name}`);
        let worst = { mean: 0 };
        for (const t of texts) {
          const r = { x0: Math.floor(t.x * kx), y0: Math.floor(t.y * ky), x1: Math.ceil((t.x + t.w) * kx), y1: Math.ceil((t.y + t.h) * ky) };
          const mean = meanIn(shot, want, r);
          if (mean > worst.mean) worst = { mean, text: t.text };
        }
        const whole = meanIn(shot, want, { x0: 0, y0: 0, x1: shot.width, y1: shot.height });
        expect(worst.mean <= MAX_TEXT_MEAN, `"${worst.text}" differs by ${worst.mean.toFixed(1)} in its box`);
        return `${texts.length} texts, the worst "${worst.text}" ${worst.mean.toFixed(1)}, the whole shot ${whole.toFixed(1)}`;
      });
      await page.reload();
      await waitForGame(page);
    }
    await context.close();
  }
}

// Held upright the page shows the card and the game pauses as in the background (the clock
// stands still, the level is saved); turned back, it plays on.
async function heldUpright(browser, base, shots) {
  const p = PHONES[0];
  const { context, page } = await phone(browser, p);
  await check("a phone held upright: a card, the game paused until it is turned back", async () => {
    await page.goto(`${base}/?clock=test&ads=off`);
    await waitForGame(page);
    const d = new PageDriver(page, { touch: true });
    await d.run(parseScript(INTO_LEVEL + "wait 3000\nshot -\n"));
    await page.screenshot({ path: path.join(shots, "landscape.png") });
    const shown = () => page.evaluate(() => !document.getElementById("turn").hidden);
    expect(!(await shown()), "the card shows in landscape");
    await page.evaluate(() => localStorage.clear());  // what is there next was saved by the pause
    await page.setViewportSize({ width: p.height, height: p.width });
    await page.waitForFunction(() => !document.getElementById("turn").hidden, null, { timeout: 5000 });
    await page.screenshot({ path: path.join(shots, "portrait.png") });
    const text = await page.evaluate(() => document.getElementById("turn").innerText);
    expect(/turn your phone/i.test(text), `the card says "${text}"`);
    expect(await page.isVisible("#turn-full"), "the card offers no full screen");
    const before = await d.state();
    await d.advance(90);
    const during = await d.state();
    expect(during.time === before.time, `the clock ran on under the card: ${before.time} -> ${during.time}`);
    expect((await page.evaluate(() => localStorage.length)) > 0, "nothing was saved when the game paused");
    expect(!(await page.evaluate(() => window.escapeRoom.frameAsked())), "frames are asked for under the card");
    await page.click("#turn-full");
    await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
    await page.setViewportSize({ width: p.width, height: p.height });
    await page.waitForFunction(() => document.getElementById("turn").hidden, null, { timeout: 5000 });
    await d.advance(90);
    const after = await d.state();
    expect(after.time !== during.time, "the clock stands still after the phone was turned back");
    return `clock ${before.time} under the card, ${after.time} three seconds after turning back`;
  });
  await context.close();
}

function pngSize(buf) {
  expect(buf.slice(1, 4).toString() === "PNG", "not a PNG");
  return [buf.readUInt32BE(16), buf.readUInt32BE(20)];
}

// Installable: the manifest (landscape, full screen, icons of 192 and 512 px), the touch icon,
// the favicon and the theme colour; no request of the page's load fails.
async function installable(browser, base) {
  const { context, page } = await phone(browser, PHONES[1]);
  const failed = [];
  page.on("response", (r) => { if (r.status() >= 400) failed.push(`${r.status()} ${r.url()}`); });
  await check("installable: manifest, icons, favicon, theme colour, nothing missing", async () => {
    await page.goto(`${base}/`);
    await waitForGame(page);
    const head = await page.evaluate(() => ({
      manifest: document.querySelector('link[rel="manifest"]')?.href,
      touch: document.querySelector('link[rel="apple-touch-icon"]')?.href,
      theme: document.querySelector('meta[name="theme-color"]')?.content,
    }));
    expect(head.manifest && head.touch && head.theme, `the page's head lacks one of ${JSON.stringify(head)}`);
    const manifest = await (await context.request.get(head.manifest)).json();
    expect(manifest.display === "fullscreen" && manifest.orientation === "landscape", "not full screen and landscape");
    expect(manifest.name && manifest.start_url, "no name or start address");
    const sizes = [];
    for (const icon of manifest.icons) {
      const buf = await (await context.request.get(new URL(icon.src, head.manifest).href)).body();
      const [w, h] = pngSize(buf);
      expect(`${w}x${h}` === icon.sizes, `${icon.src} is ${w}x${h}, not ${icon.sizes}`);
      sizes.push(icon.sizes);
    }
    expect(sizes.includes("192x192") && sizes.includes("512x512"), `icons ${sizes}`);
    const [tw] = pngSize(await (await context.request.get(head.touch)).body());
    expect(tw >= 180, `the touch icon is ${tw} px`);
    const ico = await context.request.get(`${base}/favicon.ico`);
    expect(ico.ok() && (await ico.body()).readUInt16LE(2) === 1, "no favicon");
    await page.waitForTimeout(200);
    expect(failed.length === 0, failed.join(", "));
    return `icons ${sizes.join(", ")}, touch icon ${tw} px`;
  });
  await context.close();
}

// The first visit's bytes on the wire, with the files sent compressed.
async function downloadSize(browser, site) {
  const server = await serve(site);
  const base = `http://127.0.0.1:${server.address().port}`;
  const { context, page } = await phone(browser, PHONES[2], { serviceWorkers: "allow" });
  const encodings = new Map();
  page.on("response", (r) => encodings.set(new URL(r.url()).pathname, r.headers()["content-encoding"] || ""));
  // Every value the progress bar shows while the files arrive.
  await page.addInitScript(() => {
    window.barValues = [];
    document.addEventListener("DOMContentLoaded", () => {
      const bar = document.getElementById("bar");
      new MutationObserver(() => window.barValues.push(Number(bar.getAttribute("aria-valuenow"))))
        .observe(bar, { attributes: true, attributeFilter: ["aria-valuenow"] });
    });
  });
  await check("a first visit downloads at most 1.5 MB, the progress bar filling to its end", async () => {
    await page.goto(`${base}/`);
    await waitForGame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
    const sent = [...server.sent.values()].reduce((a, b) => a + b, 0);
    expect(encodings.get("/escape-room.data") && encodings.get("/escape-room.wasm"), "the big files came uncompressed");
    expect(sent <= MAX_DOWNLOAD, `${sent} bytes`);
    const bar = await page.evaluate(() => window.barValues);
    expect(bar.length > 0 && bar[bar.length - 1] === 100 && bar.every((v, i) => i === 0 || v >= bar[i - 1]),
           `the progress bar showed ${bar.join(", ")}`);
    const data = server.sent.get("/escape-room.data") || 0;
    return `${(sent / 1e6).toFixed(2)} MB in all (service worker included), ${(data / 1e6).toFixed(2)} MB of it the game's data`;
  });
  await context.close();
  server.close();
}

// A reload with no server and no network starts the game from the worker's copy; the game's
// gate then shows its dialog, whose button ends the game: the end card's button starts it again.
async function offlineAfterFirstVisit(browser, site, shots) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), "escape-site-"));
  for (const f of fs.readdirSync(site)) if (fs.statSync(path.join(site, f)).isFile()) fs.copyFileSync(path.join(site, f), path.join(copy, f));
  let server = await serve(copy);
  const port = server.address().port;
  const base = `http://127.0.0.1:${port}`;
  const { context, page } = await phone(browser, PHONES[0], { serviceWorkers: "allow" });
  const cacheNames = () => page.evaluate(() => caches.keys());
  await check("a new build's worker replaces the kept build", async () => {
    await page.goto(`${base}/?clock=test&ads=off`);
    await waitForGame(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
    const first = await cacheNames();
    expect(first.length === 1, `caches ${first}`);
    // A new build: another version in the worker.
    const sw = path.join(copy, "service_worker.js");
    fs.writeFileSync(sw, fs.readFileSync(sw, "utf8").replace(/const VERSION = "[^"]*"/, 'const VERSION = "0000000000000new"'));
    for (const ext of [".gz", ".br"]) fs.rmSync(sw + ext, { force: true });
    await page.reload();
    await waitForGame(page);
    await page.waitForFunction(async () => (await caches.keys()).join() === "four-rooms-0000000000000new", null, { timeout: 15000, polling: 200 });
    return `${first[0]} gave way to four-rooms-0000000000000new`;
  });
  await check("a reload offline starts the game; the gate shows; the end card starts it again", async () => {
    server.closeAllConnections();
    await new Promise((r) => server.close(r));
    await context.setOffline(true);
    await page.reload();
    await waitForGame(page);
    const d = new PageDriver(page, { touch: true });
    await d.run(parseScript(TO_CAROUSEL + "wait 1000\nsettle\nexpect dialogs.offline true\n"));
    await d.run(parseScript("tap popUp.okBtn\nsettle\n"));
    await page.waitForFunction(() => !document.getElementById("ended").hidden, null, { timeout: 5000 });
    const card = await page.evaluate(() => document.getElementById("ended").innerText);
    expect(/The game has ended/.test(card), `the end card says "${card}"`);
    await page.screenshot({ path: path.join(shots, "ended.png") });
    await page.click("#again");
    await page.waitForFunction(() => window.escapeRoom && window.escapeRoom.started !== undefined &&
                               document.getElementById("ended").hidden, null, { timeout: 30000 });
    return "started from the kept build, the dialog shown, ended and started again";
  });
  await context.close();
  fs.rmSync(copy, { recursive: true, force: true });
}

// On a still screen with the page's own clock, the page asks for few frames: the game wakes it
// when something is due, not sixty times a second.
async function stillScreen(browser, base) {
  const { context, page } = await phone(browser, PHONES[1]);
  await page.addInitScript(() => {
    const raf = window.requestAnimationFrame.bind(window);
    window.framesAsked = 0;
    window.requestAnimationFrame = (f) => { window.framesAsked++; return raf(f); };
  });
  await check("a still screen asks for few frames", async () => {
    await page.goto(`${base}/?ads=off`);
    await page.waitForFunction(() => window.escapeRoom && window.escapeRoom.titleAt !== undefined, null, { timeout: 30000 });
    const d = new PageDriver(page);
    await d.run(parseScript("tap play_btn\n"));
    await page.waitForFunction(() => window.escapeRoom.state().screen === "a3" && !window.escapeRoom.state().locked, null, { timeout: 10000 });
    await page.waitForTimeout(1500);  // the instructions' animation ends
    const n0 = await page.evaluate(() => window.framesAsked);
    await page.waitForTimeout(2000);
    const n = (await page.evaluate(() => window.framesAsked)) - n0;
    expect(n <= 20, `${n} frames asked for in 2 s`);
    return `${n} frames asked for in 2 s`;
  });
  await context.close();
}

async function main() {
  const opts = args();
  const here = path.dirname(fileURLToPath(import.meta.url));
  opts.site ??= path.join(here, "../../build-web");
  opts.shots ??= path.join(os.tmpdir(), "escape-phone-shots");
  if (!fs.existsSync(path.join(opts.site, "escape-room.wasm"))) {
    skip(`no web build in ${opts.site} (make web)`);
  }
  const executablePath = findChromium();
  if (!executablePath) {
    skip("no chromium on PATH (make deps installs it; CHROMIUM=... names another)");
  }
  fs.mkdirSync(opts.shots, { recursive: true });
  const server = await serve(opts.site);
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({
    executablePath,
    args: ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--disable-quic", "--no-first-run"],
  });
  try {
    await Promise.all([
      textInItsBoxes(browser, base, opts.shots),
      heldUpright(browser, base, opts.shots),
      installable(browser, base),
      downloadSize(browser, opts.site),
      offlineAfterFirstVisit(browser, opts.site, opts.shots),
      stillScreen(browser, base),
    ]);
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
