// The result file: its records field by field, the values derived from a record, and reading,
// appending, rewriting and removing "result.dat" in the user directory.
#include "game/result_file.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/random.h"
#include "platform/files.h"
#include "platform/little_endian.h"
#include "platform/safe_write.h"

namespace {
// Changes go through the whole file: append and delete read its whole records into memory, edit
// the bytes and write them all back.
const char* const RESULT_FILE = "result.dat";

enum : uint32_t {
    MAX_CHARACTER = 6,
    MAX_SEAT = 3,
    RANDOM_RANGE = 100,
};

// The file's bytes up to its last whole record; empty when it does not open.
std::vector<uint8_t> ReadWholeRecords(int* opened) {
    std::vector<uint8_t> bytes;
    FILE* f = PlatOpenRead(RESULT_FILE);
    *opened = f != nullptr;
    // The caller's flag tells a file that did not open from one that opened but holds no whole
    // record; both give empty bytes.
    if (!f) return bytes;
    uint8_t piece[RESULT_RECORD_SIZE];
    // A short read ends the loop and its bytes are dropped, so a 200-byte file yields 168 bytes,
    // two records. The result's size is therefore a multiple of 84, which the loops stepping
    // through it rely on.
    while (fread(piece, 1, RESULT_RECORD_SIZE, f) == RESULT_RECORD_SIZE)
        bytes.insert(bytes.end(), piece, piece + RESULT_RECORD_SIZE);
    fclose(f);
    return bytes;
}

int WriteRecordBytes(const std::vector<uint8_t>& bytes) {
    return PlatWriteUserFile(RESULT_FILE, bytes.data(), (uint32_t)bytes.size());
}
} // namespace

// Each field goes to a fixed offset, so struct padding never reaches the file. The offsets must
// match DecodeResultRecord, or existing files would be misread.
void EncodeResultRecord(const RESULTRECORD& r, uint8_t out[RESULT_RECORD_SIZE]) {
    SetLE32(out + 0, r.result.characterId);
    SetLE32(out + 4, r.result.seat);
    SetLEF32(out + 8, r.result.totalAssets);
    for (uint32_t i = 0; i < LOT_LEVEL_COUNT; ++i)
        SetLE32(out + 12 + 4 * i, r.result.lots[i]);
    SetLE32(out + 32, r.days);
    SetLE32(out + 36, r.nameLength);
    // All 40 name bytes are stored whatever nameLength says, so the random bytes stay at offset
    // 80.
    memcpy(out + 40, r.name, RESULT_NAME_MAX);
    memcpy(out + 80, r.random, 3);
    out[83] = r.check;
}

// Nothing is checked here: a nameLength above 40 comes through as stored, so ResultRecordUsable
// has to pass before the name is used by its length.
RESULTRECORD DecodeResultRecord(const uint8_t in[RESULT_RECORD_SIZE]) {
    RESULTRECORD r{};
    r.result.characterId = GetLE32(in + 0);
    r.result.seat = GetLE32(in + 4);
    r.result.totalAssets = GetLEF32(in + 8);
    for (uint32_t i = 0; i < LOT_LEVEL_COUNT; ++i)
        r.result.lots[i] = GetLE32(in + 12 + 4 * i);
    r.days = GetLE32(in + 32);
    r.nameLength = GetLE32(in + 36);
    memcpy(r.name, in + 40, RESULT_NAME_MAX);
    memcpy(r.random, in + 80, 3);
    r.check = in[83];
    return r;
}

int ResultRecordUsable(const RESULTRECORD& r) {
    return r.result.characterId <= MAX_CHARACTER && r.result.seat <= MAX_SEAT &&
           r.nameLength <= RESULT_NAME_MAX;
}

// The sum is taken in unsigned int, so it cannot wrap before the remainder. Draws 12, 34, 56 give
// 12 + 102 + 392 = 506, hence 6.
uint8_t ResultCheckByte(const uint8_t random[3]) {
    return (uint8_t)((random[0] + 3u * random[1] + 7u * random[2]) % 100u);
}

RESULTRECORD MakeResultRecord(const PLAYERRESULT& result, uint32_t days, const uint8_t* name,
                              uint32_t nameLength) {
    // Zeroing the record first leaves the name bytes past nameLength as zeros in the file.
    RESULTRECORD r{};
    r.result = result;
    r.days = days;
    for (uint8_t& b : r.random)
        b = (uint8_t)Random(RANDOM_RANGE);
    // The check depends on all three draws, so it follows the loop.
    r.check = ResultCheckByte(r.random);
    r.nameLength = nameLength < RESULT_NAME_MAX ? nameLength : RESULT_NAME_MAX;
    if (name) memcpy(r.name, name, r.nameLength);
    return r;
}

// Bytes 0..99 each fill two decimal digits: 12, 34, 56 with check 6 give 12345606. A stored byte
// above 127 counts as negative, 200 as -56.
int32_t ResultCodeNumber(const RESULTRECORD& r) {
    int32_t b[4] = {(int8_t)r.random[0], (int8_t)r.random[1], (int8_t)r.random[2], (int8_t)r.check};
    return b[0] * 1000000 + b[1] * 10000 + b[2] * 100 + b[3];
}

