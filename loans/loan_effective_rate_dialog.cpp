#include "loans/loan_effective_rate_dialog.h"

#include "platform/printout.h"

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Amount, "95"}, {102, FieldKind::Amount, "100"}, {103, FieldKind::Rate, "8.5"},
    {108, FieldKind::Rate, "2"},    {109, FieldKind::Amount, "0"},   {114, FieldKind::Count, "36"},
};
constexpr RadioEntry Radios[] = {
    {104, false}, {105, true},  {106, false}, {107, false}, // interest period: quarterly
    {110, true},  {111, false}, {112, false}, {113, false}, // payment period: monthly
};

} // namespace

LoanEffectiveRateDialog::LoanEffectiveRateDialog(platform::Window& parent,
                                                 const Letterhead& letterhead)
    : CalcDialog(parent, letterhead,
                 {101, Fields, Radios, 120, 121, 101, "Ergebnis Darlehen"}) {}

bool LoanEffectiveRateDialog::ReadInputs() { return false; }

std::string LoanEffectiveRateDialog::ResultText() const { return {}; }

std::unique_ptr<platform::Printout> LoanEffectiveRateDialog::CreatePrintout() const {
    return nullptr;
}

} // namespace finvista
