#pragma once
// The browser's part of the web build (the desktop backend, SdlApp, runs the game there on SDL2
// built for WebAssembly): the log goes to the browser's console, errors as console errors, and
// the preference file is copied into the browser's storage after every change. The page's
// loader (web.pre.js) mounted that storage at the save folder and read it back before the game
// started, so the saved game lives in the browser with the same keys and the same rules for a
// damaged file as on the desktop.

#include <string>

namespace df::web {

/// Routes the log to the console and makes every change of the preference file persist.
void InstallBrowserServices();

/// What the page's probe (Module.darkflockProbe(path), used by the browser test and handy in
/// the console) answers about a node: a JSON object with its name, whether it is active, the
/// screen point of its centre (pixels, y up, with the screen's size) when something shows it,
/// the words of its label, and the names of its children; "null" when no node has that path.
/// The path's first name is a node anywhere in the scene, the rest a path below it, e.g.
/// "HUD/MoneyCounter/Amount".
std::string ProbeNode(const std::string& _path);

}  // namespace df::web
