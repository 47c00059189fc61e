// The single-instance lock: a record lock on "pelmutto.lock" in the user directory, which the
// system drops by itself when the process ends, however it ends.
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "platform/files.h"

namespace {
int s_fd = -1;
}

int PlatAcquireSingleInstance() {
    if (s_fd >= 0) return 1;
    std::string path = std::string(PlatUserDir()) + "/pelmutto.lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return 1; // an unwritable user directory must not stop the game
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &lock) != 0) {
        close(fd);
        return 0;
    }
    s_fd = fd;
    return 1;
}

void PlatReleaseSingleInstance() {
    if (s_fd < 0) return;
    close(s_fd);
    s_fd = -1;
}
