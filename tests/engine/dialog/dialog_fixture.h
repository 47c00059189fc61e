// Test fixture for the dialog layer: the headless backend with the sample set's fonts, a
// procedure that records the commands it gets, and a driver that runs a modal dialog with one
// step of the test per frame.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_window.h"
#include "tests/engine/dialog/dialog_driver.h"

struct DLGCOMMAND {
    int32_t id;
    uint32_t code;
    bool operator==(const DLGCOMMAND&) const = default;
};

class DialogTest : public ::testing::Test {
public:
    using Step = DIALOGSTEP;

protected:
    void SetUp() override;
    void TearDown() override;

    // A procedure that records every command; with `endOn` set it ends on IDOK and IDCANCEL
    // with the command's id.
    static intptr_t RecordProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t l);
    static std::vector<DLGCOMMAND> s_Commands;
    static bool s_EndOnButtons;

    // Runs the dialog modally; each step runs in one frame, and after the last the dialog is
    // ended with -2 unless it ended by itself. Returns DialogBoxParam's result.
    static intptr_t RunModal(const char* name, DLGPROC proc, std::vector<Step> steps);

    // Screen coordinates of the centre of a control of an open dialog.
    static void Centre(DIALOG* d, int32_t id, int* x, int* y);
};
