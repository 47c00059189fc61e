// The base of the tools that keep an object of their own on the board beside their holder (a
// figure that walks with it): the attached object.
#pragma once
#include <cstdint>

#include "rules/tool_obj.h"

class MAPWALKER;

class PLACEDTOOL : public TOOLOBJ {
public:
    PLACEDTOOL(int32_t id, uint32_t uses) : TOOLOBJ(id, uses) {}
    ~PLACEDTOOL() override;
    // Sets the attached object, deleting the previous one first when asked.
    void SetAttached(MAPWALKER* object, int deletePrevious);
    MAPWALKER* GetAttached() const { return m_Attached; }

private:
    MAPWALKER* m_Attached = nullptr;
};
