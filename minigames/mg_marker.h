// A taking-part seat's marker before a mini-game starts: a bobbing picture over the seat's
// column with a blinking animation in the game's object list, until the seat confirms.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class ANIMSEQ;
class NODELIST;
class RESPACK;

class MGMARKER {
public:
    MGMARKER(RESPACK* animPack, RESPACK* picturePack, int seat);
    ~MGMARKER();
    MGMARKER(const MGMARKER&) = delete;
    MGMARKER& operator=(const MGMARKER&) = delete;

    void SetList(NODELIST* list) { m_List = list; }
    // Appends the animation to the list (when both exist, and only once) and starts the bob.
    void Show(NODELIST* list);
    // Stops the bob and the animation's drawing; the animation stays in its list.
    void Hide();
    // One bob step, drawn into the target; nothing while hidden.
    void Draw();
    void SetPosition(int32_t x, int32_t y);
    void Unlink(NODELIST* list);

    int32_t IsShown() const { return m_Shown; }
    int32_t GetAngle() const { return m_Angle; }
    // The bob's distance from the rest position in the last drawn step.
    int32_t GetOffset() const { return m_Offset; }
    ANIMSEQ* GetAnimation() const { return m_Animation; }

    // The bob offset at an angle in degrees: -4..4.
    static int32_t BobOffset(int32_t angle);

private:
    int32_t m_X, m_Y;
    int32_t m_Angle;
    int32_t m_Shown = 0;
    PICTURE* m_Target;
    PICTURE* m_Bob = nullptr;
    ANIMSEQ* m_Animation = nullptr;
    NODELIST* m_List = nullptr;
    int m_Listed = 0; // the animation has been appended to m_List
    int32_t m_Offset = 0;
};
