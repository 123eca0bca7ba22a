// The calculators of the menu, one entry each: what the menu, the help index and the tests know
// of a calculator. A new calculator is a folder with its engine and description, and one entry.
#pragma once

#include "app/calc_dialog.h"

#include <cstdint>
#include <memory>
#include <span>

namespace finvista {

class MainWindow;

struct CalculatorEntry {
    const char* name;        // as the tests and the driver's documentation call it
    int command;             // its command of menu 100
    int templateId;          // the dialog template it opens
    std::uint32_t helpTopic; // the help topic that describes it
    // Its dialog over `parent`, with copies of the letterhead and the presentation.
    std::unique_ptr<CalcDialog> (*openDialog)(platform::Window& parent,
                                              const Letterhead& letterhead,
                                              const Presentation& presentation);
};

// In the order of the menu.
std::span<const CalculatorEntry> Calculators();

// Each calculator's command runs its dialog for as long as the user keeps it open; its end code
// is not used and nothing of its input is kept.
void InstallCalculatorCommands(MainWindow& mainWindow);

} // namespace finvista
