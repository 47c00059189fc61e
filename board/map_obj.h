// The map object: an animation standing on a board square with a facing, placed on the screen by
// the isometric projection of the view, ordered by its depth key, and stepped once a frame by
// the board; and the map object that shows a still picture.
#pragma once
#include <cstdint>

#include "engine/anim_seq.h"

class MAPOBJ;
// The user word is wide enough for a pointer: walkers hand themselves to their step.
typedef void (*MAPOBJCALLBACK)(MAPOBJ* object, uintptr_t user);

enum : int32_t {
    MAPOBJ_DEPTH_BIAS_LIMIT = 10,
    MAPOBJ_QUIET_VOLUME = 80, // frame sounds of an object off the screen
};

// The state record of a map object: a length word of 48, then twelve words.
struct MAPOBJSTATE {
    uint32_t length;
    uint32_t animIndex;
    int32_t frame;
    uint32_t x, y, layer;
    int32_t facingBias;
    int32_t facing;
    uint32_t depthKey;
    int32_t viewX, viewY;
    uint32_t mode;
    int32_t delay;
};

class MAPOBJ : public ANIMSEQ {
public:
    MAPOBJ();
    MAPOBJ(RESPACK* animPack, RESPACK* imageBank, uint32_t animIndex, PICTURE* target,
           uint32_t flags);
    ~MAPOBJ() override;

    int Advance() override;

    int Load(RESPACK* animPack, RESPACK* imageBank, uint32_t animIndex, PICTURE* target,
             uint32_t flags);
    void Free();
    void SetSquare(uint32_t x, uint32_t y, uint32_t layer, int reposition);
    void Place(uint32_t x, uint32_t y, uint32_t layer, int32_t viewX, int32_t viewY);
    void SetViewOrigin(int32_t viewX, int32_t viewY);
    void SetFacing(int32_t facing);
    int32_t GetFacing() const { return m_Facing; }
    void SetDepthBias(int32_t bias);
    void GetSquare(uint32_t out[3]) const;
    int SetCallback(MAPOBJCALLBACK callback, uintptr_t user);
    // The current frame's view scroll; 0 (outputs untouched) for no frame or no record.
    int GetFrameScroll(int32_t* dx, int32_t* dy) const;
    void AppendSuccessor(MAPOBJ* object);
    MAPOBJ* GetSuccessor() const { return m_Successor; }
    // A new record (MemAlloc; the caller frees it).
    MAPOBJSTATE* MakeStateRecord() const;
    int LoadStateRecord(const MAPOBJSTATE* record);

protected:
    void UpdateDepthKey();
    void UpdateScreenPosition();
    // Chain mode at the end: the object goes on as its successor.
    void BecomeSuccessor();

    uint32_t m_SquareX = 0, m_SquareY = 0, m_Layer = 0;
    int32_t m_FacingBias = 0;
    int32_t m_Facing = -1;
    int32_t m_ViewX = 0, m_ViewY = 0;
    int32_t m_DepthBias = 0;
    MAPOBJCALLBACK m_Callback = nullptr;
    uintptr_t m_User = 0;
    MAPOBJ* m_Successor = nullptr;
};

// A map object that shows a private copy of a picture instead of animation frames.
class PICMAPOBJ : public MAPOBJ {
public:
    PICMAPOBJ(uint32_t unused, PICTURE* picture);
    ~PICMAPOBJ() override;
    int BuildFrame(uint32_t argument) override;
    int Advance() override { return 1; } // it never ends

private:
    PICTURE* m_Copy = nullptr;
};

// The depth key of a facing: a figure facing a neighbour sorts just short of that square.
int32_t FacingDepthBias(int32_t facing);
