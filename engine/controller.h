// The seat controllers: one input device reduced to four direction bits and two buttons, each
// reported as held and as newly pressed since the poll before.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

enum : uint32_t {
    PAD_UP = 1,
    PAD_DOWN = 2,
    PAD_LEFT = 4,
    PAD_RIGHT = 8,
    PAD_BUTTON1 = 1,
    PAD_BUTTON2 = 2,
};

// What CONTROLLER::GetKind answers; also the kinds of the layout table and the saved layout.
enum : uint32_t {
    CTRL_KEYBOARD = 0,
    CTRL_JOYSTICK = 1,
    CTRL_MOUSE = 2,
    CTRL_MULTI = 3,
    CTRL_NONE = 4,
};

// The bits set now and clear at the poll before; `before` becomes `now`.
inline uint32_t NewlyPressed(uint32_t now, uint32_t* before) {
    uint32_t newly = (now | *before) ^ *before;
    *before = now;
    return newly;
}

// The bare base, which reports nothing. A controller owns nothing.
class CONTROLLER {
public:
    CONTROLLER();
    virtual ~CONTROLLER() = default;

    virtual uint32_t IsPointer();
    // The getters read what the last Poll stored; they never touch the device.
    virtual uint32_t GetDirections();
    virtual uint32_t GetDirectionsEx(uint32_t* newlyPressed);
    virtual uint32_t GetButtons();
    virtual uint32_t GetButtonsEx(uint32_t* newlyPressed);
    virtual uint32_t IsEnabled();
    // Reads the device once; called once per frame by the controller's user. The result means
    // nothing.
    virtual uint32_t Poll();
    virtual uint32_t GetKind();
    virtual int32_t GetDeviceNumber();
    // Reads the device and takes what is held now as already seen: a key held since before
    // (for example the one that closed a dialog) is not a new press at the next poll.
    void TakeHeldAsSeen();

protected:
    uint32_t m_directions;    // held at the last poll
    uint32_t m_newDirections; // held now and not at the poll before
    uint32_t m_buttons;
    uint32_t m_newButtons;
    uint32_t m_enabled; // 1 once a keyboard or mouse controller is set up
};

// A key set of the keyboard, read through the asynchronous key state.
class KEYCONTROLLER : public CONTROLLER {
public:
    // Sets 0..2; a set above 2 gives a controller with no keys that never reports anything.
    explicit KEYCONTROLLER(uint32_t keySet);
    uint32_t Poll() override;
    uint32_t GetKind() override;
    int32_t GetDeviceNumber() override;

private:
    uint32_t m_keySet;
    uint16_t m_keys[6]; // virtual-key codes: up, down, left, right, button 1, button 2
};

enum : uint32_t { JOYCONTROLLER_NONE = 0xFFFFFFFFu }; // a joystick controller without one

// A joystick of the joystick module.
class JOYCONTROLLER : public CONTROLLER {
public:
    // Without an answer from the joystick (or a number of 16 or more) it reports nothing.
    explicit JOYCONTROLLER(uint32_t joystick);
    uint32_t Poll() override;
    uint32_t GetKind() override;
    int32_t GetDeviceNumber() override;

private:
    uint32_t m_joystick; // JOYCONTROLLER_NONE when there is no joystick
};

// The mouse: a direction pad driven by moves of more than 50 pixels, or a pointer.
class MOUSECONTROLLER : public CONTROLLER {
public:
    explicit MOUSECONTROLLER(uint32_t pointerMode);
    uint32_t IsPointer() override;
    uint32_t Poll() override;
    uint32_t GetKind() override;
    // Pad mode 0; non-zero makes it a pointer (the square picker switches it while it runs).
    void SetPointerMode(uint32_t mode);
    // The cursor position read by the last poll.
    void ReadCursor(int32_t* x, int32_t* y);

private:
    uint32_t m_mode;
    int32_t m_refX, m_refY; // where pad-mode moves are measured from
};

// The four seats' controllers as one: the lowest seat that reports anything in a frame.
class MULTICONTROLLER : public CONTROLLER {
public:
    MULTICONTROLLER();
    // Copies the four seat pointers; all four must be set before the first poll.
    void SetControllers(CONTROLLER* const seats[SEAT_COUNT]);
    uint32_t Poll() override;
    uint32_t GetKind() override;

private:
    CONTROLLER* m_seats[SEAT_COUNT];
};
