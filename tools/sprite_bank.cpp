// The sample animations' image bank, pictures stored once by name, and the entries drawing on it.
#include "tools/sprite_bank.h"

// Stores each picture once under its key, a known key returning the old id and ignoring the new
// image and hot spot, while an animation entry maps those bank ids to positions in its own image
// table.
uint32_t SPRITEBANK::Add(const std::string& key, const IMAGE8& image, int hotX, int hotY) {
    auto it = m_Ids.find(key);
    if (it != m_Ids.end()) return it->second;
    uint32_t id = (uint32_t)m_Entries->size();
    m_Entries->push_back(
        BuildImageEntry(image, IMAGE_ENTRY_RLE, true, (int16_t)hotX, (int16_t)hotY));
    m_Ids[key] = id;
    return id;
}

BANKEDENTRY::BANKEDENTRY(SPRITEBANK* bank, int frames, uint32_t mode) : m_Bank(bank) {
    m_Entry.frameCount = (uint32_t)frames;
    m_Entry.mode = mode;
}

uint16_t BANKEDENTRY::Image(const std::string& key, const IMAGE8& image, int hotX, int hotY) {
    uint32_t id = m_Bank->Add(key, image, hotX, hotY);
    // If bank id 40 is the second picture this entry uses, it gets index 1 now and on later calls.
    auto it = m_Index.find(id);
    if (it != m_Index.end()) return it->second;
    uint16_t index = (uint16_t)m_Entry.imageIds.size();
    m_Entry.imageIds.push_back(id);
    m_Index[id] = index;
    return index;
}
