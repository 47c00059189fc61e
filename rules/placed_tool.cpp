// The placed tools' attached object.
#include "rules/placed_tool.h"

#include "board/map_walker.h"

PLACEDTOOL::~PLACEDTOOL() {
    delete m_Attached;
}

void PLACEDTOOL::SetAttached(MAPWALKER* object, int deletePrevious) {
    if (deletePrevious && m_Attached != object) delete m_Attached;
    m_Attached = object;
}
