// A library of the system opened when one of its calls is first needed instead of linked: a
// program that never opens a window or prints then never loads them and the dozens of libraries
// they need, which every start would otherwise map, relocate and initialise.
#pragma once
#include <dlfcn.h>

class LIBRARYCALLS {
public:
    explicit LIBRARYCALLS(const char* soname);
    // The call named `name`, or nullptr (remembered as missing).
    template <typename CALL>
    void Find(const char* name, CALL* call) {
        void* found = m_Handle ? dlsym(m_Handle, name) : nullptr;
        if (!found && !m_Missing) m_Missing = name;
        *call = reinterpret_cast<CALL>(found);
    }
    // Whether the library opened with every call asked for; else false, with a line on standard
    // error saying what `purpose` goes without and why. The library stays open either way.
    bool AllFound(const char* purpose) const;

private:
    const char* m_Soname;
    void* m_Handle;
    const char* m_Missing = nullptr;
};
