"""tools/serve_web.py: byte ranges (a video seeks with them) and precompressed files."""
import http.client
import http.server
import os
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
import serve_web  # noqa: E402

BODY = bytes(range(256)) * 4  # 1024 bytes, each position recognisable


class ServeWeb(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        root = cls.dir.name
        os.makedirs(os.path.join(root, "walkthroughs", "level1"))
        with open(os.path.join(root, "walkthroughs", "level1", "walkthrough.mp4"), "wb") as f:
            f.write(BODY)
        with open(os.path.join(root, "escape-room.wasm"), "wb") as f:
            f.write(b"plain wasm")
        with open(os.path.join(root, "escape-room.wasm.gz"), "wb") as f:
            f.write(b"gzipped wasm")
        with open(os.path.join(root, "index.html"), "w") as f:
            f.write("<p>the game</p>")
        handler = lambda *a, **kw: serve_web.Handler(*a, directory=root, **kw)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.dir.cleanup()

    def get(self, path, **headers):
        c = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1])
        c.request("GET", path, headers=headers)
        r = c.getresponse()
        body = r.read()
        c.close()
        return r, body

    def test_ranges(self):
        video = "/walkthroughs/level1/walkthrough.mp4"
        cases = [
            # Range header, status, Content-Range, body
            (None, 200, None, BODY),
            ("bytes=0-", 206, "bytes 0-1023/1024", BODY),
            ("bytes=100-199", 206, "bytes 100-199/1024", BODY[100:200]),
            ("bytes=1000-5000", 206, "bytes 1000-1023/1024", BODY[1000:]),
            ("bytes=-24", 206, "bytes 1000-1023/1024", BODY[1000:]),
            ("bytes=2000-", 416, "bytes */1024", b""),
            ("bytes=5-2", 416, "bytes */1024", b""),
            ("bytes=0-1,5-6", 200, None, BODY),  # several at once: the whole file
        ]
        for header, status, content_range, body in cases:
            with self.subTest(range=header):
                r, got = self.get(video, **({"Range": header} if header else {}))
                self.assertEqual(r.status, status)
                self.assertEqual(r.getheader("Content-Range"), content_range)
                self.assertEqual(got, body)
                if status != 416:
                    self.assertEqual(r.getheader("Content-Type"), "video/mp4")
                    self.assertEqual(r.getheader("Accept-Ranges"), "bytes")
                    self.assertEqual(int(r.getheader("Content-Length")), len(body))

    def test_precompressed_files(self):
        cases = [
            # Accept-Encoding, body, Content-Encoding
            ("gzip, deflate, br", b"gzipped wasm", "gzip"),  # no .br made: the .gz
            ("br;q=1, gzip;q=0", b"plain wasm", None),
            (None, b"plain wasm", None),
        ]
        for accept, body, encoding in cases:
            with self.subTest(accept=accept):
                r, got = self.get("/escape-room.wasm", **({"Accept-Encoding": accept} if accept else {}))
                self.assertEqual(r.status, 200)
                self.assertEqual(got, body)
                self.assertEqual(r.getheader("Content-Encoding"), encoding)
                self.assertEqual(r.getheader("Content-Type"), "application/wasm")

    def test_an_unchanged_file_is_not_sent_again(self):
        r, _ = self.get("/index.html")
        modified = r.getheader("Last-Modified")
        r, body = self.get("/index.html", **{"If-Modified-Since": modified})
        self.assertEqual((r.status, body), (304, b""))
        r, body = self.get("/index.html", **{"If-Modified-Since": "Mon, 01 Jan 2001 00:00:00 GMT"})
        self.assertEqual((r.status, body), (200, b"<p>the game</p>"))

    def test_folders_and_missing_files(self):
        r, body = self.get("/")
        self.assertEqual((r.status, body), (200, b"<p>the game</p>"))
        r, _ = self.get("/nothing.html")
        self.assertEqual(r.status, 404)


if __name__ == "__main__":
    unittest.main()
