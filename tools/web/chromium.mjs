// Where Chromium is and how the test starts it.
import fs from 'node:fs';
import path from 'node:path';

// Debian's chromium, the first on PATH; null when there is none.
export function findChromium() {
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    const file = path.join(dir, 'chromium');
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return file;
    } catch {
      // not in this folder
    }
  }
  return null;
}

// Headless, no GPU, and none of the background connections a closed network refuses.
export const chromiumArgs = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
];
