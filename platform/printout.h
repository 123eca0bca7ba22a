// A document the printer prints page by page; the program's printouts derive from it.
#pragma once

#include <string>
#include <utility>

namespace finvista::platform {

class DeviceContext;

class Printout {
public:
    explicit Printout(std::string title) : title(std::move(title)) {}
    virtual ~Printout() = default;
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    const std::string& Title() const { return title; }
    // Whether the user is to look at the finished document at once (a page that is asked
    // about right after printing).
    virtual bool ShowWhenPrinted() const { return false; }
    // false when the printout ended before its content did: a layout that leaves no room for a
    // line of it.
    virtual bool Complete() const { return true; }

    // The printer's device context and the printable page size in device units, before the
    // first page.
    virtual void SetPrintParams(DeviceContext& context, int width, int height) {
        dc = &context;
        pageWidth = width;
        pageHeight = height;
    }
    // Whether the printer shall show its print dialog; pageCount 0 means "as many as HasPage
    // allows".
    virtual bool GetDialogInfo(int& pageCount) {
        pageCount = 0;
        return false;
    }
    virtual void BeginPrinting() {}
    virtual void BeginDocument() {}
    // Whether page pageNumber exists; asked after each printed page with the following number.
    virtual bool HasPage(int pageNumber) { return pageNumber == 1; }
    virtual void PrintPage(int pageNumber) = 0;
    virtual void EndDocument() {}
    virtual void EndPrinting() {}

protected:
    DeviceContext* dc = nullptr;
    int pageWidth = 0;
    int pageHeight = 0;

private:
    std::string title;
};

} // namespace finvista::platform
