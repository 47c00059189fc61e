// The sample CD tracks the game plays round (2, 3, 9, 10) end on the chord before their first,
// with no click where they join; the game-over track 6 closes on its home chord and dies away;
// the statement's 10 is 9's music, in its key and pace, its top voice an octave up.
#include "tools/cd_track_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/wave_image.h"

namespace {
const uint32_t kLengths[] = {200, 1500, 2000, 20000};

bool SameChord(const NOTE& a, const NOTE& b) {
    for (int v = 0; v < 3; ++v)
        if (std::fabs(a.hz[v] - b.hz[v]) > 0.01f) return false;
    return true;
}

uint32_t Total(const std::vector<NOTE>& score) {
    uint32_t ms = 0;
    for (const NOTE& n : score)
        ms += n.ms;
    return ms;
}

// The left channel's samples of a track.
std::vector<int> Samples(const std::vector<uint8_t>& wav) {
    WAVEIMAGE w;
    std::vector<int> out;
    if (ParseWaveImage(wav.data(), wav.size(), &w) != WAVE_PARSE_OK) return out;
    for (uint32_t i = 0; i + 3 < w.length; i += 4)
        out.push_back((int16_t)(w.samples[i] | w.samples[i + 1] << 8));
    return out;
}

int Loudest(const std::vector<int>& s, size_t from, size_t to) {
    int most = 0;
    for (size_t i = from; i < to; ++i)
        most = std::max(most, std::abs(s[i]));
    return most;
}

TEST(CdTrackScore, RepeatedTracksHoldWholeBarsSoTheirEndLeadsIntoTheirStart) {
    for (uint32_t track : {2u, 3u, 9u, 10u})
        for (uint32_t ms : kLengths) {
            std::vector<NOTE> score = CdTrackScore(track, ms);
            ASSERT_GE(score.size(), 4u) << track << " " << ms;
            // A cycle of four chords, whole: after the last comes the first again.
            EXPECT_EQ(score.size() % 4, 0u) << track << " " << ms;
            for (size_t i = 4; i < score.size(); ++i)
                EXPECT_TRUE(SameChord(score[i], score[i - 4])) << track << " " << ms << " " << i;
            EXPECT_FALSE(SameChord(score[0], score.back())) << track << " " << ms;
            // Every chord as long as the others, and the track as long as asked.
            for (const NOTE& n : score)
                EXPECT_LE(n.ms > score[0].ms ? n.ms - score[0].ms : score[0].ms - n.ms, 1u);
            EXPECT_EQ(Total(score), ms) << track;
            // The join is as quiet as a change of chord: both ends at rest.
            std::vector<int> s = Samples(BuildCdTrack(track, ms));
            ASSERT_FALSE(s.empty());
            EXPECT_LE(std::abs(s.front()), 1) << track;
            EXPECT_LE(std::abs(s.back()), 200) << track << " " << ms;
        }
}

TEST(CdTrackScore, TheGameOverTrackClosesAtHomeAndDiesAway) {
    for (uint32_t ms : kLengths) {
        std::vector<NOTE> score = CdTrackScore(6, ms);
        ASSERT_GE(score.size(), 2u) << ms;
        const NOTE& last = score.back();
        const NOTE& before = score[score.size() - 2];
        EXPECT_TRUE(SameChord(last, score[0])) << ms; // it starts and ends at home
        EXPECT_NEAR(before.hz[0] / last.hz[0], std::pow(2.0, 7 / 12.0), 0.001) << ms;
        for (size_t i = 0; i + 1 < score.size(); ++i)
            EXPECT_GT(last.ms, score[i].ms) << ms;
        EXPECT_EQ(Total(score), ms);
        // The last chord fades: its last tenth far quieter than its start, ending silent.
        std::vector<int> s = Samples(BuildCdTrack(6, ms));
        size_t n = s.size(), chord = (size_t)last.ms * 22050 / 1000;
        ASSERT_GT(n, chord);
        int start = Loudest(s, n - chord, n - chord + chord / 10);
        EXPECT_GT(start, 4000) << ms;
        EXPECT_LT(Loudest(s, n - chord / 10, n), start / 20) << ms;
        EXPECT_EQ(s.back(), 0) << ms;
    }
}

TEST(CdTrackScore, TheStatementsSecondTrackIsTheFirstsMusicBrighter) {
    for (uint32_t ms : kLengths) {
        std::vector<NOTE> first = CdTrackScore(9, ms), second = CdTrackScore(10, ms);
        ASSERT_EQ(first.size(), second.size()) << ms; // the same pace
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].ms, second[i].ms);
            EXPECT_FLOAT_EQ(first[i].hz[0], second[i].hz[0]) << ms << " " << i;
            EXPECT_FLOAT_EQ(first[i].hz[1], second[i].hz[1]) << ms << " " << i;
            EXPECT_NEAR(second[i].hz[2], 2 * first[i].hz[2], 0.01) << ms << " " << i;
        }
    }
}
} // namespace
