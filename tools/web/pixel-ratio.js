// The canvas's backing store: a device pixel for each of the screen's, but never wider than
// the game's own canvas (WebPage::LimitBackingStore): more pixels would be filled every frame
// and show nothing more, and on a phone's 3 device pixels a point they cost the frame rate.
// Without WebGL the game draws one pixel a point (WebPage::OnePixelAPoint).
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function() {
    if (Module['dressupBackingOnePixel']) return 1.0;
    var ratio = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    var most = Module['dressupBackingWidth'], canvas = Module['canvas'];
    var width = most && canvas ? canvas.getBoundingClientRect().width : 0;
    return width > 0 ? Math.min(ratio, Math.max(1, most / width)) : ratio;
  },
});
