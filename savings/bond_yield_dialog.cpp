#include "savings/bond_yield_dialog.h"

#include "platform/printout.h"

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Price, "95"},
    {102, FieldKind::Price, "5.5"},
    {105, FieldKind::Price, "100"},
    {106, FieldKind::Count, "50"},
};
constexpr RadioEntry Radios[] = {{103, false}, {104, true}};

} // namespace

BondYieldDialog::BondYieldDialog(platform::Window& parent, const Letterhead& letterhead)
    : CalcDialog(parent, letterhead,
                 {206, Fields, Radios, 110, 111, 206, "Ergebnis Wertpapierrendite"}) {}

// The savings computation is not wired to this dialog: its buttons show nothing.
bool BondYieldDialog::ReadInputs() { return false; }

std::string BondYieldDialog::ResultText() const { return {}; }

std::unique_ptr<platform::Printout> BondYieldDialog::CreatePrintout() const { return nullptr; }

} // namespace finvista
