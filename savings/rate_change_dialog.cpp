#include "savings/rate_change_dialog.h"

#include "platform/printout.h"

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Amount, "1000.00"}, {111, FieldKind::Rate, "5.500"},
    {112, FieldKind::Rate, "0.000"},     {113, FieldKind::Rate, "0.000"},
    {114, FieldKind::Rate, "0.000"},     {115, FieldKind::Rate, "0.000"},
    {116, FieldKind::Rate, "0.000"},     {117, FieldKind::Rate, "0.000"},
};
constexpr RadioEntry Radios[] = {{102, true}, {103, false}};

} // namespace

RateChangeDialog::RateChangeDialog(platform::Window& parent, const Letterhead& letterhead)
    : CalcDialog(parent, letterhead,
                 {202, Fields, Radios, 121, 123, 202, "Ergebnis Zinssatzwechsel"}) {}

// The savings computation is not wired to this dialog: its buttons show nothing.
bool RateChangeDialog::ReadInputs() { return false; }

std::string RateChangeDialog::ResultText() const { return {}; }

std::unique_ptr<platform::Printout> RateChangeDialog::CreatePrintout() const { return nullptr; }

} // namespace finvista
