#include "savings/instalment_saving_dialog.h"

#include "platform/printout.h"

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Amount, "100.00"},
    {106, FieldKind::Count, "0"},
    {107, FieldKind::Rate, "5.5"},
    {112, FieldKind::Amount, "3500.00"},
};
constexpr RadioEntry Radios[] = {{102, true},  {103, false}, {104, false}, {105, false},
                                   {108, false}, {109, false}, {110, false}, {111, true}};

} // namespace

InstalmentSavingDialog::InstalmentSavingDialog(platform::Window& parent, const Letterhead& letterhead)
    : CalcDialog(parent, letterhead,
                 {203, Fields, Radios, 120, 121, 203, "Ergebnis Ratensparen"}) {}

// The savings computation is not wired to this dialog: its buttons show nothing.
bool InstalmentSavingDialog::ReadInputs() { return false; }

std::string InstalmentSavingDialog::ResultText() const { return {}; }

std::unique_ptr<platform::Printout> InstalmentSavingDialog::CreatePrintout() const { return nullptr; }

} // namespace finvista
