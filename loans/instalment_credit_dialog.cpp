#include "loans/instalment_credit_dialog.h"

#include "platform/message_box.h"
#include "platform/printout.h"

namespace finvista {

namespace {

constexpr FieldEntry PlainFields[] = {
    {101, FieldKind::Amount, "2000"}, {102, FieldKind::Rate, "2"},
    {103, FieldKind::Rate, "0.4"},    {104, FieldKind::ShortCount, "30"},
    {105, FieldKind::Amount, "0"},
};
// In template 107 the months field and the note share the number 106; the field comes first,
// so every access by that number reaches the field.
constexpr FieldEntry RebateFields[] = {
    {101, FieldKind::Amount, "2000"}, {102, FieldKind::Rate, "2"},
    {103, FieldKind::Rate, "0.4"},    {104, FieldKind::ShortCount, "30"},
    {105, FieldKind::Amount, "0"},    {106, FieldKind::ShortCount, "15"},
};

CalcDialogLayout LayoutFor(bool rebateVariant) {
    CalcDialogLayout layout{rebateVariant ? 107 : 106, PlainFields, {}, 120, 121, 106,
                            "Ergebnis Ratenkredit"};
    if (rebateVariant)
        layout.fields = RebateFields;
    return layout;
}

} // namespace

InstalmentCreditDialog::InstalmentCreditDialog(platform::Window& parent, bool rebateVariant,
                                               const Letterhead& letterhead)
    : CalcDialog(parent, letterhead, LayoutFor(rebateVariant)), rebateVariant(rebateVariant) {}

bool InstalmentCreditDialog::ReadInputs() { return false; }

std::string InstalmentCreditDialog::ResultText() const { return {}; }

std::unique_ptr<platform::Printout> InstalmentCreditDialog::CreatePrintout() const {
    return nullptr;
}

std::uint32_t InstalmentCreditDialog::HelpTopic() const { return repaymentMonth > 0 ? 107 : 106; }

void InstalmentCreditDialog::ShowResultBox(const std::string& text) {
    SystemMessageBox(text, "Ergebnis Ratenkredit", platform::MbOk);
}

} // namespace finvista
