// The kept copy of the sample set: a folder a build of the test program, a file a pack, written
// whole under a lock by the first process to need it and only read after that; beside the packs,
// the checker's faults in each small set of them that a test has asked about and each pack's
// laid-out file, each written once under a lock of its own.
#include "tests/tools/sample_set_cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cctype>

#include "tests/support/program_runner.h"
#include "tools/check_readers.h"
#include "tools/lzw_encoder.h"
#include "tools/pack_writer.h"
#include "tools/sample_set_checker.h"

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

std::vector<uint8_t> PackBytes(const SAMPLEPACK& pack) {
    std::vector<uint8_t> out;
    PutPack(&out, pack);
    return out;
}

std::vector<uint8_t> FilesBytes(const std::vector<SAMPLEFILE>& files) {
    std::vector<uint8_t> out;
    PutCount(&out, files.size());
    for (const SAMPLEFILE& file : files) {
        PutText(&out, file.name);
        PutBytes(&out, file.bytes);
    }
    return out;
}

std::vector<uint8_t> TextsBytes(const std::vector<std::string>& texts) {
    std::vector<uint8_t> out;
    PutCount(&out, texts.size());
    for (const std::string& text : texts)
        PutText(&out, text);
    return out;
}

// Reads back what PackBytes, FilesBytes and TextsBytes wrote; false at the first count or length
// past the end.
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
    bool Files(std::vector<SAMPLEFILE>* files) {
        uint64_t n = 0;
        if (!Count(&n)) return false;
        files->resize(n);
        for (SAMPLEFILE& file : *files)
            if (!Text(&file.name) || !Bytes(&file.bytes)) return false;
        return at == in.size();
    }
    bool Texts(std::vector<std::string>* texts) {
        uint64_t n = 0;
        if (!Count(&n) || n > in.size() - at) return false;
        texts->resize(n);
        for (std::string& text : *texts)
            if (!Text(&text)) return false;
        return at == in.size();
    }
};

// The kept copy's folder, named after this build of the program (its size and time), so that a
// program built again from changed builder code does not read an older set.
std::string KeptFolder() {
    struct stat info = {};
    stat("/proc/self/exe", &info);
    return std::string(PELMUTTO_BUILD_DIR) + "/test-area/SampleSet.kept/" +
           std::to_string((long long)info.st_size) + "-" +
           std::to_string((long long)info.st_mtim.tv_sec) + "." +
           std::to_string((long long)info.st_mtim.tv_nsec);
}

// The set as built in this process, when it could not be kept.
SAMPLESET s_Built;
bool s_Unkept = false;

// Writes the set into `folder`: each pack in a file of its own, their names in order, the other
// files; in a folder beside it first, which takes its name once whole.
bool Keep(const SAMPLESET& set, const std::string& folder) {
    std::error_code error;
    const std::string part = folder + ".part";
    std::filesystem::remove_all(part, error);
    if (!std::filesystem::create_directories(part, error)) return false;
    std::string names;
    for (const SAMPLEPACK& pack : set.packs) {
        if (!WriteBytesFile(part + "/pack-" + pack.name, PackBytes(pack))) return false;
        names += pack.name + "\n";
    }
    return WriteBytesFile(part + "/packs", std::vector<uint8_t>(names.begin(), names.end())) &&
           WriteBytesFile(part + "/files", FilesBytes(set.files)) &&
           rename(part.c_str(), folder.c_str()) == 0;
}

