// Assembling the sample set from the writers of each kind of data. Leaf packs that the program
// reads through its cache are partly stored LZW-compressed, so that every start exercises the
// decoder; packs holding nested packs stay plain, as they must.
#include "tools/sample_set.h"

#include <sys/stat.h>

#include <cstdio>

#include "tools/cd_track_writer.h"
#include "tools/font_writers.h"
#include "tools/glyph_set_writer.h"
#include "tools/mapper_writer.h"
#include "tools/pack_writer.h"
#include "tools/sample_animations.h"
#include "tools/sample_canvas.h"
#include "tools/sample_logo_movie.h"
#include "tools/sample_maps.h"
#include "tools/sample_mgame00.h"
#include "tools/sample_mgame01.h"
#include "tools/sample_mgame02.h"
#include "tools/sample_mgame03.h"
#include "tools/sample_mgame04.h"
#include "tools/sample_mgame05.h"
#include "tools/sample_mgame06.h"
#include "tools/sample_mgame07.h"
#include "tools/sample_minigame_frame.h"
#include "tools/sample_palette.h"
#include "tools/sample_pictures.h"
#include "tools/sample_set_checker.h"
#include "tools/sample_sounds.h"
#include "tools/sample_texts.h"

namespace {
// Builds a pack whose `nested` stays empty, which is how PackBytes tells a leaf from a pack of
// packs. The members come by value and are moved on, so a caller that hands over a temporary or a
// moved vector pays for no copy of the pictures.
SAMPLEPACK Leaf(const std::string& name, std::vector<std::vector<uint8_t>> members,
                bool compressed) {
    SAMPLEPACK pack;
    pack.name = name;
    pack.compressed = compressed;
    pack.members = std::move(members);
    return pack;
}

// Banks 0, 2, 4 and so on are compressed and the odd ones plain, so both readings get used. The
// outer pack keeps the default `compressed = false`, since the checker refuses a compressed pack
// that holds nested ones.
SAMPLEPACK TextPack(const std::vector<std::vector<std::vector<uint8_t>>>& banks) {
    SAMPLEPACK pack;
    pack.name = "strings.dat";
    for (size_t b = 0; b < banks.size(); ++b)
        pack.nested.push_back(Leaf("", banks[b], b % 2 == 0));
    return pack;
}

// Three levels deep: group, bank, voice. The order of the pushes is the only index a voice has, as
// nested packs carry no name; the 6 groups and 4 banks are the counts CheckVoices asks for.
SAMPLEPACK VoicePack() {
    SAMPLEPACK pack;
    pack.name = "voice.dat";
    for (uint32_t g = 0; g < 6; ++g) {
        SAMPLEPACK group;
        for (uint32_t c = 0; c < 4; ++c) {
            std::vector<std::vector<uint8_t>> voices;
            for (uint32_t s = 0; s < kSampleVoiceCounts[c]; ++s)
                voices.push_back(SampleVoice(g, c, s));
            group.nested.push_back(Leaf("", std::move(voices), false));
        }
        pack.nested.push_back(std::move(group));
    }
    return pack;
}

// Works from the inside out: each nested pack is laid out under its own flag, and its bytes then
// become one plain member of the pack around it. Once `nested` holds anything, `members` is
// ignored.
std::vector<uint8_t> PackBytes(const SAMPLEPACK& pack) {
    PACKOPTIONS options;
    options.header = options.compressed = pack.compressed;
    if (pack.nested.empty()) return BuildPack(pack.members, options);
    std::vector<std::vector<uint8_t>> members;
    for (const SAMPLEPACK& nested : pack.nested)
        members.push_back(PackBytes(nested));
    return BuildPack(members, options);
}

// True when the folder is there already; false when a plain file has the name. It makes one level
// only, so the parent must exist.
bool MakeFolder(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    return mkdir(path.c_str(), 0755) == 0;
}
} // namespace

