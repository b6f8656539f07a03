// Plays the web build in headless Chromium as a phone would, with touch: from the menu into
// level 1, run and jump held with two fingers, level 1's playthrough to its end, and a new tab
// that must find level 2 unlocked. Prints the figures worth watching: the compressed download,
// time to the first frame, frames per second in level 1 and the game's own time per frame, each
// also with a 4x CPU slow-down.
//
//   node tools/web/browser_test.mjs [BUILD_DIR]     (default build-web)
//
// Exits 0 when every check passed.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { chromium } from 'playwright-core';

import { Checks } from './checks.mjs';
import { chromiumArgs, findChromium } from './chromium.mjs';
import { GamePage } from './game_page.mjs';
import { serveFolder } from './serve_folder.mjs';
import { parseReplay } from './touch_replay.mjs';

const buildDir = process.argv[2] ?? 'build-web';
// A phone held sideways: a small, wide screen, touch only, a dense display.
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const replayFile = 'assets/replays/01.replay';
const checks = new Checks();

// The page as a player first sees it, through the menu into level 1, where two fingers hold
// run and jump at once; the frame rate of level 1; a setting kept across a reload.
async function menuIntoLevelOne(context, url) {
  const game = await GamePage.open(context, url);
  checks.that(game.firstFrameMs > 0, `first frame drawn ${game.firstFrameMs.toFixed(0)} ms after the page started loading, ` +
    `${game.mainToFirstFrameMs.toFixed(0)} ms after the game's main started`);
  checks.that((await game.probe()).scene === 0, 'the page opens at the main menu');
  checks.that(await game.rendererIsWebGL(), 'the canvas draws through WebGL');
  const wide = await game.layout();
  checks.that(wide.canvas[0] === wide.window[0] && wide.canvas[1] === wide.window[1] && !wide.scrolls,
    `in landscape the canvas fills the screen (${wide.canvas.join('x')}) with nothing to scroll`);
  checks.that(!wide.loadingNote && !wide.rotateHint, 'once the game draws, no note covers it');
  await game.page.setViewportSize({ width: 390, height: 844 });
  checks.that((await game.layout()).rotateHint, 'in portrait the page asks to turn the phone');
  await game.page.setViewportSize(phone.viewport);

  // The first run shows the intro story over the menu; a tap skips it.
  await game.tap('skip');
  await game.waitUntil((p) => !p.buttons.some((b) => b.name === 'skip'), 'the intro story closes');
  checks.that(await game.audioState() === 'running', 'sound plays once the page was touched');

  await game.tap('options');
  await game.tap('sound');
  await game.waitUntil((p) => p.prefs.ses === 0, 'the sound switch turns the effects off');
  await game.waitUntilStored((stored) => stored.ses === 0, 'the sound setting');
  await game.tap('options_back');

  await game.tap('start');
  await game.tap('level1');
  const level = await game.waitUntil((p) => p.scene !== 0 || game.gameErrors.length > 0, 'level 1 opens or fails', 20000);
  checks.that(level.scene === 1, `level 1 opened${game.gameErrors.length ? ': ' + game.gameErrors.join(' | ') : ''}`);
  const start = (await game.waitUntil((p) => p.hacker && p.buttons.some((b) => b.name === 'right'),
    'the hacker and the controls show', 20000)).hacker;
  // One finger holds run; a second finger joins on jump while the first stays down.
  await game.fingersDown(['right']);
  await game.waitFrames(20);
  await game.fingersDown(['right', 'jump']);
  const both = await game.probe();
  checks.that(game.held(both, 'right') && game.held(both, 'jump'), 'two fingers hold run and jump at once');
  await game.waitFrames(15);
  const moved = (await game.probe()).hacker;
  await game.fingersUp();
  checks.that(moved[0] > start[0] + 0.5, `the hacker ran right (x ${start[0]} -> ${moved[0]})`);
  checks.that(moved[1] > start[1] + 0.2, `the hacker jumped (y ${start[1]} -> ${moved[1]})`);
  const released = await game.probe();
  checks.that(!game.held(released, 'right') && !game.held(released, 'jump'), 'lifting the fingers releases both buttons');

  for (const slowdown of [1, 4]) {
    const { fps, workMs } = await game.frameRate(3000, slowdown);
    console.log(`web: level 1 at ${fps.toFixed(1)} frames a second${slowdown > 1 ? ` with the CPU slowed down ${slowdown}x` : ''}, ` +
      `the game's own work ${workMs.toFixed(1)} ms a frame (median)`);
  }

  await game.reload();
  checks.that((await game.probe()).prefs.ses === 0, 'the sound setting survived the reload');
  checks.that(game.errors.length === 0, `no script errors${game.errors.length ? ': ' + game.errors.join(' | ') : ''}`);
  await game.page.close();
}

