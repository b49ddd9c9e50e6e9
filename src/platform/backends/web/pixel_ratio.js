// The drawing buffer's density in the browser. SDL sizes the canvas's buffer at its CSS size
// times this ratio; the page (index.html, window.darkflock.pixelRatio) caps it where the frame
// rate would fall, so a phone of density 3 draws fewer pixels than it has and keeps its 60
// frames a second.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio === 'number' && devicePixelRatio) || 1.0;
    if (typeof window !== 'undefined' && window.darkflock && window.darkflock.pixelRatio) {
      return window.darkflock.pixelRatio(ratio);
    }
    return ratio;
  },
});
