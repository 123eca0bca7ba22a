/*
 * Turns a layout record and a list of numeric fields into a working calculator dialog. Fields go
 * through AddField before set-up, because SetupWindow writes the start texts from the list it
 * fills. The result and print buttons both call ReadInputs first, so a press works on freshly read
 * fields and ends quietly when that returns false. ReadReal and ReadInteger clear the ok flag but
 * never set it, so one flag can collect the failures of several fields.
 */
#include "app/calc_dialog.h"

#include "app/help_topic.h"
#include "app/period_from_radios.h"
#include "app/plan_inputs.h"
#include "core/texts.h"
#include "platform/message_box.h"
#include "platform/printout.h"
#include "resources/resources.h"

namespace finvista {

// The base class is initialised before the members, so the template has to come from the
// parameters rather than the members of the same names.
CalcDialog::CalcDialog(platform::Window& parent, const Letterhead& letterhead,
                       const Presentation& presentation, const CalcDialogLayout& layout)
    : platform::Dialog(parent.GetBackend(), &parent,
                       resources::DialogTemplateById(layout.templateId, presentation)),
      layout(layout), letterhead(letterhead), presentation(presentation),
      printer(parent.GetBackend()) {
    SetCommandHandler(platform::IdOk, [this] { ShowResult(); });
    SetCommandHandler(layout.printButton, [this] { PrintResult(); });
    SetCommandHandler(layout.helpButton, [this] { ShowHelp(); });
}

void CalcDialog::AddField(const FieldEntry& field) {
    AttachNumberField(*this, field.id, field.kind, CalcFieldTextLimit, presentation.numbers);
    fields.push_back(field);
}

void CalcDialog::SetupWindow() {
    for (const FieldEntry& field : fields)
        SetText(field.id, PresentFieldText(presentation, field.setupText));
    for (const RadioEntry& radio : layout.radios)
        SetCheck(radio.id, radio.checked);
}

void CalcDialog::ShowResult() {
    if (ReadInputs())
        ShowResultBox(ResultText());
}

void CalcDialog::PrintResult() {
    if (!ReadInputs())
        return;
    // An empty pointer from CreatePrintout means nothing is printed.
    std::unique_ptr<platform::Printout> printout = CreatePrintout();
    if (printout)
        printer.Print(this, *printout);
}

void CalcDialog::ShowHelp() {
    ShowHelpTopic(*this, HelpTopic());
}

void CalcDialog::ShowResultBox(const std::string& text) {
    if (layout.systemResultBox)
        SystemMessageBox(text, layout.resultCaption, platform::MbOk);
    else
        MessageBox(text, layout.resultCaption, platform::MbOk);
}

std::string CalcDialog::FieldText(int id) const {
    std::string text = Text(id);
    // The limit counts the terminator, so a text of 25 bytes is cut to 19.
    if (text.size() > CalcFieldTextLimit - 1)
        text.resize(CalcFieldTextLimit - 1);
    return text;
}

Real CalcDialog::ReadReal(int id, bool& ok) const {
    Real value = 0;
    if (!ParseFigure(presentation, FieldText(id), value)) {
        ok = false;
        value = 0;
    }
    return value;
}

std::int16_t CalcDialog::ReadInteger(int id, bool& ok) const {
    std::int16_t value = 0;
    if (!ParseInteger(FieldText(id), value)) {
        ok = false;
        value = 0;
    }
    return value;
}

PeriodMonths CalcDialog::ReadPeriod(std::initializer_list<int> ids) const {
    // Buttons that are not listed stay 0 and ids after the fourth are ignored: three ids with the
    // second checked give 0, 1, 0, 0.
    RadioStates states{0, 0, 0, 0};
    std::size_t i = 0;
    for (int id : ids) {
        if (i < states.size())
            states[i] = IsChecked(id) ? 1 : 0;
        ++i;
    }
    return PeriodFromRadios(states);
}

} // namespace finvista
