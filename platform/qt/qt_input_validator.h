// A QValidator that asks the dialog's input check of one edit field.
#pragma once

#include <functional>
#include <string>

#include <QValidator>

namespace finvista::platform {
class Dialog;
}

namespace finvista::qt {

class InputValidator : public QValidator {
public:
    InputValidator(platform::Dialog& dialog, int id, QObject* parent)
        : QValidator(parent), dialog(dialog), id(id) {}

    // The program's own texts (template texts, SetText) pass unchecked, as on the old platform.
    void SetBypass(bool on) { bypass = on; }
    // Told the reason of every refused keystroke, so the refusal can be seen as well as heard.
    void OnRefusal(std::function<void(const std::string& reason)> refused) {
        this->refused = std::move(refused);
    }

    State validate(QString& text, int& pos) const override;

private:
    platform::Dialog& dialog;
    int id;
    bool bypass = false;
    std::function<void(const std::string&)> refused;
};

} // namespace finvista::qt
