// The browser test: the built page (build/web/page) served on a free localhost port, opened in
// Debian's headless Chromium through puppeteer-core, held like a phone (390 x 844 CSS pixels,
// touch). It plays through the page as a person would, with taps and drags on the canvas, and
// reads the scene through the page's probe (Module.darkflockProbe, see backends/web) to know
// where to touch and what a label says.
//
//   node tests/web/browser_test.mjs [--page DIR] [--chromium PATH] [--only NAME] [--keep-shots DIR]
//
// Each check opens the page in a fresh browser profile (so the saved game starts empty) and fails
// on any console error, uncaught exception or failed request. Run by scripts/web_test.sh, which
// builds the page and finds puppeteer-core first.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const options = { page: path.join(root, 'build/web/page'), chromium: '/usr/bin/chromium', only: '', keepShots: '' };
for (let i = 2; i < process.argv.length; i += 2) {
  const key = process.argv[i].replace(/^--/, '').replace(/-(.)/g, (_, c) => c.toUpperCase());
  if (!(key in options) || process.argv[i + 1] === undefined) {
    console.error(`browser_test: unknown option ${process.argv[i]}`);
    process.exit(2);
  }
  options[key] = process.argv[i + 1];
}
// puppeteer-core lives in build/web-deps/node (scripts/web_deps.sh puts it there); it never
// downloads a browser: it drives the one named here.
const require = createRequire(path.join(root, 'build/web-deps/node/'));
const puppeteer = require('puppeteer-core');

const kPhone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// ---- the page, served as a person's browser would get it ----------------------------------

const kTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.data': 'application/octet-stream' };

function serve(dir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(dir, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(dir + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                                'Content-Length': body.length, 'Cache-Control': 'no-store' });
      response.end(body);
    });
  });
  return new Promise((ready) => server.listen(0, '127.0.0.1', () => ready(server)));
}

// ---- a browser per check ---------------------------------------------------------------------

class Session {
  constructor(browser, page, origin, profile) {
    Object.assign(this, { browser, page, origin, profile });
    this.problems = [];  // console errors, exceptions, failed requests
    this.load = 0;       // the page's loads so far
    this.lines = [];     // every console line
  }

