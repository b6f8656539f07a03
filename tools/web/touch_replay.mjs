// Plays a recorded run (docs/replays.md) in the page by touch: each press puts a finger on the
// named button and each release lifts it, just before the frame the replay names, from inside
// the page's animation frame. With the page started at the replay's level and seed and with a
// fixed frame delta, the game sees the very presses the recording made, through the browser's
// touch events, SDL and the game's own hit-testing.

// The replay's seed, events, checks and end, or throws naming the line.
export function parseReplay(text, name) {
  const replay = { level: 0, seed: '1', events: [], checks: [], end: null };
  text.split('\n').forEach((raw, index) => {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) return;
    const words = line.split(/\s+/);
    if (['sparkrun-replay', 'level-hash', 'delta'].includes(words[0])) return;
    if (words[0] === 'level') replay.level = Number(words[1]);
    else if (words[0] === 'seed') replay.seed = words[1];
    else if (/^[0-9]+$/.test(words[0]) && words[1] === 'end') replay.end = Number(words[0]);
    else if (/^[0-9]+$/.test(words[0]) && words[1] === 'check') {
      const [x, y, gold, kills] = words.slice(2).map(Number);
      replay.checks.push({ frame: Number(words[0]), x, y, gold, kills });
    } else if (/^[0-9]+$/.test(words[0]) && (words[2] === 'press' || words[2] === 'release')) {
      replay.events.push({ frame: Number(words[0]), button: words[1], press: words[2] === 'press' });
    } else throw new Error(`${name}:${index + 1}: expected FRAME BUTTON press|release, FRAME check or FRAME end`);
  });
  return replay;
}

// Runs in the page before its own scripts (an init script): sets the hook that the frame
// counter (game_page.mjs) calls before each of the game's frames, from its first frame on.
// What went wrong is gathered in window.sparkrunTouchReplay.problems.
export function playByTouch({ events, checks }) {
  const probe = () => JSON.parse(Module.UTF8ToString(Module._sparkrun_probe()));
  const state = { nextEvent: 0, nextCheck: 0, problems: [], fingers: new Map(), id: 1 };
  window.sparkrunTouchReplay = state;
  const send = (canvas, type, finger) => {
    const down = [...state.fingers.values()];
    canvas.dispatchEvent(new TouchEvent(type, {
      bubbles: true, cancelable: true, touches: down, targetTouches: down, changedTouches: [finger],
    }));
  };
  const near = (a, b) => Math.abs(a - b) <= 0.01 + 1e-6;
  window.sparkrunBeforeFrame = () => {
    const canvas = document.getElementById('canvas');
    const p = probe();
    while (state.nextCheck < checks.length && checks[state.nextCheck].frame <= p.frame) {
      const c = checks[state.nextCheck++];
      const h = p.hacker ?? [NaN, NaN];
      if (c.frame !== p.frame) state.problems.push(`frame ${c.frame}: the check was missed`);
      else if (!near(h[0], c.x) || !near(h[1], c.y) || p.gold !== c.gold || p.kills !== c.kills)
        state.problems.push(`frame ${c.frame}: expected ${c.x} ${c.y} gold ${c.gold} kills ${c.kills}, ` +
          `got ${h[0]} ${h[1]} gold ${p.gold} kills ${p.kills}`);
    }
    const upcoming = p.frame + 1;
    while (state.nextEvent < events.length && events[state.nextEvent].frame <= upcoming) {
      const e = events[state.nextEvent++];
      if (e.frame < upcoming) {
        state.problems.push(`frame ${e.frame}: ${e.button} came too late`);
      } else if (e.press) {
        const b = p.buttons.find((x) => x.name === e.button);
        if (!b) {
          state.problems.push(`frame ${e.frame}: no button ${e.button} on screen`);
          continue;
        }
        const box = canvas.getBoundingClientRect();
        const x = box.left + b.x, y = box.top + b.y;
        const finger = new Touch({
          identifier: state.id++, target: canvas, clientX: x, clientY: y, pageX: x, pageY: y, screenX: x, screenY: y,
        });
        state.fingers.set(e.button, finger);
        send(canvas, 'touchstart', finger);
      } else if (state.fingers.has(e.button)) {
        const finger = state.fingers.get(e.button);
        state.fingers.delete(e.button);
        send(canvas, 'touchend', finger);
      }
    }
  };
}
