#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/assets/synth.h"

namespace sr {

// A checked piece of music: tracks of notes on voices, each track placed between the speakers.
struct MusicPiece {
    struct Hit {
        float beat, beats;
        std::vector<float> frequencies;  // none for a rest, several for a chord
    };
    struct Track {
        Voice voice;
        std::vector<Hit> hits;
        float pan = 0;  // -1 (left) to 1 (right)
    };
    std::vector<Track> tracks;
    float secondsPerBeat = 0;
    std::size_t length = 0;  // samples; a piece that does not loop has its last release in it
    bool loops = true;
};

// A piece synthesised as it plays, a block at a time, with the same samples as the piece made
// whole (16-bit stereo, the tracks summed and limited to full scale). A looping piece's last
// notes ring on into its start, on its first time through too. Only the notes sounding are
// held, never the piece's samples.
class MusicStream {
public:
    // `repeat` plays a piece that does not loop over and over as well, each time afresh.
    MusicStream(std::shared_ptr<const MusicPiece> piece, bool repeat);

    // The next `frames` frames, left and right interleaved; silence once a piece that does not
    // repeat is over.
    void render(std::int16_t* out, std::size_t frames);
    // Whether a piece that does not repeat has been played to its end. Safe from any thread.
    bool ended() const { return ended_; }
    bool repeats() const { return repeat_ || piece_->loops; }

private:
    struct Sounding {
        std::size_t hit, chord;
        std::int64_t startedAt;  // on the stream's clock, in samples
        NotePlayer player;
    };
    struct TrackState {
        // In the order the piece made whole adds them: by hit and chord note, the latest first.
        std::vector<Sounding> sounding;
        std::size_t nextHit = 0;
    };
    void start(std::size_t track, std::size_t hit, std::int64_t at, std::size_t skip);
    void renderBlock(std::int16_t* out, std::size_t frames);

    std::shared_ptr<const MusicPiece> piece_;
    bool repeat_;
    std::vector<TrackState> tracks_;
    std::size_t position_ = 0;  // in the piece
    std::int64_t pieceStart_ = 0;
    std::atomic<bool> ended_{false};
    std::vector<float> left_, right_, track_;
};

// The piece made whole, for tools and tests; empty when stopped.
SoundSamples wholePiece(const std::shared_ptr<const MusicPiece>& piece, std::stop_token stop);

}  // namespace sr
