// The registry record: field-by-field encoding, the scramble with its 10-byte key, load with its
// check and the default record, and save.
#include "engine/reg_record.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/random.h"
#include "platform/little_endian.h"
#include "platform/platform.h"
#include "platform/registry.h"

namespace {
const char* const VALUE_NAME = "Data";

// The record key and checksum seed. They only keep casual edits out of the stored value; they
// are settings (PELMUTTO_RECORD_KEY as 20 hex digits, PELMUTTO_RECORD_SEED as 8) whose
// defaults are the program's own values, so that records stay readable between runs.
const uint8_t DEFAULT_KEY[REGRECORD_KEY_LENGTH] = {0x5C, 0xA7, 0x13, 0xE9, 0x42,
                                                   0x8B, 0x3D, 0xF0, 0x66, 0x1E};
const uint32_t DEFAULT_SEED = 0x50454C4Du;
const uint32_t MARKER_SALT = 0x2545F491u;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void RecordKey(uint8_t key[REGRECORD_KEY_LENGTH]) {
    memcpy(key, DEFAULT_KEY, REGRECORD_KEY_LENGTH);
    const char* text = PlatGetSetting("RECORD_KEY");
    if (!text || strlen(text) != 2 * REGRECORD_KEY_LENGTH) return;
    uint8_t parsed[REGRECORD_KEY_LENGTH];
    for (uint32_t i = 0; i < REGRECORD_KEY_LENGTH; ++i) {
        int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return;
        parsed[i] = (uint8_t)(hi << 4 | lo);
    }
    memcpy(key, parsed, REGRECORD_KEY_LENGTH);
}

uint32_t RecordSeed() {
    const char* text = PlatGetSetting("RECORD_SEED");
    if (!text || strlen(text) != 8) return DEFAULT_SEED;
    uint32_t seed = 0;
    for (int i = 0; i < 8; ++i) {
        int d = HexDigit(text[i]);
        if (d < 0) return DEFAULT_SEED;
        seed = seed << 4 | (uint32_t)d;
    }
    return seed;
}

// The common walk: the key index runs on across words, so byte k uses key byte k mod 10.
uint32_t Walk(uint8_t* data, uint32_t length, bool addBeforeXor) {
    uint8_t key[REGRECORD_KEY_LENGTH];
    RecordKey(key);
    uint32_t checksum = RecordSeed();
    uint32_t j = 0;
    for (uint32_t w = 0; w + 4 <= length; w += 4) {
        if (addBeforeXor) checksum += GetLE32(data + w);
        for (uint32_t b = 0; b < 4; ++b) {
            data[w + b] ^= key[j];
            j = (j + 1) % REGRECORD_KEY_LENGTH;
        }
        if (!addBeforeXor) checksum += GetLE32(data + w);
    }
    return checksum;
}

int StoreDefault(REGRECORD* record) {
    REGRECORD def;
    BuildDefaultRegRecord(&def);
    *record = def; // the caller's copy is taken before the scramble: its checksum stays 0
    uint8_t bytes[REGRECORD_SIZE];
    RegRecordToBytes(&def, bytes);
    uint32_t checksum =
        ScrambleRegRecord(bytes + REGRECORD_SCRAMBLED_OFFSET, REGRECORD_SCRAMBLED_LENGTH);
    SetLE32(bytes + 224, checksum);
    PlatRegWriteValue(VALUE_NAME, bytes, REGRECORD_SIZE);
    return 1;
}
} // namespace

uint32_t ScrambleRegRecord(uint8_t* data, uint32_t length) {
    return Walk(data, length, true);
}

uint32_t UnscrambleRegRecord(uint8_t* data, uint32_t length) {
    return Walk(data, length, false);
}

void BuildDefaultRegRecord(REGRECORD* record) {
    memset(record, 0, sizeof *record);
    record->recordSize = REGRECORD_SIZE;
    for (uint32_t i = 0; i < REGRECORD_TOP_COUNT; ++i) {
        SCOREENTRY& e = record->topTen[i];
        e.score = (10 - i) * 5000;
        memcpy(e.name, "RVX", 3);
        e.seat = SeatIndex(i);
        e.character = i % 6;
    }
}

