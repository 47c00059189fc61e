// The damaged mini-game packs: built from the sound ones, one entry or pack spoilt.
#include "tools/sample_minigame_damage.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "tools/image_writer.h"
#include "tools/pack_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_minigame_frame.h"

namespace sample_minigame_damage {
// Erases the first pack of that name and does nothing when there is none. The erase shifts the
// packs after it, so a pointer into the vector taken earlier must not be used afterwards.
void RemovePack(SAMPLESET* set, const std::string& name) {
    for (size_t i = 0; i < set->packs.size(); ++i)
        if (set->packs[i].name == name) {
            set->packs.erase(set->packs.begin() + (long)i);
            return;
        }
}
} // namespace sample_minigame_damage

void DamageMiniGamePacks(SAMPLESET* set, MINIGAMEDAMAGE damage) {
    using namespace sample_minigame_damage;
    // Looked up before the switch, and used only by the cases that spoil an entry, not by those
    // that erase a pack.
    SAMPLEPACK* spr = FindSamplePack(set, "MiniGame.Spr");
    SAMPLEPACK* dat = FindSamplePack(set, "MiniGame.Dat");
    switch (damage) {
    case MG_DAMAGE_NONE: break;
    case MG_DAMAGE_NO_SPR: RemovePack(set, "MiniGame.Spr"); break;
    case MG_DAMAGE_NO_DAT: RemovePack(set, "MiniGame.Dat"); break;
    case MG_DAMAGE_PANEL_NOT_PCX:
        // Keeps the real panel's 640 x 144 size, so that the entry differs in its format and not
        // in its dimensions.
        if (spr)
            spr->members[MG_SPR_PANEL] = BuildImageEntry(NewImage(640, 144, 1), IMAGE_ENTRY_PLAIN);
        break;
    case MG_DAMAGE_PORTRAIT_GONE:
        // Entry 153 + 2 = 155. Clearing its bytes keeps the slot, so the later pictures keep their
        // ids.
        if (spr) spr->members[MG_SPR_PORTRAIT + 2].clear();
        break;
    case MG_DAMAGE_START_GONE:
        if (dat) dat->members[MG_DAT_START].clear();
        break;
    }
}

bool WriteDamagedMiniGamePacks(const std::string& folder, MINIGAMEDAMAGE damage,
                               std::string* error) {
    SAMPLESET set;
    AddSampleMiniGamePacks(&set.packs);
    DamageMiniGamePacks(&set, damage);
    // Laid out after the damage, so a removed pack has no file here.
    std::vector<SAMPLEFILE> files = LayOutSampleSet(set);
    for (const char* name : {"MiniGame.Spr", "MiniGame.Dat"}) {
        std::string path = folder + "/" + name;
        // Removing first deletes a link itself, where writing would change the file it points to.
        // A file already absent is no failure.
        if (remove(path.c_str()) != 0 && errno != ENOENT) {
            *error = "cannot remove " + path;
            return false;
        }
        // A removed pack matches nothing here, so its file stays gone.
        for (const SAMPLEFILE& file : files)
            if (file.name == name && !WriteBytesFile(path, file.bytes)) {
                *error = "cannot write " + path;
                return false;
            }
    }
    return true;
}

bool MakeDamagedMiniGameData(const std::string& sound, const std::string& folder,
                             MINIGAMEDAMAGE damage, std::string* error) {
    std::error_code failed;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(sound, failed)) {
        // The packs' links too: they are replaced, which tries the replacing.
        const std::string name = entry.path().filename().string();
        // Fails when the name already exists in `folder`, which ends the loop.
        std::filesystem::create_symlink(entry.path(), folder + "/" + name, failed);
        if (failed) break;
    }
    if (failed) {
        *error = "cannot link " + sound + " into " + folder + ": " + failed.message();
        return false;
    }
    return WriteDamagedMiniGamePacks(folder, damage, error);
}
