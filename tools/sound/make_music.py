"""Writes the music of assets/sound/music/ from chord progressions and motifs.

Each piece: a lead melody built from a motif over the chords, a bass line, an arpeggio or pad, and
drums made of noise. The .txt files it writes are what the game plays; edit them freely.
"""
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sound", "music")

NOTE_NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]


def name(midi):
    return f"{NOTE_NAMES[midi % 12]}{midi // 12 - 1}"


def chord_tones(root, quality):
    steps = {"maj": [0, 4, 7], "min": [0, 3, 7], "dim": [0, 3, 6], "sus": [0, 5, 7], "7": [0, 4, 7, 10],
             "m7": [0, 3, 7, 10]}[quality]
    return [root + s for s in steps]


def parse_chord(text):
    # "C", "Am", "F#m7", "G7", "Bdim", "Dsus"
    i = 1 + (len(text) > 1 and text[1] in "#b")
    root = NOTE_NAMES.index(text[0]) + (1 if text[1:2] == "#" else -1 if text[1:2] == "b" else 0)
    rest = text[i:]
    quality = {"": "maj", "m": "min", "dim": "dim", "sus": "sus", "7": "7", "m7": "m7"}[rest]
    return root, quality


def scale_of(key_root, minor):
    steps = [0, 2, 3, 5, 7, 8, 10] if minor else [0, 2, 4, 5, 7, 9, 11]
    return [key_root + s for s in steps]


# Where each kind of track sits between the speakers: the tune a little left, its accompaniment
# a little right, bass and drums in the middle.
PANS = {"lead": -0.2, "arp": 0.3, "pad": 0.3, "harmony": 0.3, "siren": -0.3}


class Piece:
    def __init__(self, title, tempo, loop=True, volume=0.8):
        self.title, self.tempo, self.loop, self.volume = title, tempo, loop, volume
        self.tracks = []

    def track(self, tname, voice, notes):
        self.tracks.append((tname, voice, notes))

    def text(self, comment):
        out = [f"# {comment}", "# Made by tools/sound/make_music.py; the game plays this file.", "",
               f"music {self.title}", f"tempo {self.tempo}", f"loop {'yes' if self.loop else 'no'}",
               f"volume {self.volume}", ""]
        for tname, voice, notes in self.tracks:
            out.append(f"track {tname}")
            if PANS.get(tname):
                out.append(f"pan {PANS[tname]}")
            out.extend(voice)
            for i in range(0, len(notes), 16):
                out.append("notes " + " ".join(notes[i:i + 16]))
            out.append("")
        return "\n".join(out)


def tok(pitches, beats):
    p = "r" if not pitches else "+".join(name(m) for m in pitches)
    return p if beats == 1 else f"{p}:{beats:g}"


def melody(chords, beats_per_chord, key, minor, seed, octave=72, density=0.75, motif_len=4):
    """A melody of eighth notes that leans on chord tones and repeats a motif every other bar."""
    r = random.Random(seed)
    sc = scale_of(key, minor)
    pool = sorted({n % 12 + 12 * o for n in sc for o in range(3, 9)})
    notes = []
    motif = None
    last = octave
    for ci, ch in enumerate(chords):
        root, q = parse_chord(ch)
        tones = {t % 12 for t in chord_tones(root, q)}
        steps = int(beats_per_chord * 2)
        if ci % 2 == 1 and motif and r.random() < 0.7:
            shift = r.choice([0, 0, 2, -2])
            bar = []
            for m in motif:
                if m is None:
                    bar.append(None)
                else:
                    idx = min(range(len(pool)), key=lambda k: abs(pool[k] - m))
                    bar.append(pool[max(0, min(len(pool) - 1, idx + shift))])
        else:
            bar = []
            for s in range(steps):
                if r.random() > density and s % 2 == 1:
                    bar.append(None)
                    continue
                strong = s % 2 == 0
                cands = [p for p in pool if abs(p - last) <= 5 and octave - 5 <= p <= octave + 14]
                if strong:
                    cands = [p for p in cands if p % 12 in tones] or cands
                nxt = r.choice(cands) if cands else last
                bar.append(nxt)
                last = nxt
            motif = bar
        for m in bar[:steps] + [None] * max(0, steps - len(bar)):
            notes.append(m)
    # Merge notes into tokens: a rest after a note extends it.
    out = []
    i = 0
    while i < len(notes):
        n = notes[i]
        length = 1
        while i + length < len(notes) and notes[i + length] is None and length < 3:
            length += 1
        out.append(tok([n] if n is not None else [], 0.5 * length))
        i += length
    return out


