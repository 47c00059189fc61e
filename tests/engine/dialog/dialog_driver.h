// Runs a modal dialog in a test: one step of the test per frame instead of the platform's
// input; after the last step the top dialog is ended with -2.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_face.h"
#include "engine/dialog/dialog_window.h"
#include "engine/text/font.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_runner.h"

// The headless backend with the sample set's fonts and a user folder of the test's name; 1
// when the fonts loaded.
inline int StartDialogPlatform(const std::string& name) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", MakeTestDir(name).c_str());
    ResetDialogFace();
    return LoadFonts();
}

using DIALOGSTEP = std::function<void(DIALOG*)>;

struct DIALOGDRIVER {
    static inline std::vector<DIALOGSTEP> steps;
    static inline size_t next = 0;
    static void Hook(DIALOG* top) {
        if (next < steps.size())
            steps[next++](top);
        else
            EndDialog(top, -2);
    }
};

// Runs `run` (which opens a dialog) with the steps; returns when it returns.
inline void DriveDialogs(std::vector<DIALOGSTEP> steps, const std::function<void()>& run) {
    DIALOGDRIVER::steps = std::move(steps);
    DIALOGDRIVER::next = 0;
    SetDialogFrameHook(DIALOGDRIVER::Hook);
    run();
    SetDialogFrameHook(nullptr);
}

// Steps that press a key, type text, or click a control's centre of the top dialog.
inline DIALOGSTEP PressKey(uint8_t vk, int shift = 0) {
    return [vk, shift](DIALOG* d) { d->Key(vk, shift); };
}
inline DIALOGSTEP TypeText(std::string text) {
    return [text](DIALOG* d) {
        for (char c : text)
            d->Char(c);
    };
}
inline DIALOGSTEP FocusControl(int32_t id) {
    return [id](DIALOG* d) {
        for (size_t i = 0; i < d->Controls().size(); ++i)
            if (d->Controls()[i].id == id) d->SetFocus((int)i, 1);
    };
}
