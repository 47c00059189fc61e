// The resource packs of start-up with their pool sizes and flags, and their closing order.
#include "app/startup_packs.h"

#include "engine/pack_file.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/voice.h"

namespace {
enum : int { TEXT_BANKS = 9, TEXT_BANK_POOL = 1024 };

struct PACKSTEP {
    const char* file;
    RESPACK** global;
    uint32_t poolBytes;
    uint32_t flags;
};

// Steps 2..9 in their order of opening.
const PACKSTEP kLaterPacks[] = {
    {"sprite2.dat", &g_Sprite2Pack, 204800, RESPACK_FLAG_NO_SCAN},
    {"sprite1.dat", &g_Sprite1Pack, 4194304, RESPACK_FLAG_NO_SCAN},
    {"anime.dat", &g_AnimePack, 51200, 0},
    {"interface.dat", &g_InterfacePack, 51200, 0},
    {"Tools.dat", &g_ToolsPack, 51200, 0},
    {"Building.dat", &g_BuildingPack, 51200, 0},
    {"Events.dat", &g_EventsPack, 51200, 0},
    {"fonts.dat", &g_FontsPack, 30720, 0},
};

// Shut-down frees sprite2 before anime and sprite1 after it, unlike the opening order.
RESPACK** const kClosingOrder[] = {&g_BitmapsPack,  &g_Sprite2Pack,   &g_AnimePack,
                                   &g_Sprite1Pack,  &g_InterfacePack, &g_ToolsPack,
                                   &g_BuildingPack, &g_EventsPack,    &g_FontsPack};

PACKFILE* s_StringsFile = nullptr;

RESPACK* OpenPack(const char* file, uint32_t poolBytes, uint32_t flags) {
    RESPACK* pack = new RESPACK();
    pack->Open(file, poolBytes, flags);
    return pack;
}

void OpenTextBanks() {
    s_StringsFile = PackOpen("strings.dat");
    for (int i = 0; i < TEXT_BANKS; ++i) {
        g_StringBanks[i] = new RESPACK();
        PACKFILE* member = s_StringsFile ? PackOpenMember(s_StringsFile, i) : nullptr;
        if (member) g_StringBanks[i]->Attach(member, TEXT_BANK_POOL, RESPACK_FLAG_NO_SCAN);
    }
    g_StringBanks[9] = g_StringBanks[3]; // the same bank again, deleted once
}

void CloseTextBanks() {
    for (int i = 0; i < TEXT_BANKS; ++i) {
        delete g_StringBanks[i];
        g_StringBanks[i] = nullptr;
    }
    g_StringBanks[9] = nullptr;
    if (s_StringsFile) PackClose(s_StringsFile);
    s_StringsFile = nullptr;
}
} // namespace

void OpenBitmapsPack() {
    g_BitmapsPack = OpenPack("bitmaps.dat", 5120000, RESPACK_FLAG_NO_SCAN);
}

void OpenRemainingPacks() {
    for (const PACKSTEP& step : kLaterPacks)
        *step.global = OpenPack(step.file, step.poolBytes, step.flags);
    OpenTextBanks();
    OpenVoiceBanks("voice.dat"); // group 6 speaks with group 0's banks
}

void CloseStartupPacks() {
    for (RESPACK** pack : kClosingOrder) {
        delete *pack;
        *pack = nullptr;
    }
    CloseTextBanks();
    CloseVoiceBanks();
}
