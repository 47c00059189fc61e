// The layout of a record that a saved game keeps, written once for its writer, its reader, its
// load check and every tool that names its bytes.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// A run of `count` fields of `size` bytes each from `at` (one field when count is 1). Where the
// load check holds the field to fixed bounds, `ranged` is set and the field lies in low..high.
struct SAVEDFIELD {
    uint32_t at, size, count;
    const char* name;
    bool ranged;
    double low, high;
};

// The fields of the tables: a field, or a run of `count` fields of `size` bytes, that the load
// check does not bound by fixed values; one such word; and a word, a run of words or a float that
// the load check holds within low..high.
constexpr SAVEDFIELD SavedRun(uint32_t at, uint32_t size, uint32_t count, const char* name) {
    return {at, size, count, name, false, 0, 0};
}
constexpr SAVEDFIELD SavedWord(uint32_t at, const char* name) {
    return SavedRun(at, 4, 1, name);
}
constexpr SAVEDFIELD SavedRanged(uint32_t at, uint32_t count, const char* name, double low,
                                 double high) {
    return {at, 4, count, name, true, low, high};
}

struct SAVEDRECORD {
    const SAVEDFIELD* fields;
    uint32_t count;
    uint32_t size; // the bytes the fields lie in
};

// The field whose bytes hold `at`; null in a gap between fields or past the last.
const SAVEDFIELD* SavedFieldHolding(const SAVEDRECORD& record, uint32_t at);
// The field that starts at `at`. The record's own names are the only offsets given, so a miss
// is a fault of the layout: it yields an unranged field named "unknown field".
const SAVEDFIELD& SavedField(const SAVEDRECORD& record, uint32_t at);

// The fields of a table whose rows carry more than the layout (a row's `field`), as the
// SAVEDFIELD array a SAVEDRECORD points to: the table stays the one place the fields are named.
template <typename ROW, size_t N>
constexpr std::array<SAVEDFIELD, N> SavedFieldsOf(const ROW (&rows)[N]) {
    std::array<SAVEDFIELD, N> fields{};
    for (size_t i = 0; i < N; ++i)
        fields[i] = rows[i].field;
    return fields;
}
