#include "resources/resources.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace finvista::resources {
namespace {

using platform::MenuItem;

// In the texts & marks the letter that selects the entry, and what follows \t is the shortcut
// shown at the right.
struct ExpectedPopup {
    std::string text;
    bool rightAligned;
    std::vector<std::pair<int, std::string>> items; // id 0: separator
};

// The items of a popup that belong to menu 100 itself, without the program's additions.
std::vector<MenuItem> OriginalItems(const platform::MenuPopup& popup) {
    std::vector<MenuItem> items;
    for (const MenuItem& item : popup.items)
        if (!item.addition)
            items.push_back(item);
    return items;
}

TEST(MainMenu, PopupsItemsAndSeparatorsAreExactlyThoseOfMenu100) {
    const std::vector<ExpectedPopup> expected = {
        {"&Darlehen",
         false,
         {{101, "&Effektivzins Darl.\tF2"},
          {102, "&Tilgungsplan\tF3"},
          {105, "&Bauspardarlehen\tF4"},
          {0, ""},
          {106, "&Ratenkredite"},
          {107, "&Zinsrückvgt. Ratenkr."},
          {0, ""},
          {108, "&Programmende\tAlt-X"}}},
        {"&Geldanlage",
         false,
         {{201, "&Einmalzahlung\tF5"},
          {202, "&Zinswechsel\tF6"},
          {203, "&Ratensparen\tF7"},
          {204, "&Sondersparen"},
          {205, "Spar&plan\tF8"},
          {0, ""},
          {206, "&Wertpapierrendite\tF9"}}},
        {"&Editor / Briefkopf",
         false,
         {{301, "Zum &Anfang"},
          {302, "Zum &Ende"},
          {303, "Alles Aus&schneiden"},
          {304, "Alles L&öschen"},
          {306, "Ein&fügen"},
          {307, "&Drucken"},
          {0, ""},
          {305, "&Briefkopf"}}},
        {"&Hilfe und Info", true, {{401, "Hilfe&index"}, {402, "&Programminfo"}}},
    };
    const platform::Menu& menu = MainMenu();
    EXPECT_EQ(menu.id, 100);
    ASSERT_EQ(menu.popups.size(), expected.size());
    for (std::size_t p = 0; p < expected.size(); ++p) {
        const auto& popup = menu.popups[p];
        SCOPED_TRACE(expected[p].text);
        EXPECT_EQ(popup.text, expected[p].text);
        EXPECT_EQ(popup.rightAligned, expected[p].rightAligned);
        const std::vector<MenuItem> items = OriginalItems(popup);
        ASSERT_EQ(items.size(), expected[p].items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const MenuItem& item = items[i];
            const auto& [id, text] = expected[p].items[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(item.separator, id == 0);
            EXPECT_EQ(item.id, id);
            EXPECT_EQ(item.text, text);
        }
    }
}

// The additions stand behind the letterhead item, each marked, so the menu 100 a user knows keeps
// its order and its mnemonics' places.
TEST(MainMenu, AdditionsFollowTheLetterheadInTheEditorPopup) {
    std::vector<std::pair<int, std::string>> added;
    for (const auto& popup : MainMenu().popups)
        for (const MenuItem& item : popup.items)
            if (item.addition)
                added.emplace_back(item.id, item.text);
    const std::vector<std::pair<int, std::string>> expected = {
        {0, ""},
        {311, "Ö&ffnen…"},
        {308, "&Speichern unter…"},
        {309, "Plan als &CSV speichern…"},
        {312, "&Grafik zum Plan"},
        {0, ""},
        {310, "&Einstellungen…"},
    };
    EXPECT_EQ(added, expected);
    const auto& editorItems = MainMenu().popups[2].items;
    ASSERT_GT(editorItems.size(), 8u);
    EXPECT_EQ(editorItems[7].id, 305);
    EXPECT_TRUE(editorItems[8].addition);
}

TEST(Accelerators, TastenBindsTheFunctionKeysAndAltXAndAddsOnlyCtrlP) {
    const platform::AcceleratorTable& table = Accelerators();
    EXPECT_EQ(table.name, "Tasten");
    std::vector<std::tuple<std::string, int, bool>> entries;
    for (const auto& entry : table.entries)
        entries.emplace_back(entry.key, entry.command, entry.addition);
    const std::vector<std::tuple<std::string, int, bool>> expected = {
        {"F2", 101, false},    {"F3", 102, false},    {"F4", 105, false}, {"F5", 201, false},
        {"F6", 202, false},    {"F7", 203, false},    {"F8", 205, false}, {"F9", 206, false},
        {"Alt+X", 108, false}, {"Ctrl+P", 307, true},
    };
    EXPECT_EQ(entries, expected);
}

// The shortcut a menu item shows after its tab is the key that runs the same command, so the
// menu never promises a key that does nothing.
TEST(Accelerators, EveryShownShortcutRunsItsMenuCommand) {
    std::map<std::string, int> shown;
    for (const auto& popup : MainMenu().popups)
        for (const MenuItem& item : popup.items) {
            const auto tab = item.text.find('\t');
            if (tab == std::string::npos)
                continue;
            std::string key = item.text.substr(tab + 1);
            if (key == "Alt-X")
                key = "Alt+X";
            shown[key] = item.id;
        }
    // A key the program adds is not shown in the specified item texts; it runs a command of the
    // menu all the same.
    std::map<std::string, int> bound;
    std::set<int> items;
    for (const auto& popup : MainMenu().popups)
        for (const MenuItem& item : popup.items)
            items.insert(item.id);
    for (const auto& entry : Accelerators().entries) {
        if (entry.addition)
            EXPECT_TRUE(items.count(entry.command)) << entry.key;
        else
            bound[entry.key] = entry.command;
    }
    EXPECT_EQ(shown, bound);
}

} // namespace
} // namespace finvista::resources
