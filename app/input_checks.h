// The checks a calculator makes of its inputs before it computes, and the boxes that report them:
// the unreadable-input box in each calculator's wording, missing inputs, corrections.
#pragma once

#include "platform/message_box.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace finvista {

namespace platform {
class Window;
}

inline constexpr char InputErrorCaption[] = "Eingabefehler";
inline constexpr char CorrectionCaption[] = "Berichtigung Eingabe";

// A message box as the checks show it.
struct Notice {
    const char* text = "";
    const char* caption = "";
    int style = platform::MbOk;
};

// The box for a field whose text is not a figure, in the wordings the calculators use: the loan
// calculators and instalment saving, single payment, changing rates, and the calculators that
// stop at the first problem (bonus saving, bond yield).
inline constexpr Notice UnreadableInput{"Die Eingaben konnten nicht richtig gelesen werden!",
                                        "SCHWERER FEHLER", platform::MbOk};
inline constexpr Notice UnreadableInputSpaced{"Die Eingaben konnten nicht richtig gelesen werden!",
                                              " SCHWERER FEHLER ", platform::MbOk};
inline constexpr Notice UnreadableInputCalm{"Die Eingaben konnten nicht richtig gelesen werden.",
                                            "Schwerer Fehler", platform::MbOk};
inline constexpr Notice UnreadableInputStops{"Eingaben konnten nicht richtig gelesen werden.",
                                             "SCHWERER FEHLER", platform::MbIconExclamation};

// Shows the notice in a message box owned by owner.
void Show(platform::Window& owner, const Notice& notice);

// What one check of the inputs found. A correction changes the inputs for this computation and
// says so; the computation goes on. A problem means no figure is computed.
struct Finding {
    enum class Kind { Pass, Correction, Problem };
    Kind kind = Kind::Pass;
    std::string text;
    const char* caption = "";
    int style = platform::MbOk;
};

inline Finding Pass() {
    return {};
}
inline Finding Problem(std::string text, const char* caption, int style) {
    return {Finding::Kind::Problem, std::move(text), caption, style};
}
inline Finding Correction(std::string text, const char* caption, int style) {
    return {Finding::Kind::Correction, std::move(text), caption, style};
}

// Shows the finding's box, if it has one; true unless it is a problem.
bool Report(platform::Window& owner, const Finding& finding);

// One input that must be given, and the message that says it is missing.
struct RequiredInput {
    bool missing = false;
    const char* text = "";
};

// The first input that is missing, as a problem (caption "Eingabefehler", question icon); a
// pass when all are given.
Finding FirstMissing(std::initializer_list<RequiredInput> inputs);

// In a calculator that computes whichever of its figures is left at 0: a pass when exactly one
// is missing, otherwise noneText or severalText as a problem ("Eingabefehler", exclamation icon).
Finding OneMissing(std::initializer_list<bool> missing, const char* noneText,
                   const char* severalText);

// No figure can be given for the input: says what is wrong and what to change (caption
// "Eingabefehler", exclamation icon); nothing is shown or printed after it.
void ReportNoFigure(platform::Window& owner, const std::string& text);

} // namespace finvista
