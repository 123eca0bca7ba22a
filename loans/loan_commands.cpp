#include "loans/loan_commands.h"

#include "app/main_window.h"
#include "loans/building_loan_dialog.h"
#include "loans/instalment_credit_dialog.h"
#include "loans/loan_effective_rate_dialog.h"

namespace finvista {

void InstallLoanCommands(MainWindow& mainWindow) {
    // Each command runs its dialog for as long as the user keeps it open; its end code is not
    // used and nothing of its input is kept.
    mainWindow.SetCommandHandler(101, [&mainWindow] {
        LoanEffectiveRateDialog dialog(mainWindow, mainWindow.CurrentLetterhead());
        dialog.RunModal();
    });
    mainWindow.SetCommandHandler(105, [&mainWindow] {
        BuildingLoanDialog dialog(mainWindow, mainWindow.CurrentLetterhead());
        dialog.RunModal();
    });
    mainWindow.SetCommandHandler(106, [&mainWindow] {
        InstalmentCreditDialog dialog(mainWindow, false, mainWindow.CurrentLetterhead());
        dialog.RunModal();
    });
    mainWindow.SetCommandHandler(107, [&mainWindow] {
        InstalmentCreditDialog dialog(mainWindow, true, mainWindow.CurrentLetterhead());
        dialog.RunModal();
    });
}

} // namespace finvista
