// The rectangles in which a frame differs from the one before it: each row is compared whole
// first (most rows of an idle screen are the same), and only a changed row is searched for its
// first and last changed byte.
#include "platform/frame_changes.h"

#include <algorithm>
#include <cstring>

namespace {
uint64_t Word(const uint8_t* p) {
    uint64_t v;
    memcpy(&v, p, 8);
    return v;
}

// The first and last byte at which two rows of n bytes differ; false when they are the same.
bool RowChange(const uint8_t* a, const uint8_t* b, int n, int* first, int* last) {
    if (memcmp(a, b, (size_t)n) == 0) return false;
    int i = 0;
    while (i + 8 <= n && Word(a + i) == Word(b + i))
        i += 8;
    while (a[i] == b[i])
        ++i;
    // Byte i differs, so neither search below passes it.
    int j = n - 1;
    while (j - 7 > i && Word(a + j - 7) == Word(b + j - 7))
        j -= 8;
    while (a[j] == b[j])
        --j;
    *first = i;
    *last = j;
    return true;
}

PLATRECT Bounds(const std::vector<PLATRECT>& rects) {
    PLATRECT all = rects.front();
    for (const PLATRECT& r : rects) {
        all.left = std::min(all.left, r.left);
        all.top = std::min(all.top, r.top);
        all.right = std::max(all.right, r.right);
        all.bottom = std::max(all.bottom, r.bottom);
    }
    return all;
}
} // namespace

void PlatFrameChanges(const uint8_t* before, size_t beforePitch, const uint8_t* now,
                      size_t nowPitch, int rowBytes, int height, std::vector<PLATRECT>* out) {
    out->clear();
    bool open = false; // the last rectangle in `out` still grows
    for (int y = 0; y < height; ++y) {
        int first = 0, last = 0;
        if (!RowChange(before + (size_t)y * beforePitch, now + (size_t)y * nowPitch, rowBytes,
                       &first, &last)) {
            open = false;
            continue;
        }
        PLATRECT* run = open ? &out->back() : nullptr;
        if (run && first <= run->right && last + 1 >= run->left) {
            run->left = std::min(run->left, first);
            run->right = std::max(run->right, last + 1);
            run->bottom = y + 1;
        } else {
            out->push_back({first, y, last + 1, y + 1});
            open = true;
        }
    }
    if (out->size() > kMaxFrameChanges) *out = {Bounds(*out)};
}
