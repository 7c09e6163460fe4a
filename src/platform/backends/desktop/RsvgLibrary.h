#pragma once
#include <cairo.h>
#include <librsvg/rsvg.h>

// librsvg with cairo and GLib, opened when the first picture is drawn (on the worker, while
// the window opens) instead of before main: with pango, harfbuzz, GIO and the rest it was 45
// of the libraries loaded before main, about 7 ms of every start.
struct RsvgLibrary {
    decltype(rsvg_handle_new_from_data)* handleNewFromData = nullptr;
    decltype(rsvg_handle_render_document)* handleRenderDocument = nullptr;
    decltype(g_error_free)* errorFree = nullptr;
    decltype(g_object_unref)* objectUnref = nullptr;
    decltype(cairo_image_surface_create_for_data)* imageSurfaceCreateForData = nullptr;
    decltype(cairo_create)* create = nullptr;
    decltype(cairo_status)* status = nullptr;
    decltype(cairo_destroy)* destroy = nullptr;
    decltype(cairo_surface_finish)* surfaceFinish = nullptr;
    decltype(cairo_surface_destroy)* surfaceDestroy = nullptr;
    decltype(cairo_status_to_string)* statusToString = nullptr;

    // Opened by the first caller on any thread (others wait for it); nullptr, with one log
    // line, when it cannot be: SVG pictures then fail to draw, as a bad file does.
    static const RsvgLibrary* Get();
};
