// The soak's reload check: at round ends picked by the game's seed, a copy of the ring file just
// written is kept and the game loads it through the play scene's load request and the load
// scene; saved again at once, the game gives the kept file's bytes, bar the fields a load
// rebuilds (save_fields.h). The game then plays on from the loaded state. One round end may be
// named instead, and the generator seeded afresh at one, so that a game reloaded there plays on
// beside the same game not reloaded.
#pragma once
#include <cstdint>
#include <vector>

struct SOAKOPTIONS;

class SOAKRELOAD {
public:
    // One round end in the options' reloadEvery on average is reloaded, or the one reloadAt
    // names.
    void Start(const SOAKOPTIONS& options);
    // The round's first turn is about to start: a round end's saves are written, or the play
    // scene has been entered. The generator is seeded afresh at the round end named for it.
    void BeforeRoundStarts();
    // After each play-scene frame: every file this frame wrote must pass the game's load check,
    // and a ring file of them may be picked, kept and asked to be loaded.
    void AfterFrame();
    // The program's scenes have ended: a file written after the last play-scene frame must
    // pass the load check too.
    void AfterGame();
    // The load scene has entered: the loaded game is saved at once and compared with the kept
    // file. Does nothing for a load the harness did not ask for.
    void AfterLoad();
    uint32_t Reloads() const { return m_Reloads; }

private:
    uint32_t Next();
    void Reseed();

    uint64_t m_State = 0;
    uint32_t m_Seed = 0;
    uint32_t m_Every = 0;
    uint32_t m_ReloadAt = 0;
    uint32_t m_ReseedAt = 0;
    uint32_t m_RoundEnds = 0;   // the round ends that saved so far
    bool m_RoundEnded = false;  // this frame's round end has saved
    bool m_Loaded = false;      // the harness's load is done; the play scene is entered next
    uint32_t m_LoadedRound = 0; // the round end of that load
    uint32_t m_Slot = 0;
    bool m_Pending = false;
    std::vector<uint8_t> m_Kept;
    uint32_t m_Reloads = 0;
};

extern SOAKRELOAD g_SoakReload;
