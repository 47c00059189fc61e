// A Windows BMP held as a pack entry: the info header, its colour table and the pixel data
// where the file header places it: rows, or run-length codes. A BMP with the older 12-byte
// header is held in the form of the 40-byte one, its table in 4-byte entries.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class RESPACK;
struct BMPFIELDS;

enum : unsigned { BMP_REFUSAL_SIZE = 200 };

class BMPIMAGE {
public:
    BMPIMAGE(RESPACK* pack, int index);
    // The same from the bytes of a BMP file.
    BMPIMAGE(const uint8_t* bytes, uint32_t size);
    ~BMPIMAGE();
    BMPIMAGE(const BMPIMAGE&) = delete;
    BMPIMAGE& operator=(const BMPIMAGE&) = delete;

    int GetWidth() const;
    int GetHeight() const;
    int GetBitsPerPixel() const;
    // The info header's compression: 0 for plain rows, 1 for 8-bit run-length codes.
    uint32_t GetCompression() const;
    // The colour count of the table (0 for deeper images).
    uint32_t GetColourCount() const { return m_Colours; }
    // The info header followed by the colour table; null for an empty image.
    const uint8_t* GetInfo() const { return m_Info; }
    const uint8_t* GetColourTable() const { return m_ColourTable; }
    const uint8_t* GetBits() const { return m_Bits; }
    // The bytes from GetBits() to the end of the entry.
    uint32_t GetBitsSize() const { return m_BitsSize; }
    // The picture as width x |height| bytes, the top row first, read as the system's bitmap
    // calls read it: 8-bit, plain rows in either order or run-length coded. 0 with one line
    // in `why` naming what is not read, or, for an empty image, why the entry was refused.
    int DecodeRows(std::vector<uint8_t>* rows, char* why, size_t whySize) const;

private:
    void Load(const uint8_t* bytes, uint32_t size);
    void LoadInfo(const uint8_t* bytes, uint32_t size, uint32_t infoSize, uint32_t colours,
                  uint32_t offset);
    void LoadCore(const uint8_t* bytes, uint32_t size, const BMPFIELDS& f, uint32_t colours,
                  uint32_t offset);

    uint8_t* m_Block = nullptr;
    uint8_t* m_Info = nullptr;
    uint8_t* m_ColourTable = nullptr;
    uint8_t* m_Bits = nullptr;
    uint32_t m_Colours = 0;
    uint32_t m_BitsSize = 0;
    char m_Refusal[BMP_REFUSAL_SIZE] = "BMP: the entry cannot be read";
};
