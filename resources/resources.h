// The program's resources as data: menu 100, the accelerator table "Tasten", the dialog templates.
#pragma once

#include "platform/dialog_template.h"
#include "platform/menu.h"

namespace finvista::resources {

// Templates 101, 102, 103, 105, 106, 107, 201, 202, 203, 204, 205, 206 and 305.
// Asking for another number is a programming error.
const platform::DialogTemplate& DialogTemplateById(int id);
const platform::Menu& MainMenu();
const platform::AcceleratorTable& Accelerators();

} // namespace finvista::resources
