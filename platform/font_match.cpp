// Face names matched by fontconfig, kept by name.
#include "platform/font_match.h"

#include <fontconfig/fontconfig.h>

#include <map>

#include "platform/fontconfig_calls.h"

// Fontconfig keeps patterns for the process's lifetime in caches that the leak checker cannot
// see into (the faces cairo made for the families); they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {
std::string StringOf(FcPattern* match, const char* what) {
    FcChar8* value = nullptr;
    return match && FcPatternGetString(match, what, 0, &value) == FcResultMatch
               ? std::string((const char*)value)
               : std::string();
}
} // namespace

const PLATFONTMATCH& PlatMatchFont(const char* face) {
    static std::map<std::string, PLATFONTMATCH> s_found;
    const std::string name = face ? face : "";
    auto known = s_found.find(name);
    if (known != s_found.end()) return known->second;
    PLATFONTMATCH found{{}, {}, false};
    if (!FontconfigLibraryOpen()) return s_found[name] = found;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)name.c_str());
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    found.family = StringOf(match, FC_FAMILY);
    found.file = StringOf(match, FC_FILE);
    FcBool scalable = FcFalse;
    found.scalable =
        match && FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return s_found[name] = found;
}
