// Menu 100 of the main window and the accelerator table "Tasten".
#include "resources/resources.h"

namespace finvista::resources {

namespace {

platform::MenuItem Item(int id, const char *text) {
    return {id, text, false};
}
platform::MenuItem Separator() {
    return {0, "", true};
}

platform::Menu BuildMainMenu() {
    platform::Menu menu;
    menu.id = 100;
    menu.popups = {
        {"&Darlehen",
         false,
         {Item(101, "&Effektivzins Darl.\tF2"), Item(102, "&Tilgungsplan\tF3"),
          Item(105, "&Bauspardarlehen\tF4"), Separator(), Item(106, "&Ratenkredite"),
          Item(107, "&Zinsrückvgt. Ratenkr."), Separator(), Item(108, "&Programmende\tAlt-X")}},
        {"&Geldanlage",
         false,
         {Item(201, "&Einmalzahlung\tF5"), Item(202, "&Zinswechsel\tF6"),
          Item(203, "&Ratensparen\tF7"), Item(204, "&Sondersparen"), Item(205, "Spar&plan\tF8"),
          Separator(), Item(206, "&Wertpapierrendite\tF9")}},
        {"&Editor / Briefkopf",
         false,
         {Item(301, "Zum &Anfang"), Item(302, "Zum &Ende"), Item(303, "Alles Aus&schneiden"),
          Item(304, "Alles L&öschen"), Item(306, "Ein&fügen"), Item(307, "&Drucken"), Separator(),
          Item(305, "&Briefkopf")}},
        // The help popup and its items stand at the right end of the menu bar.
        {"&Hilfe und Info", true, {Item(401, "Hilfe&index"), Item(402, "&Programminfo")}},
    };
    return menu;
}

platform::AcceleratorTable BuildAccelerators() {
    return {"Tasten",
            {{"F2", 101},
             {"F3", 102},
             {"F4", 105},
             {"F5", 201},
             {"F6", 202},
             {"F7", 203},
             {"F8", 205},
             {"F9", 206},
             {"Alt+X", 108}}};
}

} // namespace

const platform::Menu &MainMenu() {
    static const platform::Menu menu = BuildMainMenu();
    return menu;
}

const platform::AcceleratorTable &Accelerators() {
    static const platform::AcceleratorTable table = BuildAccelerators();
    return table;
}

} // namespace finvista::resources
