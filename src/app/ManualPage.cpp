#include "app/ManualPage.h"

#include <cctype>

#include "app/CommandLine.h"

namespace df {

std::string RoffText(const std::string& _text) {
  std::string out;
  bool lineStart = true;
  for (const char c : _text) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
    lineStart = c == '\n';
  }
  return out;
}

std::string ManualPage(const std::string& _version, const std::string& _date) {
  std::string page = ".TH DARKFLOCK 6 \"" + _date + "\" \"Dark Flock " + _version + "\" \"Games\"\n";
  page += R"(.nh
.SH NAME
darkflock \- gather worshippers for a dark god and set them to work on your machines
.SH SYNOPSIS
.B darkflock
.RI [ options ]
.SH DESCRIPTION
Dark Flock is a single-player strategy game played in portrait.
You are a dark god: a seer machine searches for worshippers, they walk to your altar, and you
drag them onto your three machines \(em the fortune vault (money), the faith truck (faith) and
the fear guillotine (blood) \(em to meet each stage's demands before its time runs out.
The sooner a stage is won, the better its medal; gold medals open the next worlds of the map.
.PP
Without options the game opens its window at the intro; on the first run the first stage
follows with its tutorial, later the map of the four worlds.
The window takes any shape from a tall phone to a tablet and can be resized freely.
.SH OPTIONS
)";
  for (const OptionHelp& option : OptionTable()) {
    page += ".TP\n";
    page += option.value[0] != '\0' ? ".BI " + RoffText(option.name) + " \" " + RoffText(option.value) + "\"\n"
                                    : ".B " + RoffText(option.name) + "\n";
    std::string text = RoffText(option.text);
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    page += text + ".\n";
  }
  page += R"(.SH KEYS
.TP
.B Escape
The device's back key: closes the credits, then the options; on the map it asks whether to leave
the game; in a stage it resumes from the pause.
.TP
.BR P " or " Space
Pause a stage.
.TP
.BR Left ", " Right
Change world on the map (the mouse wheel scrolls a world's column).
.TP
.B F11
Full screen on and off.
.PP
A stage pauses itself when the window loses the focus or is minimised.
.SH ENVIRONMENT
.TP
.B DARKFLOCK_DATA_DIR
The folder of the game's content tables, looked at first (for packagers); then
.I ../share/darkflock/data
beside the program.
.TP
.B XDG_DATA_HOME
Where the saved progress is kept, in
.IR darkflock/prefs.json ;
.I ~/.local/share
when it is not set.
.TP
.BR LC_ALL ", " LC_MESSAGES ", " LANG
The system language: the texts' language until one is chosen in the options.
.SH FILES
.TP
.I $XDG_DATA_HOME/darkflock/prefs.json
The saved progress: medals, stage counters, the language, the sound and window choices.
A damaged file is moved aside to
.I prefs.json.corrupt
and the game starts afresh.
.TP
.I /usr/share/darkflock/data
The content tables (stages, worshippers, statues, texts).
.SH EXIT STATUS
.TP
.B 0
The game ran and ended normally.
.TP
.B 1
The game could not start (no content, broken content) or a file could not be written.
.TP
.B 2
An unknown option or a bad value, an unknown stage, or a replay that cannot be read.
.TP
.B 3
A replay ended on another state than the one it recorded.
)";
  return page;
}

}  // namespace df
