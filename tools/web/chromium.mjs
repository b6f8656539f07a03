// Where Chromium is and how the test starts it.
import fs from 'node:fs';
import path from 'node:path';

// SPARKRUN_CHROMIUM, else the first chromium on PATH; null when there is none.
export function findChromium() {
  if (process.env.SPARKRUN_CHROMIUM) return process.env.SPARKRUN_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {
        // not here
      }
    }
  }
  return null;
}

// Headless, no GPU, and none of the background connections a closed network refuses.
export function chromiumArgs() {
  return [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
  ];
}
