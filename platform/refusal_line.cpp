// The line that says why a reader refused its bytes.
#include "platform/refusal_line.h"

#include <cstdarg>
#include <cstdio>

int PlatRefuse(char* why, size_t whySize, const char* format, ...) {
    if (why && whySize) {
        va_list args;
        va_start(args, format);
        vsnprintf(why, whySize, format, args);
        va_end(args);
    }
    return 0;
}
