// Registry values as files: "registry/<name>" in the user directory, replaced atomically.
#include "platform/registry.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "platform/files.h"
#include "platform/safe_write.h"

namespace {
// Keeps each registry value as a file of its own under the user directory. The size and read calls
// resolve the path themselves, while a write hands the relative name to the checked writer.
// Nothing is cached, so each call sees the disk as it is.
std::string ValueName(const char* name) {
    return std::string("registry/") + name;
}
} // namespace

int PlatRegOpenKey() {
    std::string path;
    struct stat st;
    return PlatResolvePath(PlatUserDir(), "registry", &path) && stat(path.c_str(), &st) == 0 &&
           S_ISDIR(st.st_mode);
}

int PlatRegQueryValueSize(const char* name, uint32_t* size) {
    std::string path;
    struct stat st;
    if (!PlatResolvePath(PlatUserDir(), ValueName(name).c_str(), &path)) return 0;
    // A folder or other special file with the value's name counts as missing.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    *size = (uint32_t)st.st_size;
    return 1;
}

int32_t PlatRegReadValue(const char* name, uint8_t* data, uint32_t capacity) {
    std::string path;
    if (!PlatResolvePath(PlatUserDir(), ValueName(name).c_str(), &path)) return -1;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return -1;
    // A longer value is cut at capacity without a sign of it; an empty one gives 0, distinct from
    // -1.
    size_t n = fread(data, 1, capacity, f);
    fclose(f);
    return (int32_t)n;
}

int PlatRegWriteValue(const char* name, const uint8_t* data, uint32_t size) {
    return PlatWriteUserFile(ValueName(name).c_str(), data, size);
}
