// The checked writer of user files: temporary file, checked writes, rename.
#include "platform/safe_write.h"

#include <cstdio>
#include <string>

#include "platform/files.h"

namespace {
enum : uint32_t { WRITE_PIECE = 4096 };

int64_t s_failAfter = -1;
int s_failRename = 0;

// The bytes in pieces, so that an injected full disk stops part way as a real one does.
bool WriteAll(FILE* f, const uint8_t* data, uint32_t size) {
    uint32_t done = 0;
    while (done < size) {
        uint32_t piece = size - done < WRITE_PIECE ? size - done : WRITE_PIECE;
        if (s_failAfter >= 0 && done + piece > (uint64_t)s_failAfter) {
            piece = (uint32_t)(s_failAfter - done);
            if (piece && fwrite(data + done, 1, piece, f) != piece) return false;
            return false;
        }
        if (fwrite(data + done, 1, piece, f) != piece) return false;
        done += piece;
    }
    return true;
}
} // namespace

int PlatWriteUserFile(const char* name, const void* data, uint32_t size) {
    const std::string temp = std::string(name) + ".tmp";
    FILE* f = PlatOpenWrite(temp.c_str());
    if (!f) {
        fprintf(stderr, "%s: cannot be created\n", temp.c_str());
        return 0;
    }
    bool ok = WriteAll(f, (const uint8_t*)data, size);
    ok = fflush(f) == 0 && ok;
    ok = fclose(f) == 0 && ok;
    ok = ok && !s_failRename && PlatRenameUserFile(temp.c_str(), name);
    if (!ok) {
        fprintf(stderr, "%s: not written, the old file is kept\n", name);
        PlatDeleteUserFile(temp.c_str());
        return 0;
    }
    return 1;
}

void PlatInjectWriteFaults(int64_t failAfterBytes, int failRename) {
    s_failAfter = failAfterBytes;
    s_failRename = failRename;
}
