/*
 * Synthesises a piece in short blocks of interleaved 16-bit stereo. render() cuts each request at
 * block and piece borders, and renderBlock() starts the hits that fall due, mixes each track in
 * mono and spreads it over left and right. Notes still sounding stay in tracks_ between calls with
 * their players part way through, so a note runs on over any border. wholePiece() drives the same
 * path from start to end.
 */
#include "platform/assets/music_stream.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/assets/assets.h"

namespace sr {

namespace {

constexpr float kRate = static_cast<float>(AssetLibrary::kSampleRate);
constexpr std::size_t kBlockFrames = 1024;

std::size_t startOf(const MusicPiece::Hit& hit, float secondsPerBeat) {
    return static_cast<std::size_t>(std::lround(hit.beat * secondsPerBeat * kRate));
}

Note noteOf(const MusicPiece::Hit& hit, float frequency, float secondsPerBeat) {
    Note note;
    note.frequency = frequency;
    note.held = hit.beats * secondsPerBeat;
    return note;
}

}  // namespace

MusicStream::MusicStream(std::shared_ptr<const MusicPiece> piece, bool repeat)
    : piece_(std::move(piece)), repeat_(repeat), tracks_(piece_->tracks.size()) {
    // render() asks for at most kBlockFrames at a time, so the assign() calls in renderBlock() fit
    // the reserved space and do not allocate while playing.
    left_.reserve(kBlockFrames);
    right_.reserve(kBlockFrames);
    track_.reserve(kBlockFrames);
    const auto length = static_cast<std::int64_t>(piece_->length);
    // An empty piece is over at once. A looping one would otherwise keep render() going round for
    // ever, as each pass would yield no frames.
    if (length == 0) ended_ = true;
    if (!piece_->loops || length == 0) return;
    // The notes that ring on past the end of a looping piece sound at its start, each time it
    // has gone round: the first time too.
    for (std::size_t t = 0; t < piece_->tracks.size(); ++t) {
        const MusicPiece::Track& track = piece_->tracks[t];
        for (std::size_t h = 0; h < track.hits.size(); ++h) {
            const MusicPiece::Hit& hit = track.hits[h];
            if (hit.frequencies.empty()) continue;
            const auto at = static_cast<std::int64_t>(startOf(hit, piece_->secondsPerBeat));
            // The length depends on the held time and the release, not on the pitch, so the first
            // note stands for the whole chord.
            const auto samples = static_cast<std::int64_t>(
                noteSamples(noteOf(hit, hit.frequencies.front(), piece_->secondsPerBeat), track.voice));
            // With a length of 1000, a note of 300 samples at 900 ends at 1200: it starts at -100
            // with 100 samples skipped. One of 1200 samples ends at 2100 and is started twice, at
            // -100 and at -1100.
            for (std::int64_t round = 1; at + samples > round * length; ++round)
                start(t, h, at - round * length, static_cast<std::size_t>(round * length - at));
        }
    }
}

void MusicStream::start(std::size_t track, std::size_t hit, std::int64_t at, std::size_t skip) {
    const MusicPiece::Track& t = piece_->tracks[track];
    const MusicPiece::Hit& h = t.hits[hit];
    std::vector<Sounding>& sounding = tracks_[track].sounding;
    for (std::size_t chord = 0; chord < h.frequencies.size(); ++chord) {
        // The player keeps a pointer to the voice, which lies in the piece that piece_ keeps
        // alive.
        Sounding note{hit, chord, at, NotePlayer(noteOf(h, h.frequencies[chord], piece_->secondsPerBeat), t.voice)};
        note.player.skip(skip);
        // Float sums depend on their order, so the list is kept sorted. The negated start puts the
        // latest first when a hit overlaps its own earlier round.
        const auto before = [](const Sounding& a, const Sounding& b) {
            return std::tuple(a.hit, a.chord, -a.startedAt) < std::tuple(b.hit, b.chord, -b.startedAt);
        };
        sounding.insert(std::upper_bound(sounding.begin(), sounding.end(), note, before), std::move(note));
    }
}

void MusicStream::renderBlock(std::int16_t* out, std::size_t frames) {
    const std::int64_t blockStart = pieceStart_ + static_cast<std::int64_t>(position_);
    left_.assign(frames, 0.0f);
    right_.assign(frames, 0.0f);
    for (std::size_t t = 0; t < piece_->tracks.size(); ++t) {
        const MusicPiece::Track& track = piece_->tracks[t];
        TrackState& state = tracks_[t];
        // Relies on the hits being in order of beat, since it stops at the first one beyond this
        // block.
        for (; state.nextHit < track.hits.size(); ++state.nextHit) {
            const std::size_t at = startOf(track.hits[state.nextHit], piece_->secondsPerBeat);
            if (at >= position_ + frames) break;
            start(t, state.nextHit, pieceStart_ + static_cast<std::int64_t>(at), 0);
        }
        track_.assign(frames, 0.0f);
        for (Sounding& note : state.sounding) {
            // A note begun in an earlier block gives a negative offset and goes on from frame 0;
            // one starting at 300 in a block from 200 enters at frame 100.
            const auto from = static_cast<std::size_t>(std::max<std::int64_t>(0, note.startedAt - blockStart));
            if (from < frames) note.player.addTo(track_.data() + from, frames - from);
        }
        std::erase_if(state.sounding, [](const Sounding& note) { return note.player.samplesLeft() == 0; });
        // The far speaker is turned down, the near one keeps the track's level.
        const float toLeft = std::min(1.0f, 1 - track.pan), toRight = std::min(1.0f, 1 + track.pan);
        // A pan of 0.5 gives the left half of the track and the right all of it.
        for (std::size_t i = 0; i < frames; ++i) {
            left_[i] += track_[i] * toLeft;
            right_[i] += track_[i] * toRight;
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        out[2 * i] = sample16(left_[i]);
        out[2 * i + 1] = sample16(right_[i]);
    }
}

void MusicStream::render(std::int16_t* out, std::size_t frames) {
    while (frames > 0) {
        if (ended_) {
            std::fill(out, out + 2 * frames, std::int16_t{0});
            return;
        }
        // A block never crosses the end of the piece: 3000 frames of a looping piece of 2500 come
        // out as 1024, 1024, 452 and then 500 from the next round.
        const std::size_t n = std::min({frames, kBlockFrames, piece_->length - position_});
        renderBlock(out, n);
        out += 2 * n;
        frames -= n;
        position_ += n;
        if (position_ < piece_->length) continue;
        if (!piece_->loops && !repeat_) {
            ended_ = true;
            continue;
        }
        // The clock runs on instead of returning to 0, so the starts of notes still ringing stay
        // in the past.
        pieceStart_ += static_cast<std::int64_t>(piece_->length);
        position_ = 0;
        for (TrackState& state : tracks_) {
            state.nextHit = 0;
            // A piece that does not loop starts afresh; a looping one's last notes ring on.
            if (!piece_->loops) state.sounding.clear();
        }
    }
}

SoundSamples wholePiece(const std::shared_ptr<const MusicPiece>& piece, std::stop_token stop) {
    constexpr std::size_t kFramesAtOnce = 1 << 16;
    SoundSamples out;
    out.loops = piece->loops;
    out.music = true;
    out.samples.resize(piece->length * SoundSamples::kChannels);
    MusicStream stream(piece, false);
    // A stop is noticed only between these portions, and what has been made so far is then
    // dropped.
    for (std::size_t at = 0; at < piece->length; at += kFramesAtOnce) {
        if (stop.stop_requested()) return {};
        stream.render(out.samples.data() + at * SoundSamples::kChannels, std::min(kFramesAtOnce, piece->length - at));
    }
    return out;
}

}  // namespace sr
