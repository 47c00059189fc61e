// Test fixture for the catching game: the mini-game fixture's players and sample data, the
// game's two animation packs, an object list the catchers and items draw from, a frame step
// that advances their animations as the game's frame does, and a game whose insides a test may
// reach.
#pragma once
#include <memory>

#include "engine/anim_seq.h"
#include "engine/res_pack.h"
#include "minigames/mgame00.h"
#include "tests/minigames/minigame_fixture.h"

class TESTMGAME00 : public MGAME00 {
public:
    explicit TESTMGAME00(int32_t fromScenes = 0) : MGAME00(fromScenes) {}
    MG00CATCHER*& Catcher(uint32_t seat) { return m_Catchers[seat]; }
    MG00ITEM*& Item(int k) { return m_Items[k]; }
    NODELIST& Objects() { return m_Objects; }
    RESPACK* Sprites() { return m_SprPack00; }
    RESPACK* Animations() { return m_DatPack00; }
    void StepCatchers() { MGAME00::StepCatchers(); }
    void ShowPoints() { MGAME00::ShowPoints(); }
    void EndPlay() { MGAME00::EndPlay(); }
};

class MGame00Test : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        objects.Init();
        ASSERT_NE(sprites.Open(MG00_SPR_NAME, MG00_POOL, 0), 0);
        ASSERT_NE(animations.Open(MG00_DAT_NAME, MG00_POOL, 0), 0);
    }
    void TearDown() override {
        items.clear();
        catchers.clear();
        MiniGameTest::TearDown();
    }
    MG00CATCHER* NewCatcher(uint32_t seat) {
        catchers.emplace_back(new MG00CATCHER(seat, &sprites, &animations, &objects));
        return catchers.back().get();
    }
    MG00ITEM* NewItem(int index, int32_t x, int32_t y, uint8_t kind) {
        items.emplace_back(new MG00ITEM(&sprites, &animations, &objects, index));
        items.back()->SetKind(kind);
        items.back()->Place(x, y);
        return items.back().get();
    }
    // The objects' animations step as the game's frame steps them.
    void AdvanceObjects() {
        for (NODEOBJ* n = objects.First(); n; n = objects.Next()) {
            static_cast<ANIMSEQ*>(n)->BuildFrame(1);
            static_cast<ANIMSEQ*>(n)->Advance();
        }
    }
    // Catcher steps with `input` and the animations stepped after each, `frames` times.
    void Steps(MG00CATCHER* c, uint32_t input, int frames, MG00ITEM** row = nullptr) {
        MG00ITEM* none[MG00_ITEMS] = {};
        for (int f = 0; f < frames; ++f) {
            c->Step(input, row ? row : none);
            AdvanceObjects();
        }
    }
    // Steps without input until the catcher stands again; the frames it took, or -1.
    int UntilStanding(MG00CATCHER* c, int limit = 600) {
        for (int f = 1; f <= limit; ++f) {
            Steps(c, 0, 1);
            if (c->GetState() == MG00_STANDING) return f;
        }
        return -1;
    }

    RESPACK sprites, animations;
    NODELIST objects;
    // Items go before the catchers that may still point at them.
    std::vector<std::unique_ptr<MG00CATCHER>> catchers;
    std::vector<std::unique_ptr<MG00ITEM>> items;
};
