/*
 * Ties each calculator's menu command to its dialog through one constant table. Open is
 * instantiated once per description, which gives dialogs of different types the same function
 * signature, so plain function pointers fit in the table. A chosen command runs its handler, which
 * calls the entry's function and runs the resulting dialog modally.
 */
#include "calculators/calculator_list.h"

#include "app/main_window.h"
#include "calculators/described_dialog.h"
#include "loans/building_loan_dialog.h"
#include "loans/instalment_credit_dialog.h"
#include "loans/loan_effective_rate_dialog.h"
#include "resources/dialog_ids.h"
#include "resources/menu_commands.h"
#include "savings/bond_yield_dialog.h"
#include "savings/bonus_saving_dialog.h"
#include "savings/instalment_saving_dialog.h"
#include "savings/rate_change_dialog.h"
#include "savings/single_payment_dialog.h"

#include <type_traits>

namespace finvista {

namespace {

// The dialog of the description `calculator` (a constant that outlives every dialog).
template <const auto& calculator>
std::unique_ptr<CalcDialog> Open(platform::Window& parent, const Letterhead& letterhead,
                                 const Presentation& presentation) {
    using Description = std::remove_cvref_t<decltype(calculator)>;
    // The dialog holds a reference to the description rather than a copy, so a local object could
    // not stand in for the constant here.
    return std::make_unique<DescribedDialog<Description>>(parent, letterhead, presentation,
                                                          calculator);
}

// The initialisers are positional: command and templateId are both int, so swapping them can go
// unnoticed by the compiler. The template id is repeated because it also serves as the help topic.
constexpr CalculatorEntry Entries[] = {
    {"LoanEffectiveRate", menu::LoanEffectiveRate, ids::loan_effective_rate::TemplateId,
     ids::loan_effective_rate::TemplateId, Open<LoanEffectiveRateCalculator>},
    {"BuildingLoan", menu::BuildingLoan, ids::building_loan::TemplateId,
     ids::building_loan::TemplateId, Open<BuildingLoanCalculator>},
    {"InstalmentCredit", menu::InstalmentCredit, ids::instalment_credit::TemplateId,
     ids::instalment_credit::TemplateId, Open<InstalmentCreditCalculator>},
    {"InterestRebate", menu::InstalmentCreditRebate, ids::instalment_credit::RebateTemplateId,
     ids::instalment_credit::RebateTemplateId, Open<InterestRebateCalculator>},
    {"SinglePayment", menu::SinglePayment, ids::single_payment::TemplateId,
     ids::single_payment::TemplateId, Open<SinglePaymentCalculator>},
    {"RateChange", menu::RateChange, ids::rate_change::TemplateId, ids::rate_change::TemplateId,
     Open<RateChangeCalculator>},
    {"InstalmentSaving", menu::InstalmentSaving, ids::instalment_saving::TemplateId,
     ids::instalment_saving::TemplateId, Open<InstalmentSavingCalculator>},
    {"BonusSaving", menu::BonusSaving, ids::bonus_saving::TemplateId, ids::bonus_saving::TemplateId,
     Open<BonusSavingCalculator>},
    {"BondYield", menu::BondYield, ids::bond_yield::TemplateId, ids::bond_yield::TemplateId,
     Open<BondYieldCalculator>},
};

} // namespace

std::span<const CalculatorEntry> Calculators() {
    // The span views the static array, so it stays valid after the return.
    return Entries;
}

void InstallCalculatorCommands(MainWindow& mainWindow) {
    for (const CalculatorEntry& calculator : Entries) {
        // The handler outlives this loop: `calculator` refers to the static table element itself,
        // while `mainWindow` must still exist whenever the handler runs.
        mainWindow.SetCommandHandler(calculator.command, [&mainWindow, &calculator] {
            // Both settings are fetched at each command, not at installation, so a later change
            // reaches the next dialog opened.
            const std::unique_ptr<CalcDialog> dialog = calculator.openDialog(
                mainWindow, mainWindow.CurrentLetterhead(), mainWindow.CurrentPresentation());
            dialog->RunModal();
        });
    }
}

} // namespace finvista
