// Finding a saved record's field by an offset inside it, at its start, in a gap and past the end.
#include <gtest/gtest.h>

#include <string>

#include "engine/saved_field.h"

namespace {
const SAVEDFIELD kFieldsWithGap[] = {
    {0, 4, 1, "first", false, 0, 0},
    {4, 2, 3, "run", true, 1, 9},
    {16, 4, 1, "after the gap", false, 0, 0},
};
const SAVEDRECORD kWithGap = {kFieldsWithGap, 3, 24};

TEST(SavedFieldTest, EveryByteOfAFieldFindsIt) {
    const struct {
        uint32_t at;
        const char* name; // null in a gap or past the fields
    } kCases[] = {
        {0, "first"},
        {3, "first"},
        {4, "run"},
        {9, "run"},
        {10, nullptr},
        {15, nullptr},
        {16, "after the gap"},
        {19, "after the gap"},
        {20, nullptr},
        {0xFFFFFFFFu, nullptr},
    };
    for (const auto& c : kCases) {
        const SAVEDFIELD* f = SavedFieldHolding(kWithGap, c.at);
        if (!c.name)
            EXPECT_EQ(f, nullptr) << c.at;
        else
            EXPECT_EQ(f ? std::string(f->name) : "none", c.name) << c.at;
    }
}

TEST(SavedFieldTest, AFieldByItsStartCarriesItsRangeAndAMissIsNamedUnknown) {
    const SAVEDFIELD& run = SavedField(kWithGap, 4);
    EXPECT_STREQ(run.name, "run");
    EXPECT_TRUE(run.ranged);
    EXPECT_EQ(run.low, 1);
    EXPECT_EQ(run.high, 9);
    // Inside a field but not at its start, and in the gap: no field starts there.
    for (const uint32_t at : {6u, 12u}) {
        const SAVEDFIELD& miss = SavedField(kWithGap, at);
        EXPECT_STREQ(miss.name, "unknown field") << at;
        EXPECT_FALSE(miss.ranged) << at;
    }
}
} // namespace
