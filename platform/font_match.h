// The font fontconfig finds for a face name ("Arial": Liberation Sans, "Times New Roman":
// Liberation Serif), asked once a name for the process's lifetime.
#pragma once
#include <string>

struct PLATFONTMATCH {
    std::string family; // empty when fontconfig finds none
    std::string file;   // the font file; empty when the match names none
    bool scalable;      // an outline font, which FreeType can draw at any size
};

const PLATFONTMATCH& PlatMatchFont(const char* face);
