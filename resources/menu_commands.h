// The command numbers of menu 100, which the accelerator table "Tasten" shares. A calculator's
// command has the number of its dialog template.
#pragma once

namespace finvista::menu {

enum Command : int {
    LoanEffectiveRate = 101,
    RepaymentPlan = 102,
    BuildingLoan = 105,
    InstalmentCredit = 106,
    InstalmentCreditRebate = 107,
    EndProgram = 108,
    SinglePayment = 201,
    RateChange = 202,
    InstalmentSaving = 203,
    BonusSaving = 204,
    SavingsPlan = 205,
    BondYield = 206,
    EditorStart = 301,
    EditorEnd = 302,
    EditorCutAll = 303,
    EditorClear = 304,
    Letterhead = 305,
    EditorPaste = 306,
    EditorPrint = 307,
    // Added to the menu: files, options and the plan's chart.
    EditorSaveAs = 308,
    PlanSaveCsv = 309,
    Options = 310,
    EditorOpen = 311,
    PlanChart = 312,
    HelpIndex = 401,
    About = 402,
};

} // namespace finvista::menu
