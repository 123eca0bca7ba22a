/*
 * Turns a finished plan into a chart window or a print job. The window's chart is computed once
 * when it opens, and its print handler carries a copy of that chart together with a title chosen
 * by the kind of plan. The letterhead and the presentation are read from the main window again
 * when the handler runs. Printing a plan adds the chart page first and then hands the whole
 * printout to the printer.
 */
#include "plans/plan_chart_command.h"

#include "app/main_window.h"
#include "plans/chart_printout.h"
#include "plans/plan_chart.h"
#include "plans/plan_printout.h"
#include "platform/backend.h"
#include "platform/message_box.h"
#include "platform/printer.h"

#include <string>
#include <utility>

namespace finvista {

namespace {

constexpr const char* Caption = "Grafik zum Plan";

// The printed chart's title, which also names the file a print without printer goes into.
std::string PrintTitle(const PlanTable& plan) {
    return std::holds_alternative<RepaymentPlanTable>(plan) ? "Grafik Tilgungsplan"
                                                            : "Grafik Sparplan";
}

} // namespace

void ShowPlanChart(MainWindow& mainWindow, const std::optional<PlanTable>& lastPlan) {
    if (!lastPlan) {
        mainWindow.MessageBox("Es gibt noch keinen Plan.\n"
                              "Bitte zuerst einen Sparplan (F8) oder\n"
                              "einen Tilgungsplan (F3) berechnen.",
                              Caption, platform::MbIconInformation);
        return;
    }
    platform::Chart chart = PlanChart(*lastPlan, mainWindow.CurrentPresentation());
    // The window may outlive this plan: a later plan replaces the last one, not the window's.
    auto print = [&mainWindow, chart, title = PrintTitle(*lastPlan)] {
        // The main window is captured by reference, so it has to exist for as long as the chart
        // window can still call this handler.
        platform::Printer printer(mainWindow.GetBackend());
        ChartPrintout printout(title, chart, mainWindow.CurrentLetterhead(),
                               mainWindow.CurrentPresentation());
        printer.Print(&mainWindow, printout);
    };
    if (!mainWindow.GetBackend().ShowChart(&mainWindow, chart, std::move(print)))
        mainWindow.MessageBox("Die Grafik kann nicht angezeigt werden.\n"
                              "Das Grafikmodul des Programms fehlt.",
                              Caption, platform::MbIconExclamation);
}

void PrintPlan(MainWindow& mainWindow, PlanPrintout& printout, const PlanTable& plan) {
    const Presentation& presentation = mainWindow.CurrentPresentation();
    // The chart page has to be attached before Print is called, because Print works through the
    // pages the printout has by then.
    if (presentation.print.chartWithPlan)
        printout.EndWithChart(PlanChart(plan, presentation));
    platform::Printer(mainWindow.GetBackend()).Print(&mainWindow, printout);
}

} // namespace finvista
