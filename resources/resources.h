// The program's resources as data: menu 100, the accelerator table "Tasten", the dialog templates.
#pragma once

#include "core/presentation.h"
#include "platform/dialog_template.h"
#include "platform/menu.h"

#include <vector>

namespace finvista::resources {

// Templates 101, 102, 103, 105, 106, 107, 201, 202, 203, 204, 205, 206 and 305.
// Asking for another number is a programming error: the program stops with a message.
const platform::DialogTemplate& DialogTemplateById(int id);
// The same template with the labels that name the unit of amounts in the presentation's unit.
platform::DialogTemplate DialogTemplateById(int id, const Presentation& presentation);
// The template with this number, or nullptr.
const platform::DialogTemplate* FindDialogTemplate(int id);
// Every template, in ascending order of their numbers.
const std::vector<platform::DialogTemplate>& DialogTemplates();

const platform::Menu& MainMenu();
const platform::AcceleratorTable& Accelerators();

} // namespace finvista::resources
