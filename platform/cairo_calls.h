// cairo's calls, looked up in the library when the first printed page is drawn (see
// library_calls.h). A source that calls them includes this after cairo's own headers: each
// call's name then stands for the one looked up.
#pragma once
#include <cairo-pdf.h>
#include <cairo.h>

// Lets a source call cairo by its usual names although the functions are found at run time. One
// list of names drives both the struct of pointers here and the lookup in cairo_calls.cpp, so a
// member and the symbol looked up for it share one spelling. The defines at the end turn a cairo
// name into a read of that table through CairoCalls(), which makes sure the lookup has run.
#define PELMUTTO_CAIRO_CALLS(X)                                                                    \
    X(cairo_clip)                                                                                  \
    X(cairo_create)                                                                                \
    X(cairo_destroy)                                                                               \
    X(cairo_fill)                                                                                  \
    X(cairo_font_extents)                                                                          \
    X(cairo_font_options_create)                                                                   \
    X(cairo_font_options_destroy)                                                                  \
    X(cairo_font_options_set_hint_metrics)                                                         \
    X(cairo_font_options_set_hint_style)                                                           \
    X(cairo_get_source)                                                                            \
    X(cairo_image_surface_create)                                                                  \
    X(cairo_image_surface_get_data)                                                                \
    X(cairo_image_surface_get_stride)                                                              \
    X(cairo_move_to)                                                                               \
    X(cairo_pattern_set_filter)                                                                    \
    X(cairo_pdf_surface_create_for_stream)                                                         \
    X(cairo_rectangle)                                                                             \
    X(cairo_restore)                                                                               \
    X(cairo_rotate)                                                                                \
    X(cairo_save)                                                                                  \
    X(cairo_scale)                                                                                 \
    X(cairo_select_font_face)                                                                      \
    X(cairo_set_font_options)                                                                      \
    X(cairo_set_font_size)                                                                         \
    X(cairo_set_source_rgb)                                                                        \
    X(cairo_set_source_surface)                                                                    \
    X(cairo_show_page)                                                                             \
    X(cairo_show_text)                                                                             \
    X(cairo_surface_destroy)                                                                       \
    X(cairo_surface_finish)                                                                        \
    X(cairo_surface_flush)                                                                         \
    X(cairo_surface_mark_dirty)                                                                    \
    X(cairo_surface_status)                                                                        \
    X(cairo_translate)

// The table in cairo_calls.cpp is a static object, so its pointers are null until the lookup fills
// them.
struct CAIROCALLS {
// The pointer's type comes from cairo's own declaration, so a call through the table is checked
// like a direct one. The leading :: picks the global function, not the member of the same name.
// decltype does not evaluate its operand, so this needs no link to the library.
#define PELMUTTO_CAIRO_CALL(name) decltype(&::name) name;
    // Must come before the defines below: with them in force a member's name would expand into a
    // call expression and the struct would not compile.
    PELMUTTO_CAIRO_CALLS(PELMUTTO_CAIRO_CALL)
#undef PELMUTTO_CAIRO_CALL
};

// The calls, looked up on the first use: when the library or a call is missing, the first use
// says so on standard error, CairoLibraryOpen() is false and no call may be made.
const CAIROCALLS& CairoCalls();
// The answer is kept in a function static, so a failed lookup is not tried again. CairoCalls()
// returns the table even after a failure, so ask here before the first cairo call.
bool CairoLibraryOpen();

#ifndef PELMUTTO_CAIRO_CALLS_LOOKUP
// A macro cannot produce a #define, so a new call needs a line here as well as its entry in the
// list. With the list entry alone, a use would still name the library's function directly and need
// it at link time. cairo_calls.cpp leaves these lines out because its &s_Calls.cairo_clip would
// expand into a broken member access.
#define cairo_clip (CairoCalls().cairo_clip)
// cairo_create(s) becomes (CairoCalls().cairo_create)(s); a name is not replaced again inside its
// own expansion, so the inner one stays the member.
#define cairo_create (CairoCalls().cairo_create)
#define cairo_destroy (CairoCalls().cairo_destroy)
#define cairo_fill (CairoCalls().cairo_fill)
// Only the whole word is replaced, so the type cairo_font_extents_t is untouched.
#define cairo_font_extents (CairoCalls().cairo_font_extents)
#define cairo_font_options_create (CairoCalls().cairo_font_options_create)
#define cairo_font_options_destroy (CairoCalls().cairo_font_options_destroy)
#define cairo_font_options_set_hint_metrics (CairoCalls().cairo_font_options_set_hint_metrics)
#define cairo_font_options_set_hint_style (CairoCalls().cairo_font_options_set_hint_style)
#define cairo_get_source (CairoCalls().cairo_get_source)
#define cairo_image_surface_create (CairoCalls().cairo_image_surface_create)
#define cairo_image_surface_get_data (CairoCalls().cairo_image_surface_get_data)
#define cairo_image_surface_get_stride (CairoCalls().cairo_image_surface_get_stride)
#define cairo_move_to (CairoCalls().cairo_move_to)
#define cairo_pattern_set_filter (CairoCalls().cairo_pattern_set_filter)
// This one is declared in cairo-pdf.h, hence that include; the others come from cairo.h.
#define cairo_pdf_surface_create_for_stream (CairoCalls().cairo_pdf_surface_create_for_stream)
#define cairo_rectangle (CairoCalls().cairo_rectangle)
#define cairo_restore (CairoCalls().cairo_restore)
#define cairo_rotate (CairoCalls().cairo_rotate)
#define cairo_save (CairoCalls().cairo_save)
#define cairo_scale (CairoCalls().cairo_scale)
#define cairo_select_font_face (CairoCalls().cairo_select_font_face)
#define cairo_set_font_options (CairoCalls().cairo_set_font_options)
#define cairo_set_font_size (CairoCalls().cairo_set_font_size)
#define cairo_set_source_rgb (CairoCalls().cairo_set_source_rgb)
#define cairo_set_source_surface (CairoCalls().cairo_set_source_surface)
#define cairo_show_page (CairoCalls().cairo_show_page)
#define cairo_show_text (CairoCalls().cairo_show_text)
// Without a parameter list, the bare name also works where a function pointer is wanted.
#define cairo_surface_destroy (CairoCalls().cairo_surface_destroy)
#define cairo_surface_finish (CairoCalls().cairo_surface_finish)
#define cairo_surface_flush (CairoCalls().cairo_surface_flush)
#define cairo_surface_mark_dirty (CairoCalls().cairo_surface_mark_dirty)
#define cairo_surface_status (CairoCalls().cairo_surface_status)
#define cairo_translate (CairoCalls().cairo_translate)
#endif