SAMPLESET BuildSampleSet(const UNIFONT& font, uint32_t trackMs) {
    // A borrowed pointer, set before the first builder runs because most of them are not passed
    // the font. Any new way out of this function must clear it as the end does, or it would
    // outlive the caller's font.
    g_SampleFont = &font;
    SAMPLESET set;
    // Built in one go, since the animations name image parts by their place in sprite1. Each field
    // is moved out once below and is not to be read after that.
    SAMPLEANIMATIONS animations = BuildSampleAnimations();
    // Compressed above all for the 24 print pages (about 1.1 MB each as BMPs, almost all paper).
    set.packs.push_back(Leaf("bitmaps.dat", BuildSampleBitmaps(), true));
    set.packs.push_back(Leaf("sprite2.dat", BuildSampleSprite2(), false));
    set.packs.push_back(Leaf("sprite1.dat", std::move(animations.sprite1), false));
    set.packs.push_back(Leaf("anime.dat", std::move(animations.anime), false));
    set.packs.push_back(Leaf("interface.dat", std::move(animations.interface), true));
    set.packs.push_back(Leaf("Tools.dat", std::move(animations.tools), false));
    set.packs.push_back(Leaf("Building.dat", std::move(animations.building), true));
    set.packs.push_back(Leaf("Events.dat", std::move(animations.events), true));
    set.packs.push_back(Leaf("fonts.dat", MakeSampleGlyphSets(font), true));
    set.packs.push_back(TextPack(BuildSampleTextBanks()));
    std::vector<std::vector<uint8_t>> effects;
    for (uint32_t n = 0; n < SAMPLE_EFFECT_COUNT; ++n)
        effects.push_back(SampleEffect(n));
    set.packs.push_back(Leaf("sfx.dat", std::move(effects), false));
    set.packs.push_back(VoicePack());
    for (SAMPLEPACK& map : BuildSampleMapPacks())
        set.packs.push_back(std::move(map));
    AddSampleMiniGamePacks(&set.packs);
    AddSampleMGame04Packs(&set.packs);
    AddSampleMGame00Packs(&set.packs);
    AddSampleMgame05Packs(&set.packs);
    AddSampleMGame06Packs(&set.packs);
    AddSampleMGame07Packs(&set.packs);
    AddSampleMGame02Packs(&set.packs);
    AddSampleMGame01Packs(&set.packs);
    AddSampleMgame03Packs(&set.packs);

    // Finished bytes, not packs: LayOutSampleSet copies these as they are, after the packs.
    set.files.push_back({"sysfont.dat", MakeSampleSysFont(font)});
    set.files.push_back({"chifont.dat", MakeSampleChiFont(font)});
    set.files.push_back({"mapper.idx", WriteMapperIdx(SamplePalette())});
    set.files.push_back({"svlogo.avi", AviWriteMovie(SampleLogoMovie())});
    // Both bounds are included. Track 2 becomes "music/track02.wav", whose folder WriteSampleSet
    // makes.
    for (uint32_t t = SAMPLE_FIRST_TRACK; t <= SAMPLE_LAST_TRACK; ++t) {
        char name[32];
        snprintf(name, sizeof name, "music/track%02u.wav", (unsigned)t);
        set.files.push_back({name, BuildCdTrack(t, trackMs)});
    }
    g_SampleFont = nullptr;
    return set;
}

// The pointer leads into `set->packs`, so adding or removing packs can leave it dangling. Changes
// made through it show up in the next LayOutSampleSet.
SAMPLEPACK* FindSamplePack(SAMPLESET* set, const std::string& name) {
    for (SAMPLEPACK& pack : set->packs)
        if (pack.name == name) return &pack;
    return nullptr;
}

std::vector<SAMPLEFILE> LayOutSampleSet(const SAMPLESET& set) {
    std::vector<SAMPLEFILE> files;
    for (const SAMPLEPACK& pack : set.packs)
        files.push_back({pack.name, PackBytes(pack)});
    files.insert(files.end(), set.files.begin(), set.files.end());
    return files;
}

// The check comes before any folder is made, so a faulty set leaves the disk untouched. On success
// `error` keeps whatever it held.
bool WriteSampleSet(const std::string& folder, const std::vector<SAMPLEFILE>& files,
                    std::string* error) {
    std::vector<std::string> faults = CheckSampleFiles(files);
    if (!faults.empty()) {
        error->clear();
        for (const std::string& fault : faults)
            *error += fault + "\n";
        return false;
    }
    // The order matters: "music" can only be made once `folder` exists.
    if (!MakeFolder(folder) || !MakeFolder(folder + "/music")) {
        *error = "cannot make " + folder;
        return false;
    }
    // The first failed write ends the loop, and the files written before it stay on disk.
    for (const SAMPLEFILE& file : files)
        if (!WriteBytesFile(folder + "/" + file.name, file.bytes)) {
            *error = "cannot write " + folder + "/" + file.name;
            return false;
        }
    return true;
}