void RegRecordToBytes(const REGRECORD* r, uint8_t bytes[REGRECORD_SIZE]) {
    SetLE32(bytes, r->recordSize);
    for (uint32_t i = 0; i < REGRECORD_TOP_COUNT; ++i) {
        uint8_t* e = bytes + 4 + 16 * i;
        SetLE32(e, r->topTen[i].score);
        memcpy(e + 4, r->topTen[i].name, 4);
        SetLE32(e + 8, r->topTen[i].seat);
        SetLE32(e + 12, r->topTen[i].character);
    }
    SetLE32(bytes + 164, r->layoutSaved);
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        SetLE32(bytes + 168 + 8 * s, r->layout[s].kind);
        SetLE32(bytes + 172 + 8 * s, r->layout[s].argument);
    }
    for (uint32_t w = 0; w < 6; ++w)
        SetLE32(bytes + 200 + 4 * w, r->unlockMarker[w]);
    SetLE32(bytes + 224, r->checksum);
}

void RegRecordFromBytes(const uint8_t bytes[REGRECORD_SIZE], REGRECORD* r) {
    r->recordSize = GetLE32(bytes);
    for (uint32_t i = 0; i < REGRECORD_TOP_COUNT; ++i) {
        const uint8_t* e = bytes + 4 + 16 * i;
        r->topTen[i].score = GetLE32(e);
        memcpy(r->topTen[i].name, e + 4, 4);
        r->topTen[i].seat = GetLE32(e + 8);
        r->topTen[i].character = GetLE32(e + 12);
    }
    r->layoutSaved = GetLE32(bytes + 164);
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        r->layout[s].kind = GetLE32(bytes + 168 + 8 * s);
        r->layout[s].argument = GetLE32(bytes + 172 + 8 * s);
    }
    for (uint32_t w = 0; w < 6; ++w)
        r->unlockMarker[w] = GetLE32(bytes + 200 + 4 * w);
    r->checksum = GetLE32(bytes + 224);
}

int LoadRegRecord(REGRECORD* record) {
    if (!PlatRegOpenKey()) return 0;
    uint32_t size = 0;
    if (!PlatRegQueryValueSize(VALUE_NAME, &size)) {
        const uint8_t zero[4] = {0, 0, 0, 0};
        PlatRegWriteValue(VALUE_NAME, zero, 4);
        size = 4;
    }
    // A value of any size but the record's own cannot be a record: it is replaced like a
    // damaged one, never half read over the caller's copy.
    if (size != REGRECORD_SIZE) return StoreDefault(record);
    uint8_t bytes[REGRECORD_SIZE];
    if (PlatRegReadValue(VALUE_NAME, bytes, REGRECORD_SIZE) != (int32_t)REGRECORD_SIZE)
        return StoreDefault(record);
    uint32_t checksum =
        UnscrambleRegRecord(bytes + REGRECORD_SCRAMBLED_OFFSET, REGRECORD_SCRAMBLED_LENGTH);
    if (checksum != GetLE32(bytes + 224)) {
        fprintf(stderr, "registry record: check failed, the default record replaces it\n");
        return StoreDefault(record);
    }
    RegRecordFromBytes(bytes, record);
    return 1;
}

int SaveRegRecord(const REGRECORD* record) {
    if (!PlatRegOpenKey()) return 0;
    uint8_t bytes[REGRECORD_SIZE];
    RegRecordToBytes(record, bytes);
    uint32_t checksum =
        ScrambleRegRecord(bytes + REGRECORD_SCRAMBLED_OFFSET, REGRECORD_SCRAMBLED_LENGTH);
    SetLE32(bytes + 224, checksum);
    // A write that fails leaves the old value, and says so.
    return PlatRegWriteValue(VALUE_NAME, bytes, REGRECORD_SIZE) ? 1 : 0;
}

void MakeUnlockMarker(uint32_t words[6]) {
    for (int i = 0; i < 5; ++i)
        words[i] = (uint32_t)Random(100);
    words[5] =
        (words[0] * 3 + words[1] * 5 + words[2] * 7 + words[3] * 11 + words[4] * 13) ^ MARKER_SALT;
}

int UnlockMarkerPasses(const uint32_t words[6]) {
    uint32_t expected =
        (words[0] * 3 + words[1] * 5 + words[2] * 7 + words[3] * 11 + words[4] * 13) ^ MARKER_SALT;
    bool allZero = true;
    for (int i = 0; i < 6; ++i)
        allZero = allZero && words[i] == 0;
    return !allZero && words[5] == expected;
}
