// The reason a file was refused, printed and kept.
#include "engine/load_note.h"

#include <cstdarg>
#include <cstdio>

// Formats the reason a file was refused into a LOADNOTE, cutting it to fit; this function keeps an
// earlier reason, while LoadReason overwrites it.
int LoadRefuse(LOADNOTE* note, const char* format, ...) {
    char text[sizeof(LOADNOTE::text)];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    fprintf(stderr, "%s\n", text);
    // Passed through "%s" so that a percent sign in the text is not formatted again.
    if (note && !note->text[0]) snprintf(note->text, sizeof note->text, "%s", text);
    return 0;
}

int LoadReason(LOADNOTE* note, const char* format, ...) {
    if (!note) return 0;
    va_list args;
    va_start(args, format);
    vsnprintf(note->text, sizeof note->text, format, args);
    va_end(args);
    return 0;
}