// The kept copy's folder, built and kept first when this build has none; under the lock, so that
// processes starting together build it once. The copies of earlier builds go.
const std::string& KeptSet() {
    static const std::string s_Folder = [] {
        const std::string folder = KeptFolder();
        const std::string root = folder.substr(0, folder.rfind('/'));
        std::error_code error;
        std::filesystem::create_directories(root, error);
        int lock = open((root + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (lock >= 0) flock(lock, LOCK_EX);
        if (!std::filesystem::is_directory(folder, error)) {
            for (const auto& entry : std::filesystem::directory_iterator(root, error))
                if (entry.path().filename() != "lock")
                    std::filesystem::remove_all(entry.path(), error);
            UNIFONT font;
            LoadUnifontHex(DefaultUnifontPath(), &font);
            s_Built = BuildSampleSet(font, 100);
            s_Unkept = !Keep(s_Built, folder);
        }
        if (lock >= 0) close(lock); // drops the lock
        return folder;
    }();
    return s_Folder;
}
} // namespace

bool SharedSamplePack(const std::string& name, SAMPLEPACK* pack) {
    const std::string& folder = KeptSet();
    if (s_Unkept) {
        for (const SAMPLEPACK& built : s_Built.packs)
            if (built.name == name) *pack = built;
        return pack->name == name;
    }
    std::vector<uint8_t> bytes;
    return ReadBytesFile(folder + "/pack-" + name, &bytes) && READER{bytes}.Pack(pack);
}

const SAMPLESET& SharedSampleSet() {
    static const SAMPLESET s_Set = [] {
        const std::string& folder = KeptSet();
        if (s_Unkept) return s_Built;
        SAMPLESET set;
        std::vector<uint8_t> names, files;
        ReadBytesFile(folder + "/packs", &names);
        std::string name;
        for (uint8_t c : names) {
            if (c != '\n') {
                name += (char)c;
                continue;
            }
            set.packs.emplace_back();
            SharedSamplePack(name, &set.packs.back());
            name.clear();
        }
        if (ReadBytesFile(folder + "/files", &files)) READER{files}.Files(&set.files);
        return set;
    }();
    return s_Set;
}

SAMPLESET SmallSampleSet(const std::vector<std::string>& names) {
    SAMPLESET small;
    for (const std::string& name : names) {
        SAMPLEPACK pack;
        if (SharedSamplePack(name, &pack)) small.packs.push_back(std::move(pack));
    }
    return small;
}

std::vector<std::string> CleanSampleFaults(const std::vector<std::string>& names) {
    auto check = [&] { return CheckSampleFiles(LayOutSampleSet(SmallSampleSet(names))); };
    const std::string& folder = KeptSet();
    if (s_Unkept) return check();
    std::string key;
    for (const std::string& name : names)
        key += (key.empty() ? "" : "+") + name;
    const std::string path = folder + "/faults-" + key;
    // Cases of the same packs that start together wait for the first one's check.
    int lock = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock >= 0) flock(lock, LOCK_EX);
    std::vector<uint8_t> bytes;
    std::vector<std::string> faults;
    if (!ReadBytesFile(path, &bytes) || !READER{bytes}.Texts(&faults)) {
        faults = check();
        if (WriteBytesFile(path + ".part", TextsBytes(faults)))
            rename((path + ".part").c_str(), path.c_str());
    }
    if (lock >= 0) close(lock);
    return faults;
}

namespace {
bool SamePack(const SAMPLEPACK& a, const SAMPLEPACK& b) {
    if (a.name != b.name || a.compressed != b.compressed || a.members != b.members ||
        a.nested.size() != b.nested.size())
        return false;
    for (size_t i = 0; i < a.nested.size(); ++i)
        if (!SamePack(a.nested[i], b.nested[i])) return false;
    return true;
}

std::vector<uint8_t> PackFile(const SAMPLEPACK& pack) {
    SAMPLESET one;
    one.packs.push_back(pack);
    return LayOutSampleSet(one).front().bytes;
}

// A kept pack's file as the builder lays it out (its members compressed), laid out by the first
// process to ask and kept beside the copy.
std::vector<uint8_t> KeptPackFile(const SAMPLEPACK& pack) {
    const std::string& folder = KeptSet();
    if (s_Unkept) return PackFile(pack);
    const std::string path = folder + "/file-" + pack.name;
    int lock = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock >= 0) flock(lock, LOCK_EX);
    std::vector<uint8_t> bytes;
    if (!ReadBytesFile(path, &bytes)) {
        bytes = PackFile(pack);
        if (WriteBytesFile(path + ".part", bytes)) rename((path + ".part").c_str(), path.c_str());
    }
    if (lock >= 0) close(lock);
    return bytes;
}

