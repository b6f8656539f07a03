// Times the page's start as the browser test does, a few times over: main() to the first frame
// on a fresh profile's first visit, and on a start from the worker's cache with the CPU slowed
// down 4x. With a prefix, also writes a DevTools profile of each kind of start (PREFIXcold and
// PREFIXslow .cpuprofile; a build linked with --profiling-funcs names the game's functions).
//
//   node tools/web/start_times.mjs [BUILD_DIR] [RUNS] [PROFILE_PREFIX]
import fs from 'node:fs';

import { chromium } from 'playwright-core';

import { chromiumArgs, findChromium } from './chromium.mjs';
import { GamePage } from './game_page.mjs';
import { serveFolder } from './serve_folder.mjs';

const buildDir = process.argv[2] ?? 'build-web';
const runs = Number(process.argv[3] ?? 5);
const profilePrefix = process.argv[4];
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// The two starts in a fresh browser profile; with `profile`, sampled.
async function starts(browser, url, profile) {
  const context = await browser.newContext(phone);
  const first = await GamePage.open(context, url, null, { profile });
  await first.page.close();
  const slow = await GamePage.open(context, url, null, { slowdown: 4, profile });
  await slow.page.close();
  await context.close();
  return [first, slow];
}

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const server = await serveFolder(buildDir);
const browser = await chromium.launch({ executablePath: findChromium(), args: chromiumArgs });
try {
  const times = [[], []];
  for (let run = 0; run < runs; ++run)
    (await starts(browser, server.url, false)).forEach((game, i) => times[i].push(game.mainToFirstFrameMs));
  for (const [i, what] of ['first visit', 'from the cache, the CPU slowed down 4x'].entries())
    console.log(`${buildDir}: main() to the first frame, ${what}: median ${median(times[i]).toFixed(0)} ms ` +
      `(${times[i].map((t) => t.toFixed(0)).join(' ')})`);
  if (profilePrefix) {
    const [first, slow] = await starts(browser, server.url, true);
    fs.writeFileSync(`${profilePrefix}cold.cpuprofile`, JSON.stringify(first.profile));
    fs.writeFileSync(`${profilePrefix}slow.cpuprofile`, JSON.stringify(slow.profile));
  }
} finally {
  await browser.close();
  server.close();
}
