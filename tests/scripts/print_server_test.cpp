// scripts/print-server started as a normal user's shell would: a PATH of /usr/bin and /bin only,
// without the folder that holds cupsd and lpadmin.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <unistd.h>

#include "tests/scripts/shell_run.h"

namespace {

TEST(PrintServer, StartsOnAPathWithoutTheSystemFolders) {
    if (access("/usr/sbin/cupsd", X_OK) != 0) GTEST_SKIP() << "the print spooler is not installed";
    // A short folder of its own: the socket's path must fit a socket address.
    char folder[] = "/tmp/pelmutto-print-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string dir = folder;
    std::string server = "/usr/bin/env -i PATH=/usr/bin:/bin /bin/bash '" PELMUTTO_SOURCE_DIR
                         "/scripts/print-server' ";
    SHELLRUN start = RunShell(server + "start '" + dir + "'");
    SHELLRUN destination = RunShell("lpstat -h '" + dir + "/cups.sock' -d");
    SHELLRUN stop = RunShell(server + "stop '" + dir + "'");
    std::filesystem::remove_all(dir);

    EXPECT_EQ(start.code, 0) << start.out;
    EXPECT_EQ(start.out, dir + "/cups.sock\n");
    EXPECT_NE(destination.out.find("pelmutto-test"), std::string::npos) << destination.out;
    EXPECT_EQ(stop.code, 0) << stop.out;
}

} // namespace
