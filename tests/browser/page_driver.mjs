// Plays the headless driver's scripts (README "The headless driver") in a real browser page:
// every tap, press and drag as real mouse or touch events through the DevTools protocol, the
// game's clock moved on by the test itself (the page opened with ?clock=test), so that a script
// plays the same frames as in the headless driver. `shot` takes a screenshot of the page.
import fs from "node:fs";
import path from "node:path";

const FRAME_MS = 1000 / 30;
const DRAG_FRAMES = 6;

export class ScriptError extends Error {}

export function parseScript(text) {
  const out = [];
  text.split("\n").forEach((raw, i) => {
    const line = raw.replace(/(^|[ \t])#.*/, "").trim();
    if (!line) return;
    const [name, ...args] = line.split(/\s+/);
    out.push({ line: i + 1, name, args });
  });
  return out;
}

export class PageDriver {
  // page: a Playwright page showing the game; shotsDir: where `shot` writes; touch: taps as touches.
  constructor(page, { shotsDir = null, touch = false, context = null, url = null } = {}) {
    Object.assign(this, { page, shotsDir, touch, context, url });
    this.mouse = { x: 0, y: 0 };
  }

  eval(fn, arg) { return this.page.evaluate(fn, arg); }
  state() { return this.eval(() => window.escapeRoom.state()); }
  advance(frames) { return this.eval((n) => window.escapeRoom.advance(n), frames); }
  // CSS pixels of a stage point (the stage is stretched over the whole page).
  async css(p) {
    const vp = this.page.viewportSize();
    return { x: (p.x * vp.width) / 800, y: (p.y * vp.height) / 480 };
  }

  async pointOf(c, at) {
    const a = c.args;
    if (a.length >= at + 2 && !isNaN(Number(a[at])) && !isNaN(Number(a[at + 1]))) return { x: Number(a[at]), y: Number(a[at + 1]) };
    const b = await this.eval((p) => window.escapeRoom.bounds(p), a[at]);
    if (!b) throw new ScriptError(`line ${c.line}: '${a[at]}' is not shown`);
    if (b.w <= 0 || b.h <= 0) throw new ScriptError(`line ${c.line}: '${a[at]}' has nothing on screen to tap`);
    return { x: b.x + b.w / 2, y: b.y + b.h / 2 };
  }

  async move(p) {
    const q = await this.css(p);
    if (!this.touch || this.held) await this.page.mouse.move(q.x, q.y);
    this.mouse = p;
  }

  async press(p) {
    await this.move(p);
    const q = await this.css(p);
    if (this.touch) await this.touchEvent("touchStart", q);
    else await this.page.mouse.down();
    this.held = true;
    await this.advance(1);
  }

  async release() {
    const q = await this.css(this.mouse);
    if (this.touch) await this.touchEvent("touchEnd", q);
    else await this.page.mouse.up();
    this.held = false;
    await this.advance(1);
  }

  async moveTo(p, frames) {
    const from = this.mouse;
    for (let i = 1; i <= frames; ++i) {
      const k = i / frames;
      const at = { x: from.x + (p.x - from.x) * k, y: from.y + (p.y - from.y) * k };
      if (this.touch && this.held) await this.touchEvent("touchMove", await this.css(at));
      else await this.move(at);
      this.mouse = at;
      await this.advance(1);
    }
  }

  async touchEvent(type, q) {
    if (!this.cdp) this.cdp = await this.page.context().newCDPSession(this.page);
    const points = type === "touchEnd" ? [] : [{ x: q.x, y: q.y, id: 1 }];
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  }

  async slot(c, item) {
    for (let tries = 0; tries < 10; ++tries) {
      const s = await this.eval((n) => window.escapeRoom.slot(n), item);
      if (!s) throw new ScriptError(`line ${c.line}: item ${item} is not in the inventory`);
      if (!s.startsWith("pannals.")) {
        const [x, y] = s.split(" ").map(Number);
        return { x, y };
      }
      await this.step({ line: c.line, name: "tap", args: [s] });
      await this.step({ line: c.line, name: "settle", args: [] });
    }
    throw new ScriptError(`line ${c.line}: item ${item} cannot be scrolled into view`);
  }

  async expect(c) {
    const key = c.args[0];
    let at = await this.state();
    for (const seg of key.split(".")) {
      if (Array.isArray(at) && /^\d/.test(seg)) {
        if (Number(seg) >= at.length) throw new ScriptError(`line ${c.line}: expect: '${key}' is past the end`);
        at = at[Number(seg)];
      } else {
        if (at === null || typeof at !== "object" || !(seg in at)) throw new ScriptError(`line ${c.line}: expect: the state has no '${key}'`);
        at = at[seg];
      }
    }
    const text = c.args.slice(1).join(" ");
    let want;
    try { want = JSON.parse(text); } catch { want = text; }
    if (JSON.stringify(at) !== JSON.stringify(want))
      throw new ScriptError(`line ${c.line}: expected ${key} = ${JSON.stringify(want)}, but it is ${JSON.stringify(at)}`);
  }

  async expectClip(c) {
    const [clip, what] = c.args;
    let text = c.args.slice(2).join(" ");
    const m = /^\{(.+)\}$/.exec(text);
    if (m) {
      const v = (await this.state())[m[1]];
      text = typeof v === "string" ? v : JSON.stringify(v);
    }
    if ((what === "shown" || what === "clickable") && text !== "true" && text !== "false")
      throw new ScriptError(`line ${c.line}: expect-clip: ${what} is true or false, not ${text}`);
    if (what === "shown") {
      const shown = (await this.eval((p) => window.escapeRoom.bounds(p), clip)) !== null;
      if (String(shown) !== text) throw new ScriptError(`line ${c.line}: expected ${clip} shown = ${text}`);
      return;
    }
    const is = await this.eval(([p, w]) => window.escapeRoom.clip(p, w), [clip, what]);
    if (is !== text) throw new ScriptError(`line ${c.line}: expected ${clip} ${what} = ${text}, but it is ${is}`);
  }

  // Waits until the page has drawn what the clock shows now, every picture of it loaded: two
  // animation frames after this one, the page's own frame has run at least once since (it draws
  // only what changed, so the count of frames drawn need not move).
  async drawn(line) {
    try {
      await this.page.waitForFunction(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(
                                        () => r(window.escapeRoom.picturesPending() === 0)))),
                                      null, { timeout: 15000 });
    } catch (e) {
      throw new ScriptError(`line ${line}: the page did not draw what it shows within 15 s (${e.message.split("\n")[0]})`);
    }
  }

  async step(c) {
    const n = c.name;
    if (n === "tap") {
      const p = await this.pointOf(c, 0);
      await this.press(p);
      await this.release();
    } else if (n === "press") await this.press(await this.pointOf(c, 0));
    else if (n === "move") await this.moveTo(await this.pointOf(c, 0), 1);
    else if (n === "release") await this.release();
    else if (n === "drag") {
      const from = await this.slot(c, Number(c.args[0]));
      const to = await this.pointOf(c, 1);
      await this.press(from);
      await this.moveTo(to, DRAG_FRAMES);
      await this.release();
    } else if (n === "inspect") {
      await this.press(await this.slot(c, Number(c.args[0])));
      await this.release();
    } else if (n === "wait") await this.advance(Math.ceil(Number(c.args[0]) / FRAME_MS - 1e-9));
    else if (n === "settle") {
      if (!(await this.eval(() => window.escapeRoom.settle()))) throw new ScriptError(`line ${c.line}: settle: still busy after 120 s of play`);
    } else if (n === "background") await this.eval(() => window.dispatchEvent(new Event("pagehide")));
    else if (n === "resume") await this.eval(() => window.dispatchEvent(new Event("pageshow")));
    else if (n === "back") {
      // The back key, and the page left behind as the browser's back action would (not
      // followed here: the script goes on in the same page).
      await this.eval(() => { Module._web_back(); window.dispatchEvent(new Event("pagehide")); });
    }
    else if (n === "network") {
      const on = c.args[0] === "on";
      await this.page.context().setOffline(!on);
      await this.page.waitForFunction((want) => window.escapeRoom.online === want, on, { timeout: 5000 });
    } else if (n === "ads") await this.eval((f) => window.escapeRoom.adsFill(f), c.args[0] === "fill");
    else if (n === "relaunch" || n === "close") {
      // The page loaded again on the same storage. Closing it goes through the page's own
      // hide (which saves); a relaunch is the system ending it without a word.
      if (n === "relaunch") await this.eval(() => { window.escapeRoom.killed = true; });
      await this.page.reload();
      await waitForGame(this.page);
    } else if (n === "shot") {
      await this.drawn(c.line);
      if (this.shotsDir) {
        fs.mkdirSync(this.shotsDir, { recursive: true });
        await this.page.screenshot({ path: path.join(this.shotsDir, c.args[0]) });
      }
    } else if (n === "state") console.log(JSON.stringify(await this.state()));
    else if (n === "expect") await this.expect(c);
    else if (n === "expect-clip") await this.expectClip(c);
    else if (n === "echo") console.log(c.args.join(" "));
    else throw new ScriptError(`line ${c.line}: '${n}' is not a command`);
  }

  async run(commands) {
    for (const c of commands) await this.step(c);
  }
}

export async function waitForGame(page) {
  await page.waitForFunction(() => window.escapeRoom && window.escapeRoom.started !== undefined, null, { timeout: 30000 });
}
