// The first reason a file was refused: kept for the caller (a tool that reports it, a message)
// and printed as a diagnostic line.
#pragma once
#include <cstdint>

struct LOADNOTE {
    char text[256];
};

// Prints the reason and keeps it in `note` (when given and still empty); always 0, so that a
// check can return it.
int LoadRefuse(LOADNOTE* note, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Keeps the reason in `note` (when given) without printing it, for a caller that names the
// record it came from; always 0.
int LoadReason(LOADNOTE* note, const char* format, ...) __attribute__((format(printf, 2, 3)));
