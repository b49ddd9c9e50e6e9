#!/usr/bin/env python3
"""The page's server (scripts/web_server.py) on a small folder: the compressed copy a browser
asks for, the cache headers an update needs, a 304 for what the browser holds, and nothing from
outside its folder, however the path is spelt."""

import http.client
import os
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import web_server  # noqa: E402


class WebServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        root = os.path.join(cls.work.name, "page")
        os.mkdir(root)
        files = {"index.html": b"<p>page</p>", "index.html.br": b"BR", "index.html.gz": b"GZ",
                 "darkflock.0123456789ab.wasm": b"\0asm", "darkflock.0123456789ab.wasm.gz": b"GZWASM"}
        for name, body in files.items():
            with open(os.path.join(root, name), "wb") as f:
                f.write(body)
        with open(os.path.join(cls.work.name, "secret.txt"), "wb") as f:
            f.write(b"secret")
        os.symlink(os.path.join(cls.work.name, "secret.txt"), os.path.join(root, "link.txt"))
        web_server.Handler.root = os.path.realpath(root)
        cls.server = web_server.http.server.ThreadingHTTPServer(("127.0.0.1", 0), web_server.Handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.work.cleanup()

    def get(self, path, **headers):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1], timeout=10)
        connection.request("GET", path, headers=headers)
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_the_copy_the_browser_takes(self):
        cases = [("gzip, deflate, br", "br", b"BR"), ("gzip", "gzip", b"GZ"), ("br;q=0, gzip;q=0.5", "gzip", b"GZ"),
                 ("identity", None, b"<p>page</p>"), ("", None, b"<p>page</p>")]
        for accept, coding, body in cases:
            with self.subTest(accept=accept):
                response, got = self.get("/", **{"Accept-Encoding": accept})
                self.assertEqual(response.status, 200)
                self.assertEqual(got, body)
                self.assertEqual(response.getheader("Content-Encoding"), coding)
                self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
                self.assertEqual(response.getheader("Content-Type"), "text/html; charset=utf-8")
                self.assertEqual(response.getheader("Cache-Control"), "no-cache")

    def test_hashed_files_are_kept_for_good_and_a_held_copy_is_not_sent_again(self):
        response, body = self.get("/darkflock.0123456789ab.wasm", **{"Accept-Encoding": "gzip"})
        self.assertEqual((response.status, body), (200, b"GZWASM"))
        self.assertEqual(response.getheader("Cache-Control"), "public, max-age=31536000, immutable")
        self.assertEqual(response.getheader("Content-Type"), "application/wasm")
        tag = response.getheader("ETag")
        again, body = self.get("/darkflock.0123456789ab.wasm", **{"Accept-Encoding": "gzip", "If-None-Match": tag})
        self.assertEqual((again.status, body), (304, b""))
        # The plain copy is another representation, with its own tag.
        plain, _ = self.get("/darkflock.0123456789ab.wasm")
        self.assertNotEqual(plain.getheader("ETag"), tag)

    def test_nothing_outside_the_folder(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "//etc/passwd", "/link.txt", "/missing"]:
            with self.subTest(path=path):
                response, body = self.get(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"secret", body)


if __name__ == "__main__":
    unittest.main()
