// The one line in which a reader of outside bytes says why it refused them, written into its
// caller's buffer.
#pragma once
#include <cstddef>

// Writes the line into `why` (`whySize` bytes, cut to fit; nothing for a null or empty buffer)
// and returns 0, the reader's answer for refused bytes, so that a check can return it.
int PlatRefuse(char* why, size_t whySize, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
