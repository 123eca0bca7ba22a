/*
 * Keeps the program's options in a table of entries and moves them between an Options object and
 * an INI file through each entry's get and set functions. Reading sets every default first and
 * then lays the values from the file over it, so an unknown value cannot do harm to the rest. Both
 * writing functions go through ChangeOptionsFile, which reads the file afresh, changes only the
 * entries concerned and replaces it as a whole. The window geometry is stored beside the table
 * under its own group and key. The path and the current date are worked out here from environment
 * texts that the caller passes in.
 */
#include "app/options.h"

#include "app/ini_file.h"
#include "platform/atomic_file.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace finvista {

namespace {

// An option that takes one of several values of type T. access gives the member for an Options,
// const or not: [](auto& o) -> auto& { return o.presentation.currency; }.
template <class T, class Access>
OptionEntry ChoiceOption(const char* group, const char* key, const char* label, int control,
                         std::vector<std::pair<T, OptionValue>> choices, Access access) {
    // The values follow the member order of OptionEntry, so a new member in the middle of that
    // struct shifts them.
    OptionEntry entry{group, key, label, OptionKind::Choice, {}, control, {}, {}};
    for (const auto& choice : choices)
        entry.values.push_back(choice.second);
    // The lambdas hold their own copies of choices and access, because the table outlives this
    // call. choices must not be empty: its first element is the default and also the answer for a
    // member value that is not listed.
    entry.get = [choices, access](const Options& options) {
        for (const auto& [member, value] : choices)
            if (access(options) == member)
                return value.value;
        return choices.front().second.value;
    };
    entry.set = [choices, access](Options& options, const std::string& text) {
        // The spelling must match exactly, including upper and lower case. "EUR" selects
        // Currency::Eur, while "eur" matches nothing and leaves the member as it was.
        for (const auto& [member, value] : choices)
            if (value.value == text) {
                access(options) = member;
                return true;
            }
        return false;
    };
    return entry;
}

// A flag is a choice between two bool values whose default is put first, as DefaultValue expects.
// With byDefault false the order is "false", "true". The display texts are empty because a check
// box shows only its label.
template <class Access>
OptionEntry FlagOption(const char* group, const char* key, const char* label, int control,
                       bool byDefault, Access access) {
    OptionEntry entry = ChoiceOption<bool>(group, key, label, control,
                                           {{byDefault, {byDefault ? "true" : "false", ""}},
                                            {!byDefault, {byDefault ? "false" : "true", ""}}},
                                           access);
    // ChoiceOption has marked the entry as Choice, so the kind is corrected afterwards.
    entry.kind = OptionKind::Flag;
    return entry;
}

template <class Access>
OptionEntry TextOption(const char* group, const char* key, const char* label, int control,
                       Access access) {
    OptionEntry entry{group, key, label, OptionKind::Text, {}, control, {}, {}};
    entry.get = [access](const Options& options) { return access(options); };
    // The file keeps one line per entry and no blanks around a value, so the option holds
    // what a later run reads back.
    entry.set = [access](Options& options, const std::string& text) {
        std::string line = text;
        for (char& c : line)
            if (c == '\n' || c == '\r' || c == '\t')
                c = ' ';
        // For "  Hallo " first is 2 and last is 6, so five characters remain. A text of blanks
        // only finds no position and becomes empty.
        const std::size_t first = line.find_first_not_of(' ');
        const std::size_t last = line.find_last_not_of(' ');
        access(options) =
            first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
        return true;
    };
    return entry;
}

// The control numbers leave room for the radio buttons: currency uses 101 and 102, so the number
// format starts at 103, and a third currency would run into it. Groups, keys and value spellings
// are what existing files contain; after renaming one, the old entry is no longer recognised and
// the default applies.
std::vector<OptionEntry> BuildOptionTable() {
    constexpr const char* Display = "Anzeige";
    constexpr const char* Printing = "Druck";
    return {
        ChoiceOption<Currency>(
            Display, "Waehrung", "&Währung", 101,
            {{Currency::Dm, {"DM", "DM"}}, {Currency::Eur, {"EUR", "EUR"}}},
            [](auto& o) -> auto& { return o.presentation.currency; }),
        ChoiceOption<NumberFormat>(
            Display, "Zahlenformat", "&Zahlenformat", 103,
            {{NumberFormat::Point, {"Punkt", "1234.56"}},
             {NumberFormat::German, {"Deutsch", "1.234,56"}}},
            [](auto& o) -> auto& { return o.presentation.numbers; }),
        ChoiceOption<YearDigits>(
            Display, "Jahreszahlen", "&Jahreszahlen", 105,
            {{YearDigits::Two, {"zweistellig", "zweistellig"}},
             {YearDigits::Four, {"vierstellig", "vierstellig"}}},
            [](auto& o) -> auto& { return o.presentation.years; }),
        FlagOption(
            Display, "FensterMerken", "Fenster &merken", 107, true,
            [](auto& o) -> auto& { return o.rememberWindow; }),
        FlagOption(
            Display, "EUEffektivzins", "&EU-Effektivzins zeigen", 108, false,
            [](auto& o) -> auto& { return o.presentation.euRate; }),
        FlagOption(
            Printing, "Vorschau", "&Vorschau vor jedem Druck", 111, false,
            [](auto& o) -> auto& { return o.presentation.print.preview; }),
        FlagOption(
            Printing, "DruckerWaehlen", "&Drucker vor jedem Druck wählen", 112, false,
            [](auto& o) -> auto& { return o.presentation.print.choosePrinter; }),
        FlagOption(
            Printing, "Fusszeile", "&Fußzeile mit Datum und Seitenzahl", 113, false,
            [](auto& o) -> auto& { return o.presentation.print.footer; }),
        TextOption(
            Printing, "Hinweis", "H&inweiszeile", 114,
            [](auto& o) -> auto& { return o.presentation.print.note; }),
        FlagOption(
            Printing, "GrafikZumPlan", "&Grafik zum Plan drucken", 115, false,
            [](auto& o) -> auto& { return o.presentation.print.chartWithPlan; }),
    };
}

// Changes the file at path as change says, keeping every other line. A file that exists but
// cannot be read in full is left alone, so nothing it holds is lost.
template <class Change> bool ChangeOptionsFile(const std::string& path, Change change) {
    if (path.empty())
        return false;
    namespace fs = std::filesystem;
    std::error_code error;
    std::string text;
    // The current content is read again for each change, so lines added to the file since the
    // program started are kept.
    if (fs::exists(fs::status(path, error))) {
        std::optional<std::string> bytes = platform::ReadSmallFile(path, OptionsFileMaxBytes);
        if (!bytes)
            return false;
        // A file that does not exist yet is no failure, and the change then starts from an empty
        // text. Any other error leaves it open whether a file is there, so nothing is written.
        text = std::move(*bytes);
    } else if (error && error != std::errc::no_such_file_or_directory) {
        return false;
    }
    const fs::path folder = fs::path(path).parent_path();
    // A bare file name has no parent folder and needs none. The error of this call is not
    // evaluated; the result comes from ReplaceFile alone.
    if (!folder.empty())
        fs::create_directories(folder, error);
    IniFile file = IniFile::Parse(text);
    change(file);
    return platform::ReplaceFile(path, file.Text());
}

} // namespace

