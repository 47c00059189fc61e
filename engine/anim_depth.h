// The order animations are drawn in from a display list: ascending depth keys, compared as
// signed numbers, a newcomer after the animations of its own key.
#pragma once

class NODEOBJ;

// The compare routine of NODELIST::InsertSorted and NODELIST::Sort for lists of animations: 1
// when `node`'s depth key is greater than `object`'s, else -1 (so equal keys keep their order).
int CompareAnimDepth(NODEOBJ* node, NODEOBJ* object, void* unused);
