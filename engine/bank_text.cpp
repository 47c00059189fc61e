// Copies of text-bank entries that are safe to read to their end.
#include "engine/bank_text.h"

#include <cstring>

#include "engine/memory.h"
#include "engine/res_pack.h"

char* CopyBankText(RESPACK* bank, int entry) {
    uint32_t size = bank ? bank->GetSize(entry) : 0;
    uint8_t* bytes = size ? bank->Get(entry) : nullptr;
    if (!bytes) size = 0;
    // An entry need not carry its own NUL: the copy stops at the first one or at the end.
    uint32_t length = 0;
    while (length < size && bytes[length])
        ++length;
    char* text = (char*)MemAlloc(length + 1);
    if (text) {
        if (length) memcpy(text, bytes, length);
        text[length] = 0;
    }
    MemFree(bytes);
    return text;
}

void CutAtMarkup(char* text) {
    if (!text) return;
    for (char* p = text; *p; ++p) {
        if ((uint8_t)*p & 0x80) {
            if (!p[1]) return;
            ++p;
        } else if (*p == '\\') {
            *p = 0;
            return;
        }
    }
}
