// Finding a saved record's field by offset.
#include "engine/saved_field.h"

const SAVEDFIELD* SavedFieldHolding(const SAVEDRECORD& record, uint32_t at) {
    for (uint32_t i = 0; i < record.count; ++i) {
        const SAVEDFIELD& f = record.fields[i];
        // The lower bound is tested first so that the unsigned subtraction cannot wrap. A run at 8
        // of three 4-byte fields holds offsets 8 to 19.
        if (at >= f.at && at - f.at < f.size * f.count) return &f;
    }
    return nullptr;
}

const SAVEDFIELD& SavedField(const SAVEDRECORD& record, uint32_t at) {
    static const SAVEDFIELD kUnknown = {0, 0, 0, "unknown field", false, 0, 0};
    const SAVEDFIELD* f = SavedFieldHolding(record, at);
    return f && f->at == at ? *f : kUnknown;
}
