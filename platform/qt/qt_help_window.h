// The help viewer on Qt: a non-modal window with a QTextBrowser showing topics of the help file,
// and Zurück, Vor and Index above it.
#pragma once

#include "platform/help_service.h"
#include "resources/help_file.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QRect;
class QSize;
class QTextBrowser;
class QWidget;

namespace finvista::qt {

// Where the viewer's frame stands: no larger than the available area, beside target on a side
// with room for it (the right one first), narrowed or beneath where neither side has its full
// width, and over target only where the available area leaves no room beside it, then at the
// screen's edge on the side with the most room. preferred: the frame's size the viewer wants.
QRect HelpWindowGeometry(const QRect& target, const QRect& available, const QSize& preferred);

class HelpWindow : public platform::HelpService {
public:
    // locate finds the file of a name; by default beside the running program.
    using Locator = std::function<std::filesystem::path(const std::string& fileName)>;
    explicit HelpWindow(Locator locate = DefaultLocator());
    ~HelpWindow() override;

    void WinHelp(platform::Window* owner, const std::string& file, int command,
                 std::uint32_t data) override;
    void SetUnitName(const std::string& unit) override;

    // The window the viewer stands beside when it comes up, for the window that asked for help
    // (the dialog whose button was pressed); without one it keeps Qt's place.
    void SetNeighbour(std::function<QWidget*(platform::Window* owner)> neighbour) {
        this->neighbour = std::move(neighbour);
    }

    // The viewer and its window, or nullptr before the first request that shows something.
    QTextBrowser* Browser() const { return browser; }
    QMainWindow* Window() const { return window.get(); }

    static Locator DefaultLocator();

private:
    void Open(const std::string& file);
    void Show(int context);
    void ShowPage(int context);
    void UpdateActions();
    void PlaceBesideNeighbour(platform::Window* owner, bool appearing);

    Locator locate;
    std::function<QWidget*(platform::Window* owner)> neighbour;
    std::unique_ptr<QMainWindow> window;
    QTextBrowser* browser = nullptr;
    QAction* back = nullptr;
    QAction* forward = nullptr;
    resources::HelpFile helpFile;
    std::string fileName;
    std::string unitName;
    // The topics shown, for Zurück and Vor; current indexes the one on the screen.
    std::vector<int> history;
    std::size_t current = 0;
    platform::Window* asking = nullptr; // the window of the request being shown
};

} // namespace finvista::qt
