// The editor's whole text over as many pages as it needs, under the letterhead
// on every page.
#pragma once

#include "print/result_printout.h"

#include <cstddef>
#include <string>

namespace finvista {

namespace platform {
class EditControl;
}

// Page 1 starts its lines right below the letterhead block; later pages put
// "Seite: " with the page number and an empty line first. An editor line longer
// than MaxLineCharacters is printed in pieces of that many characters, each on
// a printed line of its own, so no text is lost.
//
// A page that takes no line while lines remain (a layout without room for the
// body) ends the printout after that page; Stalled tells so.
class EditorPrintout : public ResultPrintout {
public:
    static constexpr int MaxLineCharacters = 89;

    // Reads the editor's line count now; lines added later are not printed.
    EditorPrintout(const platform::EditControl& editor, Letterhead letterhead,
                   Presentation presentation = {});

    bool HasPage(int pageNumber) override;
    void PrintPage(int pageNumber) override;
    void Rewind() override;

    bool Stalled() const { return stalled; }
    // A printout that stalled ends before its last line; the user is told so.
    bool Complete() const override { return !stalled; }

private:
    const platform::EditControl& editor;
    int lineCount;
    int nextLine = 0;
    std::size_t nextByte = 0; // where the next piece of line nextLine starts
    std::string currentLine;  // line nextLine while its pieces are printed
    bool stalled = false;
};

} // namespace finvista
