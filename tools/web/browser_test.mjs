// Plays the web build in headless Chromium as a phone would, with touch: from the menu into
// level 1, run and jump held with two fingers, level 1's playthrough to its end, and a new tab
// that must find level 2 unlocked. Prints the figures worth watching: time to the first frame,
// frames per second in level 1 and the game's own time per frame, with and without a 4x CPU
// slow-down.
//
//   node tools/web/browser_test.mjs [BUILD_DIR]     (default build-web)
//
// Exits 0 when every check passed.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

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
  checks.that(game.firstFrameMs > 0, `first frame drawn ${game.firstFrameMs.toFixed(0)} ms after the page started loading`);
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

// Level 1's playthrough by touch in a fresh browser profile, from the level's first frame at
// the replay's seed and fixed frame delta. Then the tab is closed, and a new one must find
// level 2 unlocked.
async function playthroughUnlocksLevelTwo(context, url) {
  const replay = parseReplay(fs.readFileSync(path.join(repo, replayFile), 'utf8'), replayFile);
  const game = await GamePage.open(context, `${url}?level=${replay.level}&seed=${replay.seed}&fixed-delta`, replay);
  const { problems, probe } = await game.finishReplay(replay);
  checks.that(problems.length === 0, `${replayFile} played by touch as recorded${problems.length ? ': ' + problems.join(' | ') : ''}`);
  checks.that(probe.outcome === 'completed', `level 1 completed (${probe.outcome}, gold ${probe.gold}, stars ${probe.stars})`);
  await game.waitUntilStored((stored) => stored.levelsayisi >= 2, 'level 2 unlocked');
  checks.that(game.errors.length === 0, `no script errors${game.errors.length ? ': ' + game.errors.join(' | ') : ''}`);
  await game.page.close();

  const again = await GamePage.open(context, url);
  checks.that((await again.probe()).prefs.levelsayisi >= 2, 'level 2 is still unlocked in a new tab');
  await again.tap('skip');
  await again.tap('start');
  const spring = await again.waitUntil((p) => p.buttons.some((b) => b.name === 'level2'), 'the spring levels show');
  checks.that(spring.buttons.find((b) => b.name === 'level2').interactable, 'the menu offers level 2');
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
  await menuIntoLevelOne(await browser.newContext(phone), server.url);
  await playthroughUnlocksLevelTwo(await browser.newContext(phone), server.url);
  await refusedSettingIsShown(await browser.newContext(phone), server.url);
} catch (error) {
  checks.fail(error.message);
} finally {
  await browser.close();
  server.close();
}
process.exit(checks.report());
