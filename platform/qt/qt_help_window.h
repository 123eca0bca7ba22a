// The help viewer on Qt: a non-modal window with a QTextBrowser showing topics of the help file.
#pragma once

#include "platform/help_service.h"
#include "resources/help_file.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QTextBrowser;

namespace finvista::qt {

class HelpWindow : public platform::HelpService {
public:
    // locate finds the file of a name; by default beside the running program.
    using Locator = std::function<std::filesystem::path(const std::string& fileName)>;
    explicit HelpWindow(Locator locate = DefaultLocator());
    ~HelpWindow() override;

    void WinHelp(platform::Window* owner, const std::string& file, int command,
                 std::uint32_t data) override;

    // The viewer, or nullptr before the first request that shows something.
    QTextBrowser* Browser() const { return browser.get(); }

    static Locator DefaultLocator();

private:
    void Open(const std::string& file);
    void ShowPage(int context);

    Locator locate;
    std::unique_ptr<QTextBrowser> browser;
    resources::HelpFile helpFile;
    std::string fileName;
};

} // namespace finvista::qt
