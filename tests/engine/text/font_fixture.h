// Small font images made with the data builder's writers, installed as the engine's fonts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Table 0: every glyph 8 x 16, 'A' 7 wide with a solid ink column 0; table 1: glyphs 10 x 12.
std::vector<uint8_t> TestSysFont();
// 0x200 glyphs; glyph 0x0140 has ink in its top-left pixel only, glyph 0x0130 is a solid box.
std::vector<uint8_t> TestChiFont();
// Installs the two images (copied into MemAlloc blocks); 1 on success.
int InstallFonts(const std::vector<uint8_t>& sys, const std::vector<uint8_t>& chi);
int InstallTestFonts();
// A text held in a block of exactly its length plus the NUL, so that reading past it is caught.
class ExactText {
public:
    explicit ExactText(const std::string& bytes);
    const char* c_str() const { return bytes_.data(); }

private:
    std::vector<char> bytes_;
};
bool WriteFixtureFile(const std::string& path, const std::vector<uint8_t>& bytes);
