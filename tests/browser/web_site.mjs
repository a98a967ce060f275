// The web build served on the loopback for a test or a benchmark, and the browser to open it in.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

// Every check of a browser test, reported as it ends; `finish` prints the closing count line and
// exits with the outcome.
const results = [];
export function report(name, ok, detail = "") {
  results.push({ name, ok });
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
}
export function finish() {
  const failed = results.filter((r) => !r.ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

// A skip, or a failure where the test must run (CI sets ESCAPE_REQUIRE_BROWSER).
export function skip(why) {
  const required = !!process.env.ESCAPE_REQUIRE_BROWSER;
  console.log(`${required ? "FAIL (ESCAPE_REQUIRE_BROWSER is set, so this cannot be skipped)" : "skipped:"} ${why}`);
  process.exit(required ? 1 : 77);
}

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    const r = spawnSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" });
    if (r.status === 0 && r.stdout.trim()) return r.stdout.trim();
  }
  return null;
}

// The site as a server sends it: a file's gzip or brotli copy beside it (made by the build)
// goes out in its place with its Content-Encoding, when the browser takes that encoding; a
// copy the browser holds is confirmed with a 304 (Last-Modified, If-Modified-Since). Every
// response's bytes on the wire are added up in `server.sent` (path -> bytes), for the download's size.
export function serve(root) {
  const types = {
    ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json", ".png": "image/png", ".ico": "image/x-icon", ".json": "application/json",
    ".webp": "image/webp", ".mp4": "video/mp4",
  };
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(req.url.split("?")[0]);
    const file = path.join(root, rel === "/" ? "index.html" : path.normalize(rel).replace(/^(\.\.[/\\])+/, ""));
    const accepts = String(req.headers["accept-encoding"] || "");
    const packed = [["br", ".br"], ["gzip", ".gz"]].find(([enc, ext]) => accepts.includes(enc) && fs.existsSync(file + ext));
    const served = packed ? file + packed[1] : file;
    fs.readFile(served, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      const modified = fs.statSync(served).mtime.toUTCString();
      if (req.headers["if-modified-since"] === modified) { res.writeHead(304); res.end(); return; }
      const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Content-Length": data.length,
                        "Vary": "Accept-Encoding", "Cache-Control": "no-cache", "Last-Modified": modified };
      if (packed) headers["Content-Encoding"] = packed[0];
      res.writeHead(200, headers);
      res.end(data);
      server.sent.set(rel, (server.sent.get(rel) || 0) + data.length);
    });
  });
  server.sent = new Map();
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}
