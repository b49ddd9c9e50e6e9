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
import { spawn, execFileSync } from 'node:child_process';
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
// By scripts/web_server.py, as scripts/web.sh serves it: compressed copies, cache headers, ETags.

class Server {
  /// Serves _dir on _port (0: a free one) until stop().
  static start(dir, port = 0) {
    return new Promise((ready, failed) => {
      const child = spawn('python3', [path.join(root, 'scripts/web_server.py'), '--root', dir, '--port', String(port)],
                          { stdio: ['ignore', 'pipe', 'inherit'] });
      let out = '';
      child.stdout.on('data', (chunk) => {
        out += chunk;
        const match = /on (http:\/\/[^ ]+?)\/?\n/.exec(out);
        if (match) ready(Object.assign(new Server(), { child, origin: match[1], dir }));
      });
      child.on('exit', (code) => failed(new Error(`web_server.py ended (${code}) before serving: ${out}`)));
    });
  }

  get port() { return Number(new URL(this.origin).port); }

  async stop() {
    if (this.child.exitCode !== null || this.child.signalCode !== null) return;
    const ended = new Promise((done) => this.child.on('exit', done));
    this.child.kill();
    await ended;
  }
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

  /// Waits until the page's service worker keeps the build and answers the page's requests; the
  /// names of the builds it keeps.
  async kept() {
    await this.page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return !!(registration && registration.active && navigator.serviceWorker.controller &&
                !registration.installing && !registration.waiting);
    }, { timeout: 30000, polling: 200 });
    return this.page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('darkflock-')));
  }

  /// The DevTools protocol of the page (installability, network conditions).
  async cdp() {
    if (!this.client) this.client = await this.page.createCDPSession();
    return this.client;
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

  /// The path of the first node named _name below _under (breadth first), or null.
  async pathTo(under, name) {
    let level = [under];
    for (let depth = 0; depth < 5 && level.length; ++depth) {
      const below = [];
      for (const p of level) {
        const n = await this.probe(p);
        for (const child of (n && n.children) || []) {
          if (child === name) return `${p}/${child}`;
          below.push(`${p}/${child}`);
        }
      }
      level = below;
    }
    return null;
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
      // The drawing has the phone's density (two pixels per CSS pixel here), capped to the page's
      // pixel budget: fewer pixels, in the same proportions.
      const density = await s.page.evaluate(() => window.darkflock.pixelRatio(2));
      assert.ok(density > 1 && density <= 2, `density ${density}`);
      assert.ok(Math.abs(box.pixels[0] - kPhone.width * density) <= 1 && Math.abs(box.pixels[1] - kPhone.height * density) <= 1,
                `the drawing is ${box.pixels} at density ${density}`);
      assert.ok(box.pixels[0] * box.pixels[1] <= 1.0e6 * 1.01, `the drawing has ${box.pixels[0] * box.pixels[1]} pixels`);
      assert.equal(box.loading, 'none');
      // The map: its first world's stage buttons on the screen, inside the phone's frame.
      for (const name of ['Stage_0_0', 'Stage_0_1', 'Stage_0_2']) {
        const button = await s.shown(name);
        assert.ok(button.page.x > 0 && button.page.x < kPhone.width && button.page.y > 0 && button.page.y < kPhone.height,
                  `${name} is off the screen: ${JSON.stringify(button.page)}`);
      }
      const picture = await s.picture();
      assert.equal(picture.width, kPhone.width * kPhone.deviceScaleFactor);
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
      // The phone felt the win.
      assert.deepEqual(await s.page.evaluate(() => window.darkflock.vibrations.at(-1)), [60, 50, 60, 50, 140]);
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

  async 'the page installs as an app, keeps the save and plays again with the network cut'(origin) {
    // A server of its own, to be cut.
    const own = await Server.start(path.resolve(options.page));
    const s = await Session.open(own.origin);
    try {
      await s.browser.defaultBrowserContext().overridePermissions(own.origin, ['persistent-storage']);
      await toMap(s);
      const builds = await s.kept();
      const build = await s.page.evaluate(() => window.darkflock.build);
      assert.deepEqual(builds, [`darkflock-${build}`]);
      // Chromium takes it as an installable app: its manifest and worker are accepted.
      const cdp = await s.cdp();
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
      const parsed = JSON.parse(manifest.data);
      assert.equal(parsed.name, 'Dark Flock');
      assert.equal(parsed.display, 'standalone');
      assert.equal(parsed.orientation, 'portrait');
      // The save is marked to stay when the browser runs short of space.
      await s.page.waitForFunction(() => window.darkflock.persisted !== null, { timeout: 5000 });
      assert.equal(await s.page.evaluate(() => window.darkflock.persisted), true);
      assert.equal(await s.page.evaluate(() => navigator.storage.persisted()), true);
      await s.saved();
      // The network cut: the page, the program and its data come from the kept build, the saved
      // game from the browser's storage (the map opens straight away: the first run is over),
      // and a stage opens.
      await own.stop();
      await toMap(s, { reload: true });
      await s.tap(kStageButton);
      const end = Date.now() + 30000;
      while (!visible(await s.probe('StartBtn')) && Date.now() < end) {
        const dim = await s.probe('Tutorial/Dimmer');
        if (visible(dim)) await s.page.touchscreen.tap(dim.page.x, dim.page.y);
        await sleep(400);
      }
      assert.ok(visible(await s.probe('StartBtn')), 'the stage did not open without the network');
      s.noProblems();
    } finally {
      await s.close();
      await own.stop();
    }
  },

  async 'an update is taken only when it is whole, and the save survives it'(origin) {
    // The page served from a folder of its own, which the check updates as a server would.
    const served = fs.mkdtempSync(path.join(os.tmpdir(), 'darkflock-served-'));
    const next = fs.mkdtempSync(path.join(os.tmpdir(), 'darkflock-next-'));
    fs.cpSync(path.resolve(options.page), served, { recursive: true });
    const own = await Server.start(served);
    const s = await Session.open(own.origin);
    const build = () => s.page.evaluate(() => window.darkflock.build);
    try {
      await toMap(s);
      const first = await build();
      await s.kept();
      // A saved choice: the game in French.
      await s.tap('OptionsBtn');
      await s.settled('OptionsPopup/Buttons/Language2');
      await s.tap('OptionsPopup/Buttons/Language2');
      await s.shown('OptionsPopup/Buttons/Credits/Caption', (n) => n.text === 'Crédits', 5000);
      await s.saved();
      // The next build (the same program, a new page) is made beside...
      const webBuild = path.resolve(options.page, '..');
      execFileSync('python3', [path.join(root, 'src/platform/backends/web/make_page.py'), '--program', path.join(webBuild, 'program'),
                               '--icons', path.join(webBuild, 'icons'), '--source', path.join(root, 'src/platform/backends/web'),
                               '--out', next, '--stamp', 'the next build'], { stdio: 'ignore' });
      // ...and the server is half-way through taking it: the new worker is up, the page not yet.
      fs.copyFileSync(path.join(next, 'sw.js'), path.join(served, 'sw.js'));
      for (const suffix of ['.br', '.gz']) fs.rmSync(path.join(served, 'sw.js' + suffix));
      await toMap(s, { reload: true });
      // The new worker tries to take the build, finds the page is not its own and gives up: the
      // old build goes on, whole.
      await s.page.waitForFunction(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return registration && !registration.installing && !registration.waiting;
      }, { timeout: 30000, polling: 200 });
      await sleep(500);
      assert.equal(await build(), first);
      assert.deepEqual(await s.kept(), [`darkflock-${first}`]);
      // The server has it all: the next load after the worker took it is the new build, and the
      // game is still in French.
      fs.cpSync(next, served, { recursive: true });
      await toMap(s, { reload: true });
      const end = Date.now() + 30000;
      let kept = await s.kept();
      while (kept.length !== 1 || kept[0] === `darkflock-${first}`) {
        assert.ok(Date.now() < end, `the whole new build was not taken: ${kept}`);
        await sleep(300);
        kept = await s.kept();
      }
      await toMap(s, { reload: true });
      const second = await build();
      assert.notEqual(second, first);
      assert.deepEqual(kept, [`darkflock-${second}`]);
      await s.tap('OptionsBtn');
      await s.shown('OptionsPopup/Buttons/Credits/Caption', (n) => n.text === 'Crédits', 5000);
      s.noProblems();
    } finally {
      await s.close();
      await own.stop();
      fs.rmSync(served, { recursive: true, force: true });
      fs.rmSync(next, { recursive: true, force: true });
    }
  },

  async 'the files come compressed and cached, the program beside the data, and the bar counts them right'(origin) {
    const s = await Session.open(origin);
    try {
      // A link slow enough to watch the bar fill (about 20 Mbit/s, 40 ms).
      const cdp = await s.cdp();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: 2.5e6, uploadThroughput: 1e6 });
      await s.page.evaluateOnNewDocument(() => {
        window.darkflockBar = [];
        const watch = () => {
          if (window.darkflock && window.darkflock.state === 'loading') window.darkflockBar.push([performance.now(), window.darkflock.progress]);
          if (!window.darkflock || window.darkflock.state === 'loading') requestAnimationFrame(watch);
        };
        requestAnimationFrame(watch);
      });
      const headers = {};
      s.page.on('response', (response) => { headers[path.basename(new URL(response.url()).pathname)] = response.headers(); });
      await s.start();
      const files = await s.page.evaluate(() => performance.getEntriesByType('resource')
        .filter((e) => /darkflock\.[0-9a-f]{12}\./.test(e.name))
        .map((e) => ({ name: e.name.split('/').pop(), start: e.startTime, end: e.responseEnd, bytes: e.encodedBodySize, size: e.decodedBodySize })));
      const of = (ext) => files.find((f) => f.name.endsWith(ext));
      for (const ext of ['.js', '.wasm', '.data']) {
        const file = of(ext);
        assert.ok(file, `${ext} was not fetched: ${JSON.stringify(files)}`);
        const h = headers[file.name];
        assert.equal(h['content-encoding'], 'br', `${file.name}: ${JSON.stringify(h)}`);
        assert.equal(h['cache-control'], 'public, max-age=31536000, immutable');
        assert.match(h.etag, /^"[0-9a-f]{32}"$/);
        assert.ok(file.bytes < file.size * 0.6, `${file.name} came nearly whole: ${file.bytes} of ${file.size} bytes`);
      }
      const pageHeaders = headers[''] || headers['index.html'] || {};
      assert.equal(pageHeaders['cache-control'], 'no-cache', JSON.stringify(headers));
      // The program starts downloading before the data has arrived, not after it.
      assert.ok(of('.js').start < of('.data').end && of('.js').start < of('.wasm').end, JSON.stringify(files));
      // The bar rises with the bytes and is full only when they are all in.
      const bar = await s.page.evaluate(() => window.darkflockBar);
      const done = Math.max(of('.wasm').end, of('.data').end);
      const early = bar.filter(([t]) => t < done - 50);
      assert.ok(early.length > 3, `the bar was seen too seldom: ${JSON.stringify(bar)}`);
      assert.ok(early.every(([, p]) => p < 100), `the bar was full before the download: ${JSON.stringify(bar)}`);
      for (let i = 1; i < bar.length; ++i) assert.ok(bar[i][1] >= bar[i - 1][1], `the bar went back: ${JSON.stringify(bar)}`);
      const start = Math.min(of('.wasm').start, of('.data').start);
      const half = bar.filter(([t]) => t > start + (done - start) * 0.35 && t < start + (done - start) * 0.65);
      assert.ok(half.length > 0 && half.every(([, p]) => p > 15 && p < 85), `half-way the bar showed ${JSON.stringify(half)}`);
      s.noProblems();
    } finally {
      await s.close();
    }
  },

  async 'a phone turned during a stage keeps the display in the frame, and sideways asks to be turned'(origin) {
    const s = await Session.open(origin);
    const landscape = { ...kPhone, width: kPhone.height, height: kPhone.width };
    const inFrame = async (name) => {
      const n = await s.shown(name);
      const [w, h] = await s.page.evaluate(() => [innerWidth, innerHeight]);
      assert.ok(n.page.x > 0 && n.page.x < w && n.page.y > 0 && n.page.y < h, `${name} is off the screen: ${JSON.stringify(n.page)}`);
      return n.page;
    };
    try {
      await s.start(kStage);
      await begin(s);
      const upright = {};
      for (const name of [kMoney, 'HUD/PauseBtn', kVault]) upright[name] = await inFrame(name);
      // Sideways: the game asks to be turned and the stage pauses under the prompt.
      await s.page.setViewport(landscape);
      await s.page.waitForFunction(() => window.darkflock.covered, { timeout: 5000 });
      assert.equal(await s.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'flex');
      assert.match(await s.page.evaluate(() => document.getElementById('turn').textContent), /Turn your phone upright/);
      await s.shown('ResumeBtn', visible, 5000);
      // Upright again: the stage is laid out as before the turn, at once.
      await s.page.setViewport(kPhone);
      await s.page.waitForFunction(() => !window.darkflock.covered, { timeout: 5000 });
      await sleep(500);
      assert.equal(await s.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none');
      for (const name of [kMoney, 'HUD/PauseBtn', kVault]) {
        const now = await inFrame(name);
        assert.ok(Math.hypot(now.x - upright[name].x, now.y - upright[name].y) < 2,
                  `${name} moved from ${JSON.stringify(upright[name])} to ${JSON.stringify(now)}`);
      }
      // A tablet held sideways is no phone: no prompt.
      await s.page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      await sleep(500);
      assert.equal(await s.page.evaluate(() => window.darkflock.covered), false);
      s.noProblems();
    } finally {
      await s.close();
    }
  },

  async 'a hidden page pauses the stage and quiets its sound, and the pause is there on return'(origin) {
    const s = await Session.open(origin);
    try {
      await s.start(kStage);
      await begin(s);
      // The sound running, as after the first touch.
      await s.page.evaluate(() => Module.SDL2.audioContext.resume());
      await s.page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 5000 });
      assert.ok(!visible(await s.probe('ResumeBtn')));
      // Another tab in front for a few seconds.
      const other = await s.browser.newPage();
      await other.bringToFront();
      await s.page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 5000 });
      await sleep(500);
      assert.equal(await s.page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
      await sleep(2500);
      await s.page.bringToFront();
      await other.close();
      await s.page.waitForFunction(() => document.visibilityState === 'visible', { timeout: 5000 });
      await s.shown('ResumeBtn', visible, 5000);
      await s.page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 5000 });
      const held = await money(s);
      await sleep(1500);
      assert.equal(await money(s), held, 'the stage ran on under the pause');
      s.noProblems();
    } finally {
      await s.close();
    }
  },

  async 'leaving the game ends it with a farewell, and the save is kept'(origin) {
    const s = await Session.open(origin);
    try {
      await toMap(s);
      await s.page.keyboard.press('Escape');  // the back key on the map: "Leave the game?"
      const yes = await s.pathTo('ExitPopup', 'Yes');
      assert.ok(yes, 'the exit question has no Yes');
      await s.shown(yes, visible, 5000);
      await s.settled(yes);
      await s.tap(yes);
      await s.page.waitForFunction(() => window.darkflock.state !== 'running', { timeout: 10000 });
      const shown = await s.page.evaluate(() => ({
        state: window.darkflock.state,
        farewell: getComputedStyle(document.getElementById('farewell')).display,
        failure: getComputedStyle(document.getElementById('failure')).display,
        words: document.getElementById('farewell').textContent,
      }));
      assert.deepEqual([shown.state, shown.farewell, shown.failure], ['left', 'flex', 'none']);
      assert.match(shown.words, /Farewell/);
      s.noProblems();
      // Play again: the map, the first run being over.
      await s.saved();
      ++s.load;
      await s.page.click('#again');
      await s.running();
      await toMap(s);
      s.noProblems();
    } finally {
      await s.close();
    }
  },

  async 'full screen comes on the tap that asks for it'(origin) {
    const s = await Session.open(origin);
    try {
      await toMap(s);
      await s.tap('OptionsBtn');
      const row = await s.settled('OptionsPopup/Buttons/FullScreen');
      await s.page.touchscreen.tap(row.page.x, row.page.y);
      await s.page.waitForFunction(() => !!document.fullscreenElement, { timeout: 2000 });
      await sleep(800);
      const again = await s.settled('OptionsPopup/Buttons/FullScreen');
      await s.page.touchscreen.tap(again.page.x, again.page.y);
      await s.page.waitForFunction(() => !document.fullscreenElement, { timeout: 2000 });
      // No touch left half-handled on the way (the console's "Ignored attempt to cancel a
      // touchstart event" when full screen came a touch late).
      assert.deepEqual(s.lines.filter((l) => l.includes('Ignored attempt to cancel')), []);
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
      // The screen is kept awake while the stage runs, and let dim while it is paused.
      await s.page.waitForFunction(() => window.darkflock.awake, { timeout: 5000 });
      await s.tap('HUD/PauseBtn');
      await s.shown('PausePopup');
      const resume = await s.settled('ResumeBtn');
      await s.page.waitForFunction(() => !window.darkflock.awake, { timeout: 5000 });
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
const server = await Server.start(path.resolve(options.page));
const origin = server.origin;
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
await server.stop();
console.log(failed === 0 ? 'Browser test passed.' : `Browser test: ${failed} of ${names.length} checks failed.`);
process.exit(failed === 0 ? 0 : 1);
