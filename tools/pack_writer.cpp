// The pack writer: count word, optional header with the builder's banner, offset table, members.
#include "tools/pack_writer.h"

#include <cstdio>
#include <cstring>

#include "engine/pack_file.h"
#include "platform/little_endian.h"
#include "tools/lzw_encoder.h"

namespace {
const char BANNER[] = "PLMT pack written by pelmutto-data";

void PutHeader(std::vector<uint8_t>* out, uint16_t count, bool compressed) {
    uint8_t header[PACK_HEADER_SIZE] = {};
    memcpy(header, BANNER, sizeof BANNER);
    header[PACK_HEADER_COUNT_AT] = (uint8_t)count;
    header[PACK_HEADER_COUNT_AT + 1] = (uint8_t)(count >> 8);
    header[PACK_HEADER_FLAG_AT] = compressed ? 1 : 0;
    out->insert(out->end(), header, header + PACK_HEADER_SIZE);
}
} // namespace

std::vector<uint8_t> BuildPack(const std::vector<std::vector<uint8_t>>& members,
                               const PACKOPTIONS& options) {
    if (members.size() > PACK_MAX_ENTRIES) return {};
    uint16_t count = (uint16_t)members.size();
    // A count word of 0 selects the header, so a pack without members always has one.
    bool header = options.header || options.compressed || count == 0;
    std::vector<std::vector<uint8_t>> stored;
    if (options.compressed)
        for (const auto& m : members)
            stored.push_back(LzwEncodeEntry(m));
    const auto& body = options.compressed ? stored : members;

    std::vector<uint8_t> out;
    PutLE16(out, header ? 0 : count);
    if (header) PutHeader(&out, count, options.compressed);
    uint64_t offset = out.size() + 4 * ((uint64_t)count + 1);
    for (const auto& m : body) {
        PutLE32(out, (uint32_t)offset);
        offset += m.size();
    }
    if (offset > 0xFFFFFFFFull) return {};
    PutLE32(out, (uint32_t)offset);
    for (const auto& m : body)
        out.insert(out.end(), m.begin(), m.end());
    return out;
}

bool ReadBytesFile(const std::string& path, std::vector<uint8_t>* bytes) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes->clear();
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        bytes->insert(bytes->end(), buf, buf + n);
    bool ok = !ferror(f);
    fclose(f);
    return ok;
}

bool WriteBytesFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = fclose(f) == 0 && ok;
    return ok;
}
