// The game's page in the browser, as the test sees it: the game's own probe (scene, frame,
// hacker, on-screen buttons, saved values), touches on named buttons, and frame timing.

import { playByTouch } from './touch_replay.mjs';

// Runs in the page before its own scripts: notes when the game's main started, when each of its
// frames ended and how long the game worked on it, and runs the test's hook just before each. While
// sparkrunHidden is set no frame runs, as a hidden page gets none. The page's script defines
// Module; emscripten's main loop calls its preMainLoop and postMainLoop around every frame
// (the page's own postMainLoop still runs), and skips the frame when preMainLoop says false.
function countFrames() {
  window.sparkrunFrameTimes = [];
  window.sparkrunFrameWork = [];
  window.sparkrunBeforeFrame = null;
  window.sparkrunHidden = false;
  let module;
  let started = 0;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      if (value === module) return;
      module = value;
      // emscripten calls this just before main.
      const runtimeReady = module.onRuntimeInitialized;
      module.onRuntimeInitialized = () => {
        window.sparkrunMainAt = performance.now();
        runtimeReady?.();
      };
      const pageOwn = module.postMainLoop;
      module.preMainLoop = () => {
        window.sparkrunBeforeFrame?.();
        if (window.sparkrunHidden) return false;
        started = performance.now();
      };
      module.postMainLoop = () => {
        pageOwn?.();
        const now = performance.now();
        window.sparkrunFrameTimes.push(now);
        window.sparkrunFrameWork.push(now - started);
      };
    },
  });
}

const kTimeout = 15000;

export class GamePage {
  // Opens the page at `url`; with a replay, it is played by touch from the game's first frame.
  // With a slowdown, the CPU is slowed down that many times until the first frame is drawn;
  // with a profile, the page's JavaScript and wasm are sampled until then, and the profile kept
  // in game.profile (DevTools' Profiler).
  static async open(context, url, replay = null, { slowdown = 1, profile = false } = {}) {
    const page = await context.newPage();
    await page.addInitScript(countFrames);
    if (replay) await page.addInitScript(playByTouch, { events: replay.events, checks: replay.checks });
    const game = new GamePage(page);
    game.cdp = await context.newCDPSession(page);
    if (profile) {
      await game.cdp.send('Profiler.enable');
      await game.cdp.send('Profiler.setSamplingInterval', { interval: 100 });
      await game.cdp.send('Profiler.start');
    }
    if (slowdown !== 1) await game.cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    await page.goto(url);
    await game.started();
    if (slowdown !== 1) await game.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    if (profile) game.profile = (await game.cdp.send('Profiler.stop')).profile;
    return game;
  }

  constructor(page) {
    this.page = page;
    this.errors = [];
    this.gameErrors = [];
    page.on('pageerror', (error) => this.errors.push(error.message));
    page.on('console', (message) => {
      if (message.text().startsWith('sparkrun error:')) this.gameErrors.push(message.text());
    });
  }

  async started() {
    try {
      await this.page.waitForFunction(
        () => window.Module?.calledRun && window.sparkrunFrameTimes.length > 0, null, { timeout: kTimeout });
    } catch {
      throw new Error(`the game drew no frame within ${kTimeout / 1000} s of loading ${this.page.url()}`);
    }
    [this.firstFrameMs, this.mainToFirstFrameMs] = await this.page.evaluate(
      () => [window.sparkrunFrameTimes[0], window.sparkrunFrameTimes[0] - window.sparkrunMainAt]);
  }

  async reload() {
    await this.page.reload();
    await this.started();
  }

