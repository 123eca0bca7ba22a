#include "loans/loan_commands.h"

#include "app/main_window.h"
#include "loans/building_loan_dialog.h"
#include "loans/instalment_credit_dialog.h"
#include "loans/loan_effective_rate_dialog.h"
#include "resources/menu_commands.h"

namespace finvista {

void InstallLoanCommands(MainWindow& mainWindow) {
    // Each command runs its dialog for as long as the user keeps it open; its end code is not
    // used and nothing of its input is kept.
    mainWindow.SetCommandHandler(menu::LoanEffectiveRate, [&mainWindow] {
        LoanEffectiveRateDialog dialog(mainWindow, mainWindow.CurrentLetterhead(),
                                       mainWindow.CurrentPresentation());
        dialog.RunModal();
    });
    mainWindow.SetCommandHandler(menu::BuildingLoan, [&mainWindow] {
        BuildingLoanDialog dialog(mainWindow, mainWindow.CurrentLetterhead(),
                                  mainWindow.CurrentPresentation());
        dialog.RunModal();
    });
    mainWindow.SetCommandHandler(menu::InstalmentCredit, [&mainWindow] {
        InstalmentCreditDialog dialog(mainWindow, false, mainWindow.CurrentLetterhead(),
                                      mainWindow.CurrentPresentation());
        dialog.RunModal();
    });
    mainWindow.SetCommandHandler(menu::InstalmentCreditRebate, [&mainWindow] {
        InstalmentCreditDialog dialog(mainWindow, true, mainWindow.CurrentLetterhead(),
                                      mainWindow.CurrentPresentation());
        dialog.RunModal();
    });
}

} // namespace finvista