// The table is built on the first call and then lives until the program ends, so callers may keep
// references to its entries.
const std::vector<OptionEntry>& OptionTable() {
    static const std::vector<OptionEntry> table = BuildOptionTable();
    return table;
}

// An empty variable counts as unset. The empty result is understood by the other functions here:
// reading gives the defaults and writing returns false.
std::string OptionsFilePath(const char* xdgConfigHome, const char* home) {
    constexpr const char* Tail = "/finvista/finvista.conf";
    if (xdgConfigHome && *xdgConfigHome)
        return std::string(xdgConfigHome) + Tail;
    if (home && *home)
        return std::string(home) + "/.config" + Tail;
    return {};
}

Options ParseOptions(std::string_view text) {
    const IniFile file = IniFile::Parse(text);
    Options options;
    for (const OptionEntry& entry : OptionTable()) {
        // The default goes in first because set leaves the member alone when it refuses a value.
        // An entry Waehrung with the value "XYZ" therefore ends as "DM".
        entry.set(options, entry.DefaultValue());
        if (const std::optional<std::string> value = file.Value(entry.group, entry.key))
            entry.set(options, *value);
    }
    // The geometry is taken over as plain text without a check of its form.
    if (std::optional<std::string> geometry = file.Value(WindowGroup, GeometryKey))
        options.windowGeometry = std::move(*geometry);
    return options;
}

Options ReadOptionsFile(const std::string& path) {
    if (path.empty())
        return ParseOptions({});
    const std::optional<std::string> bytes = platform::ReadSmallFile(path, OptionsFileMaxBytes);
    // A file that could not be read is treated like an empty text, so every option gets its
    // default and the caller is not told of the failure.
    return ParseOptions(bytes ? *bytes : std::string());
}

bool WriteOptionsFile(const std::string& path, const Options& options) {
    return ChangeOptionsFile(path, [&options](IniFile& file) {
        // Options that stand at their default are written too, so a default changed later in the
        // table has no effect on files that already hold the entry.
        for (const OptionEntry& entry : OptionTable())
            file.Set(entry.group, entry.key, entry.get(options));
    });
}

bool WriteWindowGeometry(const std::string& path, const std::string& geometry) {
    return ChangeOptionsFile(
        path, [&geometry](IniFile& file) { file.Set(WindowGroup, GeometryKey, geometry); });
}

Presentation PresentationOf(const Options& options, CalendarDate today) {
    Presentation presentation = options.presentation;
    // Any date already in the options' presentation is overwritten.
    presentation.today = today;
    return presentation;
}

CalendarDate TodayFrom(const char* sourceDateEpoch, std::time_t now) {
    std::time_t when = now;
    if (sourceDateEpoch && *sourceDateEpoch) {
        const std::string_view text(sourceDateEpoch);
        long long seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole text has to be a number: "86400x" stops before the x, so now is used. A
        // leading plus sign or blank is not accepted by from_chars either.
        if (error == std::errc() && end == text.data() + text.size())
            when = static_cast<std::time_t>(seconds);
    }
    // The conversion uses the local time zone, so second 0 falls on 31 December 1969 west of
    // Greenwich.
    std::tm local{};
    if (!localtime_r(&when, &local))
        return {};
    // tm_mon counts from 0 and tm_year from 1900: February 1994 arrives as 1 and 94 and leaves as
    // 2 and 1994.
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

} // namespace finvista