  static async open(origin, { locale = 'en-US' } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'darkflock-browser-'));
    const browser = await puppeteer.launch({
      executablePath: options.chromium,
      headless: true,
      userDataDir: profile,
      args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', `--lang=${locale}`],
    });
    const page = await browser.newPage();
    const session = new Session(browser, page, origin, profile);
    await page.setViewport(kPhone);
    page.on('console', (message) => {
      const line = `${message.type()}: ${message.text()}`;
      session.lines.push(line);
      if (message.type() === 'error') session.problems.push(line);
    });
    page.on('pageerror', (error) => session.problems.push(`exception: ${error.message}`));
    // A request of a page that is being left (a reload) ends aborted: only this page's count.
    const loadOf = new WeakMap();
    page.on('request', (request) => loadOf.set(request, session.load));
    page.on('requestfailed', (request) => {
      if (loadOf.get(request) !== session.load) return;
      session.problems.push(`request failed: ${request.url()} (${request.failure() && request.failure().errorText})`);
    });
    page.on('response', (response) => {
      if (response.status() >= 400) session.problems.push(`HTTP ${response.status()}: ${response.url()}`);
    });
    return session;
  }

  async close() {
    await this.browser.close();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }

  /// Opens the page with the game's options as the query ({stage: '1.1'} -> ?stage=1.1) and
  /// waits until the game runs.
  async start(query = {}) {
    const search = new URLSearchParams(query).toString();
    ++this.load;
    await this.page.goto(`${this.origin}/${search ? '?' + search : ''}`);
    await this.running();
  }

  async reload() {
    ++this.load;
    await this.page.reload();
    await this.running();
  }

  async running() {
    await this.page.waitForFunction(() => window.darkflock && window.darkflock.state !== 'loading', { timeout: 60000 });
    const state = await this.page.evaluate(() => window.darkflock.state);
    assert.equal(state, 'running', `the game did not start:\n${this.problems.join('\n')}`);
    this.noProblems();
  }

  noProblems() {
    assert.deepEqual(this.problems, [], `the page reported problems:\n${this.lines.join('\n')}`);
  }

  probe(nodePath) {
    return this.page.evaluate((p) => Module.darkflockProbe(p), nodePath);
  }

  /// Waits until a node is on the screen (and _until, given its probe, holds); its probe.
  async shown(nodePath, until = () => true, timeout = 20000) {
    const end = Date.now() + timeout;
    let last = null;
    while (Date.now() < end) {
      last = await this.probe(nodePath);
      if (last && last.active && last.page && until(last)) return last;
      await sleep(100);
    }
    assert.fail(`${nodePath} did not show as expected; last seen ${JSON.stringify(last)}`);
  }

  /// Waits until a node's centre stays put for a while (a walk-in or a camera glide is over).
  async settled(nodePath, timeout = 30000) {
    const end = Date.now() + timeout;
    let before = await this.shown(nodePath);
    let still = 0;
    while (Date.now() < end) {
      await sleep(200);
      const now = await this.shown(nodePath);
      still = Math.hypot(now.page.x - before.page.x, now.page.y - before.page.y) < 0.5 ? still + 1 : 0;
      if (still >= 5) return now;
      before = now;
    }
    assert.fail(`${nodePath} kept moving`);
  }

  async tap(nodePath) {
    const node = await this.shown(nodePath);
    await this.page.touchscreen.tap(node.page.x, node.page.y);
    return node;
  }

  /// A finger down on one node, moved in steps, lifted on another. _midway(point) runs with the
  /// finger held half-way.
  async drag(fromPath, toPath, midway = async () => {}, steps = 12) {
    const from = (await this.shown(fromPath)).page;
    const to = (await this.shown(toPath)).page;
    const at = (i) => ({ x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
    const touch = await this.page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= steps; ++i) {
      await sleep(30);
      await touch.move(at(i).x, at(i).y);
      if (i === steps / 2) {
        await sleep(100);
        await midway(at(i));
      }
    }
    await sleep(60);
    await touch.end();
  }

  async text(nodePath) {
    return (await this.shown(nodePath)).text;
  }

  /// Waits until the saved game has reached the browser's storage.
  async saved() {
    await this.page.waitForFunction(() => !Module.darkflockSaving(), { timeout: 10000 });
  }

  /// The page's picture at the phone's size, read back in the page: its share of clearly lit
  /// pixels and how many distinct colours it has (a blank or a one-colour frame has few).
  async picture() {
    const png = await this.page.screenshot({ encoding: 'base64' });
    if (options.keepShots) {
      fs.mkdirSync(options.keepShots, { recursive: true });
      fs.writeFileSync(path.join(options.keepShots, `${current}.png`), Buffer.from(png, 'base64'));
    }
    return this.page.evaluate(async (data) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const board = document.createElement('canvas');
      board.width = image.width;
      board.height = image.height;
      const context = board.getContext('2d');
      context.drawImage(image, 0, 0);
      const px = context.getImageData(0, 0, board.width, board.height).data;
      let lit = 0;
      const colours = new Set();
      for (let i = 0; i < px.length; i += 4) {
        if (px[i] + px[i + 1] + px[i + 2] > 60) ++lit;
        colours.add(((px[i] >> 3) << 10) | ((px[i + 1] >> 3) << 5) | (px[i + 2] >> 3));
      }
      return { width: board.width, height: board.height, lit: lit / (px.length / 4), colours: colours.size };
    }, png);
  }
}

// Stage 1.1 through the page's query: what --stage opens on the desktop (its descent, its
// tutorial, then its briefing).
const kStage = { stage: '1.1' };
const kMinions = ['Altar/Slot0/Mover/Body', 'Altar/Slot1/Mover/Body'];
const kMinion = kMinions[0];
const kVault = 'FortuneVaultZone';
const kMoney = 'HUD/MoneyCounter/Amount';
const kStageButton = 'Stage_0_0';
const money = async (session) => Number(await session.text(kMoney));
const visible = (n) => n && n.active && n.page && n.alpha > 0.99 && n.touchable;

