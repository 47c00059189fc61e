// Reading what a whole-program run leaves behind: its files and text logs by line, the hash the
// audio log records for a sound effect of the sample set, the effect's plays in the log, the
// captures two runs made alike, and the captures a run wrote.
#pragma once
#include <dirent.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/memory.h"
#include "engine/res_pack.h"
#include "engine/wave_image.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The hash the audio log records for effect `index` of the sample set's effects bank; `dir`
// names a folder of the test's own for the user directory the reading needs.
inline uint32_t EffectHash(int index, const std::string& dir) {
    PlatSetDirs((std::string(PELMUTTO_BUILD_DIR) + "/data").c_str(), MakeTestDir(dir).c_str());
    RESPACK effects;
    effects.Open("sfx.dat", 409600, 0);
    uint8_t* entry = effects.Get(index);
    if (!entry) return 0;
    WAVEIMAGE wave = {};
    uint32_t hash = 0;
    if (ParseWaveImage(entry, effects.GetSize(index), &wave) == WAVE_PARSE_OK)
        hash = PlatAudioHash(wave.samples, wave.length);
    MemFree(entry);
    return hash;
}

// The fields of an audio log line: time, kind, buffer, value, second value, hash.
struct AUDIOLINE {
    std::string time, kind, buffer, value, value2, played;
};

inline AUDIOLINE SplitAudioLine(const std::string& line) {
    AUDIOLINE a;
    std::istringstream fields(line);
    fields >> a.time >> a.kind >> a.buffer >> a.value >> a.value2 >> a.played;
    return a;
}

inline int PlaysOf(const std::string& log, uint32_t hash) {
    int n = 0;
    for (const std::string& line : Lines(log)) {
        AUDIOLINE a = SplitAudioLine(line);
        n += a.kind == "play" && std::stoul(a.played, nullptr, 16) == hash;
    }
    return n;
}

// The captures "everyF.png" (F = every, 2 every, .. below last) that both of two runs' folders
// hold, up to the first the first run did not write (its run had ended): how many were compared;
// those that differ, or that the second run did not write, are named in *differing.
inline int CompareCaptures(const std::string& first, const std::string& second, int every, int last,
                           std::string* differing) {
    int compared = 0;
    for (int f = every; f < last; f += every) {
        const std::string name = "/every" + std::to_string(f) + ".png";
        PNGIMAGE x, y;
        if (!ReadPng8(first + name, &x)) break;
        if (!ReadPng8(second + name, &y) || x.width != y.width || x.height != y.height ||
            Differ(x, y, 0, 0, x.width, x.height) != 0)
            *differing += name + " ";
        ++compared;
    }
    return compared;
}

// The PNG files of a folder, by name.
inline std::set<std::string> PngFiles(const std::string& dir) {
    std::set<std::string> names;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = d ? readdir(d) : nullptr) {
        std::string file = e->d_name;
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) names.insert(file);
    }
    if (d) closedir(d);
    return names;
}
