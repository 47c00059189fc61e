// The program's one registry key: values kept as files in the "registry" folder of the user
// directory, each written to a temporary file that then replaces the old one.
#pragma once
#include <cstdint>

// 1 when the key can be opened (its folder exists); the program never creates the key itself,
// the folder comes with the user directory.
int PlatRegOpenKey();
// 1 and the value's size when the value exists.
int PlatRegQueryValueSize(const char* name, uint32_t* size);
// Reads at most `capacity` bytes of the value; returns the number read, -1 when it is missing.
int32_t PlatRegReadValue(const char* name, uint8_t* data, uint32_t capacity);
// Writes the whole value through the checked writer: 1 on success; a failure keeps the old value
// and names the value's file on standard error.
int PlatRegWriteValue(const char* name, const uint8_t* data, uint32_t size);
