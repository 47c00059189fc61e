// The data and user directories and case-blind name lookup in them.
#include "platform/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/files_internal.h"

namespace {
// Both directories stay empty until PlatSetDirs runs. An empty one would make lookups start at the
// root of the file system, so PlatSetDirs has to come before any of them.
std::string s_dataDir;
std::string s_userDir;
std::string s_failure;

std::string ExecutableDir() {
    char buf[4096];
    // readlink writes no terminator, so one byte of the buffer is held back for the one added
    // below.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    buf[n] = 0;
    char* slash = strrchr(buf, '/');
    if (slash) *slash = 0;
    return buf;
}

// An empty variable counts as unset. PELMUTTO_HOME is used exactly as given, while the other two
// are base folders that get a subfolder appended.
std::string DefaultUserDir() {
    const char* home = getenv("PELMUTTO_HOME");
    if (home && *home) return home;
    const char* xdg = getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/pelmutto";
    const char* user = getenv("HOME");
    return std::string(user && *user ? user : ".") + "/.local/share/pelmutto";
}

std::string DefaultDataDir() {
    const char* data = getenv("PELMUTTO_DATA");
    if (data && *data) return data;
    return ExecutableDir() + "/data";
}

void MakeDirs(const std::string& path) {
    // Each prefix that ends before a slash is made in turn, so "/a/b" makes "/a" and then "/a/b".
    // Starting at 1 skips the leading slash. Folders that exist already just make mkdir fail,
    // which is ignored.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
    }
}

// Splits a relative name into its parts; refuses absolute names and "..", so that a name from a
// file can never reach outside the directory it is looked up in.
bool SplitName(const char* name, std::vector<std::string>* parts) {
    if (!name || !*name || name[0] == '/') return false;
    std::string part;
    for (const char* p = name;; ++p) {
        // A backslash separates too, and empty or "." parts are dropped: "a\b//./c" gives a, b, c.
        if (*p == '/' || *p == '\\' || *p == 0) {
            if (part == "..") return false;
            if (!part.empty() && part != ".") parts->push_back(part);
            part.clear();
            if (*p == 0) break;
        } else {
            part += *p;
        }
    }
    // A name made only of separators and dots, such as "./", leaves no parts and is refused.
    return !parts->empty();
}

// The entry of `dir` whose name equals `part` without regard to case; exact spelling first.
bool FindEntry(const std::string& dir, const std::string& part, std::string* found) {
    struct stat st;
    // The direct check saves reading the folder, and it decides which entry wins when two differ
    // only in case. Without an exact match, the first one readdir returns is taken.
    if (stat((dir + "/" + part).c_str(), &st) == 0) {
        *found = part;
        return true;
    }
    DIR* d = opendir(dir.c_str());
    if (!d) return false;
    bool ok = false;
    while (struct dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, part.c_str()) == 0) {
            *found = e->d_name;
            ok = true;
            break;
        }
    }
    closedir(d);
    return ok;
}

// The path for a file to be written: existing folders and an existing file are matched
// without regard to case; a missing last part keeps the given spelling.
bool WritePath(const char* name, std::string* out) {
    std::vector<std::string> parts;
    if (!SplitName(name, &parts)) return false;
    std::string path = s_userDir;
    // The path grows by the spelling found on disk, so each part is looked up inside the real
    // folder of the part before it.
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string found;
        if (FindEntry(path, parts[i], &found))
            path += "/" + found;
        else
            path += "/" + parts[i];
        // Only the parts before the last are folders to create; the last is the file itself.
        if (i + 1 < parts.size()) mkdir(path.c_str(), 0755);
    }
    *out = path;
    return true;
}
} // namespace

const char* PlatDataDir() {
    return s_dataDir.c_str();
}

const char* PlatUserDir() {
    return s_userDir.c_str();
}

// A null argument takes the default worked out from the environment.
void PlatSetDirs(const char* dataDir, const char* userDir) {
    s_dataDir = dataDir ? dataDir : DefaultDataDir();
    s_userDir = userDir ? userDir : DefaultUserDir();
    MakeDirs(s_userDir);
    // mkdir makes a single level, so the user directory has to exist by now.
    mkdir((s_userDir + "/registry").c_str(), 0755);
}

int PlatResolvePath(const char* base, const char* name, std::string* out) {
    std::vector<std::string> parts;
    // `out` is written only once every part has been found; a failed lookup leaves it untouched.
    if (!base || !SplitName(name, &parts)) return 0;
    std::string path = base;
    for (const std::string& part : parts) {
        std::string found;
        if (!FindEntry(path, part, &found)) return 0;
        path += "/" + found;
    }
    *out = path;
    return 1;
}

FILE* PlatOpenRead(const char* name) {
    std::string path;
    if (PlatResolvePath(s_userDir.c_str(), name, &path)) {
        // A user file that is found but cannot be opened also falls through to the data directory.
        if (FILE* f = fopen(path.c_str(), "rb")) return f;
    }
    return PlatOpenDataRead(name);
}

FILE* PlatOpenDataRead(const char* name) {
    std::string path;
    if (!PlatResolvePath(s_dataDir.c_str(), name, &path)) return nullptr;
    return fopen(path.c_str(), "rb");
}

FILE* PlatOpenWrite(const char* name) {
    std::string path;
    if (!WritePath(name, &path)) return nullptr;
    return fopen(path.c_str(), "wb");
}

int PlatFileExists(const char* name) {
    std::string path;
    // Folders count as well, since the lookup does not check the kind of entry.
    return PlatResolvePath(s_userDir.c_str(), name, &path) ||
           PlatResolvePath(s_dataDir.c_str(), name, &path);
}

int PlatUserFileTime(const char* name, int64_t* seconds) {
    std::string path;
    struct stat st;
    if (!PlatResolvePath(s_userDir.c_str(), name, &path) || stat(path.c_str(), &st) != 0 ||
        !S_ISREG(st.st_mode))
        return 0;
    *seconds = (int64_t)st.st_mtime;
    return 1;
}

int PlatUserFileLocalTime(const char* name, int* hour, int* minute) {
    int64_t seconds = 0;
    if (!PlatUserFileTime(name, &seconds)) return 0;
    const time_t written = (time_t)seconds;
    struct tm local;
    if (!localtime_r(&written, &local)) return 0;
    *hour = local.tm_hour;
    *minute = local.tm_min;
    return 1;
}

int PlatDeleteUserFile(const char* name) {
    std::string path;
    if (!PlatResolvePath(s_userDir.c_str(), name, &path)) {
        // No system call set errno for a name that did not resolve, so the reason is supplied
        // here.
        NoteUserFileFailure(ENOENT);
        return 0;
    }
    if (unlink(path.c_str()) == 0) return 1;
    NoteUserFileFailure(errno);
    return 0;
}

const char* PlatUserFileFailure() {
    return s_failure.c_str();
}

void NoteUserFileFailure(int error) {
    // Copied at once, as a later strerror call may overwrite its buffer.
    s_failure = strerror(error);
}

int RenameUserFileTo(const char* from, const char* to, std::string* renamed) {
    std::string src;
    // The source is resolved first, so a missing one creates no folders for the target. `renamed`
    // is already filled in if the rename itself then fails.
    if (!PlatResolvePath(s_userDir.c_str(), from, &src) || !WritePath(to, renamed)) return 0;
    return rename(src.c_str(), renamed->c_str()) == 0;
}

int PlatRenameUserFile(const char* from, const char* to) {
    std::string dst;
    return RenameUserFileTo(from, to, &dst);
}
