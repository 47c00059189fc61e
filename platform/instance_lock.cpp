// The single-instance lock: a record lock on "pelmutto.lock" in the user directory, which the
// system drops by itself when the process ends, however it ends.
#include "platform/instance_lock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "platform/files.h"

namespace {
int s_fd = -1;

// A user directory that cannot hold the lock must not stop the game; the player is told that
// nothing keeps a second copy from starting on the same files.
int RunUnlocked(const std::string& path, const char* step, int error) {
    fprintf(stderr, "%s: cannot be %s (%s); the game runs without its single-copy lock\n",
            path.c_str(), step, strerror(error));
    return 1;
}
} // namespace

int PlatAcquireSingleInstance() {
    if (s_fd >= 0) return 1;
    std::string path = std::string(PlatUserDir()) + "/pelmutto.lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return RunUnlocked(path, "opened", errno);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &lock) != 0) {
        const int error = errno;
        close(fd);
        // Only a lock held elsewhere means another copy; a file system without record locks
        // is run on as an unwritable folder is.
        if (error == EACCES || error == EAGAIN) return 0;
        return RunUnlocked(path, "locked", error);
    }
    s_fd = fd;
    return 1;
}

void PlatReleaseSingleInstance() {
    if (s_fd < 0) return;
    close(s_fd);
    s_fd = -1;
}
