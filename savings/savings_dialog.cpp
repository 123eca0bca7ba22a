/*
 * Implements two input checks that report their own message box and tell the caller by the return
 * value whether to go on.
 */
#include "savings/savings_dialog.h"

#include "core/texts.h"
#include "platform/message_box.h"

namespace finvista {

int OneMissingFigure(platform::Window& dialog, std::initializer_list<bool> missing,
                     const char* noneText, const char* severalText) {
    int count = 0;
    int index = -1;
    int i = 0;
    for (bool isMissing : missing) {
        if (isMissing) {
            ++count;
            // Overwritten by each later missing figure, which does no harm because the index is
            // returned only when the count is 1.
            index = i;
        }
        ++i;
    }
    if (count == 0)
        dialog.MessageBox(noneText, InputErrorCaption, platform::MbIconExclamation);
    if (count > 1)
        dialog.MessageBox(severalText, InputErrorCaption, platform::MbIconExclamation);
    return count == 1 ? index : -1;
}

bool CheckReadable(platform::Window& dialog, bool readable) {
    if (!readable)
        Show(dialog, UnreadableInputStops);
    return readable;
}

} // namespace finvista