// A start from the browser's cache as on a phone: the CPU slowed down 4x from the page's loading
// to the game's first frame.
async function startOnASlowCpu(context, url) {
  await (await GamePage.open(context, url)).page.close();
  const game = await GamePage.open(context, url, null, { slowdown: 4 });
  console.log(`web: with the CPU slowed down 4x, the first frame is drawn ${game.firstFrameMs.toFixed(0)} ms after ` +
    `the page started loading, ${game.mainToFirstFrameMs.toFixed(0)} ms after the game's main started`);
  await game.page.close();
}

// The page's files as the server sends them: compressed for a browser that accepts brotli or
// gzip (Content-Encoding, Vary), as they are for one that accepts neither.
async function compressedDownloads(url) {
  const get = (file, acceptEncoding) => new Promise((resolve, reject) => {
    http.get(new URL(file, url), { headers: { 'Accept-Encoding': acceptEncoding } }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(parts) }));
    }).on('error', reject);
  });
  const decode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync };
  const sizes = [];
  for (const file of ['index.wasm', 'index.js', 'index.data']) {
    const plain = fs.readFileSync(path.join(buildDir, file));
    for (const [accept, encoding] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['identity', undefined]]) {
      const { headers, body } = await get(file, accept);
      const sent = headers['content-encoding'];
      const same = (sent ? decode[sent]?.(body) ?? Buffer.alloc(0) : body).equals(plain);
      checks.that(headers['content-encoding'] === encoding && /accept-encoding/i.test(headers.vary ?? '') && same,
        `${file} asked with "${accept}" comes ${encoding ?? 'uncompressed'} (${sent ?? 'none'}, ` +
        `${body.length} bytes, ${same ? 'the same file' : 'NOT the same file'})`);
      if (encoding) sizes.push(`${file} ${(body.length / 1024).toFixed(0)} KB ${encoding}`);
    }
  }
  console.log(`web: the download: ${sizes.join(', ')}`);
}

// The page as an installable app: its manifest is linked and valid, and after the first
// visit its service worker is active with this build's files in a cache of their own.
async function installableApp(context, url) {
  const game = await GamePage.open(context, url);
  // Chromium's own reading of the manifest: its errors, and what it made of each field.
  const manifest = await game.cdp.send('Page.getAppManifest');
  const read = manifest.manifest ?? {};
  checks.that(manifest.url.endsWith('/manifest.webmanifest') && manifest.errors.length === 0,
    `the manifest is linked and valid${manifest.errors.length ? ': ' + manifest.errors.map((e) => e.message).join(' | ') : ''}`);
  const sizes = (read.icons ?? []).map((icon) => icon.sizes);
  checks.that(/fullscreen/i.test(read.display) && /landscape/i.test(read.orientation) && read.name === 'Sparkrun' &&
    JSON.parse(manifest.data).short_name === 'Sparkrun' && read.themeColor && ['192x192', '512x512'].every((n) => sizes.includes(n)),
  `the manifest asks for fullscreen in landscape, with icons of 192 and 512 pixels ` +
    `(${read.display}, ${read.orientation}, ${sizes.join(' ')})`);
  const icon = await game.page.evaluate(async () => (await fetch('icons/sparkrun-512.png')).headers.get('content-type'));
  checks.that(icon === 'image/png', `the icons are served as PNG (${icon})`);

  const worker = await game.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const cached = names.length === 1 ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname) : [];
    return { state: registration.active?.state, names, cached };
  });
  checks.that(worker.state === 'activated', `the service worker is active after the first visit (${worker.state})`);
  const wanted = ['/', '/index.html', '/index.js', '/index.wasm', '/index.data', '/manifest.webmanifest', '/icons/sparkrun-192.png'];
  checks.that(worker.names.length === 1 && /^sparkrun-[0-9a-f]{16}$/.test(worker.names[0]) &&
    wanted.every((file) => worker.cached.includes(file)),
  `one cache named after the build (${worker.names.join(', ')}) holds the page's files (${worker.cached.length})`);
  await game.page.close();
}

