// The LZW encoder: a child table per code (code x 256 + byte -> code) keeps matching a lookup.
#include "tools/lzw_encoder.h"

#include "engine/lzw_decoder.h"

namespace {
// Collects 14-bit codes most significant bit first; the last byte is padded with 0 bits.
class CODEWRITER {
public:
    void Put(uint32_t code) {
        buffer_ = buffer_ << LZW_CODE_BITS | code;
        bits_ += LZW_CODE_BITS;
        while (bits_ >= 8) {
            bits_ -= 8;
            out_.push_back((uint8_t)(buffer_ >> bits_));
        }
    }
    std::vector<uint8_t> Finish() {
        if (bits_) out_.push_back((uint8_t)(buffer_ << (8 - bits_)));
        bits_ = 0;
        return std::move(out_);
    }

private:
    std::vector<uint8_t> out_;
    uint64_t buffer_ = 0;
    uint32_t bits_ = 0;
};
} // namespace

std::vector<uint8_t> LzwPackCodes(const std::vector<uint32_t>& codes) {
    CODEWRITER w;
    for (uint32_t c : codes)
        w.Put(c & ((1u << LZW_CODE_BITS) - 1));
    return w.Finish();
}

std::vector<uint8_t> LzwEncode(const uint8_t* data, size_t size) {
    CODEWRITER w;
    if (size == 0) {
        w.Put(0);
        w.Put(LZW_END_CODE);
        return w.Finish();
    }
    // child[code * 256 + byte] is the code of string(code) + byte, 0 when undefined.
    std::vector<uint16_t> child((size_t)LZW_TABLE_CODES * 256, 0);
    std::vector<uint16_t> length(LZW_TABLE_CODES, 1);
    uint32_t next = LZW_FIRST_CODE;
    uint32_t w_code = data[0];
    for (size_t i = 1; i < size; ++i) {
        uint8_t c = data[i];
        uint32_t found = child[(size_t)w_code * 256 + c];
        // Matches stop short of the longest string the decoder can unwind.
        if (found && length[w_code] < LZW_MAX_STRING - 1) {
            w_code = found;
            continue;
        }
        w.Put(w_code);
        // The decoder defines a code after every code it reads, even one that repeats a
        // string already known, so the encoder does the same to stay in step.
        if (next < LZW_END_CODE) {
            if (!found) child[(size_t)w_code * 256 + c] = (uint16_t)next;
            length[next] = (uint16_t)(length[w_code] + 1);
            ++next;
        }
        w_code = c;
    }
    w.Put(w_code);
    w.Put(LZW_END_CODE);
    return w.Finish();
}

std::vector<uint8_t> LzwEncodeEntry(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out(4);
    uint32_t n = (uint32_t)data.size();
    for (int i = 0; i < 4; ++i)
        out[i] = (uint8_t)(n >> (8 * i));
    std::vector<uint8_t> codes = LzwEncode(data.data(), data.size());
    out.insert(out.end(), codes.begin(), codes.end());
    return out;
}
