// Opening a library of the system by its name and version, and saying once what is missing.
#include "platform/library_calls.h"

#include <cstdio>

LIBRARYCALLS::LIBRARYCALLS(const char* soname)
    : m_Soname(soname), m_Handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!m_Handle) m_Missing = dlerror();
}

bool LIBRARYCALLS::AllFound(const char* purpose) const {
    if (!m_Missing) return true;
    if (m_Handle)
        fprintf(stderr, "%s: %s has no %s\n", purpose, m_Soname, m_Missing);
    else
        fprintf(stderr, "%s: %s\n", purpose, m_Missing);
    return false;
}
