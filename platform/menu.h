// Menus and accelerator tables as data.
#pragma once

#include <string>
#include <vector>

namespace finvista::platform {

struct MenuItem {
    int id = 0;       // command number; 0 for a separator
    std::string text; // "&" marks the mnemonic, a tab separates the shown shortcut
    bool separator = false;
    // An item, separator or key the program adds to the menu it was first given; the driver
    // marks it so that the original menu stays recognisable.
    bool addition = false;
};

struct MenuPopup {
    std::string text;
    bool rightAligned = false; // stands at the right end of the menu bar
    std::vector<MenuItem> items;
};

struct Menu {
    int id = 0;
    std::vector<MenuPopup> popups;
};

// One key binding. key is one of "F1" … "F12" or "Alt+X".
struct Accelerator {
    std::string key;
    int command = 0;
    bool addition = false; // as MenuItem::addition
};

struct AcceleratorTable {
    std::string name;
    std::vector<Accelerator> entries;
};

} // namespace finvista::platform
