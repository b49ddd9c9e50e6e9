// The browser build's figures, for scripts/bench.sh (not a test: the numbers depend on the
// machine): the built page (build/web/page) served by scripts/web_server.py and played in
// Debian's headless Chromium with its software GL.
//  - frame rate: stage 1.1 played by the bot, the frames of 8 s after 4 s of warming up, at a
//    phone's size and density, with the drawing buffer's density capped as the page caps it and
//    uncapped (the page's pixel budget lifted);
//  - first frame on a 4G-like link (9 Mbit/s down, 150 ms latency): from the request of the page
//    to the game's first frame, the files compressed and sent as they are.
//
//   node tests/web/web_bench.mjs [--page DIR] [--chromium PATH]
// prints one line per figure.

import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const options = { page: path.join(root, 'build/web/page'), chromium: '/usr/bin/chromium' };
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const puppeteer = createRequire(path.join(root, 'build/web-deps/node/'))('puppeteer-core');
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function serve(plain) {
  return new Promise((ready, failed) => {
    const args = [path.join(root, 'scripts/web_server.py'), '--root', options.page, '--port', '0'];
    if (plain) args.push('--plain');
    const child = spawn('python3', args, { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const match = /on (http:\/\/[^ ]+?)\/?\n/.exec(out);
      if (match) ready({ origin: match[1], stop: () => child.kill() });
    });
    child.on('exit', (code) => failed(new Error(`web_server.py ended (${code}): ${out}`)));
  });
}

async function browse(work) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'darkflock-bench-'));
  const browser = await puppeteer.launch({
    executablePath: options.chromium, headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
  try {
    return await work(await browser.newPage());
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];

async function frameRate(origin, width, height, density, capped) {
  return browse(async (page) => {
    if (!capped) await page.evaluateOnNewDocument(() => { window.darkflockPixelBudget = 1e9; });
    await page.setViewport({ width, height, deviceScaleFactor: density, isMobile: true, hasTouch: true });
    await page.goto(`${origin}/?stage=1.1&autoplay`);
    await page.waitForFunction(() => window.darkflock && window.darkflock.state === 'running', { timeout: 60000 });
    await sleep(4000);
    const { frames, buffer } = await page.evaluate(() => new Promise((done) => {
      const times = [];
      const end = performance.now() + 8000;
      const step = (t) => {
        times.push(t);
        if (t < end) requestAnimationFrame(step);
        else done({ frames: times, buffer: [Module.canvas.width, Module.canvas.height] });
      };
      requestAnimationFrame(step);
    }));
    const steps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
    return { fps: 1000 / quantile(steps, 0.5), p95: quantile(steps, 0.95), buffer };
  });
}

async function firstFrame(plain) {
  const server = await serve(plain);
  try {
    return await browse(async (page) => {
      await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 2e6 / 8 });
      const start = Date.now();
      await page.goto(server.origin + '/', { timeout: 120000 });
      await page.waitForFunction(() => window.darkflock && window.darkflock.state !== 'loading', { timeout: 120000, polling: 20 });
      // The first frame drawn after the program started.
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const seconds = (Date.now() - start) / 1000;
      const bytes = await page.evaluate(() => performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))
        .reduce((sum, e) => sum + (e.transferSize || 0), 0));
      return { seconds, bytes };
    });
  } finally {
    server.stop();
  }
}

const server = await serve(false);
try {
  for (const [w, h, d] of [[390, 844, 3], [360, 640, 2]]) {
    for (const capped of [false, true]) {
      if (d === 2 && !capped) continue;
      const r = await frameRate(server.origin, w, h, d, capped);
      console.log(`web frame rate ${w}x${h} at ${d}x${capped ? ', density capped' : ', uncapped'}: ` +
                  `${r.fps.toFixed(1)} fps median, p95 ${r.p95.toFixed(1)} ms (buffer ${r.buffer.join('x')})`);
    }
  }
} finally {
  server.stop();
}
for (const plain of [true, false]) {
  const r = await firstFrame(plain);
  console.log(`web first frame on a 4G-like link (9 Mbit/s, 150 ms), ${plain ? 'files as they are' : 'compressed'}: ` +
              `${r.seconds.toFixed(2)} s, ${(r.bytes / 1e6).toFixed(2)} MB sent`);
}
