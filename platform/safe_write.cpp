// The checked writer of user files: temporary file, checked writes, rename, and the line that
// names the file a failure leaves as it was.
#include "platform/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/files_internal.h"

namespace {
enum : uint32_t { WRITE_PIECE = 4096 };

int64_t s_failAfter = -1;
int s_failRename = 0;
int s_failSync = 0;
int s_failFolderSync = 0;

// The bytes in pieces, so that an injected full disk stops part way as a real one does.
bool WriteAll(FILE* f, const uint8_t* data, uint32_t size) {
    uint32_t done = 0;
    while (done < size) {
        uint32_t piece = size - done < WRITE_PIECE ? size - done : WRITE_PIECE;
        if (s_failAfter >= 0 && done + piece > (uint64_t)s_failAfter) {
            piece = (uint32_t)(s_failAfter - done);
            if (piece && fwrite(data + done, 1, piece, f) != piece) return false;
            errno = ENOSPC;
            return false;
        }
        if (fwrite(data + done, 1, piece, f) != piece) return false;
        done += piece;
    }
    return true;
}

// The file's bytes on the disk, not only in the system's cache: without it, a crash of the
// machine after the rename may leave the name pointing at an empty or partial file on a file
// system that does not write the data before the rename.
bool SyncToDisk(int fd) {
    if (s_failSync) {
        errno = EIO;
        return false;
    }
    return fsync(fd) == 0;
}

// The temporary file written whole, on the disk and closed; false with errno set by the step
// that failed.
bool WriteTemporary(const std::string& temp, const void* data, uint32_t size) {
    errno = 0;
    FILE* f = PlatOpenWrite(temp.c_str());
    if (!f) return false;
    bool ok = WriteAll(f, (const uint8_t*)data, size);
    int error = errno;
    if (fflush(f) != 0 && ok) ok = false, error = errno;
    if (ok && !SyncToDisk(fileno(f))) ok = false, error = errno;
    if (fclose(f) != 0 && ok) ok = false, error = errno;
    errno = error;
    return ok;
}

// The player is told of the file they know, never of the temporary one beside it.
int Refuse(const char* name, const std::string& temp, int error) {
    if (!error) error = EIO;
    std::string old;
    fprintf(stderr, "%s: cannot be written (%s)%s\n", name, strerror(error),
            PlatResolvePath(PlatUserDir(), name, &old) ? "; the old file is kept" : "");
    PlatDeleteUserFile(temp.c_str());
    NoteUserFileFailure(error); // after the clean-up, whose own answer does not count
    return 0;
}

// The folder's entry for the renamed file on the disk too, so that after a crash the name
// points at the new file. The new file is in place by now whatever this answers, so a folder
// that cannot be flushed is named, and the write still counts as done.
void SyncFolderOf(const char* name, const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && !s_failFolderSync && fsync(fd) == 0) {
        close(fd);
        return;
    }
    if (fd >= 0 && s_failFolderSync) errno = EIO;
    fprintf(stderr, "%s: written, but its folder could not be flushed to the disk (%s)\n", name,
            strerror(errno));
    if (fd >= 0) close(fd);
}
} // namespace

int PlatWriteUserFile(const char* name, const void* data, uint32_t size) {
    const std::string temp = std::string(name) + ".tmp";
    if (!WriteTemporary(temp, data, size)) return Refuse(name, temp, errno);
    errno = 0;
    if (s_failRename) errno = EIO;
    std::string renamed;
    if (s_failRename || !RenameUserFileTo(temp.c_str(), name, &renamed))
        return Refuse(name, temp, errno);
    SyncFolderOf(name, renamed);
    return 1;
}

void PlatInjectWriteFaults(int64_t failAfterBytes, int failRename, int failSync,
                           int failFolderSync) {
    s_failAfter = failAfterBytes;
    s_failRename = failRename;
    s_failSync = failSync;
    s_failFolderSync = failFolderSync;
}
