// Writes the seed corpus of the saved-event fuzz target through the events' own writer: held
// events of both groups with and without a target, an instant kind, a kind the factory does not
// make, and a record cut short.
#include <cstdio>
#include <string>

#include "engine/memory.h"
#include "players/player.h"
#include "rules/event_obj.h"

namespace {
bool Write(const std::string& dir, const char* name, const uint8_t* bytes, size_t size) {
    FILE* f = fopen((dir + "/" + name + ".evt").c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(bytes, 1, size, f) == size;
    return fclose(f) == 0 && ok;
}

// The record of a new event of the kind held by `target`, patched at `at` when asked.
bool Save(const std::string& dir, const char* name, uint32_t kind, PLAYER* target, size_t size,
          int at = -1, uint8_t value = 0) {
    EVENTOBJ* event = CreateEvent(kind);
    if (!event) return false;
    event->SetTarget(target);
    uint8_t* record = event->Save();
    delete event;
    if (!record) return false;
    if (at >= 0) record[at] = value;
    bool ok = Write(dir, name, record, size);
    MemFree(record);
    return ok;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: event_record_corpus FOLDER\n");
        return 2;
    }
    std::string dir = argv[1];
    PLAYER* seat0 = new PLAYER(CONTROL_HUMAN, 0);
    PLAYER* seat2 = new PLAYER(CONTROL_COMPUTER, 2);
    PLAYER* seat3 = new PLAYER(CONTROL_COMPUTER, 3); // no player sits there when it is read
    bool ok = Save(dir, "good", 1, seat2, EVENT_RECORD_SIZE) &&
              Save(dir, "bad-untargeted", 21, nullptr, EVENT_RECORD_SIZE) &&
              Save(dir, "bad", 23, seat0, EVENT_RECORD_SIZE) &&
              Save(dir, "empty-seat", 16, seat3, EVENT_RECORD_SIZE) &&
              Save(dir, "instant", 25, seat0, EVENT_RECORD_SIZE) &&
              Save(dir, "no-kind", 1, seat0, EVENT_RECORD_SIZE, 0, 35) &&
              Save(dir, "wrong-group", 5, seat0, EVENT_RECORD_SIZE, 12, 0) &&
              Save(dir, "short", 2, seat2, 100);
    delete seat0;
    delete seat2;
    delete seat3;
    return ok ? 0 : 1;
}
