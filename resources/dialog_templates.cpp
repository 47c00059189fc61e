// The table of the program's dialog templates and the look-up by name.
#include <strings.h>

#include "resources/dialog_template.h"

// Gathers the templates, each defined in its own file, into one table that serves both the search
// by name and the walk by index. These declarations need the extern on the definitions too, since
// a const at namespace scope is otherwise private to its file.
extern const DLGTEMPLATE g_SelectGameTemplate, g_HumanInfoTemplate, g_InputQtyTemplate,
    g_SelectEventTemplate, g_ModeSelTemplate, g_SelectPlayerTemplate, g_JukeboxTemplate,
    g_SelectMapTemplate, g_AboutTemplate, g_PrintTemplate;

namespace {
const DLGTEMPLATE* const s_templates[] = {
    &g_SelectGameTemplate, &g_HumanInfoTemplate,    &g_InputQtyTemplate, &g_SelectEventTemplate,
    &g_ModeSelTemplate,    &g_SelectPlayerTemplate, &g_JukeboxTemplate,  &g_SelectMapTemplate,
    &g_AboutTemplate,      &g_PrintTemplate,
};
} // namespace

// The null test comes first because strcasecmp must not be given a null pointer.
const DLGTEMPLATE* FindDialogTemplate(const char* name) {
    if (!name) return nullptr;
    for (const DLGTEMPLATE* t : s_templates)
        if (strcasecmp(t->name, name) == 0) return t;
    return nullptr;
}

const DLGTEMPLATE* DialogTemplateAt(uint32_t index) {
    // With ten entries, index 9 gives the print template and index 10 gives null.
    return index < DialogTemplateCount() ? s_templates[index] : nullptr;
}

uint32_t DialogTemplateCount() {
    return (uint32_t)(sizeof s_templates / sizeof s_templates[0]);
}
