#include "loans/building_loan_dialog.h"

#include "platform/printout.h"

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Amount, "50000"}, {102, FieldKind::Amount, "51500"},
    {103, FieldKind::Rate, "6"},       {109, FieldKind::Amount, "500"},
    {108, FieldKind::Amount, "500"},
};
constexpr RadioEntry Radios[] = {{104, false}, {105, true}, {106, false}, {107, false}};

} // namespace

BuildingLoanDialog::BuildingLoanDialog(platform::Window& parent, const Letterhead& letterhead)
    : CalcDialog(parent, letterhead,
                 {105, Fields, Radios, 120, 121, 105, "Ergebnis Bauspardarlehen"}) {}

bool BuildingLoanDialog::ReadInputs() { return false; }

std::string BuildingLoanDialog::ResultText() const { return {}; }

std::unique_ptr<platform::Printout> BuildingLoanDialog::CreatePrintout() const { return nullptr; }

} // namespace finvista
