// The image bank the sample animations draw from ("sprite1.dat") as it grows: each picture stored
// once, as a run-length entry with its hot spot, and found again by a name; and the animation
// entries whose image tables grow with the bank's pictures their frames use.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/iso_canvas.h"

class SPRITEBANK {
public:
    explicit SPRITEBANK(std::vector<std::vector<uint8_t>>* entries) : m_Entries(entries) {}
    // The id of the picture named `key`; the first call with a key stores `image`.
    uint32_t Add(const std::string& key, const IMAGE8& image, int hotX, int hotY);

private:
    std::vector<std::vector<uint8_t>>* m_Entries;
    std::map<std::string, uint32_t> m_Ids;
};

class BANKEDENTRY {
public:
    BANKEDENTRY(SPRITEBANK* bank, int frames, uint32_t mode = 0);
    // The entry's image index of the bank's picture `key` (stored on first use).
    uint16_t Image(const std::string& key, const IMAGE8& image, int hotX, int hotY);
    uint16_t Image(const std::string& key, const CELLPICTURE& picture) {
        return Image(key, picture.image, picture.HotX(), picture.HotY());
    }
    void Add(const ANIMWRITERECORD& record) { m_Entry.records.push_back(record); }
    std::vector<uint8_t> Bytes() const { return AnimWriteEntry(m_Entry); }

private:
    SPRITEBANK* m_Bank;
    ANIMWRITEENTRY m_Entry;
    std::map<uint32_t, uint16_t> m_Index;
};