// A new build deployed at the same address: the open page keeps its own build while the new
// worker fills its own cache, and the next start after every page of the old build closed runs
// the new build alone, its old cache gone.
async function newBuildReplacesTheOldWhole(context, url, server) {
  const game = await GamePage.open(context, url);
  const before = await game.page.evaluate(async () => (await navigator.serviceWorker.ready, caches.keys()));
  const next = fs.mkdtempSync(path.join(os.tmpdir(), 'sparkrun-next-build-'));
  try {
    fs.cpSync(buildDir, next, { recursive: true, filter: (from) => !from.includes('CMakeFiles') });
    const page = fs.readFileSync(path.join(next, 'index.html'), 'utf8');
    fs.writeFileSync(path.join(next, 'index.html'), page.replace('<head>', '<head><meta name="build" content="next">'));
    const sw = fs.readFileSync(path.join(next, 'sw.js'), 'utf8');
    fs.writeFileSync(path.join(next, 'sw.js'), sw.replace(/const build = '([0-9a-f]+)'/, "const build = 'next$1'"));
    server.serveFrom(next);

    await game.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await game.page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting?.state === 'installed');
    await game.reload();
    const build = (page) => page.evaluate(() => document.querySelector('meta[name=build]')?.content ?? 'first');
    checks.that(await build(game.page) === 'first', 'an open page reloads into its own build while the new one waits');
    await game.page.close();
    // The new worker takes over once the closed page is gone, which the browser does in a moment.
    const helper = await context.newPage();
    await helper.goto(`${url}manifest.webmanifest`);
    await helper.waitForFunction(async () => !(await navigator.serviceWorker.getRegistration()).waiting);
    await helper.close();

    const again = await GamePage.open(context, url);
    const after = await again.page.evaluate(() => caches.keys());
    const shown = await build(again.page);
    checks.that(shown === 'next' && after.length === 1 && after[0] !== before[0] && after[0].includes('next'),
      `the next start runs the new build (${shown}) from its own cache alone (${before.join(', ')} -> ${after.join(', ')})`);
    checks.that(again.errors.length === 0, `no script errors${again.errors.length ? ': ' + again.errors.join(' | ') : ''}`);
    await again.page.close();
  } finally {
    server.serveFrom(buildDir);
    fs.rmSync(next, { recursive: true, force: true });
  }
}

