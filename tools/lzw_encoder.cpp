// The LZW encoder: an open-addressed hash of (code, byte) -> code keeps matching a lookup and
// costs a small table per entry, however many small entries a pack holds.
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

// The codes defined so far, by (prefix code, byte): sized for the entry, as an entry of n bytes
// defines fewer than n codes, and never more than 16,127.
class STRINGTABLE {
public:
    explicit STRINGTABLE(size_t inputSize) {
        size_t codes = inputSize < (size_t)LZW_END_CODE ? inputSize : (size_t)LZW_END_CODE;
        while (slots_ < 2 * codes)
            slots_ *= 2;
        keys_.assign(slots_, 0);
        codes_.assign(slots_, 0);
    }
    // The code of string(prefix) + byte, 0 when there is none.
    uint32_t Find(uint32_t prefix, uint8_t byte) const {
        uint32_t key = Key(prefix, byte);
        for (size_t s = Slot(key); keys_[s]; s = (s + 1) & (slots_ - 1))
            if (keys_[s] == key) return codes_[s];
        return 0;
    }
    void Add(uint32_t prefix, uint8_t byte, uint32_t code) {
        size_t s = Slot(Key(prefix, byte));
        while (keys_[s])
            s = (s + 1) & (slots_ - 1);
        keys_[s] = Key(prefix, byte);
        codes_[s] = (uint16_t)code;
    }

private:
    static uint32_t Key(uint32_t prefix, uint8_t byte) { return (prefix << 8 | byte) + 1; }
    size_t Slot(uint32_t key) const { return (key * 2654435761u >> 8) & (slots_ - 1); }
    size_t slots_ = 16;
    std::vector<uint32_t> keys_; // 0: empty
    std::vector<uint16_t> codes_;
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
    STRINGTABLE table(size);
    std::vector<uint16_t> length(
        LZW_FIRST_CODE + (size < (size_t)LZW_END_CODE ? size : (size_t)LZW_END_CODE), 1);
    uint32_t next = LZW_FIRST_CODE;
    uint32_t w_code = data[0];
    for (size_t i = 1; i < size; ++i) {
        uint8_t c = data[i];
        uint32_t found = table.Find(w_code, c);
        // Matches stop short of the longest string the decoder can unwind.
        if (found && length[w_code] < LZW_MAX_STRING - 1) {
            w_code = found;
            continue;
        }
        w.Put(w_code);
        // The decoder defines a code after every code it reads, even one that repeats a
        // string already known, so the encoder does the same to stay in step.
        if (next < LZW_END_CODE) {
            if (!found) table.Add(w_code, c, next);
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
