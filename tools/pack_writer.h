// The pack writer: members in order, with or without the 100-byte header, stored plain or
// LZW-compressed; members may be packs themselves (nested packs).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct PACKOPTIONS {
    bool header = false;     // write the 100-byte header (always, for a pack of no members)
    bool compressed = false; // compress every member (implies the header)
};

// The bytes of a pack holding `members`; empty when there are more than 32,767 members or the
// pack would pass 4 GB.
std::vector<uint8_t> BuildPack(const std::vector<std::vector<uint8_t>>& members,
                               const PACKOPTIONS& options);

// The same pack of members already stored as the pack holds them (compressed ones as
// LzwEncodeEntry leaves them).
std::vector<uint8_t> BuildPackOfStored(const std::vector<std::vector<uint8_t>>& stored,
                                       const PACKOPTIONS& options);

bool ReadBytesFile(const std::string& path, std::vector<uint8_t>* bytes);
bool WriteBytesFile(const std::string& path, const std::vector<uint8_t>& bytes);
