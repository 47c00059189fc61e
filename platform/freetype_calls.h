// FreeType's calls, looked up in the library when a TrueType face is first opened (see
// library_calls.h). A source that calls them includes this after FreeType's own headers: each
// call's name then stands for the one looked up.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#define PELMUTTO_FREETYPE_CALLS(X)                                                                 \
    X(FT_Done_Face)                                                                                \
    X(FT_Get_Char_Index)                                                                           \
    X(FT_Init_FreeType)                                                                            \
    X(FT_Load_Glyph)                                                                               \
    X(FT_New_Face)                                                                                 \
    X(FT_Request_Size)

struct FREETYPECALLS {
#define PELMUTTO_FREETYPE_CALL(name) decltype(&::name) name;
    PELMUTTO_FREETYPE_CALLS(PELMUTTO_FREETYPE_CALL)
#undef PELMUTTO_FREETYPE_CALL
};

// The calls, looked up on the first use: when the library or a call is missing, the first use
// says so on standard error, FreetypeLibraryOpen() is false and no call may be made.
const FREETYPECALLS& FreetypeCalls();
bool FreetypeLibraryOpen();

#ifndef PELMUTTO_FREETYPE_CALLS_LOOKUP
#define FT_Done_Face (FreetypeCalls().FT_Done_Face)
#define FT_Get_Char_Index (FreetypeCalls().FT_Get_Char_Index)
#define FT_Init_FreeType (FreetypeCalls().FT_Init_FreeType)
#define FT_Load_Glyph (FreetypeCalls().FT_Load_Glyph)
#define FT_New_Face (FreetypeCalls().FT_New_Face)
#define FT_Request_Size (FreetypeCalls().FT_Request_Size)
#endif
