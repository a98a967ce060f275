#!/usr/bin/env python3
"""Serves the browser build (build-web/) for `make serve-web`.

Python's own http.server answers every request with the whole file: a video then cannot jump
to a step (a browser seeks with byte ranges), and a file made ahead in compressed form is sent
as it is. This server answers a Range request with 206 and just those bytes, and sends
FILE.br or FILE.gz in place of FILE when the browser accepts that encoding and the file is there.

    tools/serve_web.py --dir build-web --host 127.0.0.1 --port 8080
"""
import argparse
import email.utils
import http.server
import os
import re
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webp": "image/webp",
    ".png": "image/png",
    ".jpg": "image/jpeg",
    ".svg": "image/svg+xml",
    ".mp4": "video/mp4",
    ".ogg": "audio/ogg",
    ".css": "text/css",
    ".webmanifest": "application/manifest+json",
    ".ico": "image/x-icon",
}
# Preferred first: brotli is the smaller where both were made.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
RANGE = re.compile(r"^bytes=(\d*)-(\d*)$")


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 excluded)."""
    out = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = re.search(r"q\s*=\s*([0-9.]+)", params)
        if name and not (q and float(q.group(1)) == 0):
            out.add(name.strip().lower())
    return out


def byte_range(header, size):
    """(first, last) of a single `bytes=` range within size, None for the whole file, or
    "unsatisfiable". Several ranges at once are answered with the whole file, as HTTP allows."""
    if not header:
        return None
    m = RANGE.match(header.strip())
    if not m or (not m.group(1) and not m.group(2)):
        return None
    if m.group(1):
        first = int(m.group(1))
        last = min(int(m.group(2)), size - 1) if m.group(2) else size - 1
        if first >= size or last < first:
            return "unsatisfiable"
        return first, last
    suffix = int(m.group(2))
    if suffix == 0 or size == 0:
        return "unsatisfiable"
    return max(0, size - suffix), size - 1


class Handler(http.server.SimpleHTTPRequestHandler):
    # Every answer says its length: one connection serves a video's many range requests.
    protocol_version = "HTTP/1.1"

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            index = os.path.join(path, "index.html")
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = index
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None

        ctype = TYPES.get(os.path.splitext(path)[1].lower(), "application/octet-stream")
        encoding, served = None, path
        if not self.headers.get("Range"):
            allowed = accepted(self.headers.get("Accept-Encoding"))
            for name, suffix in ENCODINGS:
                if name in allowed and os.path.isfile(path + suffix):
                    encoding, served = name, path + suffix
                    break
        try:
            f = open(served, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        st = os.fstat(f.fileno())
        size = st.st_size
        modified = email.utils.formatdate(st.st_mtime, usegmt=True)
        # The service worker revalidates what it keeps: an unchanged file costs no second download.
        if not self.headers.get("Range") and self.headers.get("If-Modified-Since") == modified:
            f.close()
            self.send_response(304)
            self.send_header("Last-Modified", modified)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        span = byte_range(self.headers.get("Range"), size) if encoding is None else None
        if span == "unsatisfiable":
            f.close()
            self.send_response(416)
            self.send_header("Content-Range", f"bytes */{size}")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        if span:
            first, last = span
            self.send_response(206)
            self.send_header("Content-Range", f"bytes {first}-{last}/{size}")
            f.seek(first)
            self.remaining = last - first + 1
        else:
            self.send_response(200)
            self.remaining = size
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(self.remaining))
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Last-Modified", modified)
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        return f

    def copyfile(self, source, outputfile):
        left = getattr(self, "remaining", None)
        while left is None or left > 0:
            chunk = source.read(64 * 1024 if left is None else min(64 * 1024, left))
            if not chunk:
                break
            outputfile.write(chunk)
            if left is not None:
                left -= len(chunk)


def main(argv=None):
    p = argparse.ArgumentParser(description="Serve the browser build with byte ranges and precompressed files")
    p.add_argument("--dir", default="build-web")
    p.add_argument("--host", default="127.0.0.1")
    p.add_argument("--port", type=int, default=8080)
    a = p.parse_args(argv)
    handler = lambda *args, **kw: Handler(*args, directory=a.dir, **kw)
    with http.server.ThreadingHTTPServer((a.host, a.port), handler) as httpd:
        print(f"Serving {a.dir} on http://{a.host}:{httpd.server_address[1]}/", flush=True)
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
