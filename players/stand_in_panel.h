// A plain captioned panel that stands in for a screen not built yet: it rises with its caption,
// waits for a button and leaves. The system menu is a screen of the game flow, above the
// players: it comes through a factory that the game layer replaces.
#pragma once
#include "engine/popup_panel.h"

class STANDINPANEL : public POPUPPANEL {
public:
    explicit STANDINPANEL(const char* caption) : m_Caption(caption) {}
    // Builds the captioned picture and starts the rise; 0 without a picture.
    int Open(PLAYER* owner, CONTROLLER* controller) override;
    // 1 while a button is held (the one that opened it has been let go by then).
    int Process() override;

private:
    const char* m_Caption;
};

// Makes the panel TURN_SYSTEM_MENU opens; the caller opens, runs, closes and deletes it.
typedef POPUPPANEL* (*SYSTEMPANELFACTORY)();
// A stand-in panel until the game layer sets its system menu here.
extern SYSTEMPANELFACTORY g_MakeSystemPanel;
POPUPPANEL* MakeStandInSystemPanel();
