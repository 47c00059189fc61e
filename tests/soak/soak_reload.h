// The soak's reload check: at round ends picked by the game's seed, a copy of the ring file just
// written is kept and the game loads it through the play scene's load request and the load
// scene; saved again at once, the game gives the kept file's bytes, bar the fields a load
// rebuilds (save_fields.h). The game then plays on from the loaded state.
#pragma once
#include <cstdint>
#include <vector>

class SOAKRELOAD {
public:
    // One round end in `every` on average is reloaded; 0 for none.
    void Start(uint32_t seed, uint32_t every);
    // After each play-scene frame: a ring file this frame wrote may be picked, kept and asked to
    // be loaded.
    void AfterFrame();
    // The load scene has entered: the loaded game is saved at once and compared with the kept
    // file. Does nothing for a load the harness did not ask for.
    void AfterLoad();
    uint32_t Reloads() const { return m_Reloads; }

private:
    uint32_t Next();

    uint64_t m_State = 0;
    uint32_t m_Every = 0;
    uint32_t m_Slot = 0;
    bool m_Pending = false;
    std::vector<uint8_t> m_Kept;
    uint32_t m_Reloads = 0;
};

extern SOAKRELOAD g_SoakReload;
