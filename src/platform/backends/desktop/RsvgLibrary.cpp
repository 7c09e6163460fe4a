/*
 * Opens librsvg at run time and fills one table with the functions needed from it, cairo and GLib.
 * The work is done once for the process, and its result, even a nullptr, is what every later Get
 * returns.
 */
#include "platform/backends/desktop/RsvgLibrary.h"

#include "platform/backends/desktop/LateLibrary.h"

namespace {
constexpr const char* kWhat = "SVG pictures";

const RsvgLibrary* Load() {
    void* library = LateLibrary::Open("librsvg-2.so.2", kWhat);
    if (!library) return nullptr;
    static RsvgLibrary rsvg;
    // The cairo and GLib names are found through librsvg's handle, because dlsym also searches the
    // libraries it depends on; they need no opening of their own.
    bool bound =
        LateLibrary::Bind(library, "rsvg_handle_new_from_data", rsvg.handleNewFromData, kWhat) &&
        LateLibrary::Bind(library, "rsvg_handle_render_document", rsvg.handleRenderDocument, kWhat) &&
        LateLibrary::Bind(library, "g_error_free", rsvg.errorFree, kWhat) &&
        LateLibrary::Bind(library, "g_object_unref", rsvg.objectUnref, kWhat) &&
        LateLibrary::Bind(library, "cairo_image_surface_create_for_data", rsvg.imageSurfaceCreateForData, kWhat) &&
        LateLibrary::Bind(library, "cairo_create", rsvg.create, kWhat) &&
        LateLibrary::Bind(library, "cairo_status", rsvg.status, kWhat) &&
        LateLibrary::Bind(library, "cairo_destroy", rsvg.destroy, kWhat) &&
        LateLibrary::Bind(library, "cairo_surface_finish", rsvg.surfaceFinish, kWhat) &&
        LateLibrary::Bind(library, "cairo_surface_destroy", rsvg.surfaceDestroy, kWhat) &&
        LateLibrary::Bind(library, "cairo_status_to_string", rsvg.statusToString, kWhat);
    // One missing name gives up the whole table, so callers need to check only the pointer and not
    // each function.
    return bound ? &rsvg : nullptr;
}
}  // namespace

const RsvgLibrary* RsvgLibrary::Get() { return LateLibrary::Once(Load); }
