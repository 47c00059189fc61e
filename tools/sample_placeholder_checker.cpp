// The placeholder rule: every entry of the packs that reach the screen, but the few no code shows,
// is decoded (an animation's images from "sprite1.dat") and its pictures are looked at for the
// builder's labelled box.
#include "tools/sample_placeholder_checker.h"

#include <cstring>
#include <map>

#include "engine/anim_entry.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_palette.h"
#include "tools/scene_entries.h"

namespace {
// The packs whose entries reach the screen: two of pictures, the rest of animations.
const char* const kShownPacks[] = {"sprite2.dat", "bitmaps.dat",  "anime.dat", "interface.dat",
                                   "Tools.dat",   "Building.dat", "Events.dat"};

// A pack of the set, its members found by id.
struct PACKMEMBERS {
    PACKVIEW view;
    bool open = false;
    bool Bytes(int id, std::vector<uint8_t>* out) const {
        return open && id >= 0 && id < (int)view.members.size() &&
               DecodeMember(view.members[(size_t)id], view.compressed, out);
    }
};

// The builder's labelled box: its one-pixel rim all dark grey, a fill of another colour just
// inside, and no colour but the rim's, the fill and black (the label) anywhere.
bool IsLabelledBox(const IMAGE8& image) {
    const int w = image.width, h = image.height;
    if (w < 3 || h < 3) return false;
    auto at = [&](int x, int y) { return image.pixels[(size_t)y * w + x]; };
    for (int x = 0; x < w; ++x)
        if (at(x, 0) != COLOUR_DARK_GREY || at(x, h - 1) != COLOUR_DARK_GREY) return false;
    for (int y = 0; y < h; ++y)
        if (at(0, y) != COLOUR_DARK_GREY || at(w - 1, y) != COLOUR_DARK_GREY) return false;
    const uint8_t fill = at(1, 1);
    if (fill == COLOUR_DARK_GREY || fill == COLOUR_BLACK) return false;
    for (uint8_t c : image.pixels)
        if (c != COLOUR_DARK_GREY && c != fill && c != COLOUR_BLACK) return false;
    return true;
}

bool PictureIsPlaceholder(const std::vector<uint8_t>& bytes) {
    std::string error;
    const DECODEDPICTURE* picture = DecodedPicture(bytes, &error);
    return picture && IsLabelledBox(picture->image);
}

// Whether an image the animation draws is a placeholder (the other rules report an entry that
// does not read).
bool AnimationIsPlaceholder(const std::vector<uint8_t>& bytes, const PACKMEMBERS& images) {
    ANIMENTRYINFO info;
    if (!ParseAnimEntry(bytes.data(), (uint32_t)bytes.size(), &info)) return false;
    bool placeholder = false;
    std::vector<uint8_t> image;
    for (uint32_t i = 0; i < info.imageCount && !placeholder; ++i)
        placeholder = images.Bytes((int)info.imageIds[i], &image) && PictureIsPlaceholder(image);
    FreeAnimEntryInfo(&info);
    return placeholder;
}
} // namespace

std::vector<std::string> CheckScenePlaceholders(const std::vector<SAMPLEFILE>& files) {
    std::map<std::string, PACKMEMBERS> packs;
    for (const SAMPLEFILE& f : files) {
        PACKMEMBERS& p = packs[f.name];
        p.open = ReadPack(f.bytes.data(), (uint32_t)f.bytes.size(), &p.view);
    }
    // What a player sees in an entry, where the scenes' table says.
    std::map<std::pair<std::string, int>, const char*> seen;
    for (const SCENEENTRIES& row : SceneEntries())
        for (int id = row.first; id <= row.last; ++id)
            seen.emplace(std::make_pair(std::string(row.pack), id), row.what);
    std::vector<std::string> faults;
    const PACKMEMBERS& images = packs["sprite1.dat"];
    for (const char* name : kShownPacks) {
        auto pack = packs.find(name);
        if (pack == packs.end() || !pack->second.open) continue;
        const bool pictures = !strcmp(name, "sprite2.dat") || !strcmp(name, "bitmaps.dat");
        std::vector<uint8_t> bytes;
        for (int id = 0; id < (int)pack->second.view.members.size(); ++id) {
            if (EntryNeverShown(name, id) || !pack->second.Bytes(id, &bytes)) continue;
            if (!(pictures ? PictureIsPlaceholder(bytes) : AnimationIsPlaceholder(bytes, images)))
                continue;
            auto what = seen.find({name, id});
            faults.push_back(std::string(name) + " entry " + std::to_string(id) +
                             ": picture: a builder's placeholder where a player sees " +
                             (what != seen.end() ? what->second : "an entry the game reads"));
        }
    }
    return faults;
}
