// window_close WINDOW-ID: asks an X11 window to close, as a window manager's close button does
// (a WM_DELETE_WINDOW message). The window test under Xvfb uses it; there is no window manager.
// window_close --icon WINDOW-ID: prints the size of the window's icon (_NET_WM_ICON, its first
// picture) as WIDTHxHEIGHT, or fails when it has none.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int PrintIcon(Display* _display, Window _window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom icon = XInternAtom(_display, "_NET_WM_ICON", False);
  if (XGetWindowProperty(_display, _window, icon, 0, 2, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
          Success ||
      data == nullptr || count < 2) {
    if (data != nullptr) XFree(data);
    std::fprintf(stderr, "window_close: the window has no icon\n");
    return 1;
  }
  const long* size = reinterpret_cast<const long*>(data);  // format 32 comes as longs
  std::printf("%ldx%ld\n", size[0], size[1]);
  XFree(data);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool icon = argc == 3 && std::strcmp(argv[1], "--icon") == 0;
  if (argc != 2 && !icon) {
    std::fprintf(stderr, "usage: window_close [--icon] WINDOW-ID\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_close: no X display\n");
    return 1;
  }
  const Window window = static_cast<Window>(std::strtoul(argv[argc - 1], nullptr, 0));
  if (icon) {
    const int status = PrintIcon(display, window);
    XCloseDisplay(display);
    return status;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XFlush(display);
  XCloseDisplay(display);
  return 0;
}