/// The page without options up to the map: the intro, then on a first visit the first-run screen
/// (which writes the FirstRun key; a reload then opens the map).
async function toMap(s, { reload = false } = {}) {
  if (reload) await s.reload();
  else await s.start();
  // The map is built under the intro and the first-run screen: it is the map once both are gone.
  const over = async (name) => {
    const n = await s.probe(name);
    return n && n.active && n.alpha > 0.01;
  };
  const end = Date.now() + 20000;
  while (Date.now() < end) {
    if (visible(await s.probe('FirstGameScreen/FirstGameBtn'))) {
      await s.saved();
      await s.reload();
    } else if (!(await over('IntroScreen')) && !(await over('FirstGameScreen')) && visible(await s.probe(kStageButton))) {
      return s.settled(kStageButton);
    }
    await sleep(200);
  }
  assert.fail('the map did not open');
}

/// From a stage's descent: its tutorial read page by page, then its briefing's start button.
async function begin(s) {
  const end = Date.now() + 30000;
  let started = 0;
  while (Date.now() < end) {
    const start = await s.probe('StartBtn');
    if (visible(start)) {
      if (Date.now() - started > 1500) {
        await s.settled('StartBtn', 5000);
        await s.tap('StartBtn');
        started = Date.now();
      }
    } else if (started) {
      return s.settled(kMinion);
    } else if (visible(await s.probe('Tutorial/Dimmer'))) {
      const dim = await s.probe('Tutorial/Dimmer');
      await s.page.touchscreen.tap(dim.page.x, dim.page.y);
      await sleep(400);
    }
    await sleep(200);
  }
  assert.fail(`the stage did not begin from its briefing: StartBtn ${JSON.stringify(await s.probe('StartBtn'))}, tutorial ${JSON.stringify(await s.probe('Tutorial/Dimmer'))}`);
}

// ---- the checks --------------------------------------------------------------------------------
// Each opens its own browser (a fresh saved game).

