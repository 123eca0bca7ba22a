/*
 * Turns an event into a JSON object and a JSON value into one line of text. ToJson picks the
 * visitor's overload for the event's type; the overload starts from Named and adds its fields,
 * with helpers for nested parts such as axes, series and print operations. Nothing is kept between
 * calls. ordered_json writes keys in the order they were first assigned, so the order of the
 * assignments is the order in the output.
 */
#include "platform/headless/event_json.h"

#include "platform/help_service.h"
#include "platform/message_box.h"

namespace finvista::headless {

using nlohmann::ordered_json;

namespace {

// Starts an object with its "event" key, which therefore comes first in the output and tells a
// reader which other keys to expect.
ordered_json Named(const char* event) {
    ordered_json json;
    json["event"] = event;
    return json;
}

// The two standard results become strings, any other value stays a number: a dialog ended with 101
// gives 101, not "101". The return type is ordered_json so that it can hold either.
ordered_json ResultName(int result) {
    if (result == platform::IdOk)
        return "ok";
    if (result == platform::IdCancel)
        return "cancel";
    return result;
}

// Anything but yes or no is written as "ok", so a new kind of answer needs its own case here to be
// told apart.
const char* AnswerName(int answer) {
    switch (answer) {
    case platform::IdYes:
        return "yes";
    case platform::IdNo:
        return "no";
    default:
        return "ok";
    }
}

// As with ResultName, a command without a name here is written as its number.
ordered_json HelpCommandName(int command) {
    switch (command) {
    case platform::HelpContext:
        return "context";
    case platform::HelpIndex:
        return "index";
    case platform::HelpQuit:
        return "quit";
    default:
        return command;
    }
}

const char* StatusName(PrintStatus status) {
    switch (status) {
    case PrintStatus::Printed:
        return "printed";
    case PrintStatus::Cancelled:
        return "cancelled";
    // Leaves the switch for the return below, which also gives the function a value on every path.
    // With no default, a compiler can warn when a new status lacks a case.
    case PrintStatus::Failed:
        break;
    }
    return "failed";
}

ordered_json OpJson(const PrintOp& op) {
    ordered_json json;
    if (op.kind == PrintOp::Kind::Text) {
        json["op"] = "text";
        json["x"] = op.x;
        json["y"] = op.y;
        json["align"] = op.align == platform::TextAlign::RightTop ? "right" : "left";
        json["text"] = op.text;
    } else if (op.kind == PrintOp::Kind::Chart) {
        json["op"] = "chart";
        json["x"] = op.x;
        json["y"] = op.y;
        // A chart operation holds two opposite corners, while the output gives a size: x = 100 and
        // x2 = 700 make a width of 600.
        json["width"] = op.x2 - op.x;
        json["height"] = op.y2 - op.y;
        // For a chart, the operation's text field holds the title; the axes and series are not
        // written here.
        json["title"] = op.text;
    } else {
        json["op"] = "line";
        json["x1"] = op.x;
        json["y1"] = op.y;
        json["x2"] = op.x2;
        json["y2"] = op.y2;
    }
    return json;
}

ordered_json AxisJson(const platform::ChartAxis& axis) {
    ordered_json json;
    json["title"] = axis.title;
    // Made an array explicitly, so that an axis without ticks gives [] rather than null. The other
    // lists in this file start the same way.
    ordered_json ticks = ordered_json::array();
    for (const platform::ChartTick& tick : axis.ticks)
        ticks.push_back({{"value", tick.value}, {"label", tick.label}});
    json["ticks"] = std::move(ticks);
    return json;
}

ordered_json SeriesJson(const platform::ChartSeries& series) {
    const bool line = series.kind == platform::SeriesKind::Line;
    ordered_json json;
    json["name"] = series.name;
    json["kind"] = line ? "line" : "bar";
    ordered_json points = ordered_json::array();
    for (const platform::ChartPoint& point : series.points) {
        ordered_json p;
        p["year"] = point.year;
        // Bar points stand for whole years, so their month 0 is left out instead of being written
        // as if it were a month.
        if (line)
            p["month"] = point.month;
        p["value"] = point.value;
        points.push_back(std::move(p));
    }
    json["points"] = std::move(points);
    return json;
}

// One overload for each type an Event can hold; std::visit needs a match for all of them, so a new
// event type does not compile until it is handled here. Optional keys are left out when they do
// not apply, and a reader must take a missing key as "no" or "not known".
struct ToJsonVisitor {
    ordered_json operator()(const DialogEvent& e) const {
        ordered_json json = Named("dialog");
        json["action"] = e.open ? "open" : "close";
        json["template"] = e.templateId;
        // An opened dialog has no result yet, so "caption" and "result" never appear together.
        if (e.open)
            json["caption"] = e.caption;
        else
            json["result"] = ResultName(e.result);
        return json;
    }
    ordered_json operator()(const BoxEvent& e) const {
        ordered_json json = Named("box");
        json["owner"] = e.owner;
        json["caption"] = e.caption;
        json["text"] = e.text;
        json["style"] = e.style;
        json["system"] = e.system;
        json["answer"] = AnswerName(e.answer);
        return json;
    }
    ordered_json operator()(const BeepEvent& e) const {
        ordered_json json = Named("beep");
        json["control"] = e.control;
        return json;
    }
    ordered_json operator()(const CursorEvent& e) const {
        ordered_json json = Named("cursor");
        json["shape"] = e.shape == platform::CursorShape::Wait ? "wait" : "arrow";
        return json;
    }
    ordered_json operator()(const HelpEvent& e) const {
        ordered_json json = Named("help");
        json["owner"] = e.owner;
        json["file"] = e.file;
        json["command"] = HelpCommandName(e.command);
        json["data"] = e.data;
        // Tests whether a value is there, not what it is; the value itself is written as it
        // stands.
        if (e.found)
            json["found"] = *e.found;
        return json;
    }
    ordered_json operator()(const PrintEvent& e) const {
        ordered_json json = Named("print");
        json["title"] = e.title;
        json["status"] = StatusName(e.status);
        ordered_json pages = ordered_json::array();
        for (const auto& page : e.pages) {
            ordered_json p;
            p["number"] = page.number;
            ordered_json ops = ordered_json::array();
            for (const auto& op : page.ops)
                ops.push_back(OpJson(op));
            p["ops"] = std::move(ops);
            pages.push_back(std::move(p));
        }
        json["pages"] = std::move(pages);
        // Written only for a preview, so an ordinary print has no "preview" key at all, not a
        // false one.
        if (e.preview)
            json["preview"] = true;
        return json;
    }
    ordered_json operator()(const FileDialogEvent& e) const {
        ordered_json json = Named("file-dialog");
        json["owner"] = e.owner;
        json["kind"] = e.save ? "save" : "open";
        json["caption"] = e.caption;
        if (!e.suggestedName.empty())
            json["suggested"] = e.suggestedName;
        // An empty answer means the dialog was cancelled. Exactly one of "cancelled" and "file" is
        // written.
        if (e.answer.empty())
            json["cancelled"] = true;
        else
            json["file"] = e.answer;
        return json;
    }
    ordered_json operator()(const ChartEvent& e) const {
        ordered_json json = Named("chart");
        json["owner"] = e.owner;
        json["title"] = e.chart.title;
        json["summary"] = e.chart.summary;
        // Each inner pair starts with a string, so the library builds an object from this list,
        // with the keys title, first and last.
        json["years"] = {
            {"title", e.chart.yearTitle}, {"first", e.chart.firstYear}, {"last", e.chart.lastYear}};
        json["lineAxis"] = AxisJson(e.chart.lineAxis);
        json["barAxis"] = AxisJson(e.chart.barAxis);
        ordered_json series = ordered_json::array();
        for (const platform::ChartSeries& s : e.chart.series)
            series.push_back(SeriesJson(s));
        json["series"] = std::move(series);
        return json;
    }
    ordered_json operator()(const EditorState& e) const {
        ordered_json json = Named("editor");
        json["text"] = e.text;
        // Two plain numbers in braces become an array, so a selection from 3 to 7 is written as
        // [3,7].
        json["selection"] = {e.selection.first, e.selection.second};
        return json;
    }
    ordered_json operator()(const DialogState& e) const {
        ordered_json json = Named("dialog-state");
        json["template"] = e.templateId;
        // An object even when the dialog has no texts, giving {}. JSON keys must be strings, hence
        // the conversion: control 101 is found under "101".
        ordered_json texts = ordered_json::object();
        for (const auto& [id, text] : e.texts)
            texts[std::to_string(id)] = text;
        json["texts"] = std::move(texts);
        json["checked"] = e.checked;
        return json;
    }
    ordered_json operator()(const ClipboardState& e) const {
        ordered_json json = Named("clipboard");
        json["text"] = e.text;
        return json;
    }
    ordered_json operator()(const MenuState& e) const {
        ordered_json json = Named("menu");
        ordered_json popups = ordered_json::array();
        for (const auto& popup : e.menu.popups) {
            ordered_json p;
            p["text"] = popup.text;
            if (popup.rightAligned)
                p["rightAligned"] = true;
            ordered_json items = ordered_json::array();
            for (const auto& item : popup.items) {
                ordered_json i;
                // A separator carries neither id nor text, so a reader has to look for "separator"
                // before using them. The "addition" mark below can stand on either kind of item.
                if (item.separator) {
                    i["separator"] = true;
                } else {
                    i["id"] = item.id;
                    i["text"] = item.text;
                }
                if (item.addition)
                    i["addition"] = true;
                items.push_back(std::move(i));
            }
            p["items"] = std::move(items);
            popups.push_back(std::move(p));
        }
        json["popups"] = std::move(popups);
        ordered_json accelerators = ordered_json::array();
        for (const auto& entry : e.accelerators.entries) {
            ordered_json a;
            a["key"] = entry.key;
            // The command number goes under "id", the same key the menu items use for theirs.
            a["id"] = entry.command;
            if (entry.addition)
                a["addition"] = true;
            accelerators.push_back(std::move(a));
        }
        json["accelerators"] = std::move(accelerators);
        return json;
    }
    ordered_json operator()(const ErrorEvent& e) const {
        ordered_json json = Named("error");
        json["line"] = e.line;
        json["message"] = e.message;
        return json;
    }
};

} // namespace

// The visitor has no state, so a temporary one per call is enough.
ordered_json ToJson(const Event& event) {
    return std::visit(ToJsonVisitor{}, event);
}

std::string ToJsonLine(const ordered_json& json) {
    // An indent of -1 puts everything on one line, and line breaks inside strings are escaped, so
    // the result holds no raw line break; the caller adds the line end. Characters beyond ASCII
    // stay as UTF-8 because the third argument is false. With replace, bytes that are not valid
    // UTF-8 become U+FFFD; the default handler would throw, and one bad text would then cost the
    // whole line.
    return json.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

} // namespace finvista::headless
