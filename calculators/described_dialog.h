// The dialog of every calculator, run from the calculator's description.
#pragma once

#include "app/calc_dialog.h"
#include "print/calculator_printout.h"

#include <cstdint>
#include <memory>
#include <string>

namespace finvista {

// Reads the fields, makes the checks in the description's order, solves, then shows the result
// box or prints the calculator's page: its title, the letterhead and the page's lines.
template <typename Description> class DescribedDialog final : public CalcDialog {
public:
    // description: lives as long as the dialog (a constant of the calculator).
    DescribedDialog(platform::Window& parent, const Letterhead& letterhead,
                    const Presentation& presentation, const Description& description)
        : CalcDialog(parent, letterhead, presentation, description.layout),
          description(description) {
        for (const auto& field : description.fields)
            AddField(field.entry);
    }

    bool ReadInputs() override {
        const bool stopAtFirst = description.order == CheckOrder::StopAtFirstProblem;
        typename Description::Inputs inputs{};
        bool readable = true;
        for (const auto& field : description.fields) {
            if (field.real != nullptr)
                inputs.*field.real = ReadReal(field.entry.id, readable);
            else if (field.whole != nullptr)
                inputs.*field.whole = ReadInteger(field.entry.id, readable);
            else
                field.element(inputs) = ReadReal(field.entry.id, readable);
        }
        if (description.readChoices != nullptr)
            description.readChoices(*this, inputs, readable);
        lastRead = inputs;

        bool passed = readable;
        if (!readable) {
            Show(*this, description.unreadable);
            if (stopAtFirst)
                return false;
        }
        for (const auto check : description.checks) {
            if (!Report(*this, check(inputs, readable))) {
                passed = false;
                if (stopAtFirst)
                    return false;
            }
        }
        if (!passed)
            return false;

        const auto outcome = description.solve(inputs);
        if (!outcome.Succeeded()) {
            ReportNoFigure(*this, description.advice(outcome.Why(), PresentationCopy()));
            return false;
        }
        figures = {inputs, outcome.Value()};
        return true;
    }

private:
    std::string ResultText() const override {
        return description.resultText(figures, PresentationCopy());
    }
    std::unique_ptr<platform::Printout> CreatePrintout() const override {
        return std::make_unique<CalculatorPrintout>(
            description.printTitle, LetterheadCopy(),
            description.pageLines(figures, PresentationCopy()), PresentationCopy());
    }
    std::uint32_t HelpTopic() const override {
        return description.helpTopic != nullptr ? description.helpTopic(lastRead)
                                                : CalcDialog::HelpTopic();
    }

    const Description& description;
    // The inputs of the last read as the fields gave them, before any check.
    typename Description::Inputs lastRead{};
    typename Description::Figures figures;
};

} // namespace finvista
