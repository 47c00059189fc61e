// The kept copy of the sample set: one file a build of the test program, written whole under a
// lock by the first process to need it and only read after that.
#include "tests/tools/sample_set_cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tools/pack_writer.h"

namespace {
void PutCount(std::vector<uint8_t>* out, uint64_t n) {
    for (int i = 0; i < 8; ++i)
        out->push_back((uint8_t)(n >> (8 * i)));
}

void PutBytes(std::vector<uint8_t>* out, const std::vector<uint8_t>& bytes) {
    PutCount(out, bytes.size());
    out->insert(out->end(), bytes.begin(), bytes.end());
}

void PutText(std::vector<uint8_t>* out, const std::string& text) {
    PutBytes(out, std::vector<uint8_t>(text.begin(), text.end()));
}

void PutPack(std::vector<uint8_t>* out, const SAMPLEPACK& pack) {
    PutText(out, pack.name);
    PutCount(out, pack.compressed ? 1 : 0);
    PutCount(out, pack.members.size());
    for (const std::vector<uint8_t>& member : pack.members)
        PutBytes(out, member);
    PutCount(out, pack.nested.size());
    for (const SAMPLEPACK& nested : pack.nested)
        PutPack(out, nested);
}

std::vector<uint8_t> SetBytes(const SAMPLESET& set) {
    std::vector<uint8_t> out;
    PutCount(&out, set.packs.size());
    for (const SAMPLEPACK& pack : set.packs)
        PutPack(&out, pack);
    PutCount(&out, set.files.size());
    for (const SAMPLEFILE& file : set.files) {
        PutText(&out, file.name);
        PutBytes(&out, file.bytes);
    }
    return out;
}

// Reads back what SetBytes wrote; false at the first count or length past the end.
struct READER {
    const std::vector<uint8_t>& in;
    size_t at = 0;

    bool Count(uint64_t* n) {
        if (in.size() - at < 8) return false;
        *n = 0;
        for (int i = 0; i < 8; ++i)
            *n |= (uint64_t)in[at++] << (8 * i);
        return true;
    }
    bool Bytes(std::vector<uint8_t>* bytes) {
        uint64_t n = 0;
        if (!Count(&n) || n > in.size() - at) return false;
        bytes->assign(in.begin() + (long)at, in.begin() + (long)(at + n));
        at += n;
        return true;
    }
    bool Text(std::string* text) {
        std::vector<uint8_t> bytes;
        if (!Bytes(&bytes)) return false;
        text->assign(bytes.begin(), bytes.end());
        return true;
    }
    bool Pack(SAMPLEPACK* pack) {
        uint64_t compressed = 0, members = 0, nested = 0;
        if (!Text(&pack->name) || !Count(&compressed) || !Count(&members)) return false;
        pack->compressed = compressed != 0;
        pack->members.resize(members);
        for (std::vector<uint8_t>& member : pack->members)
            if (!Bytes(&member)) return false;
        if (!Count(&nested)) return false;
        pack->nested.resize(nested);
        for (SAMPLEPACK& inner : pack->nested)
            if (!Pack(&inner)) return false;
        return true;
    }
    bool Set(SAMPLESET* set) {
        uint64_t packs = 0, files = 0;
        if (!Count(&packs)) return false;
        set->packs.resize(packs);
        for (SAMPLEPACK& pack : set->packs)
            if (!Pack(&pack)) return false;
        if (!Count(&files)) return false;
        set->files.resize(files);
        for (SAMPLEFILE& file : set->files)
            if (!Text(&file.name) || !Bytes(&file.bytes)) return false;
        return at == in.size();
    }
};

// The kept copy's path, named after this build of the program (its size and time), so that a
// program built again from changed builder code does not read an older set.
std::string KeptPath() {
    struct stat info = {};
    stat("/proc/self/exe", &info);
    return std::string(PELMUTTO_BUILD_DIR) + "/test-area/SampleSet.kept/set-" +
           std::to_string((long long)info.st_size) + "-" +
           std::to_string((long long)info.st_mtim.tv_sec) + "." +
           std::to_string((long long)info.st_mtim.tv_nsec);
}

// The copies kept for earlier builds of the program, which no process reads again.
void RemoveOlderCopies(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().rfind("set-", 0) == 0)
            std::filesystem::remove(entry.path(), error);
}

SAMPLESET BuildIt() {
    UNIFONT font;
    LoadUnifontHex(DefaultUnifontPath(), &font);
    return BuildSampleSet(font, 100);
}

// Reads the kept copy, or builds the set and keeps it; under the folder's lock, so that processes
// starting together build it once. A copy that cannot be read or kept leaves the set built here.
SAMPLESET ReadOrBuild() {
    const std::string path = KeptPath();
    const std::string folder = path.substr(0, path.rfind('/'));
    mkdir((std::string(PELMUTTO_BUILD_DIR) + "/test-area").c_str(), 0755);
    mkdir(folder.c_str(), 0755);
    int lock = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock >= 0) flock(lock, LOCK_EX);
    SAMPLESET set;
    std::vector<uint8_t> bytes;
    if (!ReadBytesFile(path, &bytes) || !READER{bytes}.Set(&set)) {
        set = BuildIt();
        RemoveOlderCopies(folder);
        const std::string part = path + ".part";
        if (WriteBytesFile(part, SetBytes(set))) rename(part.c_str(), path.c_str());
    }
    if (lock >= 0) close(lock); // drops the lock
    return set;
}
} // namespace

const SAMPLESET& SharedSampleSet() {
    static const SAMPLESET s_Set = ReadOrBuild();
    return s_Set;
}