// Level 1's playthrough by touch in a fresh browser profile with the network switched off
// after the first visit, from the level's first frame at the replay's seed and fixed frame
// delta. Then the tab is closed, and a new one, still offline, must find level 2 unlocked.
async function playthroughUnlocksLevelTwo(context, url) {
  const first = await GamePage.open(context, url);
  await first.page.evaluate(() => navigator.serviceWorker.ready);
  await first.page.close();
  await context.setOffline(true);
  // The replay starts from a fresh store: the first visit's menu has already written to it.
  const blank = await context.newPage();
  await blank.goto(`${url}manifest.webmanifest`);
  await blank.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.deleteDatabase('/libsdl');
    request.onsuccess = resolve;
    request.onerror = () => reject(new Error('the first visit\'s store could not be removed'));
  }));
  await blank.close();

  const replay = parseReplay(fs.readFileSync(path.join(repo, replayFile), 'utf8'), replayFile);
  const game = await GamePage.open(context, `${url}?level=${replay.level}&seed=${replay.seed}&fixed-delta`, replay);
  const network = await game.page.evaluate(() => fetch('not-cached.txt').then(() => 'reached', () => 'off'));
  checks.that(network === 'off', `offline, the page started from its cached copy (the network is ${network})`);
  const { problems, probe } = await game.finishReplay(replay);
  checks.that(problems.length === 0, `${replayFile} played by touch as recorded${problems.length ? ': ' + problems.join(' | ') : ''}`);
  checks.that(probe.outcome === 'completed', `level 1 completed (${probe.outcome}, gold ${probe.gold}, stars ${probe.stars})`);
  await game.waitUntilStored((stored) => stored.levelsayisi >= 2, 'level 2 unlocked');
  checks.that(game.errors.length === 0, `no script errors${game.errors.length ? ': ' + game.errors.join(' | ') : ''}`);
  await game.page.close();

  const again = await GamePage.open(context, url);
  checks.that((await again.probe()).prefs.levelsayisi >= 2, 'level 2 is still unlocked in a new tab, offline');
  await again.tap('skip');
  await again.tap('start');
  const spring = await again.waitUntil((p) => p.buttons.some((b) => b.name === 'level2'), 'the spring levels show');
  checks.that(spring.buttons.find((b) => b.name === 'level2').interactable, 'the menu offers level 2');
}

// Runs in the page before its own scripts: the browser's vibration and screen wake lock,
// which headless Chromium has no device for, replaced by stubs that note each call.
function stubDeviceServices() {
  const calls = [];
  window.sparkrunDeviceCalls = calls;
  Navigator.prototype.vibrate = (ms) => calls.push(`vibrate ${ms}`) > 0;
  const wakeLock = {
    request: (type) => {
      calls.push(`lock ${type}`);
      const lock = new EventTarget();
      lock.release = () => {
        calls.push('release');
        lock.dispatchEvent(new Event('release'));
        return Promise.resolve();
      };
      return Promise.resolve(lock);
    },
  };
  Object.defineProperty(Navigator.prototype, 'wakeLock', { configurable: true, get: () => wakeLock });
}

// The phone's services in level 1: the screen kept on while it is played and let go on pause;
// the buttons inside a notched phone's safe area; the page hidden pauses the level and saves
// the store before its frames stop; the hacker's death buzzes the phone.
async function phoneServices(context, url) {
  await context.addInitScript(stubDeviceServices);
  const game = await GamePage.open(context, `${url}?level=1`);
  const calls = () => game.page.evaluate(() => window.sparkrunDeviceCalls.slice());
  const lastCall = async (call, what) => {
    const end = Date.now() + 5000;
    while ((await calls()).at(-1) !== call) {
      if (Date.now() > end) throw new Error(`timed out waiting until ${what} (calls: ${(await calls()).join(', ')})`);
      await game.page.waitForTimeout(50);
    }
    checks.that(true, what);
  };
  await game.waitUntil((p) => p.buttons.some((b) => b.name === 'pause'), 'the level shows its pause button', 20000);
  await game.tap('close');  // the first play's tips
  await lastCall('lock screen', 'the screen is kept on while the level runs');
  await game.tap('pause');
  await lastCall('release', 'the pause lets the screen sleep');
  await game.tap('resume');
  await lastCall('lock screen', 'resuming keeps the screen on again');

  const notch = { top: 0, left: 48, right: 48, bottom: 21 };
  // A phone's insets change as it turns, which the page hears of as a resize.
  await game.cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: notch });
  await game.page.evaluate(() => window.dispatchEvent(new Event('resize')));
  await game.waitFrames(5);
  const [left, top] = await game.canvasOrigin();
  const inset = await game.layout();
  const shown = (await game.probe()).buttons.filter((b) => ['left', 'right', 'jump', 'shock', 'pause'].includes(b.name));
  const clear = shown.every((b) => left + b.x > notch.left && left + b.x < phone.viewport.width - notch.right &&
    top + b.y < phone.viewport.height - notch.bottom);
  checks.that(left === notch.left && inset.canvas[0] === phone.viewport.width - notch.left - notch.right && clear && shown.length === 5,
    `with a notch the canvas (${inset.canvas.join('x')} at ${left},${top}) and its buttons keep inside the safe area`);

  // The setting is changed in one frame and the page hidden before the next, so only the hiding
  // can have saved it: no frame runs while hidden.
  const music = (await game.probe()).prefs.sarki;
  await game.tap('music', { wait: false });
  await game.page.evaluate((music) => new Promise((resolve) => {
    window.sparkrunBeforeFrame = () => {
      if (JSON.parse(Module.UTF8ToString(Module._sparkrun_probe())).prefs.sarki === music) return;
      window.sparkrunBeforeFrame = null;
      window.sparkrunHidden = true;
      resolve();
    };
  }), music);
  await game.setHidden(true);
  const hidden = await game.probe();
  checks.that(hidden.buttons.some((b) => b.name === 'resume'), 'hiding the page pauses the level');
  await game.waitUntilStored((stored) => stored.sarki !== undefined && stored.sarki !== music, 'the store saved on hiding');
  checks.that(true, 'hiding the page saves the store while it gets no frames');
  await lastCall('release', 'hiding the page lets the screen sleep');
  await game.setHidden(false);
  await game.waitFrames(5);
  checks.that((await calls()).at(-1) === 'release', 'back on the page, the paused level leaves the screen free');
  await game.tap('resume');
  await lastCall('lock screen', 'resuming after the return keeps the screen on again');

  checks.that(game.errors.length === 0, `no script errors${game.errors.length ? ': ' + game.errors.join(' | ') : ''}`);
  await game.page.close();
}

