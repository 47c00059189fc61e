// The result file "result.dat": one 84-byte record for every board game a person won against
// three computers, back to back, with no header; the values shown from a record (its code
// number, assets per day and rank) and the four ways the file is reached.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "players/player_result.h"

enum : uint32_t {
    RESULT_RECORD_SIZE = 84,
    RESULT_NAME_MAX = 40,
    RESULT_RANKS = 6, // rank index 0 (best) .. 5
};

// A record in memory; the file holds it field by field, little-endian (EncodeResultRecord).
struct RESULTRECORD {
    PLAYERRESULT result; // the winner's end-of-game entry: bytes 0..31
    uint32_t days;       // game days played
    uint32_t nameLength; // 0..40 in a record that is listed
    uint8_t name[RESULT_NAME_MAX];
    uint8_t random[3]; // each 0..99
    uint8_t check;     // ResultCheckByte of the three
};

void EncodeResultRecord(const RESULTRECORD& record, uint8_t out[RESULT_RECORD_SIZE]);
RESULTRECORD DecodeResultRecord(const uint8_t in[RESULT_RECORD_SIZE]);
// 1 when the record can be listed and printed: a character 0..6, a seat 0..3, a name of at most
// 40 bytes.
int ResultRecordUsable(const RESULTRECORD& record);

uint8_t ResultCheckByte(const uint8_t random[3]);
// The winner's record: the entry, the days, three Random(100) draws and the typed name (at most
// 40 bytes are kept).
RESULTRECORD MakeResultRecord(const PLAYERRESULT& result, uint32_t days, const uint8_t* name,
                              uint32_t nameLength);

// The last four bytes as signed values b0..b3: b0 x 1000000 + b1 x 10000 + b2 x 100 + b3.
int32_t ResultCodeNumber(const RESULTRECORD& record);
// The code number as "%08d" into `out` (at least 16 bytes).
void FormatResultCode(const RESULTRECORD& record, char* out, unsigned size);
// Total assets over days in single precision (infinite or not a number over 0 days).
float ResultAssetsPerDay(const RESULTRECORD& record);
// How many of 900, 600, 500, 400, 300 the assets per day stay below (not a number: all).
int ResultRankIndex(const RESULTRECORD& record);
// Assets as shown and printed: truncated toward zero, not a number as 0, held within 32 bits.
int32_t ResultAssetsShown(float assets);

// Every usable whole record of "result.dat"; a missing file is created empty. A record that is
// not usable is left out with a diagnostic line; bytes past the last whole record are ignored.
std::vector<RESULTRECORD> ReadResultFile();
// Adds one record after the file's whole records (a partial record at the end goes), written
// through the checked writer. 1 on success.
int AppendResultRecord(const RESULTRECORD& record);
// Deletes record `index` of the list from the list and from the file: the file is rewritten
// through the checked writer with every other whole record in its order, the ones the list left
// out too, and removed when no record is left. 1 on success; 0 leaves the file and the list as
// they were. When the file refused the change, `refusal` (if given) says so as the player is
// told: "result.dat cannot be written (Permission denied)".
int DeleteResultRecord(std::vector<RESULTRECORD>* records, size_t index,
                       std::string* refusal = nullptr);