void FormatResultCode(const RESULTRECORD& r, char* out, unsigned size) {
    // Zero padding keeps leading draws visible: 0, 5, 7 with check 64 print as "00050764".
    snprintf(out, size, "%08d", (int)ResultCodeNumber(r));
}

float ResultAssetsPerDay(const RESULTRECORD& r) {
    // Double holds every 32-bit day count exactly; only the quotient is narrowed.
    return (float)((double)r.result.totalAssets / (double)r.days);
}

int ResultRankIndex(const RESULTRECORD& r) {
    static const float kThresholds[RESULT_RANKS - 1] = {900.0f, 600.0f, 500.0f, 400.0f, 300.0f};
    const float perDay = ResultAssetsPerDay(r);
    int rank = 0;
    // 550 a day misses 900 and 600 and gets rank 2; exactly 900 gets rank 0.
    for (float t : kThresholds)
        if (!(perDay >= t)) ++rank; // not a number is below every threshold
    return rank;
}

int32_t ResultAssetsShown(float assets) {
    if (std::isnan(assets)) return 0;
    // Converting a float outside the int32_t range is undefined, so both ends are caught before
    // the cast. The bound is 2 to the 31st because a float cannot hold INT32_MAX exactly.
    if (assets >= 2147483648.0f) return INT32_MAX;
    if (assets <= -2147483648.0f) return INT32_MIN;
    return (int32_t)assets;
}

std::vector<RESULTRECORD> ReadResultFile() {
    int opened = 0;
    std::vector<uint8_t> bytes = ReadWholeRecords(&opened);
    // A file that exists but did not open is not overwritten here.
    if (!opened && !PlatFileExists(RESULT_FILE)) WriteRecordBytes(bytes); // created empty
    std::vector<RESULTRECORD> records;
    for (size_t at = 0; at + RESULT_RECORD_SIZE <= bytes.size(); at += RESULT_RECORD_SIZE) {
        RESULTRECORD r = DecodeResultRecord(&bytes[at]);
        // Skipped records make list indexes differ from file positions, which DeleteResultRecord
        // allows for.
        if (ResultRecordUsable(r)) {
            records.push_back(r);
            continue;
        }
        fprintf(stderr,
                "%s: record %u left out (character %u, seat %u, name length %u; at most 6, 3, "
                "40)\n",
                RESULT_FILE, (unsigned)(at / RESULT_RECORD_SIZE), (unsigned)r.result.characterId,
                (unsigned)r.result.seat, (unsigned)r.nameLength);
    }
    return records;
}

int AppendResultRecord(const RESULTRECORD& record) {
    int opened = 0;
    std::vector<uint8_t> bytes = ReadWholeRecords(&opened);
    uint8_t raw[RESULT_RECORD_SIZE];
    EncodeResultRecord(record, raw);
    bytes.insert(bytes.end(), raw, raw + RESULT_RECORD_SIZE);
    return WriteRecordBytes(bytes);
}

int DeleteResultRecord(std::vector<RESULTRECORD>* records, size_t index, std::string* refusal) {
    if (index >= records->size()) return 0;
    uint8_t gone[RESULT_RECORD_SIZE];
    EncodeResultRecord((*records)[index], gone);
    // The file is rewritten from its own bytes, so that the records the list left out stay in
    // it as an append keeps them; the one deleted is the index-th usable record of the file.
    int opened = 0;
    std::vector<uint8_t> bytes = ReadWholeRecords(&opened);
    size_t usable = 0, at = 0;
    // The count rises only on usable records. With usable, unusable, usable, index 1 stops at byte
    // 168; with no match, `at` ends at the size.
    for (; at < bytes.size(); at += RESULT_RECORD_SIZE)
        if (ResultRecordUsable(DecodeResultRecord(&bytes[at])) && usable++ == index) break;
    // The bounds test must come first, as it guards the access to bytes[at]. The comparison
    // catches a file changed since the list was read.
    if (at >= bytes.size() || memcmp(&bytes[at], gone, RESULT_RECORD_SIZE) != 0) {
        fprintf(stderr, "%s: the record to delete is no longer in the file; it is left alone\n",
                RESULT_FILE);
        return 0;
    }
    bytes.erase(bytes.begin() + (std::ptrdiff_t)at,
                bytes.begin() + (std::ptrdiff_t)(at + RESULT_RECORD_SIZE));
    // The list loses the record only once the file has: it shows what the file holds.
    const bool removal = bytes.empty();
    if (!(removal ? PlatDeleteUserFile(RESULT_FILE) : WriteRecordBytes(bytes))) {
        const std::string why = std::string(RESULT_FILE) +
                                (removal ? " cannot be removed (" : " cannot be written (") +
                                PlatUserFileFailure() + ")";
        if (removal) fprintf(stderr, "%s\n", why.c_str()); // the writer says its own
        if (refusal) *refusal = why;
        return 0;
    }
    records->erase(records->begin() + (std::ptrdiff_t)index);
    return 1;
}
