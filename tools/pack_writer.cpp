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
    if (!options.compressed) return BuildPackOfStored(members, options);
    std::vector<std::vector<uint8_t>> stored;
    for (const auto& m : members)
        stored.push_back(LzwEncodeEntry(m));
    return BuildPackOfStored(stored, options);
}

std::vector<uint8_t> BuildPackOfStored(const std::vector<std::vector<uint8_t>>& body,
                                       const PACKOPTIONS& options) {
    if (body.size() > PACK_MAX_ENTRIES) return {};
    uint16_t count = (uint16_t)body.size();
    // A count word of 0 selects the header, so a pack without members always has one.
    bool header = options.header || options.compressed || count == 0;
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
    // Read straight into a vector of the file's size (and one byte over, to see its end at
    // once): a pack of megabytes is then neither copied as it grows nor read in small pieces.
    long size = fseek(f, 0, SEEK_END) == 0 ? ftell(f) : -1;
    if (fseek(f, 0, SEEK_SET) != 0) size = -1;
    bytes->resize(size > 0 ? (size_t)size + 1 : 65536);
    size_t used = 0, n;
    while ((n = fread(bytes->data() + used, 1, bytes->size() - used, f)) > 0)
        if ((used += n) == bytes->size()) bytes->resize(used * 2);
    bytes->resize(used);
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
