// The browser's front end: the page's pointer, life-cycle and network events into the game,
// the game's draw lists onto a canvas at the device's pixel ratio, animation frames driving
// the clock. The drawing mirrors the desktop renderer (platform/renderer.cpp).
"use strict";

(function () {
  const STAGE_W = 800, STAGE_H = 480;
  const canvas = document.getElementById("stage");
  const ctx = canvas.getContext("2d");
  const status = document.getElementById("status");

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
      entry.img.onload = () => { entry.ready = true; arrived = true; pendingPictures--; };
      entry.img.onerror = () => { pendingPictures--; console.error("[art] picture " + p.file + " cannot be drawn"); };
      entry.img.src = URL.createObjectURL(new Blob([sizedSvg(p.svg, w, h)], { type: "image/svg+xml" }));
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
          URL.revokeObjectURL(e.img.src);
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

  function withEffects(draw) {
    ctx.globalAlpha = Math.max(0, Math.min(1, fx.alpha));
    ctx.filter = fx.pressed ? "brightness(0.745)" : "none";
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
    ctx.filter = "none";
    ctx.globalAlpha = 1;
  }

  const canvasDraw = {
    register(id, file) { pictures.set(id, { file: file, sizes: new Map() }); },
    font(name, file) {
      try {
        const bytes = Module.FS.readFile(file);
        const face = new FontFace(name, bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
        fonts.set(name, face.load().then((f) => { document.fonts.add(f); arrived = true; }));
      } catch (e) { console.error("[art] font " + name + " cannot be loaded: " + e); }
    },
    begin(w, h) {
      ++frameNo;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = "#000";
      ctx.fillRect(0, 0, w, h);
      this.clipOn = false;
    },
    clip(on, x, y, w, h) {
      const same = this.clipOn === !!on && (!on || (this.cx === x && this.cy === y && this.cw === w && this.ch === h));
      if (same) return;
      if (this.clipOn) ctx.restore();
      this.clipOn = !!on;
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
          ctx.drawImage(e.img, x0, y0, e.ready && e.w === w ? w : Math.round(a * (bx + bw) + tx) - x0,
                        e.w === w && e.h === h ? h : Math.round(d * (by + bh) + ty) - y0);
        } else {
          ctx.setTransform(a, b, c, d, tx, ty);
          ctx.drawImage(e.img, bx, by, bw, bh);
        }
      });
    },
    text(text, font, px, color, align, width, wrap, a, b, c, d, tx, ty) {
      ctx.setTransform(a, b, c, d, tx, ty);
      ctx.font = `${px}px "${font}"`;
      ctx.textBaseline = "alphabetic";
      const m = ctx.measureText("Hg");
      const ascent = m.fontBoundingBoxAscent || px * 0.8;
      const lineHeight = (m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) || px * 1.2;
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
      if (this.clipOn) ctx.restore();
      this.clipOn = false;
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
    const FADE_S = 0.3;  // loops crossfade, never cut
    function start(file, looping) {
      return buffer(file).then((b) => {
        if (!b) return null;
        const node = ctx.createBufferSource();
        node.buffer = b;
        node.loop = looping;
        if (looping) {
          node.gain = ctx.createGain();
          node.gain.gain.setValueAtTime(0, ctx.currentTime);
          node.gain.gain.linearRampToValueAtTime(1, ctx.currentTime + FADE_S);
          node.connect(node.gain).connect(ctx.destination);
        } else node.connect(ctx.destination);
        node.start();
        return node;
      });
    }
    function fadeOut(node) {
      node.gain.gain.cancelScheduledValues(ctx.currentTime);
      node.gain.gain.setValueAtTime(node.gain.gain.value, ctx.currentTime);
      node.gain.gain.linearRampToValueAtTime(0, ctx.currentTime + FADE_S);
      node.stop(ctx.currentTime + FADE_S);
    }
    function startLoop() {
      const name = loopName;
      if (loopNode) { fadeOut(loopNode); loopNode = null; }
      if (!name) return;
      start(loopFile, true).then((n) => { if (n && name === loopName && !loopNode) loopNode = n; else if (n) n.stop(); });
    }
    return {
      // 0 play once, 1 loop from now on ("" for none), 2 stop everything. Before the first touch
      // only the wanted loop is kept, so that it starts with that touch.
      request(what, name, file) {
        if (what === 1 && name === loopName && loopNode) return;  // the loop playing goes on
        if (what === 1) { loopName = name; loopFile = file; }
        if (what === 2) loopName = "";
        if (!ctx) return;
        if (what === 0) start(file, false);
        else if (what === 2 && loopNode) { loopNode.stop(); loopNode = null; }  // at once
        else startLoop();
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

  // ---- input: the first finger (or the mouse) drives the game, further fingers are ignored ----
  let pointer = null;
  function stagePoint(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * STAGE_W / r.width, (e.clientY - r.top) * STAGE_H / r.height];
  }
  canvas.addEventListener("pointerdown", (e) => {
    e.preventDefault();
    if (pointer !== null || !e.isPrimary || (e.pointerType === "mouse" && e.button !== 0)) return;
    pointer = e.pointerId;
    sounds.unlock();
    try { canvas.setPointerCapture(e.pointerId); } catch (_) {}
    const [x, y] = stagePoint(e);
    Module._web_pointer(1, x, y);
    Module._web_pointer(0, x, y);
  });
  canvas.addEventListener("pointermove", (e) => {
    if (pointer !== null && e.pointerId !== pointer) return;
    if (pointer === null && e.pointerType !== "mouse") return;
    const [x, y] = stagePoint(e);
    Module._web_pointer(1, x, y);
    if (e.pointerType === "mouse") canvas.style.cursor = Module._web_hand_cursor() ? "pointer" : "default";
  });
  const up = (e) => {
    if (e.pointerId !== pointer) return;
    pointer = null;
    const [x, y] = stagePoint(e);
    Module._web_pointer(2, x, y);
  };
  canvas.addEventListener("pointerup", up);
  canvas.addEventListener("pointercancel", up);
  for (const type of ["touchstart", "touchmove", "contextmenu", "dblclick", "selectstart"])
    canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });

  // ---- life cycle, back gesture, network ----
  function lifecycle() {
    // A test that ends the page as the system would kill an app sets `killed`: nothing is saved.
    const live = () => !window.escapeRoom.killed;
    document.addEventListener("visibilitychange", () => live() && Module._web_visible(document.visibilityState === "visible" ? 1 : 0));
    window.addEventListener("pagehide", () => live() && Module._web_visible(0));
    window.addEventListener("pageshow", () => { if (live() && document.visibilityState === "visible") Module._web_visible(1); });
    // The back gesture is the back key: an entry of our own in the history catches it, the game
    // hears the key, then the browser's own back action goes on (the page is left, and saves),
    // as a phone's back key sends the app to the background.
    history.pushState({ game: true }, "");
    window.addEventListener("popstate", () => { Module._web_back(); history.back(); });
    window.addEventListener("keydown", (e) => { if (e.key === "Escape") Module._web_back(); });
    window.addEventListener("online", () => { window.escapeRoom.online = true; Module._web_online(1); });
    window.addEventListener("offline", () => { window.escapeRoom.online = false; Module._web_online(0); });
  }

  // ---- frames: the page's animation frames, the game's own 30 a second on its clock ----
  let ended = false, drawnFrames = 0, lastNow = 0;
  // ?clock=test: only the test moves the clock (escapeRoom.advance), so that a script plays the
  // same frames in the browser as in the headless driver.
  const testClock = new URLSearchParams(location.search).get("clock") === "test";
  function frame(now) {
    if (ended) return;
    lastNow = now;
    const [w, h] = size();
    const redraw = arrived ? 1 : 0;
    arrived = false;
    const r = Module._web_frame(testClock ? -1 : now, w, h, redraw);
    if (r < 0) return end();
    if (r > 0) {
      drawnFrames++;
      if (window.escapeRoom.titleAt === undefined && window.escapeRoom.state().screen === "a2")
        window.escapeRoom.titleAt = performance.now();
    }
    requestAnimationFrame(frame);
  }

  function end() {
    ended = true;
    status.textContent = "The game has ended. Reload the page to play again.";
    status.hidden = false;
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
    advance: (frames) => Module._web_advance(frames),
    settle: () => Module._web_advance(-1),
    adsFill: (fill) => Module._web_ads_fill(fill ? 1 : 0),
    picturesPending: () => pendingPictures,
    drawn: () => drawnFrames,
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

  Module.canvasDraw = canvasDraw;
  Module.onGameEnded = end;
  Module.onRuntimeInitialized = () => {
    const [w, h] = size();
    const ads = { off: 1, scripted: 2 }[new URLSearchParams(location.search).get("ads")] || 0;
    // ?log=debug shows the game's debug trace on the console.
    const log = new URLSearchParams(location.search).get("log") || "";
    if (!Module.ccall("web_start", "number", ["number", "number", "number", "string"], [w, h, ads, log])) {
      status.textContent = "The game cannot start (see the console).";
      status.hidden = false;
      return;
    }
    lifecycle();
    Promise.all(fonts.values()).finally(() => { arrived = true; });
    status.hidden = true;
    window.escapeRoom.started = performance.now();
    requestAnimationFrame(frame);
  };
})();
