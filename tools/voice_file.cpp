// The voice file writer.
#include "tools/voice_file.h"

#include "tools/pack_writer.h"

// Packs from the inside out, voices into categories, categories into groups and groups into the
// file, and gives up with an empty result as soon as an inner pack comes back empty.
std::vector<uint8_t> BuildVoiceFile(const std::vector<std::vector<VOICEBANK>>& banks) {
    std::vector<std::vector<uint8_t>> groups;
    for (const std::vector<VOICEBANK>& group : banks) {
        std::vector<std::vector<uint8_t>> categories;
        for (const VOICEBANK& bank : group) {
            categories.push_back(BuildPack(bank, PACKOPTIONS{}));
            if (categories.back().empty()) return {};
        }
        groups.push_back(BuildPack(categories, PACKOPTIONS{}));
        if (groups.back().empty()) return {};
    }
    return BuildPack(groups, PACKOPTIONS{});
}
