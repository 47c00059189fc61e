// Writes the seed corpus of the registry-record fuzz target through the game's own writer: the
// default record, one with a saved layout, and a record cut short.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/reg_record.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {
bool Save(const std::string& dir, const REGRECORD& record, const char* name, uintmax_t cut) {
    if (!SaveRegRecord(&record)) return false;
    std::string to = dir + "/" + name + ".reg";
    fs::rename(dir + "/registry/Data", to);
    if (cut) fs::resize_file(to, cut);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: registry_corpus FOLDER\n");
        return 2;
    }
    std::string dir = argv[1];
    fs::create_directories(dir + "/registry");
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatSetDirs(dir.c_str(), dir.c_str());
    REGRECORD record;
    BuildDefaultRegRecord(&record);
    bool ok = Save(dir, record, "default", 0) && Save(dir, record, "short", 100);
    record.layoutSaved = 1;
    record.layout[0] = {1, 3}; // a joystick that is not there
    record.layout[1] = {0, 7}; // a key set above 2
    record.layout[2] = {2, 0};
    record.layout[3] = {9, 0}; // no such kind
    ok = ok && Save(dir, record, "layout", 0);
    fs::remove_all(dir + "/registry");
    return ok ? 0 : 1;
}
