#include "savings/single_payment_dialog.h"

#include "platform/printout.h"

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Amount, "100.00"},
    {102, FieldKind::Rate, "5.500"},
    {107, FieldKind::Count, "36"},
    {108, FieldKind::Amount, "0.00"},
};
constexpr RadioEntry Radios[] = {{103, false}, {104, false}, {105, false}, {106, true}};

} // namespace

SinglePaymentDialog::SinglePaymentDialog(platform::Window& parent, const Letterhead& letterhead)
    : CalcDialog(parent, letterhead,
                 {201, Fields, Radios, 110, 111, 201, " Ergebnis Einmalzahlung "}) {}

// The savings computation is not wired to this dialog: its buttons show nothing.
bool SinglePaymentDialog::ReadInputs() { return false; }

std::string SinglePaymentDialog::ResultText() const { return {}; }

std::unique_ptr<platform::Printout> SinglePaymentDialog::CreatePrintout() const { return nullptr; }

} // namespace finvista
