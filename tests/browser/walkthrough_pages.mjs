// The walkthrough pages in headless Chromium as a phone shows them (412 px wide): with every
// tier opened, no serious or critical axe-core finding, and at most 4 MB with every picture
// loaded. Prints each page's weight.
//
//   node tests/browser/walkthrough_pages.mjs --pages build/walkthroughs [--shots DIR [--level level4]]
//
// With --shots, a room's first lock with a clue (level one's unless --level says) and that
// clue's step are photographed with one tier opened after the other. Exit 0 when all passed, 1 when one failed, 77 when the pages,
// the browser or the test's packages are missing.
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";

import { findChromium, serve, skip } from "./web_site.mjs";

let chromium, axeSource;
try {
  ({ chromium } = await import("playwright-core"));
  axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
} catch {
  skip("the test's packages are missing (npm ci in tests/browser, or make browser-deps)");
}

const MAX_BYTES = 4e6;
const WIDTH = 412;

function args() {
  const a = process.argv.slice(2), out = {};
  for (let i = 0; i < a.length; i += 2) out[a[i].replace(/^--/, "")] = a[i + 1];
  return out;
}

const { pages: root, shots, level: shotLevel = "level1" } = args();
const executablePath = findChromium();
if (!root || !fs.existsSync(path.join(root, "index.html")) || !executablePath) {
  skip("no walkthrough pages or no Chromium");
}

let failed = false;
function report(name, ok, detail = "") {
  failed = failed || !ok;
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
}

// Opens every tier, loads every picture at once and sums what the page fetched.
async function openEverything(page) {
  await page.evaluate(async () => {
    document.querySelectorAll("details").forEach((d) => (d.open = true));
    const images = [...document.images];
    images.forEach((i) => (i.loading = "eager"));
    await Promise.all(images.map((i) => (i.complete ? null : new Promise((r) => { i.onload = i.onerror = r; }))));
  });
  return page.evaluate(() => {
    const all = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
    const broken = [...document.images].filter((i) => !i.naturalWidth).map((i) => i.getAttribute("src"));
    return { bytes: all.reduce((sum, e) => sum + e.encodedBodySize, 0), broken };
  });
}

async function axeFindings(page) {
  await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return result.violations
    .filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.id} (${v.nodes.length}: ${v.nodes.slice(0, 2).map((n) => n.target.join(" ")).join(", ")})`);
}

const server = await serve(root);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath, args: ["--no-sandbox"] });
try {
  const context = await browser.newContext({ viewport: { width: WIDTH, height: 900 }, deviceScaleFactor: 2, hasTouch: true });
  const page = await context.newPage();
  const levels = fs.readdirSync(root).filter((d) => /^level\d$/.test(d) && fs.existsSync(path.join(root, d, "walkthrough.json")));
  for (const level of ["index.html", ...levels.map((l) => `${l}/index.html`)]) {
    await page.goto(base + level, { waitUntil: "load" });
    const { bytes, broken } = await openEverything(page);
    report(`${level}: every picture loads`, broken.length === 0, broken.slice(0, 3).join(", "));
    report(`${level}: ${(bytes / 1e6).toFixed(2)} MB with every tier open`, bytes <= MAX_BYTES);
    const findings = await axeFindings(page);
    report(`${level}: no serious accessibility finding`, findings.length === 0, findings.join("; "));
  }

  if (shots) {
    fs.mkdirSync(shots, { recursive: true });
    const steps = JSON.parse(fs.readFileSync(path.join(root, shotLevel, "walkthrough.json"), "utf8")).steps;
    const lock = steps.find((s) => s.lock && s.lock.clue_step);
    const named = [[lock.number, "lock"], [lock.lock.clue_step, "clue"]];
    for (const [n, kind] of named) {
      await page.goto("about:blank");  // a new page, every tier closed (a #step-N alone would keep it)
      await page.goto(`${base}${shotLevel}/index.html#step-${n}`, { waitUntil: "load" });
      const section = page.locator(`#step-${n}`);
      await section.screenshot({ path: path.join(shots, `${shotLevel}-step${n}-${kind}-0-closed.png`) });
      for (const [i, tier] of ["where", "use", "solution"].entries()) {
        await section.locator(`details.${tier} > summary`).click();
        await page.evaluate(async (id) => {
          const images = [...document.querySelectorAll(`#${id} img`)];
          images.forEach((im) => (im.loading = "eager"));
          await Promise.all(images.map((im) => (im.complete ? null : new Promise((r) => { im.onload = im.onerror = r; }))));
        }, `step-${n}`);
        const file = path.join(shots, `${shotLevel}-step${n}-${kind}-${i + 1}-${tier}.png`);
        await section.screenshot({ path: file });
        console.log(`shot ${file}`);
      }
    }
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
