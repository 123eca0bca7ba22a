/*
 * Saves the last plan through the file dialog, or tells the user that there is none yet.
 */
#include "plans/plan_csv_command.h"

#include "app/file_saving.h"
#include "app/main_window.h"
#include "plans/plan_csv.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"

namespace finvista {

void SavePlanCsvCommand(MainWindow& mainWindow, const std::optional<PlanTable>& lastPlan) {
    if (!lastPlan) {
        mainWindow.MessageBox("Es wurde noch kein Plan erstellt. \n"
                              "Bitte zuerst einen Sparplan \n"
                              "oder einen Tilgungsplan erstellen. ",
                              "Plan als CSV speichern", platform::MbIconInformation);
        return;
    }
    // The kind of plan gives the proposed name, for example "Sparplan.csv".
    const platform::FileDialogRequest request{
        platform::FileDialogKind::Save, "Plan als CSV speichern", PlanTitle(*lastPlan) + ".csv",
        "CSV-Dateien (*.csv);;Alle Dateien (*)"};
    // The complete CSV text is built before the dialog is called, in the presentation that is
    // current at that moment, even if the user then cancels.
    SaveThroughDialog(mainWindow, request, PlanCsv(mainWindow.CurrentPresentation(), *lastPlan));
}

} // namespace finvista
