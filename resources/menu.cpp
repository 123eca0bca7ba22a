// Menu 100 of the main window and the accelerator table "Tasten".
#include "resources/resources.h"

#include "resources/menu_commands.h"

namespace finvista::resources {

namespace {

// Leaves the fourth value of MenuItem at its default. AddedItem sets it to true, so the helper
// chosen is all that tells the two kinds of entry apart.
platform::MenuItem Item(int id, const char* text) {
    return {id, text, false};
}
// The number 0 stands for no command: those in menu_commands.h begin at 101.
platform::MenuItem Separator() {
    return {0, "", true};
}
platform::MenuItem AddedItem(int id, const char* text) {
    return {id, text, false, true};
}
platform::MenuItem AddedSeparator() {
    return {0, "", true, true};
}

// Entries stand in the order of the braces, not of their numbers: EditorPaste, 306, comes before
// Letterhead, 305. A key named after the tab in a label is written a second time in
// BuildAccelerators, so the two must be changed together. F4, for example, stands in the label of
// BuildingLoan and in the table.
platform::Menu BuildMainMenu() {
    platform::Menu mainMenu;
    mainMenu.id = 100;
    mainMenu.popups = {
        {"&Darlehen",
         false,
         {Item(menu::LoanEffectiveRate, "&Effektivzins Darl.\tF2"),
          Item(menu::RepaymentPlan, "&Tilgungsplan\tF3"),
          Item(menu::BuildingLoan, "&Bauspardarlehen\tF4"), Separator(),
          Item(menu::InstalmentCredit, "&Ratenkredite"),
          Item(menu::InstalmentCreditRebate, "&Zinsrückvgt. Ratenkr."), Separator(),
          Item(menu::EndProgram, "&Programmende\tAlt-X")}},
        {"&Geldanlage",
         false,
         {Item(menu::SinglePayment, "&Einmalzahlung\tF5"),
          Item(menu::RateChange, "&Zinswechsel\tF6"),
          Item(menu::InstalmentSaving, "&Ratensparen\tF7"),
          Item(menu::BonusSaving, "&Sondersparen"), Item(menu::SavingsPlan, "Spar&plan\tF8"),
          Separator(), Item(menu::BondYield, "&Wertpapierrendite\tF9")}},
        {"&Editor / Briefkopf",
         false,
         {Item(menu::EditorStart, "Zum &Anfang"), Item(menu::EditorEnd, "Zum &Ende"),
          Item(menu::EditorCutAll, "Alles Aus&schneiden"),
          Item(menu::EditorClear, "Alles L&öschen"), Item(menu::EditorPaste, "Ein&fügen"),
          Item(menu::EditorPrint, "&Drucken"), Separator(), Item(menu::Letterhead, "&Briefkopf"),
          AddedSeparator(), AddedItem(menu::EditorOpen, "Ö&ffnen…"),
          AddedItem(menu::EditorSaveAs, "&Speichern unter…"),
          AddedItem(menu::PlanSaveCsv, "Plan als &CSV speichern…"),
          AddedItem(menu::PlanChart, "&Grafik zum Plan"), AddedSeparator(),
          AddedItem(menu::Options, "&Einstellungen…")}},
        // The help popup and its items stand at the right end of the menu bar.
        {"&Hilfe und Info",
         true,
         {Item(menu::HelpIndex, "Hilfe&index"), Item(menu::About, "&Programminfo")}},
    };
    return mainMenu;
}

// Binds the keys to the command numbers the menu uses, so a key and its menu entry give the same
// command. Ctrl+P is not named in the label of EditorPrint, and its entry is the only one that
// sets a third value.
platform::AcceleratorTable BuildAccelerators() {
    return {"Tasten",
            {{"F2", menu::LoanEffectiveRate},
             {"F3", menu::RepaymentPlan},
             {"F4", menu::BuildingLoan},
             {"F5", menu::SinglePayment},
             {"F6", menu::RateChange},
             {"F7", menu::InstalmentSaving},
             {"F8", menu::SavingsPlan},
             {"F9", menu::BondYield},
             {"Alt+X", menu::EndProgram},
             {"Ctrl+P", menu::EditorPrint, true}}};
}

} // namespace

// The menu is built on the first call and kept in a static local, so callers share one object and
// do not depend on the order in which globals are initialized. C++ runs the initialization once,
// even when several threads make the first call together.
const platform::Menu& MainMenu() {
    static const platform::Menu menu = BuildMainMenu();
    return menu;
}

// Built on first use in the same way as MainMenu. The reference outlives the call because the
// table is static.
const platform::AcceleratorTable& Accelerators() {
    static const platform::AcceleratorTable table = BuildAccelerators();
    return table;
}

} // namespace finvista::resources