  probe() {
    return this.page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._sparkrun_probe())));
  }

  held(probe, name) {
    return probe.buttons.some((b) => b.name === name && b.held);
  }

  // Polls the probe until `test` holds; fails naming `what` when it never does.
  async waitUntil(test, what, timeout = kTimeout) {
    const end = Date.now() + timeout;
    for (;;) {
      const probe = await this.probe();
      if (test(probe)) return probe;
      if (Date.now() > end) throw new Error(`timed out waiting until ${what}`);
      await this.page.waitForTimeout(50);
    }
  }

  async waitFrames(count) {
    const from = (await this.probe()).frame;
    return this.waitUntil((p) => p.frame >= from + count, `${count} frames passed`);
  }

  // Where the canvas's top left corner is on the page: the probe's button positions are the
  // canvas's, and the canvas keeps clear of a phone's notch.
  canvasOrigin() {
    return this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return [r.left, r.top];
    });
  }

  // A short tap with one finger on the named button, then a few frames for the game to act
  // (none with `wait` false).
  async tap(name, { wait = true } = {}) {
    const target = await this.waitUntil((p) => p.buttons.some((b) => b.name === name), `the button ${name} shows`);
    const b = target.buttons.find((x) => x.name === name);
    const [left, top] = await this.canvasOrigin();
    await this.page.touchscreen.tap(left + b.x, top + b.y);
    if (wait) await this.waitFrames(3);
  }

  // The page hidden (another tab, the phone locked) or shown again, as the browser tells it:
  // the visibility state, its event, and no frames while hidden.
  setHidden(hidden) {
    return this.page.evaluate((hidden) => {
      const state = hidden ? 'hidden' : 'visible';
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      if (hidden) window.sparkrunHidden = true;
      document.dispatchEvent(new Event('visibilitychange', { bubbles: true }));
      if (!hidden) window.sparkrunHidden = false;
    }, hidden);
  }

  // Puts one finger on each named button, keeping the fingers already down: the same names in
  // the same order keep their fingers.
  async fingersDown(names) {
    const probe = await this.probe();
    const [left, top] = await this.canvasOrigin();
    const touchPoints = names.map((name, id) => {
      const b = probe.buttons.find((x) => x.name === name);
      if (!b) throw new Error(`no button ${name} to put a finger on`);
      return { x: left + b.x, y: top + b.y, id };
    });
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
    await this.waitFrames(2);
  }

  async fingersUp() {
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await this.waitFrames(2);
  }

  // Over `ms`, with the CPU slowed down `slowdown` times: the frames the game drew per second,
  // and the median time it worked on one (the rest of a frame is the browser's drawing).
  async frameRate(ms, slowdown = 1) {
    if (slowdown !== 1) await this.cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    try {
      await this.page.waitForTimeout(300);
      const from = await this.page.evaluate(() => performance.now());
      await this.page.waitForTimeout(ms);
      return await this.page.evaluate((from) => {
        const to = performance.now();
        const frames = [];
        window.sparkrunFrameTimes.forEach((at, i) => {
          if (at > from && at <= to) frames.push(window.sparkrunFrameWork[i]);
        });
        frames.sort((a, b) => a - b);
        return { fps: (frames.length * 1000) / (to - from), workMs: frames[frames.length >> 1] ?? NaN };
      }, from);
    } finally {
      if (slowdown !== 1) await this.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    }
  }

  // Waits until the replay the page was opened with has run to its end; fails when the game
  // stops making frames. The first problems found and the final probe.
  async finishReplay(replay) {
    const end = replay.end ?? Math.max(...replay.events.map((e) => e.frame), ...replay.checks.map((c) => c.frame));
    let probe = await this.probe();
    let last = { frame: probe.frame, at: Date.now() };
    while (probe.frame < end) {
      if (probe.frame !== last.frame) last = { frame: probe.frame, at: Date.now() };
      else if (Date.now() - last.at > kTimeout) throw new Error(`the game stopped at frame ${probe.frame} of the replay`);
      await this.page.waitForTimeout(200);
      probe = await this.probe();
    }
    const problems = await this.page.evaluate(() => window.sparkrunTouchReplay.problems.slice(0, 3));
    return { problems, probe };
  }

  audioState() {
    return this.page.evaluate(() => window.Module.SDL2?.audioContext?.state ?? 'none');
  }

  // What a player sees of the page: the canvas's size, whether the page can scroll, whether the
  // loading note or the hint to turn the phone shows.
  layout() {
    return this.page.evaluate(() => {
      const canvas = document.getElementById('canvas').getBoundingClientRect();
      const scroller = document.scrollingElement;
      return {
        canvas: [canvas.width, canvas.height],
        window: [window.innerWidth, window.innerHeight],
        scrolls: scroller.scrollHeight > window.innerHeight || scroller.scrollWidth > window.innerWidth,
        loadingNote: getComputedStyle(document.getElementById('status')).display !== 'none',
        rotateHint: getComputedStyle(document.getElementById('rotate')).display !== 'none',
      };
    });
  }

  rendererIsWebGL() {
    return this.page.evaluate(() => document.getElementById('canvas').getContext('webgl') !== null);
  }

  // The saved values as the browser keeps them in IndexedDB, where a reload reads them from.
  storedPrefs() {
    return this.page.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open('/libsdl');
      open.onerror = () => resolve({});
      open.onsuccess = () => {
        const db = open.result;
        if (!db.objectStoreNames.contains('FILE_DATA')) return resolve({});
        const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/libsdl/sparkrun/sparkrun/prefs.txt');
        get.onsuccess = () => {
          const values = {};
          const text = get.result ? new TextDecoder().decode(get.result.contents) : '';
          for (const line of text.split('\n')) {
            const [key, value] = line.trim().split(/\s+/);
            if (key && value !== undefined && /^-?[0-9]+$/.test(value)) values[key] = Number(value);
          }
          resolve(values);
        };
        get.onerror = () => resolve({});
      };
    }));
  }

  // Waits until the copy in IndexedDB passes `test`.
  async waitUntilStored(test, what) {
    const end = Date.now() + kTimeout;
    while (!test(await this.storedPrefs())) {
      if (Date.now() > end) throw new Error(`timed out waiting until ${what} is kept in IndexedDB`);
      await this.page.waitForTimeout(100);
    }
  }
}
