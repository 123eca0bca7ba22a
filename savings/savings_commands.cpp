#include "savings/savings_commands.h"

#include "app/main_window.h"
#include "resources/menu_commands.h"
#include "savings/bond_yield_dialog.h"
#include "savings/bonus_saving_dialog.h"
#include "savings/instalment_saving_dialog.h"
#include "savings/rate_change_dialog.h"
#include "savings/single_payment_dialog.h"

namespace finvista {

namespace {

// The dialog lives for one run; its end code is not used and nothing of its input is kept.
template <typename DialogType> void InstallCalculator(MainWindow& mainWindow, int command) {
    mainWindow.SetCommandHandler(command, [&mainWindow] {
        DialogType dialog(mainWindow, mainWindow.CurrentLetterhead(),
                          mainWindow.CurrentPresentation());
        dialog.RunModal();
    });
}

} // namespace

void InstallSavingsCommands(MainWindow& mainWindow) {
    InstallCalculator<SinglePaymentDialog>(mainWindow, menu::SinglePayment);
    InstallCalculator<RateChangeDialog>(mainWindow, menu::RateChange);
    InstallCalculator<InstalmentSavingDialog>(mainWindow, menu::InstalmentSaving);
    InstallCalculator<BonusSavingDialog>(mainWindow, menu::BonusSaving);
    InstallCalculator<BondYieldDialog>(mainWindow, menu::BondYield);
}

} // namespace finvista