def bass(chords, beats_per_chord, pattern, octave=36):
    out = []
    for ch in chords:
        root, q = parse_chord(ch)
        tones = chord_tones(root, q)
        base = octave + root % 12
        for degree, beats in pattern(beats_per_chord):
            if degree is None:
                out.append(tok([], beats))
            else:
                out.append(tok([base + (tones[degree % len(tones)] - root) + 12 * (degree // len(tones))], beats))
    return out


def arpeggio(chords, beats_per_chord, octave=60, step=0.5, order=(0, 1, 2, 1)):
    out = []
    for ch in chords:
        root, q = parse_chord(ch)
        tones = [octave + root % 12 + (t - root) for t in chord_tones(root, q)]
        for i in range(int(beats_per_chord / step)):
            out.append(tok([tones[order[i % len(order)] % len(tones)]], step))
    return out


def pad(chords, beats_per_chord, octave=60):
    out = []
    for ch in chords:
        root, q = parse_chord(ch)
        out.append(tok([octave + root % 12 + (t - root) for t in chord_tones(root, q)[:3]], beats_per_chord))
    return out


def drums(bars, beats_per_bar, style):
    """Noise drums: kick as a low grainy hit, snare mid, hats high; one track of single hits."""
    kick, snare, hat = 36, 62, 108  # noise pitch sets the grain
    bar = {
        "march": [kick, hat, snare, hat, kick, kick, snare, hat],
        "rock": [kick, hat, snare, hat, kick, hat, snare, snare],
        "soft": [kick, None, hat, None, snare, None, hat, hat],
        "gallop": [kick, hat, hat, snare, kick, hat, hat, snare],
        "none": [None] * 8,
    }[style]
    out = []
    for _ in range(bars):
        for i in range(int(beats_per_bar * 2)):
            hit = bar[i % len(bar)]
            out.append(tok([hit] if hit else [], 0.5))
    return out


LEAD_SQ = ["wave square", "duty 0.25", "volume 0.16", "envelope 0.004 0.08 0.55 0.06"]
LEAD_SOFT = ["wave triangle", "volume 0.3", "envelope 0.01 0.1 0.6 0.12", "vibrato 5 0.15"]
BASS = ["wave triangle", "volume 0.34", "envelope 0.004 0.08 0.7 0.05"]
BASS_SQ = ["wave square", "duty 0.5", "volume 0.13", "envelope 0.004 0.08 0.6 0.05", "lowpass 1200 1200"]
ARP = ["wave square", "duty 0.125", "volume 0.07", "envelope 0.002 0.06 0.3 0.04"]
PAD = ["wave saw", "volume 0.06", "envelope 0.2 0.3 0.7 0.4", "lowpass 1500 1500"]
DRUM = ["wave noise", "volume 0.16", "envelope 0.001 0.04 0.0 0.03", "lowpass 6000 6000"]


def four_four(beats):
    return [(0, 1), (2, 0.5), (0, 0.5), (1, 1), (2, 1)] if beats == 4 else [(0, beats)]


def octaves(beats):
    return [(0, 0.5), (3, 0.5)] * int(beats)


def walking(beats):
    return [(0, 1), (1, 1), (2, 1), (1, 1)][: int(beats)]


def pedal(beats):
    return [(0, 1.5), (0, 0.5), (2, 2)] if beats == 4 else [(0, beats)]


def build():
    pieces = []

    p = Piece("music_menu", 104)
    ch = ["C", "Am", "F", "G", "C", "Em", "F", "G"] * 2
    p.track("lead", LEAD_SOFT, melody(ch, 4, 0, False, seed=11, octave=72, density=0.5))
    p.track("arp", ARP, arpeggio(ch, 4, 60, 0.5, (0, 1, 2, 1)))
    p.track("bass", BASS, bass(ch, 4, pedal))
    pieces.append((p, "Main menu: easy-going, C major."))

    p = Piece("music_spring", 138)
    ch = ["C", "G", "Am", "F", "C", "G", "F", "G"] * 2
    p.track("lead", LEAD_SQ, melody(ch, 4, 0, False, seed=21, octave=72))
    p.track("arp", ARP, arpeggio(ch, 4, 60, 0.5, (0, 2, 1, 2)))
    p.track("bass", BASS, bass(ch, 4, octaves))
    p.track("drums", DRUM, drums(len(ch), 4, "march"))
    pieces.append((p, "Spring levels: bright and bouncy, C major."))

    p = Piece("music_autumn", 120)
    ch = ["Am", "F", "C", "G", "Dm", "Am", "E", "E"] * 2
    ch = [c if c != "Dm" else "Dm" for c in ch]
    p.track("lead", LEAD_SOFT, melody(ch, 4, 9, True, seed=31, octave=69))
    p.track("arp", ARP, arpeggio(ch, 4, 60, 0.5, (0, 1, 2, 3)))
    p.track("bass", BASS, bass(ch, 4, walking))
    p.track("drums", DRUM, drums(len(ch), 4, "soft"))
    pieces.append((p, "Autumn levels: wistful, A minor."))

    p = Piece("music_winter", 96)
    ch = ["Em", "C", "G", "D", "Em", "Am", "B", "B"] * 2
    p.track("lead", LEAD_SOFT, melody(ch, 4, 4, True, seed=41, octave=76, density=0.55))
    p.track("pad", PAD, pad(ch, 4, 48))
    p.track("arp", ARP, arpeggio(ch, 4, 60, 0.5, (0, 1, 2, 1)))
    p.track("bass", BASS, bass(ch, 4, pedal))
    pieces.append((p, "Winter levels: cold and sparkling, E minor."))

    for title, key, chords, tempo, seed, style, comment in (
        ("music_boss_goblin", 2, ["Dm", "Dm", "Bb", "C", "Dm", "Dm", "Gm", "A"], 150, 51, "rock",
         "The goblin's fight: driving, D minor."),
        ("music_boss_soldier", 7, ["Gm", "Eb", "F", "D", "Gm", "Eb", "Cm", "D"], 156, 61, "march",
         "The soldier's fight: a march, G minor."),
        ("music_boss_knight", 4, ["Em", "C", "D", "B", "Em", "Am", "C", "B"], 164, 71, "gallop",
         "The knight's fight: a gallop, E minor."),
    ):
        # The fights, the chase and the fanfare are thinner than the season pieces: a fuller level
        # keeps every piece about as loud as the next.
        p = Piece(title, tempo, volume=1.0)
        ch = chords * 2
        p.track("lead", LEAD_SQ, melody(ch, 4, key, True, seed=seed, octave=69, density=0.85))
        p.track("bass", BASS_SQ, bass(ch, 4, octaves))
        p.track("arp", ARP, arpeggio(ch, 4, 60, 0.25, (0, 1, 2, 1)))
        p.track("drums", DRUM, drums(len(ch), 4, style))
        pieces.append((p, comment))

    p = Piece("birlesik", 172, volume=1.0)
    ch = ["Am", "Am", "G", "G", "F", "F", "E", "E"] * 2
    p.track("lead", LEAD_SQ, melody(ch, 4, 9, True, seed=81, octave=72, density=0.9))
    p.track("siren", ["wave triangle", "volume 0.1", "envelope 0.05 0.1 0.8 0.1", "vibrato 1.5 3"],
            [tok([81], 8)] * (len(ch) // 2))
    p.track("bass", BASS_SQ, bass(ch, 4, octaves))
    p.track("drums", DRUM, drums(len(ch), 4, "rock"))
    pieces.append((p, "The police chase, which keeps playing through a capture."))

    p = Piece("music_victory", 132, loop=False, volume=1.0)
    p.track("lead", LEAD_SQ, ["G4:0.5", "C5:0.5", "E5:0.5", "G5:0.5", "C6:1.5", "A5:0.5", "B5:1", "C6:3"])
    p.track("harmony", ARP, ["E4:0.5", "G4:0.5", "C5:0.5", "E5:0.5", "G5:1.5", "F5:0.5", "G5:1", "E5:3"])
    p.track("bass", BASS, ["C3:2", "F3:1.5", "G3:1.5", "C3:3"])
    pieces.append((p, "A boss is beaten: a short fanfare that does not loop."))

    p = Piece("music_credits", 88)
    ch = ["F", "G", "Em", "Am", "Dm", "G", "C", "C"] * 2
    p.track("lead", LEAD_SOFT, melody(ch, 4, 0, False, seed=91, octave=72, density=0.45))
    p.track("pad", PAD, pad(ch, 4, 48))
    p.track("arp", ARP, arpeggio(ch, 4, 60, 0.5, (0, 1, 2, 1)))
    p.track("bass", BASS, bass(ch, 4, pedal))
    pieces.append((p, "The final credits: warm and slow."))
    return pieces


def main():
    os.makedirs(OUT, exist_ok=True)
    for piece, comment in build():
        with open(os.path.join(OUT, piece.title + ".txt"), "w") as f:
            f.write(piece.text(comment) + "\n")


if __name__ == "__main__":
    main()
