// The program's options: how figures, units and years are shown, how printing starts, and the
// main window's place. They live in an INI file of their own (finvista.conf), never in
// finvw.000. One table of entries names every option once: its group and key in the file, its
// label and texts in the "Einstellungen" dialog, its default and the member it sets; the file,
// the dialog and the presentation all read that table, so a new option is one entry.
#pragma once

#include "core/presentation.h"

#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace finvista {

struct Options {
    // The options of the presentation; its date is no option and is not read or written here.
    Presentation presentation;
    // The main window's size and place are kept between runs.
    bool rememberWindow = true;
    // The main window's geometry as the frame window gave it at the end of the last run; empty
    // for none.
    std::string windowGeometry;
    friend bool operator==(const Options&, const Options&) = default;
};

enum class OptionKind {
    Choice, // one of several values: a row of radio buttons
    Flag,   // "true" or "false": a check box
    Text,   // one line of text: an edit field
};

// A value an option can take: as the file spells it, and as the dialog shows it.
struct OptionValue {
    std::string value;
    std::string text;
};

struct OptionEntry {
    std::string group; // [Anzeige]
    std::string key;   // Waehrung
    std::string label; // "&Währung", with its mnemonic
    OptionKind kind = OptionKind::Choice;
    // Choice and Flag: the values, the default first. Text: empty; the default is empty.
    std::vector<OptionValue> values;
    // The dialog's first control for the option: radio button i of a Choice is control + i.
    int control = 0;
    // The member's value as the file spells it.
    std::function<std::string(const Options&)> get;
    // Sets the member from a value as the file spells it; false, and the member untouched, when
    // the value is none of values (Choice, Flag).
    std::function<bool(Options&, const std::string&)> set;

    std::string DefaultValue() const { return values.empty() ? std::string() : values[0].value; }
};

// Every option, in the order of the dialog.
const std::vector<OptionEntry>& OptionTable();

// The group and key of the window's geometry, which the program writes at its end.
inline constexpr const char* WindowGroup = "Fenster";
inline constexpr const char* GeometryKey = "Geometrie";

// Files are read up to this size; a larger one counts as damaged.
inline constexpr std::size_t OptionsFileMaxBytes = 64 * 1024;

// The options file: $XDG_CONFIG_HOME/finvista/finvista.conf, or ~/.config/finvista/finvista.conf
// when XDG_CONFIG_HOME is unset or empty. Either variable may be nullptr; empty when there is no
// folder to put it in (neither variable set).
std::string OptionsFilePath(const char* xdgConfigHome, const char* home);

// The options in an options file's text: for every option whose entry is missing or holds an
// unknown value, its default.
Options ParseOptions(std::string_view text);

// The options in the file at path; the defaults for a missing, unreadable, oversized or damaged
// file, or one that is no regular file (a FIFO or a folder in its place does not block).
Options ReadOptionsFile(const std::string& path);

// Writes every option of the table into the file at path, through an atomic replacement; its
// other lines (unknown keys and groups, comments, the window's geometry) stay. The folder is
// created when it is missing. false when it cannot be written: an existing file that cannot be
// read in full (no regular file, unreadable, oversized) is not replaced, and every failure keeps
// the old file as it was.
bool WriteOptionsFile(const std::string& path, const Options& options);

// Writes the window's geometry into the file at path in the same way, every other line kept.
bool WriteWindowGeometry(const std::string& path, const std::string& geometry);

// The presentation the options give on the day today.
Presentation PresentationOf(const Options& options, CalendarDate today);

// Today in local time: the day of SOURCE_DATE_EPOCH (seconds since 1970, the variable's text,
// nullptr when unset) when it is set to a number, else the day of now.
CalendarDate TodayFrom(const char* sourceDateEpoch, std::time_t now);

} // namespace finvista
