// The start-up stages: the hardware-facing services brought up in a fixed order of counted
// stages and taken down again in reverse.
#pragma once
#include <cstdint>

class SYSTEMOBJ {
public:
    SYSTEMOBJ();
    ~SYSTEMOBJ();
    SYSTEMOBJ(const SYSTEMOBJ&) = delete;
    SYSTEMOBJ& operator=(const SYSTEMOBJ&) = delete;

    uint32_t IsStarted() const { return m_Started; }
    const char* GetMessage() const { return m_Message; }
    // Runs the stages; 1 when all completed, 0 at the first failure.
    uint32_t Start();
    // Undoes the completed stages, last first; returns 1.
    uint32_t Undo();
    uint32_t StagesDone() const { return m_StagesDone; }

private:
    uint32_t RunStage(uint32_t stage);
    void UndoStage(uint32_t stage);

    uint32_t m_StagesDone = 0;
    uint32_t m_Started = 0;
    char* m_Message = nullptr; // 512 bytes; receives the sound failure text
};

enum : uint32_t { SYSTEM_STAGE_COUNT = 9 };