const checks = {
  async 'the game starts and shows the map on a phone held upright'(origin) {
    const s = await Session.open(origin);
    try {
      await toMap(s);
      await sleep(1000);
      const box = await s.page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        const c = document.getElementById('canvas');
        return { x: r.x, y: r.y, width: r.width, height: r.height, pixels: [c.width, c.height],
                 loading: getComputedStyle(document.getElementById('loading')).display,
                 bar: [window.darkflock.progress, document.getElementById('bar').getAttribute('aria-valuenow')] };
      });
      // The loading bar filled to the end, then gave way to the game.
      assert.deepEqual(box.bar, [100, '100']);
      assert.deepEqual([box.x, box.y, box.width, box.height], [0, 0, kPhone.width, kPhone.height]);
      // The drawing has the phone's own pixels (two per CSS pixel here).
      assert.deepEqual(box.pixels, [kPhone.width * 2, kPhone.height * 2]);
      assert.equal(box.loading, 'none');
      // The map: its first world's stage buttons on the screen, inside the phone's frame.
      for (const name of ['Stage_0_0', 'Stage_0_1', 'Stage_0_2']) {
        const button = await s.shown(name);
        assert.ok(button.page.x > 0 && button.page.x < kPhone.width && button.page.y > 0 && button.page.y < kPhone.height,
                  `${name} is off the screen: ${JSON.stringify(button.page)}`);
      }
      const picture = await s.picture();
      assert.equal(picture.width, kPhone.width * 2);
      assert.ok(picture.lit > 0.2, `the map is mostly dark: ${JSON.stringify(picture)}`);
      assert.ok(picture.colours > 500, `the map has few colours: ${JSON.stringify(picture)}`);
      s.noProblems();
    } finally {
      await s.close();
    }
  },

  async 'a tap on a stage of the map opens its briefing'(origin) {
    const s = await Session.open(origin);
    try {
      await toMap(s);
      await s.tap(kStageButton);
      // The descent, the stage's tutorial (read page by page), then its briefing.
      const end = Date.now() + 30000;
      while (!visible(await s.probe('StartBtn')) && Date.now() < end) {
        const dim = await s.probe('Tutorial/Dimmer');
        if (visible(dim)) await s.page.touchscreen.tap(dim.page.x, dim.page.y);
        await sleep(400);
      }
      await s.shown('BriefingPopup');
      await s.shown('StartBtn');
      assert.ok(visible(await s.probe('StartBtn')), 'the briefing has no start button to tap');
      s.noProblems();
    } finally {
      await s.close();
    }
  },

  async 'a desktop window shows a portrait column that follows its size'(origin) {
    const s = await Session.open(origin);
    try {
      await s.page.setViewport({ width: 1280, height: 720 });
      await s.start(kStage);
      const column = () => s.page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return [r.x, r.y, r.width, r.height];
      });
      assert.deepEqual(await column(), [Math.floor((1280 - 405) / 2), 0, 405, 720]);
      await s.page.setViewport({ width: 1600, height: 900 });
      await sleep(300);
      assert.deepEqual(await column(), [Math.floor((1600 - 506) / 2), 0, 506, 900]);
      // The game draws at the new size: its screen is the canvas's.
      const screen = (await s.shown('HUD')).screen;
      assert.deepEqual([screen.width, screen.height], [506, 900]);
      s.noProblems();
    } finally {
      await s.close();
    }
  },

  async 'a bad option in the query stops the game with its error on the page'(origin) {
    const s = await Session.open(origin);
    try {
      await s.page.goto(`${origin}/?stage=9.1`);
      await s.page.waitForFunction(() => window.darkflock.state !== 'loading', { timeout: 60000 });
      const shown = await s.page.evaluate(() => [window.darkflock.state, document.getElementById('failure').textContent]);
      assert.equal(shown[0], 'failed');
      assert.match(shown[1], /exit status 2/);
      assert.match(shown[1], /darkflock: --stage must be WORLD\.STAGE with a world from 1 to 4/);
      // The one console error is the page's report of it.
      assert.equal(s.problems.length, 1, s.problems.join('\n'));
      assert.match(s.problems[0], /^error: Dark Flock stopped \(exit status 2\)/);
    } finally {
      await s.close();
    }
  },

  async 'a language chosen in the options is kept over a reload, and a damaged save is set aside'(origin) {
    const s = await Session.open(origin);
    try {
      await toMap(s);
      const credits = 'OptionsPopup/Buttons/Credits/Caption';
      // A browser holds the sound back until the first touch, which starts it. (Headless Chromium
      // lets it play at once, so it is held back here as a phone's browser would.)
      await s.page.evaluate(() => Module.SDL2.audioContext.suspend());
      assert.equal(await s.page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
      await s.tap('OptionsBtn');
      await s.page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 5000 });
      assert.equal(await s.text(credits), 'Credits');
      await s.settled('OptionsPopup/Buttons/Language2');
      await s.tap('OptionsPopup/Buttons/Language2');
      await s.shown(credits, (n) => n.text === 'Crédits', 5000);
      await s.saved();
      await toMap(s, { reload: true });
      await s.tap('OptionsBtn');
      await s.shown(credits, (n) => n.text === 'Crédits', 5000);
      // A save the game cannot read is kept aside with one warning and the game starts fresh.
      await s.page.evaluate(() => {
        FS.writeFile('/save/darkflock/prefs.json', '{"SelectedLang": 2,');
        Module.darkflockPersist();
      });
      await s.saved();
      await s.reload();
      await s.shown('FirstGameScreen/FirstGameBtn', () => true, 10000);
      const warnings = s.lines.filter((l) => l.includes('prefs.json.corrupt'));
      assert.equal(warnings.length, 1, s.lines.join('\n'));
      assert.match(warnings[0], /^warn: \[warning\] Preference file \/save\/darkflock\/prefs.json is unreadable/);
      const kept = await s.page.evaluate(() => FS.readFile('/save/darkflock/prefs.json.corrupt', { encoding: 'utf8' }));
      assert.equal(kept, '{"SelectedLang": 2,');
      s.noProblems();
    } finally {
      await s.close();
    }
  },

  async 'a stage opens from the query and a minion dragged to the vault pays'(origin) {
    const s = await Session.open(origin);
    try {
      await s.start(kStage);
      // The camera glides down from the sky, the tutorial and the briefing; then the stage plays.
      await begin(s);
      const picture = await s.picture();
      assert.ok(picture.colours > 500, `the stage's picture has few colours: ${JSON.stringify(picture)}`);
      // The vault's own income, over a few seconds without a drag...
      const m0 = await money(s);
      await sleep(3000);
      const m1 = await money(s);
      // ...and over as long again with a worshipper dropped on it.
      await s.drag(kMinion, kVault, async (finger) => {
        // Half-way, the worshipper's soul is under the finger.
        const soul = await s.shown('MinionCursor');
        assert.ok(Math.hypot(soul.page.x - finger.x, soul.page.y - finger.y) < 3,
                  `the soul is at ${JSON.stringify(soul.page)}, the finger at ${JSON.stringify(finger)}`);
      });
      await sleep(3000);
      const m2 = await money(s);
      assert.ok(m1 >= m0, `money ${m0} -> ${m1}`);
      assert.ok(m2 - m1 > m1 - m0 + 2, `the dropped worshipper paid nothing: ${m0} -> ${m1} -> ${m2}`);
      s.noProblems();
    } finally {
      await s.close();
    }
  },

  async 'a medal won in a stage is on the map after a reload'(origin) {
    const s = await Session.open(origin);
    try {
      await s.start(kStage);
      await begin(s);
      // Worshippers dropped on the vault until its money requirement is met.
      const end = Date.now() + 100000;
      while (!visible(await s.probe('ResultsPopup/MedalName').catch(() => null)) && !visible(await s.probe('MedalName'))) {
        assert.ok(Date.now() < end, `stage 1.1 was not won; money ${await s.probe(kMoney).then((n) => n && n.text)}`);
        for (const minion of kMinions) {
          if (visible(await s.probe(minion))) await s.drag(minion, kVault);
        }
        await sleep(1000);
      }
      await s.saved();
      await toMap(s);
      await s.shown(`${kStageButton}/Medal_Icon`, (n) => n.drawn, 10000);
      await toMap(s, { reload: true });
      await s.shown(`${kStageButton}/Medal_Icon`, (n) => n.drawn, 10000);
      s.noProblems();
    } finally {
      await s.close();
    }
  },

  async 'the pause button stops the stage and resume goes on'(origin) {
    const s = await Session.open(origin);
    try {
      await s.start(kStage);
      await begin(s);
      await s.tap('HUD/PauseBtn');
      await s.shown('PausePopup');
      const resume = await s.settled('ResumeBtn');
      const held = await money(s);
      await sleep(2500);
      assert.equal(await money(s), held, 'the money moved during the pause');
      await s.page.touchscreen.tap(resume.page.x, resume.page.y);
      const wait = Date.now() + 8000;
      while ((await money(s)) === held && Date.now() < wait) await sleep(200);
      assert.notEqual(await money(s), held, 'the stage did not go on after resume');
      s.noProblems();
    } finally {
      await s.close();
    }
  },
};

// ---- the run ----------------------------------------------------------------------------------

let current = '';
const server = await serve(path.resolve(options.page));
const origin = `http://127.0.0.1:${server.address().port}`;
let failed = 0;
const names = Object.keys(checks).filter((n) => !options.only || n.includes(options.only));
console.log(`Browser test: ${names.length} checks on ${origin} in ${options.chromium}`);
for (const name of names) {
  current = name.replace(/[^a-z0-9]+/gi, '-');
  const begin = Date.now();
  try {
    await checks[name](origin);
    console.log(`  ok    ${name} (${((Date.now() - begin) / 1000).toFixed(1)} s)`);
  } catch (error) {
    ++failed;
    console.log(`  FAIL  ${name}\n${String(error.stack || error).replace(/^/gm, '        ')}`);
  }
}
server.close();
console.log(failed === 0 ? 'Browser test passed.' : `Browser test: ${failed} of ${names.length} checks failed.`);
process.exit(failed === 0 ? 0 : 1);