// `pack` laid out as the builder lays it out, each member that is as it was in `kept` (whose
// file is `keptFile`) taken as it is stored there instead of compressed again.
std::vector<uint8_t> LayOutReusing(const SAMPLEPACK& pack, const SAMPLEPACK& kept,
                                   const uint8_t* keptFile, uint32_t keptSize) {
    PACKVIEW view;
    if (pack.compressed != kept.compressed || !ReadPack(keptFile, keptSize, &view))
        return PackFile(pack);
    auto storedAt = [&](size_t i) {
        return std::vector<uint8_t>(view.members[i].first,
                                    view.members[i].first + view.members[i].second);
    };
    std::vector<std::vector<uint8_t>> stored;
    PACKOPTIONS options;
    options.header = options.compressed = pack.compressed;
    if (pack.nested.empty()) {
        for (size_t i = 0; i < pack.members.size(); ++i) {
            const bool same = kept.nested.empty() && i < kept.members.size() &&
                              i < view.members.size() && pack.members[i] == kept.members[i];
            stored.push_back(same              ? storedAt(i)
                             : pack.compressed ? LzwEncodeEntry(pack.members[i])
                                               : pack.members[i]);
        }
        return BuildPackOfStored(stored, options);
    }
    // A nested pack is stored as its own file, compressed again when its pack is.
    for (size_t i = 0; i < pack.nested.size(); ++i) {
        std::vector<uint8_t> inner, keptInner;
        const bool keptHas = i < kept.nested.size() && i < view.members.size() &&
                             DecodeMember(view.members[i], view.compressed, &keptInner);
        inner = keptHas ? LayOutReusing(pack.nested[i], kept.nested[i], keptInner.data(),
                                        (uint32_t)keptInner.size())
                        : PackFile(pack.nested[i]);
        const bool same = keptHas && inner == keptInner;
        stored.push_back(same              ? storedAt(i)
                         : pack.compressed ? LzwEncodeEntry(inner)
                                           : std::move(inner));
    }
    return BuildPackOfStored(stored, options);
}

} // namespace

// The planted set laid out as LayOutSampleSet lays it out, with what the planting left as it was
// kept taken from the kept files instead of compressed again.
std::vector<SAMPLEFILE> LayOutPlanted(const SAMPLESET& planted, const SAMPLESET& kept) {
    std::vector<SAMPLEFILE> files;
    for (const SAMPLEPACK& pack : planted.packs) {
        const SAMPLEPACK* before = nullptr;
        for (const SAMPLEPACK& k : kept.packs)
            if (k.name == pack.name) before = &k;
        std::vector<uint8_t> bytes;
        if (before) {
            const std::vector<uint8_t> keptFile = KeptPackFile(*before);
            bytes = SamePack(pack, *before)
                        ? keptFile
                        : LayOutReusing(pack, *before, keptFile.data(), (uint32_t)keptFile.size());
        } else {
            bytes = PackFile(pack);
        }
        files.push_back({pack.name, std::move(bytes)});
    }
    files.insert(files.end(), planted.files.begin(), planted.files.end());
    return files;
}

bool AnyFaultHas(const std::vector<std::string>& faults, const std::string& text) {
    for (const std::string& fault : faults)
        if (fault.find(text) != std::string::npos) return true;
    return false;
}

void ExpectPlantedFaultFound(const std::vector<std::string>& packs,
                             const std::function<void(SAMPLESET*)>& plant, const char* expected,
                             const char* rule) {
    SAMPLESET set = SmallSampleSet(packs);
    ASSERT_EQ(packs.size(), set.packs.size()) << rule;
    EXPECT_FALSE(AnyFaultHas(CleanSampleFaults(packs), expected))
        << rule << ": found before it was planted";
    const SAMPLESET kept = set;
    plant(&set);
    EXPECT_TRUE(AnyFaultHas(CheckSampleFiles(LayOutPlanted(set, kept)), expected)) << rule;
}

std::string RuleCaseName(const char* rule) {
    std::string out;
    bool start = true;
    for (const char* p = rule; *p; ++p) {
        if (*p == '\'') continue;
        if (!isalnum((unsigned char)*p)) {
            start = true;
        } else {
            out += start ? (char)toupper((unsigned char)*p) : *p;
            start = false;
        }
    }
    return out;
}
