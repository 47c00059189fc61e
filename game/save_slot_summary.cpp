// A slot file's header read for the slot lists, and the text a list shows for it.
#include "game/save_slot_summary.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/little_endian.h"

namespace {
// The header of this version, or false: the length word must be that of this version before
// anything more is read, so that no length from the file decides how much is read.
bool ReadHeader(FILE* f, SAVEHEADER* header) {
    uint8_t bytes[SAVE_HEADER_SIZE];
    if (fread(bytes, 1, 4, f) != 4 || GetLE32(bytes) != SAVE_HEADER_LENGTH) return false;
    if (fread(bytes + 4, 1, SAVE_HEADER_LENGTH, f) != SAVE_HEADER_LENGTH) return false;
    ReadSaveHeader(bytes, header);
    return header->version == SAVE_VERSION;
}
} // namespace

void ReadSlotSummary(uint32_t slot, SLOTSUMMARY* out) {
    *out = {};
    char name[SAVE_SLOT_NAME_SIZE];
    SaveSlotFileName(slot, name, sizeof name);
    FILE* f = PlatOpenRead(name);
    if (!f) return;
    const bool current = ReadHeader(f, &out->header);
    fclose(f);
    out->state = current ? SLOT_SAVED : SLOT_OTHER_VERSION;
    if (!current) out->header = {};
    PlatUserFileLocalTime(name, &out->hour, &out->minute);
}

void SlotSummaryText(const SLOTSUMMARY& summary, char* out, size_t size) {
    switch (summary.state) {
    case SLOT_EMPTY: snprintf(out, size, "EMPTY"); break;
    case SLOT_SAVED:
        snprintf(out, size, "%02u/%02u/%02u\\N%02d:%02d", (unsigned)summary.header.date.day,
                 (unsigned)summary.header.date.month, (unsigned)summary.header.date.year,
                 summary.hour, summary.minute);
        break;
    default: snprintf(out, size, "Incorrect\\Nsave ver."); break;
    }
}
