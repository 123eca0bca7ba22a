// Message boxes on Qt with the old platform's style numbers and results.
#pragma once

#include <string>

class QWidget;

namespace finvista::qt {

// style: a button set (0 OK, 1 OK and Cancel, 3 Yes, No and Cancel, 4 Yes and No) plus an icon
// (16 stop, 32 question, 48 exclamation, 64 information). Returns IdOk, IdCancel, IdYes or IdNo.
int ShowMessageBox(QWidget* parent, const std::string& text, const std::string& caption, int style);

} // namespace finvista::qt