// The hacker's death buzzes the phone: level 1's playthrough by touch up to where it stops to
// wait for the first walker, then on into it.
async function deathBuzzesThePhone(context, url) {
  await context.addInitScript(stubDeviceServices);
  const replay = parseReplay(fs.readFileSync(path.join(repo, replayFile), 'utf8'), replayFile);
  const waits = replay.events.find((e) => e.button === 'right' && !e.press).frame;
  const run = { events: replay.events.filter((e) => e.frame < waits), checks: replay.checks.filter((c) => c.frame < waits) };
  const game = await GamePage.open(context, `${url}?level=${replay.level}&seed=${replay.seed}&fixed-delta`, run);
  const end = await game.waitUntil((p) => p.outcome !== 'running' || p.frame > waits + 600,
    'the hacker runs into the first walker', 120000);
  const buzzes = await game.page.evaluate(() => window.sparkrunDeviceCalls.filter((c) => c.startsWith('vibrate')));
  checks.that(end.outcome === 'died' && buzzes.length === 1 && buzzes[0] === 'vibrate 400',
    `the hacker's death buzzes the phone once (${end.outcome}; ${buzzes.join(', ')})`);
  await game.page.close();
}

// A setting from the address that the game refuses is named on the page.
async function refusedSettingIsShown(context, url) {
  const page = await context.newPage();
  await page.goto(`${url}?level=99`);
  const note = page.locator('#status');
  await note.filter({ hasText: 'cannot start' }).waitFor({ timeout: 20000 });
  const text = await note.textContent();
  checks.that(text.includes('--level expects a scene index from 0 to 30'), `a refused level is named on the page: "${text}"`);
  await page.close();
}

const executablePath = findChromium();
if (!executablePath) {
  console.error('web: no chromium on PATH');
  process.exit(1);
}
const server = await serveFolder(buildDir);
const browser = await chromium.launch({ executablePath, args: chromiumArgs });
try {
  await compressedDownloads(server.url);
  await menuIntoLevelOne(await browser.newContext(phone), server.url);
  await startOnASlowCpu(await browser.newContext(phone), server.url);
  await installableApp(await browser.newContext(phone), server.url);
  await newBuildReplacesTheOldWhole(await browser.newContext(phone), server.url, server);
  await playthroughUnlocksLevelTwo(await browser.newContext(phone), server.url);
  await phoneServices(await browser.newContext(phone), server.url);
  await deathBuzzesThePhone(await browser.newContext(phone), server.url);
  await refusedSettingIsShown(await browser.newContext(phone), server.url);
} catch (error) {
  checks.fail(error.message);
} finally {
  await browser.close();
  server.close();
}
process.exit(checks.report());
