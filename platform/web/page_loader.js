// Starts the game's page: the service worker that keeps this build for a start without a
// network, the game's two big files fetched with a progress bar of the bytes that arrived, then
// the game's own script, which takes the files from memory.
"use strict";

(function () {
  const build = self.escapeBuild || { version: "", sizes: {} };  // build_info.js, made with the build
  const fill = document.getElementById("bar-fill");
  const bar = document.getElementById("bar");
  const text = document.getElementById("loading-text");
  const FILES = ["escape-room.wasm", "escape-room.data"];

  // A new build's worker takes over at once; a page still loading the old build's files starts
  // again on the new one, so that it never mixes the two. The worker is asked for once the
  // game's files are here: its copies then come from the browser's cache, not a second download.
  let loaded = false;
  const workers = "serviceWorker" in navigator && window.isSecureContext;
  if (workers) {
    const hadWorker = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener("controllerchange", () => { if (hadWorker && !loaded) location.reload(); });
  }
  function keepForOffline() {
    if (workers) navigator.serviceWorker.register("service_worker.js").catch((e) => console.warn("[page] no service worker: " + e));
  }

  const got = new Map();
  function progress() {
    let have = 0, total = 0;
    for (const f of FILES) {
      const g = got.get(f) || { have: 0, total: build.sizes[f] || 0 };
      have += g.have;
      total += Math.max(g.total, g.have);
    }
    const share = total ? Math.min(1, have / total) : 0;
    fill.style.width = (share * 100).toFixed(1) + "%";
    bar.setAttribute("aria-valuenow", Math.round(share * 100));
    text.textContent = `Loading… ${Math.round(share * 100)} %`;
  }

  // The file's bytes as they arrive (decoded: a compressed transfer counts what it unpacks to).
  async function fetchCounted(file) {
    const r = await fetch(file);
    if (!r.ok) throw new Error(file + ": " + r.status);
    const plain = !r.headers.get("Content-Encoding") && Number(r.headers.get("Content-Length"));
    const g = { have: 0, total: build.sizes[file] || plain || 0 };
    got.set(file, g);
    if (!r.body || !r.body.getReader) return r.arrayBuffer();
    const reader = r.body.getReader(), parts = [];
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      g.have += value.length;
      progress();
    }
    const out = new Uint8Array(g.have);
    let at = 0;
    for (const p of parts) { out.set(p, at); at += p.length; }
    return out.buffer;
  }

  function runGame() {
    const s = document.createElement("script");
    s.src = "escape-room.js";
    s.onerror = () => Module.failed("The game cannot be loaded. Check the connection and reload the page.");
    document.body.appendChild(s);
  }

  progress();
  Promise.all(FILES.map(fetchCounted)).then(([wasm, data]) => {
    loaded = true;
    Module.wasmBinary = wasm;
    Module.getPreloadedPackage = () => data;
    text.textContent = "Opening the doors…";
    runGame();
    keepForOffline();
  }, (e) => {
    console.warn("[page] " + e);
    Module.failed("The game cannot be loaded. Check the connection and reload the page.");
  });
})();
