// The browser's first frame, for scripts/bench.sh: serves a web build's page (build/web/page)
// on localhost, opens it RUNS times in Debian's headless Chromium at a phone's 390 x 844 (each time
// a fresh browser with an empty cache, as a new visitor), and prints for each the milliseconds
// from the page's navigation to the end of the first animation frame in which the page drew
// with WebGL (the frame the browser then presents), one a line:
//   first_frame_ms=N
// It watches the page from outside (the same for any build of the game, older ones included).
//
//   node bench/browser_first_frame.mjs [RUNS [PAGE_DIR]]   (PAGE_DIR: build/web/page)

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(path.join(root, 'build/web-deps/node/'));
const puppeteer = require('puppeteer-core');
const runs = Number(process.argv[2] || 5);
const page = path.resolve(process.argv[3] || path.join(root, 'build/web/page'));
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };

const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  const file = path.join(page, name.endsWith('/') ? name + 'index.html' : name);
  if (!file.startsWith(page + path.sep) || !fs.existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  const size = fs.statSync(file).size;
  response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                            'Content-Length': size, 'Cache-Control': 'no-store' });
  fs.createReadStream(file).pipe(response);
});
await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
const origin = `http://127.0.0.1:${server.address().port}`;
const stamp = /^first frame drawn at ([\d.]+) ms$/;

// Put into the page before its own scripts: counts WebGL draw calls and stamps the end of the
// first animation frame that made some.
function watchFirstFrame() {
  let draws = 0;
  let stamped = false;
  for (const kind of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!kind) continue;
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = kind.prototype[name];
      kind.prototype[name] = function (...args) {
        ++draws;
        return draw.apply(this, args);
      };
    }
  }
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const before = draws;
    const result = callback(time);
    if (!stamped && draws > before) {
      stamped = true;
      console.log(`first frame drawn at ${performance.now().toFixed(1)} ms`);
    }
    return result;
  });
}

for (let i = 0; i < runs; ++i) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'darkflock-bench-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
  try {
    const tab = await browser.newPage();
    await tab.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const seen = new Promise((done, failed) => {
      const timer = setTimeout(() => failed(new Error('no first frame within 120 s')), 120000);
      tab.on('console', (message) => {
        const m = stamp.exec(message.text());
        if (m) {
          clearTimeout(timer);
          done(Number(m[1]));
        }
      });
    });
    await tab.evaluateOnNewDocument(watchFirstFrame);
    await tab.goto(`${origin}/`);
    console.log(`first_frame_ms=${(await seen).toFixed(1)}`);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}
server.close();
