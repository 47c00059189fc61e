// Reading the disc from the music folder: "trackNN" files in WAV, Ogg Vorbis or FLAC, and their
// lengths.
#include <cstdio>
#include <sndfile.h>

#include "platform/cd_audio.h"
#include "platform/cd_internal.h"
#include "platform/files.h"
#include "platform/sndfile_calls.h"

namespace {
uint64_t ReadLengthMs(const std::string& path) {
    if (!SndfileLibraryOpen()) return 0;
    SF_INFO info = {};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return 0;
    sf_close(f);
    if (info.samplerate <= 0 || info.frames <= 0) return 0;
    // 441000 frames at 44100 Hz give 10000 ms. A file shorter than 1 ms rounds down to 0 and
    // counts as unreadable.
    return (uint64_t)info.frames * 1000 / (uint64_t)info.samplerate;
}

std::string FindTrackFile(uint32_t track) {
    static const char* kinds[] = {"wav", "ogg", "flac"};
    // The first kind found wins: an unreadable wav still hides an ogg of the same number.
    for (const char* kind : kinds) {
        char name[64];
        snprintf(name, sizeof name, "music/track%02u.%s", track, kind);
        std::string path;
        if (PlatResolvePath(PlatDataDir(), name, &path)) return path;
    }
    return std::string();
}
} // namespace

uint32_t CdScanDisc(std::vector<CDTRACK>* tracks) {
    tracks->assign(PLAT_CD_MAX_TRACKS + 1, CDTRACK{std::string(), 0});
    uint32_t count = 0;
    for (uint32_t t = 1; t <= PLAT_CD_MAX_TRACKS; ++t) {
        std::string path = FindTrackFile(t);
        if (path.empty()) continue;
        uint64_t ms = ReadLengthMs(path);
        if (!ms) {
            fprintf(stderr, "CD track %u: cannot read %s\n", t, path.c_str());
            continue;
        }
        (*tracks)[t] = CDTRACK{path, ms};
        // Numbers ascend, so the last hit is the highest: with files for 2 and 5 only, the count
        // is 5, and 3 and 4 keep empty paths.
        count = t;
    }
    // Keeps slot 0 even when no track was found.
    tracks->resize(count + 1);
    return count;
}
