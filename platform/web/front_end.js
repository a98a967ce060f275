// The browser's front end: the page's pointer, life-cycle and network events into the game,
// the game's draw lists onto a canvas at the device's pixel ratio, animation frames driving
// the clock. The drawing mirrors the desktop renderer (platform/renderer.cpp).
"use strict";

(function () {
  const STAGE_W = 800, STAGE_H = 480;
  const canvas = document.getElementById("stage");
  // Opaque: the stage paints every pixel, and the page need not blend it with what lies below.
  const ctx = canvas.getContext("2d", { alpha: false });
  const loading = document.getElementById("loading");

  // ---- pictures: each rasterised by the browser at the exact device size it is drawn at ----
  const pictures = new Map();  // id -> {file, svg, sizes: Map("wxh" -> {img, ready}), last}
  let arrived = false;         // a picture finished loading since the last frame
  let pendingPictures = 0;

  function sizedSvg(svg, w, h) {
    return svg.replace(/<svg\b[^>]*>/, (tag) =>
      tag.replace(/\s(width|height|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*')/g, "")
        .replace(/>$/, ` width="${w}" height="${h}" preserveAspectRatio="none">`));
  }

  function pictureAt(id, w, h) {
    const p = pictures.get(id);
    if (!p) return null;
    if (p.svg === undefined) {
      try { p.svg = Module.FS.readFile(p.file, { encoding: "utf8" }); } catch (e) { p.svg = null; console.error("[art] " + p.file + " cannot be read"); }
    }
    if (p.svg === null) return null;
    const key = w + "x" + h;
    let entry = p.sizes.get(key);
    if (!entry) {
      entry = { img: new Image(), ready: false, w: w, h: h };
      pendingPictures++;
      const url = URL.createObjectURL(new Blob([sizedSvg(p.svg, w, h)], { type: "image/svg+xml" }));
      const done = (bitmap) => {
        URL.revokeObjectURL(url);
        entry.pixels = bitmap || entry.img;
        if (bitmap) entry.img = null;
        entry.ready = true;
        arrived = true;
        pendingPictures--;
        wake();
      };
      // Drawn from pixels made once: a canvas that draws an SVG picture itself would draw it
      // anew on every frame.
      entry.img.onload = () => {
        if (!window.createImageBitmap) return done(null);
        createImageBitmap(entry.img).then(done, () => done(null));
      };
      entry.img.onerror = () => { URL.revokeObjectURL(url); pendingPictures--; console.error("[art] picture " + p.file + " cannot be drawn"); };
      entry.img.src = url;
      p.sizes.set(key, entry);
    }
    entry.used = frameNo;
    if (entry.ready) return entry;
    // Until the exact size is ready, the nearest copy at hand, drawn scaled.
    let best = null;
    for (const e of p.sizes.values())
      if (e.ready && (!best || Math.abs(Math.log(e.w / w)) + Math.abs(Math.log(e.h / h)) <
                              Math.abs(Math.log(best.w / w)) + Math.abs(Math.log(best.h / h)))) best = e;
    if (best) best.used = frameNo;
    return best;
  }

  // Copies not drawn for a while give way, so that a window resized often does not grow.
  function trimPictures() {
    for (const p of pictures.values())
      for (const [key, e] of p.sizes)
        if (e.ready && frameNo - e.used > 90 && p.sizes.size > 1) {
          if (e.pixels && e.pixels.close) e.pixels.close();
          p.sizes.delete(key);
        }
  }

  // ---- the draw list's executor ----
  let frameNo = 0;
  let fx = { alpha: 1, pressed: false, glow: null };
  const fonts = new Map();  // name -> family loaded

  function rgb(c, a) {
    return `rgba(${(c >> 16) & 255},${(c >> 8) & 255},${c & 255},${a})`;
  }

  // The context's filter and font are set only when they change: setting one parses it anew.
  // A save or restore of the context forgets what was set.
  let filterSet = null, fontSet = null;
  const metrics = new Map();  // font -> [ascent, line height]
  function setFilter(f) {
    if (f !== filterSet) { ctx.filter = f; filterSet = f; }
  }
  function withEffects(draw) {
    ctx.globalAlpha = Math.max(0, Math.min(1, fx.alpha));
    setFilter(fx.pressed ? "brightness(0.745)" : "none");
    if (fx.glow) {
      // A soft halo in the glow's colour, as the desktop's ring of tinted copies.
      ctx.save();
      ctx.shadowColor = rgb(fx.glow.color, Math.min(1, fx.glow.alpha));
      ctx.shadowBlur = Math.max(2, fx.glow.blur * 0.6 * (canvas.width / STAGE_W));
      draw();
      draw();
      ctx.restore();
    }
    draw();
    setFilter("none");
    ctx.globalAlpha = 1;
  }

  const canvasDraw = {
    register(id, file) { pictures.set(id, { file: file, sizes: new Map() }); },
    font(name, file) {
      try {
        const bytes = Module.FS.readFile(file);
        const face = new FontFace(name, bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
        fonts.set(name, face.load().then((f) => { document.fonts.add(f); metrics.clear(); arrived = true; wake(); }));
      } catch (e) { console.error("[art] font " + name + " cannot be loaded: " + e); }
    },
    begin(w, h) {
      ++frameNo;
      drawnFrames++;
      this.clipOn = false;
    },
    // What follows redraws this rectangle only, over black; the rest of the canvas stays.
    area(x, y, w, h) {
      ctx.save();
      filterSet = fontSet = null;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      ctx.fillStyle = "#000";
      ctx.fillRect(x, y, w, h);
    },
    areaEnd() {
      if (this.clipOn) ctx.restore();
      this.clipOn = false;
      ctx.restore();
      filterSet = fontSet = null;
    },
    clip(on, x, y, w, h) {
      const same = this.clipOn === !!on && (!on || (this.cx === x && this.cy === y && this.cw === w && this.ch === h));
      if (same) return;
      if (this.clipOn) ctx.restore();
      this.clipOn = !!on;
      filterSet = fontSet = null;
      if (on) {
        ctx.save();
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.beginPath();
        ctx.rect(x, y, w, h);
        ctx.clip();
        this.cx = x; this.cy = y; this.cw = w; this.ch = h;
      }
    },
    effects(alpha, pressed, glow, color, glowAlpha, blur) {
      fx = { alpha: alpha, pressed: !!pressed, glow: glow ? { color: color, alpha: glowAlpha, blur: blur } : null };
    },
    picture(id, a, b, c, d, tx, ty, bx, by, bw, bh, w, h) {
      const e = pictureAt(id, w, h);
      if (!e) return;
      const upright = b === 0 && c === 0 && a > 0 && d > 0;
      withEffects(() => {
        if (upright) {
          // On whole pixels; the exact copy is not stretched.
          const x0 = Math.round(a * bx + tx), y0 = Math.round(d * by + ty);
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.drawImage(e.pixels, x0, y0, e.ready && e.w === w ? w : Math.round(a * (bx + bw) + tx) - x0,
                        e.w === w && e.h === h ? h : Math.round(d * (by + bh) + ty) - y0);
        } else {
          ctx.setTransform(a, b, c, d, tx, ty);
          ctx.drawImage(e.pixels, bx, by, bw, bh);
        }
      });
    },
    text(text, font, px, color, align, width, wrap, a, b, c, d, tx, ty) {
      ctx.setTransform(a, b, c, d, tx, ty);
      const f = `${px}px "${font}"`;
      if (f !== fontSet) { ctx.font = f; fontSet = f; }
      ctx.textBaseline = "alphabetic";
      if (!metrics.has(f)) {
        const m = ctx.measureText("Hg");
        metrics.set(f, [m.fontBoundingBoxAscent || px * 0.8, (m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) || px * 1.2]);
      }
      const [ascent, lineHeight] = metrics.get(f);
      let lines = [text];
      if (wrap) {
        lines = [];
        for (const para of text.split("\n")) {
          let line = "";
          for (const word of para.split(" ")) {
            const tryLine = line ? line + " " + word : word;
            if (line && ctx.measureText(tryLine).width > width) { lines.push(line); line = word; } else line = tryLine;
          }
          lines.push(line);
        }
      }
      const blockW = Math.max(...lines.map((l) => ctx.measureText(l).width));
      let x = 0;
      if (align === 1) x = (width - blockW) / 2;
      if (align === 2) x = width - blockW;
      ctx.fillStyle = rgb(color, 1);
      withEffects(() => lines.forEach((l, i) => ctx.fillText(l, x, ascent + i * lineHeight)));
    },
    shape(a, b, c, d, tx, ty, x, y, w, h, argb) {
      ctx.setTransform(a, b, c, d, tx, ty);
      ctx.globalAlpha = Math.max(0, Math.min(1, fx.alpha * (((argb >>> 24) & 255) / 255)));
      ctx.fillStyle = rgb(argb, 1);
      ctx.fillRect(x, y, w, h);
      ctx.globalAlpha = 1;
    },
    ripple(x, y, r) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      const a = Math.max(0, Math.min(1, fx.alpha));
      ctx.lineWidth = Math.max(2, r * 0.24);
      ctx.strokeStyle = `rgba(255,255,255,${a})`;
      ctx.beginPath(); ctx.arc(x, y, r * 0.78, 0, 2 * Math.PI); ctx.stroke();
      ctx.lineWidth = Math.max(1, r * 0.1);
      ctx.strokeStyle = `rgba(43,33,24,${a * 0.6})`;
      ctx.beginPath(); ctx.arc(x, y, r * 0.93, 0, 2 * Math.PI); ctx.stroke();
    },
    end() {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      if (frameNo % 30 === 0) trimPictures();
    },
  };

  // ---- the canvas at the device's pixel ratio, the stage stretched over it (exact fit) ----
  function size() {
    const dpr = window.devicePixelRatio || 1;
    const r = canvas.getBoundingClientRect();
    const w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    return [w, h];
  }

  // ---- sound: the browser's audio, unlocked by the first touch; each file decoded once ----
  const sounds = (() => {
    let ctx = null, loopName = "", loopFile = "", loopNode = null;
    const buffers = new Map();
    function buffer(file) {
      if (!buffers.has(file)) {
        let bytes = null;
        try { bytes = Module.FS.readFile(file); } catch (e) { console.error("[sound] " + file + " cannot be read"); }
        buffers.set(file, bytes ? ctx.decodeAudioData(bytes.slice().buffer).catch(() => {
          console.error("[sound] " + file + " cannot be decoded");
          return null;
        }) : Promise.resolve(null));
      }
      return buffers.get(file);
    }
    function start(file, looping) {
      return buffer(file).then((b) => {
        if (!b) return null;
        const node = ctx.createBufferSource();
        node.buffer = b;
        node.loop = looping;
        node.connect(ctx.destination);
        node.start();
        return node;
      });
    }
    function startLoop() {
      const name = loopName;
      if (loopNode) { loopNode.stop(); loopNode = null; }
      if (!name) return;
      start(loopFile, true).then((n) => { if (n && name === loopName && !loopNode) loopNode = n; else if (n) n.stop(); });
    }
    return {
      // 0 play once, 1 loop from now on ("" for none), 2 stop everything. Before the first touch
      // only the wanted loop is kept, so that it starts with that touch.
      request(what, name, file) {
        if (what === 1) { loopName = name; loopFile = file; }
        if (what === 2) loopName = "";
        if (!ctx) return;
        if (what === 0) start(file, false);
        else startLoop();
      },
      // Still while the game is paused as in the background, and after it ended.
      pause(on) {
        if (ctx) (on ? ctx.suspend() : ctx.resume()).catch(() => {});
      },
      unlock() {
        if (ctx) return;
        const Ctx = window.AudioContext || window.webkitAudioContext;
        if (!Ctx) return;
        ctx = new Ctx();
        startLoop();
      },
    };
  })();
  Module.sounds = sounds;

  // ---- full screen: asked for on the first touch of a phone, and by the card of a phone held upright ----
  const coarse = matchMedia("(pointer: coarse)");
  function fullScreen() {
    const el = document.documentElement;
    if (document.fullscreenElement || !el.requestFullscreen) return;
    el.requestFullscreen({ navigationUI: "hide" })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
      .catch(() => {});
  }
  let askedFullScreen = matchMedia("(display-mode: fullscreen), (display-mode: standalone)").matches;

  // ---- input: the first finger (or the mouse) drives the game, further fingers are ignored ----
  let pointer = null;
  function stagePoint(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * STAGE_W / r.width, (e.clientY - r.top) * STAGE_H / r.height];
  }
  // Every call into the game but the frame's: what it changed is drawn at the next frame.
  function toGame(call) {
    call();
    wake();
  }
  canvas.addEventListener("pointerdown", (e) => {
    e.preventDefault();
    if (pointer !== null || !e.isPrimary || (e.pointerType === "mouse" && e.button !== 0)) return;
    pointer = e.pointerId;
    sounds.unlock();
    if (!askedFullScreen && e.pointerType === "touch" && coarse.matches) {
      askedFullScreen = true;
      fullScreen();
    }
    try { canvas.setPointerCapture(e.pointerId); } catch (_) {}
    const [x, y] = stagePoint(e);
    toGame(() => { Module._web_pointer(1, x, y); Module._web_pointer(0, x, y); });
  });
  canvas.addEventListener("pointermove", (e) => {
    if (pointer !== null && e.pointerId !== pointer) return;
    if (pointer === null && e.pointerType !== "mouse") return;
    const [x, y] = stagePoint(e);
    toGame(() => Module._web_pointer(1, x, y));
    if (e.pointerType === "mouse") canvas.style.cursor = Module._web_hand_cursor() ? "pointer" : "default";
  });
  const up = (e) => {
    if (e.pointerId !== pointer) return;
    pointer = null;
    const [x, y] = stagePoint(e);
    toGame(() => Module._web_pointer(2, x, y));
  };
  canvas.addEventListener("pointerup", up);
  canvas.addEventListener("pointercancel", up);
  for (const type of ["touchstart", "touchmove", "contextmenu", "dblclick", "selectstart"])
    canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });

  // ---- life cycle, a phone held upright, back gesture, network ----
  // The game plays while the page is shown and held sideways; otherwise it is paused as in the
  // background (it saves, the clock stands still). Held upright, no frame is drawn under the
  // card; a hidden page gets none from the browser.
  const turn = document.getElementById("turn");
  let hidden = false, upright = false, active = null, ended = false;
  const portrait = () => window.innerHeight > window.innerWidth;
  function lifeChanged() {
    upright = portrait() && !ended;
    turn.hidden = !upright;
    if (upright || ended) stop();
    const now = !hidden && !upright && !ended && document.visibilityState === "visible";
    if (now !== active) {
      active = now;
      sounds.pause(!now);
      // A test that ends the page as the system would kill an app sets `killed`: nothing is saved.
      if (!window.escapeRoom.killed && !ended) Module._web_visible(now ? 1 : 0);
    }
    wake();
  }
  function lifecycle() {
    document.addEventListener("visibilitychange", lifeChanged);
    window.addEventListener("pagehide", () => { hidden = true; lifeChanged(); });
    window.addEventListener("pageshow", () => { hidden = false; lifeChanged(); });
    window.addEventListener("resize", lifeChanged);
    // The back gesture is the back key: an entry of our own in the history catches it, the game
    // hears the key, then the browser's own back action goes on (the page is left, and saves),
    // as a phone's back key sends the app to the background.
    history.pushState({ game: true }, "");
    window.addEventListener("popstate", () => { toGame(() => Module._web_back()); history.back(); });
    window.addEventListener("keydown", (e) => { if (e.key === "Escape") toGame(() => Module._web_back()); });
    window.addEventListener("online", () => { window.escapeRoom.online = true; toGame(() => Module._web_online(1)); });
    window.addEventListener("offline", () => { window.escapeRoom.online = false; toGame(() => Module._web_online(0)); });
    const full = document.getElementById("turn-full");
    full.hidden = !document.documentElement.requestFullscreen || !coarse.matches;
    full.addEventListener("click", fullScreen);
    turn.querySelector("p").textContent = coarse.matches ? "Turn your phone on its side to play."
                                                         : "Make the window wider than it is tall to play.";
    active = true;  // as the game starts; it hears of a change only
    lifeChanged();
  }

  // ---- frames: the page's animation frames, the game's own 30 a second on its clock ----
  // A frame is asked for only while something moves, changes or falls due: the game says how
  // long the page may wait, and input, a picture that arrived or a new size wake it early.
  let drawnFrames = 0, lastNow = 0, frameAsked = 0, timer = 0, started = false;
  let dueAt = 0, forced = true;  // when the game wants its next frame; a call that cannot wait
  // ?clock=test: only the test moves the clock (escapeRoom.advance), so that a script plays the
  // same frames in the browser as in the headless driver.
  const testClock = new URLSearchParams(location.search).get("clock") === "test";
  function wake() {
    forced = true;
    ask();
  }
  function stop() {
    if (timer) { clearTimeout(timer); timer = 0; }
    if (frameAsked) { cancelAnimationFrame(frameAsked); frameAsked = 0; }
  }
  function ask() {
    if (!started || ended || upright) return;
    if (timer) { clearTimeout(timer); timer = 0; }
    if (!frameAsked) frameAsked = requestAnimationFrame(frame);
  }
  // The next frame is asked for by a timer that ends within a refresh before the game's time,
  // so that the display's next refresh is the one it is due on: a page that asked for every
  // refresh would wake twice for each of the game's 30 frames a second.
  function next() {
    const left = dueAt - performance.now();
    if (left > 14) timer = setTimeout(() => { timer = 0; ask(); }, left - 12);
    else frameAsked = requestAnimationFrame(frame);
  }
  function frame(now) {
    frameAsked = 0;
    if (ended || upright) return;
    if (!forced && !arrived && now < dueAt - 0.5) return next();
    forced = false;
    lastNow = now;
    const [w, h] = size();
    const redraw = arrived ? 1 : 0;
    arrived = false;
    const before = drawnFrames;
    const wait = Module._web_frame(testClock ? -1 : now, w, h, redraw);
    if (wait < 0) return end();
    if (drawnFrames > before && window.escapeRoom.titleAt === undefined && window.escapeRoom.state().screen === "a2")
      window.escapeRoom.titleAt = performance.now();
    dueAt = now + wait;
    next();
  }

  // The game ended the app: a page cannot close itself, so it says so and offers a new start.
  function end() {
    if (ended) return;
    ended = true;
    active = false;
    sounds.pause(true);
    lifeChanged();
    loading.hidden = true;
    document.getElementById("ended").hidden = false;
  }
  document.getElementById("again").addEventListener("click", () => location.reload());

  function failed(text) {
    loading.hidden = false;
    document.getElementById("bar").hidden = true;
    document.getElementById("loading-text").textContent = text;
  }

  // For tests and for the curious at the console: where the game stands, a clock a test moves
  // on by itself (its waits then take no real time), and what a frame costs.
  const str = (name, types, args) => Module.ccall(name, "string", types, args);
  window.escapeRoom = {
    state: () => JSON.parse(Module.UTF8ToString(Module._web_state())),
    bounds: (path) => {
      const s = str("web_bounds", ["string"], [path]);
      if (!s) return null;
      const [x, y, w, h] = s.split(" ").map(Number);
      return { x, y, w, h };
    },
    clip: (path, what) => str("web_clip", ["string", "string"], [path, what]),
    slot: (item) => str("web_slot", ["number"], [item]),
    texts: () => JSON.parse(Module.UTF8ToString(Module._web_texts())),
    advance: (frames) => { const r = Module._web_advance(frames); wake(); return r; },
    settle: () => { const r = Module._web_advance(-1); wake(); return r; },
    adsFill: (fill) => toGame(() => Module._web_ads_fill(fill ? 1 : 0)),
    picturesPending: () => pendingPictures,
    drawn: () => drawnFrames,
    frameAsked: () => frameAsked !== 0 || timer !== 0,
    // The average cost of `n` full redraws of what the stage shows now, in ms.
    frameCost(n) {
      const [w, h] = size();
      const t0 = performance.now();
      for (let i = 0; i < n; ++i) {
        Module._web_frame(testClock ? -1 : lastNow, w, h, 1);
        ctx.getImageData(0, 0, 1, 1);  // the canvas has drawn it
      }
      return (performance.now() - t0) / n;
    },
  };
  Module.failed = failed;

  Module.canvasDraw = canvasDraw;
  Module.onGameEnded = end;
  Module.onRuntimeInitialized = () => {
    const [w, h] = size();
    const ads = { off: 1, scripted: 2 }[new URLSearchParams(location.search).get("ads")] || 0;
    // ?log=debug shows the game's debug trace on the console.
    const log = new URLSearchParams(location.search).get("log") || "";
    if (!Module.ccall("web_start", "number", ["number", "number", "number", "string"], [w, h, ads, log])) {
      failed("The game cannot start (see the console).");
      return;
    }
    lifecycle();
    Promise.all(fonts.values()).finally(() => { arrived = true; wake(); });
    loading.hidden = true;
    started = true;
    window.escapeRoom.started = performance.now();
    wake();
  };
})();
