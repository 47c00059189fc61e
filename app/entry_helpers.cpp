// The entry function's two unused helpers, kept because they are part of its interface.
#include "app/entry_helpers.h"

#include <cstdio>
#include <cstdlib>

#include "engine/memory.h"

char* MakeTempPath(const char* name) {
    char* buffer = (char*)MemAlloc(512);
    if (!buffer) return nullptr;
    snprintf(buffer, 512, "./Temp/%s", name ? name : "");
    return buffer;
}

void ExitWithMessage(const char* text) {
    fputs(text ? text : "", stdout);
    fflush(stdout);
    exit(0);
}
