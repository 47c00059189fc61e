// Texts of the text banks: a fresh, always NUL-ended copy of one entry, and the same text cut
// where its mark-up starts.
#pragma once
#include <cstdint>

class RESPACK;

// A MemAlloc copy of the entry that ends at its first NUL or at the entry's end, whichever
// comes first; an empty text (never null) when the bank or the entry is missing. The caller
// frees it with MemFree; null only when memory runs out.
char* CopyBankText(RESPACK* bank, int entry);
// Ends the text at its first single-byte backslash; a byte with bit 7 set and the byte after
// it are one double-byte character, whose second byte is never taken for a backslash.
void CutAtMarkup(char* text);
