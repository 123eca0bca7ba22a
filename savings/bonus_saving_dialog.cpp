#include "savings/bonus_saving_dialog.h"

#include "platform/printout.h"

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Amount, "100"}, {102, FieldKind::Count, "72"}, {103, FieldKind::Rate, "2.5"},
    {104, FieldKind::Count, "84"},   {105, FieldKind::Rate, "0"},   {106, FieldKind::Rate, "16"},
};


} // namespace

BonusSavingDialog::BonusSavingDialog(platform::Window& parent, const Letterhead& letterhead)
    : CalcDialog(parent, letterhead,
                 {204, Fields, {}, 110, 111, 204, "Ergebnis Sondersparen"}) {}

// The savings computation is not wired to this dialog: its buttons show nothing.
bool BonusSavingDialog::ReadInputs() { return false; }

std::string BonusSavingDialog::ResultText() const { return {}; }

std::unique_ptr<platform::Printout> BonusSavingDialog::CreatePrintout() const { return nullptr; }

} // namespace finvista
