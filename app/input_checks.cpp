/*
 * Turns the outcome of input checks into message boxes and a go-on or stop answer. FirstMissing
 * and OneMissing only build a Finding; Report shows it and returns whether the computation may go
 * on. Show and ReportNoFigure put up their box directly.
 */
#include "app/input_checks.h"

#include "platform/window.h"

namespace finvista {

void Show(platform::Window& owner, const Notice& notice) {
    owner.MessageBox(notice.text, notice.caption, notice.style);
}

bool Report(platform::Window& owner, const Finding& finding) {
    if (finding.kind != Finding::Kind::Pass)
        owner.MessageBox(finding.text, finding.caption, finding.style);
    // A correction has shown its box by now but still returns true.
    return finding.kind != Finding::Kind::Problem;
}

Finding FirstMissing(std::initializer_list<RequiredInput> inputs) {
    // The list order decides which message appears when several inputs are missing.
    for (const RequiredInput& input : inputs)
        if (input.missing)
            return Problem(input.text, InputErrorCaption, platform::MbIconQuestion);
    return Pass();
}

Finding OneMissing(std::initializer_list<bool> missing, const char* noneText,
                   const char* severalText) {
    // For three inputs, one true flag passes, none gives noneText, and two or three give
    // severalText.
    int count = 0;
    for (bool isMissing : missing)
        if (isMissing)
            ++count;
    if (count == 0)
        return Problem(noneText, InputErrorCaption, platform::MbIconExclamation);
    if (count > 1)
        return Problem(severalText, InputErrorCaption, platform::MbIconExclamation);
    return Pass();
}

void ReportNoFigure(platform::Window& owner, const std::string& text) {
    owner.MessageBox(text, InputErrorCaption, platform::MbIconExclamation);
}

} // namespace finvista
