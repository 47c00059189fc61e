// The voice banks and the voice routines over the sound object.
#include "engine/voice.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/app_state.h"
#include "engine/memory.h"
#include "engine/res_pack.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/tick_timer.h"
#include "platform/pump.h"

RESPACK* g_VoiceBanks[VOICE_GROUPS * VOICE_CATEGORIES] = {};

namespace {
VOICEWAITFRAMEPROC s_waitFrame = nullptr;
std::string s_voiceFile; // as opened, to name a voice that is refused

// "voice.dat group 2 bank 1 voice 3": the seventh character speaks with the first group.
std::string VoiceName(uint32_t character, uint32_t category, uint32_t sample) {
    return s_voiceFile + " group " + std::to_string(character % VOICE_FILE_GROUPS) + " bank " +
           std::to_string(category) + " voice " + std::to_string(sample);
}

// A decoded copy of the voice entry and its size, or null. A voice that no memory can be found
// for is named once, with its size; other faults of the pack are named by the pack.
uint8_t* FetchVoice(uint32_t character, uint32_t category, uint32_t sample, uint32_t* size) {
    if (character >= VOICE_GROUPS || category >= VOICE_CATEGORIES) return nullptr;
    RESPACK* bank = g_VoiceBanks[character * VOICE_CATEGORIES + category];
    if (!bank || sample >= bank->GetCount()) return nullptr;
    uint8_t* copy = bank->Get((int)sample);
    if (copy) {
        *size = bank->GetSize((int)sample);
    } else if (bank->GetError() == RESPACK_ERR_NOMEM) {
        const std::string why =
            "its " + std::to_string(bank->GetSize((int)sample)) + " bytes cannot be held";
        g_Sound->Refused(VoiceName(character, category, sample), why.c_str());
    }
    return copy;
}

// The bank's pool: the fixed one, grown to hold the member's largest entry alone (a block and
// the header of the free rest), so that a voice longer than the fixed pool plays.
uint32_t BankPool(const PACKFILE* member) {
    uint64_t pool = VOICE_BANK_POOL;
    for (uint32_t i = 0; i < member->count; ++i)
        pool = std::max<uint64_t>(pool, member->table[i].size + 2ull * RESPACK_BLOCK_HEADER);
    return (uint32_t)std::min<uint64_t>(pool, UINT32_MAX);
}

// Attaches member `c` of the group with a pool that holds its largest voice, or with the fixed
// pool where that much cannot be had: its other voices play, and the one too long is named when
// it is asked for. 1 when the bank opened.
int AttachBank(RESPACK* bank, PACKFILE* group, uint32_t c) {
    PACKFILE* member = group ? PackOpenMember(group, (int)c) : nullptr;
    if (!member) return 0;
    const uint32_t pool = BankPool(member);
    // Attach refuses a pool past 31 bits, or one it cannot allocate, and closes the member.
    if (bank->Attach(member, pool, RESPACK_FLAG_NO_SCAN)) return 1;
    if (pool == VOICE_BANK_POOL) return 0;
    member = PackOpenMember(group, (int)c);
    return member && bank->Attach(member, VOICE_BANK_POOL, RESPACK_FLAG_NO_SCAN);
}

int32_t PlayVoiceOn(int32_t channel, uint8_t* copy, uint32_t size, const std::string& name) {
    g_Sound->Stop(channel);
    g_Sound->PlayData(channel, copy, size, name.c_str());
    MemFree(copy);
    return channel;
}
} // namespace

int OpenVoiceBanks(const char* fileName) {
    CloseVoiceBanks();
    s_voiceFile = fileName ? fileName : "";
    // Every bank exists even when its member cannot be read: a bank that did not open answers
    // every Get with nothing, so one damaged member silences that bank alone.
    PACKFILE* file = PackOpen(fileName);
    int opened = 0;
    for (uint32_t g = 0; g < VOICE_FILE_GROUPS; ++g) {
        PACKFILE* group = file ? PackOpenMember(file, (int)g) : nullptr;
        for (uint32_t c = 0; c < VOICE_CATEGORIES; ++c) {
            RESPACK* bank = new RESPACK();
            g_VoiceBanks[g * VOICE_CATEGORIES + c] = bank;
            if (AttachBank(bank, group, c))
                ++opened;
            else
                fprintf(stderr, "%s: voice bank %u of group %u cannot be read\n", fileName, c, g);
        }
        if (group) PackClose(group);
    }
    if (file) PackClose(file);
    for (uint32_t c = 0; c < VOICE_CATEGORIES; ++c)
        g_VoiceBanks[VOICE_FILE_GROUPS * VOICE_CATEGORIES + c] = g_VoiceBanks[c];
    return opened == (int)(VOICE_FILE_GROUPS * VOICE_CATEGORIES) ? 1 : 0;
}

void CloseVoiceBanks() {
    for (uint32_t i = 0; i < VOICE_FILE_GROUPS * VOICE_CATEGORIES; ++i)
        delete g_VoiceBanks[i];
    for (RESPACK*& bank : g_VoiceBanks)
        bank = nullptr;
}

int32_t PlayVoice(uint32_t character, uint32_t category, uint32_t sample) {
    if (!g_Sound) return g_VoiceChannel;
    uint32_t size = 0;
    uint8_t* copy = FetchVoice(character, category, sample, &size);
    if (copy) PlayVoiceOn(g_VoiceChannel, copy, size, VoiceName(character, category, sample));
    return g_VoiceChannel;
}

int32_t PlayVoiceOnFreeChannel(uint32_t character, uint32_t category, uint32_t sample) {
    if (!g_Sound) return -1;
    uint32_t size = 0;
    uint8_t* copy = FetchVoice(character, category, sample, &size);
    if (!copy) return -1;
    int32_t channel = g_Sound->AllocChannel();
    PlayVoiceOn(channel, copy, size, VoiceName(character, category, sample));
    g_Sound->FreeChannel(channel);
    return channel;
}

uint32_t WaitVoiceDone() {
    uint32_t deadline = g_Tick.load(std::memory_order_relaxed) + g_FramePeriod;
    uint32_t remaining = VOICE_WAIT_FRAMES;
    uint32_t playing = g_Sound ? g_Sound->IsPlaying(g_VoiceChannel) : 0;
    while (playing && remaining > 0) {
        PlatPump();
        uint32_t now = g_Tick.load(std::memory_order_relaxed);
        if (TickAfter(now, deadline)) {
            --remaining;
            deadline = now + g_FramePeriod;
            if (s_waitFrame) s_waitFrame();
            if (g_Screen) g_Screen->Present();
            g_FullRedraw = 0;
        }
        playing = g_Sound->IsPlaying(g_VoiceChannel);
    }
    return playing;
}

void SetVoiceWaitFrameProc(VOICEWAITFRAMEPROC proc) {
    s_waitFrame = proc;
}
