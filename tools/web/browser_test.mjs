// Plays the web build in headless Chromium as a phone would, with touch: from the menu into
// level 1, run and jump held with two fingers, then a reload that must find the saved progress.
// Prints the figures worth watching: time to first frame, frames per second in level 1 with
// and without a 4x CPU slow-down.
//
//   node tools/web/browser_test.mjs [BUILD_DIR]     (default build-web)
//
// Chromium is found on PATH or in SPARKRUN_CHROMIUM. Exits 0 when every check passed.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serveFolder } from './serve_folder.mjs';
import { findChromium, chromiumArgs } from './chromium.mjs';
import { Checks } from './checks.mjs';
import { GamePage } from './game_page.mjs';
import { findReplay, parseReplay } from './touch_replay.mjs';

const buildDir = process.argv[2] ?? 'build-web';
// A phone held sideways: a small, wide screen, touch only, a dense display.
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const levelOneExists = fs.existsSync(path.join(repo, 'assets/levels/01.tmj'));
const checks = new Checks();

const executablePath = findChromium();
if (!executablePath) {
  console.error('web: no chromium on PATH (or set SPARKRUN_CHROMIUM)');
  process.exit(1);
}
// Level 1's playthrough by touch in a fresh browser, which must then find level 2 unlocked
// after a reload.
async function playLevelOne(file) {
  const replay = parseReplay(fs.readFileSync(file, 'utf8'), path.relative(repo, file));
  const run = await GamePage.open(await browser.newContext(phone), `${server.url}?level=1&seed=${replay.seed}&fixed-delta`);
  const { problems, probe } = await run.playReplay(replay);
  checks.that(problems.length === 0, `${path.relative(repo, file)} played by touch as recorded${problems.length ? ': ' + problems.join(' | ') : ''}`);
  checks.that(probe.outcome === 'completed', `level 1 completed (${probe.outcome}, gold ${probe.gold}, stars ${probe.stars})`);
  await run.waitUntilStored((stored) => stored.levelsayisi >= 2, 'level 2 unlocked');
  await run.page.goto(server.url);
  await run.started();
  checks.that((await run.probe()).prefs.levelsayisi >= 2, 'level 2 is still unlocked after a reload');
  if (await run.button('skip')) await run.tap('skip');
  await run.tap('start');
  const spring = await run.waitUntil((p) => p.buttons.some((b) => b.name === 'level2'), 'the spring levels show');
  checks.that(spring.buttons.find((b) => b.name === 'level2').interactable, 'the menu offers level 2');
}

const server = await serveFolder(buildDir);
const browser = await chromium.launch({ executablePath, args: chromiumArgs() });
try {
  const game = await GamePage.open(await browser.newContext(phone), server.url);

  checks.that(game.firstFrameMs !== null, `first frame drawn (${game.firstFrameMs?.toFixed(0)} ms after the page started)`);
  checks.that((await game.probe()).scene === 0, 'the page opens at the main menu');
  checks.that(await game.rendererIsWebGL(), 'the canvas draws through WebGL');
  const wide = await game.layout();
  checks.that(wide.canvas[0] === wide.window[0] && wide.canvas[1] === wide.window[1] && !wide.scrolls && !wide.rotateHint,
    `in landscape the canvas fills the screen (${wide.canvas.join('x')}) with nothing to scroll and no hint`);
  await game.page.setViewportSize({ width: 390, height: 844 });
  checks.that((await game.layout()).rotateHint, 'in portrait the page asks to turn the phone');
  await game.page.setViewportSize({ width: 844, height: 390 });

  // The first run shows the intro story over the menu; a tap skips it.
  if (await game.button('skip')) await game.tap('skip');
  await game.waitUntil((p) => !p.buttons.some((b) => b.name === 'skip'), 'the intro story closes');
  checks.that(await game.audioState() === 'running', 'sound plays once the page was touched');

  // A setting changed in the menu must outlive a reload.
  await game.tap('options');
  await game.tap('sound');
  await game.waitUntil((p) => p.prefs.ses === 0, 'the sound switch turns the effects off');
  await game.waitUntilStored((stored) => stored.ses === 0, 'the sound setting');
  await game.tap('options_back');

  await game.tap('start');
  await game.waitUntil((p) => p.buttons.some((b) => b.name === 'level1'), 'the start button shows the spring levels');
  await game.tap('level1');
  if (!levelOneExists) {
    console.log('skip: level 1 and its playthrough are not made yet (assets/levels/01.tmj)');
  } else {
    const level = await game.waitUntil((p) => p.scene !== 0 || game.gameErrors.length > 0, 'level 1 opens or fails', 20000);
    checks.that(level.scene === 1, `level 1 opened${game.gameErrors.length ? ': ' + game.gameErrors.join(' | ') : ''}`);
  }
  if ((await game.probe()).scene === 1) {
    await game.waitUntil((p) => p.hacker && p.buttons.some((b) => b.name === 'right'), 'the hacker and the controls show', 20000);
    const start = (await game.probe()).hacker;
    // One finger holds run; a second finger joins on jump while the first stays down.
    await game.fingersDown(['right']);
    await game.waitFrames(20);
    await game.fingersDown(['right', 'jump']);
    const both = await game.probe();
    checks.that(game.held(both, 'right') && game.held(both, 'jump'), 'two fingers hold run and jump at once');
    await game.waitFrames(15);
    const moved = (await game.probe()).hacker;
    await game.fingersUp();
    checks.that(moved[0] > start[0] + 0.5, `the hacker ran right (${start[0]} -> ${moved[0]})`);
    checks.that(moved[1] > start[1] + 0.2, `the hacker jumped (${start[1]} -> ${moved[1]})`);
    const released = await game.probe();
    checks.that(!game.held(released, 'right') && !game.held(released, 'jump'), 'lifting the fingers releases both buttons');

    const fps = await game.framesPerSecond(3000);
    const slowFps = await game.framesPerSecond(3000, 4);
    console.log(`web: level 1 at ${fps.toFixed(1)} frames a second, ${slowFps.toFixed(1)} with the CPU slowed down 4x`);
  }

  await game.reload();
  const after = await game.probe();
  checks.that(after.prefs.ses === 0, 'the sound setting survived the reload');
  checks.that(game.errors.length === 0, `no script errors${game.errors.length ? ': ' + game.errors.join(' | ') : ''}`);

  const replayFile = levelOneExists ? findReplay(repo, 1) : null;
  if (!replayFile) console.log('skip: level 1 has no playthrough yet');
  else await playLevelOne(replayFile);
} catch (error) {
  checks.fail(error.message);
} finally {
  await browser.close();
  server.close();
}
process.exit(checks.report());
