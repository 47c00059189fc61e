// A Windows BMP held as a pack entry, kept for printing: the info header, its colour table and
// the pixel rows, which follow the table directly.
#pragma once
#include <cstdint>

class RESPACK;

class BMPIMAGE {
public:
    BMPIMAGE(RESPACK* pack, int index);
    // The same from the bytes of a BMP file (the data builder's previews use it).
    BMPIMAGE(const uint8_t* bytes, uint32_t size);
    ~BMPIMAGE();
    BMPIMAGE(const BMPIMAGE&) = delete;
    BMPIMAGE& operator=(const BMPIMAGE&) = delete;

    int GetWidth() const;
    int GetHeight() const;
    int GetBitsPerPixel() const;
    // The colour count of the table (0 for deeper images).
    uint32_t GetColourCount() const { return m_Colours; }
    // The info header followed by the colour table; null for an empty image.
    const uint8_t* GetInfo() const { return m_Info; }
    const uint8_t* GetColourTable() const { return m_ColourTable; }
    const uint8_t* GetBits() const { return m_Bits; }

private:
    void Load(const uint8_t* bytes, uint32_t size);

    uint8_t* m_Block = nullptr;
    uint8_t* m_Info = nullptr;
    uint8_t* m_ColourTable = nullptr;
    uint8_t* m_Bits = nullptr;
    uint32_t m_Colours = 0;
};
