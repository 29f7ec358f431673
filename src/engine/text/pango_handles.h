/*
 * Ties each library object to its own release function through unique_ptr, so it is released once
 * when its handle goes out of scope, and an empty handle releases nothing.
 */
#pragma once
// Owning handles for the Pango, Cairo and GLib objects used by the text layer.
#include <pango/pangocairo.h>

#include <memory>

namespace engine::text {

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// The pointer's type picks the overload; a type without one does not compile.
struct PangoHandleFree {
    void operator()(PangoFontDescription* p) const { pango_font_description_free(p); }
    void operator()(PangoAttrList* p) const { pango_attr_list_unref(p); }
    void operator()(PangoLayoutIter* p) const { pango_layout_iter_free(p); }
    void operator()(cairo_t* p) const { cairo_destroy(p); }
    void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
    void operator()(cairo_font_options_t* p) const { cairo_font_options_destroy(p); }
};
template <class T>
using Handle = std::unique_ptr<T, PangoHandleFree>;

}  // namespace engine::text
