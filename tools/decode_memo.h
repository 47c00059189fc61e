// What a decoder made of some bytes, kept for the rest of the process: the set's checkers read
// many members and pictures more than once (a screen's pictures for each rule that reads it), and
// each is decoded once. Found again by the bytes themselves, compared whole, so that equal bytes
// from any file give the same result and nothing else does.
#pragma once
#include <cstdint>
#include <cstring>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

// A word of the bytes, to find the candidates quickly.
uint64_t DecodeMemoHash(const uint8_t* bytes, size_t size);

template <typename RESULT>
class DECODEMEMO {
public:
    // The kept result of decoding these bytes, or nullptr.
    const RESULT* Find(const uint8_t* bytes, size_t size) const {
        auto range = m_Index.equal_range(DecodeMemoHash(bytes, size));
        for (auto it = range.first; it != range.second; ++it) {
            const ENTRY& e = *it->second;
            if (e.input.size() == size && (size == 0 || memcmp(e.input.data(), bytes, size) == 0))
                return &e.result;
        }
        return nullptr;
    }
    // Keeps `result` (of `resultSize` bytes) for these bytes and returns the kept one; past
    // MAX_KEPT bytes of inputs and results together, the ones kept before go.
    const RESULT* Keep(const uint8_t* bytes, size_t size, RESULT result, size_t resultSize) {
        if (m_Kept + size + resultSize > MAX_KEPT) Forget();
        m_Entries.push_back({std::vector<uint8_t>(bytes, bytes + size), std::move(result)});
        m_Index.emplace(DecodeMemoHash(bytes, size), std::prev(m_Entries.end()));
        m_Kept += size + resultSize;
        return &m_Entries.back().result;
    }

private:
    static const size_t MAX_KEPT = (size_t)64 << 20;
    struct ENTRY {
        std::vector<uint8_t> input;
        RESULT result;
    };
    void Forget() {
        m_Index.clear();
        m_Entries.clear();
        m_Kept = 0;
    }
    std::list<ENTRY> m_Entries;
    std::unordered_multimap<uint64_t, typename std::list<ENTRY>::iterator> m_Index;
    size_t m_Kept = 0;
};
