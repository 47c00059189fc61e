// The fuzz targets' folders: made with mkdtemp, and every one removed at the process's exit; the
// inputs written into them.
#include "tests/fuzz/fuzz_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdlib.h>
#include <vector>

namespace {
// Being local to the function, the list is built on the first call, whatever the order of static
// initialisation.
std::vector<std::string>& Made() {
    static std::vector<std::string> made;
    return made;
}

void RemoveMade() {
    for (const std::string& folder : Made()) {
        // With an error code, a failed removal does not throw inside the exit handler, and the
        // remaining folders are still tried.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}
} // namespace

std::string MakeFuzzFolder(const char* tag) {
    const char* tmp = getenv("TMPDIR");
    std::string pattern =
        std::string(tmp && *tmp ? tmp : "/tmp") + "/pelmutto-fuzz-" + tag + "-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back(0);
    if (!mkdtemp(name.data())) abort();
    // Registered once, after Made() has built the list, so at exit the handler runs before the
    // list is destroyed.
    if (Made().empty()) atexit(RemoveMade);
    Made().push_back(name.data());
    return Made().back();
}

bool WriteFuzzInput(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool whole = size == 0 || fwrite(data, 1, size, f) == size;
    return fclose(f) == 0 && whole;
}
