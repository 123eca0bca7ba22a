#include "platform/qt/qt_dialog.h"

#include "platform/message_box.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_input_validator.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>
#include <vector>

namespace finvista::qt {

using platform::ControlKind;

namespace {

// The old platform's MulDiv: a × b / c, rounded.
int MulDiv(int a, int b, int c) {
    return (2 * a * b + c) / (2 * c);
}

// Dialog units: x counts quarters of the font's average character width, y eighths of its height.
struct DialogUnits {
    int baseX;
    int baseY;
    QRect ToPixels(int x, int y, int width, int height) const {
        return {MulDiv(x, baseX, 4), MulDiv(y, baseY, 8), MulDiv(width, baseX, 4),
                MulDiv(height, baseY, 8)};
    }
};

bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::RadioButton ||
           kind == ControlKind::CheckBox || kind == ControlKind::PushButton ||
           kind == ControlKind::DefaultButton;
}

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The old platform drew a group box's title on its frame's top line; Qt's styles put it above
// the frame, which then starts lower than the template says. The box draws a plain frame of its
// own with the title on the line.
class GroupFrame : public QGroupBox {
public:
    GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);

        const QString text = title();
        if (text.isEmpty())
            return;
        const int indent = metrics.averageCharWidth();
        const int gap = std::max(2, metrics.averageCharWidth() / 2);
        const int textWidth = metrics.size(Qt::TextShowMnemonic, text).width();
        const QRect titleRect =
            QRect(indent, 0, textWidth + 2 * gap, metrics.height()).intersected(rect());
        painter.fillRect(titleRect, palette().window());
        style()->drawItemText(&painter, titleRect.adjusted(gap, 0, -gap, 0),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text, QPalette::WindowText);
    }
};

// The old platform put a radio button's or check box's text close to its mark; Qt's styles leave
// more room, which the templates' narrow buttons do not have.
class DialogStyle : public QProxyStyle {
public:
    explicit DialogStyle(const QString& key) : QProxyStyle(key) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing || metric == PM_CheckBoxLabelSpacing)
            return std::min(3, QProxyStyle::pixelMetric(metric, option, widget));
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// How far to the right a control may grow: up to the next control beside it, or the edge of the
// dialog or of its group box.
int RightLimit(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    int limit = parent->width() - 2;
    const QRect place = widget.geometry();
    for (const QObject* object : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(object);
        if (!other || other == &widget || other->isWindow())
            continue;
        const QRect beside = other->geometry();
        if (beside.left() > place.left() && beside.top() <= place.bottom() &&
            beside.bottom() >= place.top())
            limit = std::min(limit, beside.left() - 2);
    }
    return limit;
}

bool LabelFits(const QLabel& label, int width) {
    const QRect needed = label.fontMetrics().boundingRect(
        QRect(0, 0, width, 100000),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, label.text());
    return needed.width() <= width && needed.height() <= label.height();
}

// A text that does not fit its place takes the room beside it, as much as it needs. A label of
// one word that does not fit even so (a rule of "=") shows the whole characters that fit.
void FitText(QWidget& widget, bool addressable) {
    const QRect place = widget.geometry();
    const int widest = std::max(place.width(), RightLimit(widget) - place.left() + 1);
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (LabelFits(*label, place.width()))
            return;
        for (int width = place.width() + 1; width <= widest; ++width)
            if (LabelFits(*label, width)) {
                label->resize(width, place.height());
                return;
            }
        const QString text = label->text();
        if (addressable || text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('&')))
            return;
        int fitting = static_cast<int>(text.size());
        while (fitting > 1 &&
               label->fontMetrics().horizontalAdvance(text.left(fitting)) > place.width())
            --fitting;
        label->setText(text.left(fitting));
        return;
    }
    if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget)) {
        const int needed = widget.sizeHint().width();
        if (needed > place.width())
            widget.resize(std::min(needed, widest), place.height());
    }
}

// The template's order is the Tab order; the first control that Tab reaches takes the focus,
// an edit field with its text selected.
void SetTabOrder(const std::vector<QWidget*>& tabOrder) {
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    for (QWidget* widget : tabOrder)
        if (widget->focusPolicy() == Qt::StrongFocus) {
            widget->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                edit->selectAll();
            break;
        }
}

// A dialog narrower than its whole caption grows to it; its controls keep their places to each
// other and stand in the middle.
void MakeRoomForCaption(QDialog& window) {
    const int extra = CaptionWidth(window) - window.width();
    if (extra <= 0)
        return;
    const auto children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        if (!child->isWindow())
            child->move(child->pos() + QPoint(extra / 2, 0));
    window.setFixedSize(window.width() + extra, window.height());
}

// Tab enters a radio group on its checked button (on the first while none is checked), and the
// arrow keys move and check within the group, as on every desktop: the other buttons take the
// focus only from the mouse or the arrows.
void TabToCheckedRadio(QButtonGroup& group) {
    auto update = [&group] {
        const auto buttons = group.buttons();
        QAbstractButton* stop = group.checkedButton();
        if (!stop && !buttons.isEmpty())
            stop = buttons.front();
        for (QAbstractButton* button : buttons)
            button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QObject::connect(&group, &QButtonGroup::buttonToggled, &group, update);
    update();
}

// The field's background turns light red for a moment.
// Alt with a letter that is no mnemonic is a command key that found no command, not typing: it
// puts nothing into the field and so earns no refusal. AltGr, which types characters such as
// "@" on a German keyboard, is not Alt.
class AltIsNoTyping : public QObject {
public:
    explicit AltIsNoTyping(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->modifiers() & Qt::AltModifier) &&
                !(key->modifiers() & Qt::GroupSwitchModifier) && !key->text().isEmpty())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void FlashField(QLineEdit& field) {
    constexpr int FlashMilliseconds = 350;
    constexpr const char* Flashing = "finvistaFlashing";
    if (!field.property(Flashing).toBool()) {
        field.setProperty(Flashing, true);
        field.setProperty("finvistaPalette", QVariant::fromValue(field.palette()));
        QPalette flash = field.palette();
        flash.setColor(QPalette::Base, QColor(255, 190, 190));
        field.setPalette(flash);
    }
    QTimer::singleShot(FlashMilliseconds, &field, [field = &field] {
        if (!field->property(Flashing).toBool())
            return;
        field->setPalette(field->property("finvistaPalette").value<QPalette>());
        field->setProperty(Flashing, false);
    });
}

// A label's text as a screen reader says it: without the mnemonic marker, "&&" read as "&".
QString WithoutMnemonic(const std::string& text) {
    QString result;
    const QString source = FromUtf8(text);
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (source[i] == QLatin1Char('&') && i + 1 < source.size())
            ++i;
        else if (source[i] == QLatin1Char('&'))
            continue;
        result += source[i];
    }
    return result;
}

// A text that names something: a rule of "=" or "-" names nothing.
bool Names(const platform::ControlTemplate& control) {
    return std::any_of(control.text.begin(), control.text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
               static_cast<unsigned char>(c) >= 0x80;
    });
}

// The text above an unlabelled field that heads its column: the nearest label or group box
// whose width overlaps the field's and that starts above it. Returns its index or -1.
int HeadingAbove(const std::vector<platform::ControlTemplate>& controls, std::size_t field) {
    const platform::ControlTemplate& edit = controls[field];
    int best = -1;
    for (std::size_t i = 0; i < field; ++i) {
        const platform::ControlTemplate& text = controls[i];
        const bool heading =
            (text.kind == ControlKind::Static || text.kind == ControlKind::GroupBox) && Names(text);
        if (!heading || text.y >= edit.y || text.x >= edit.x + edit.width ||
            text.x + text.width <= edit.x)
            continue;
        if (best < 0 || text.y > controls[static_cast<std::size_t>(best)].y)
            best = static_cast<int>(i);
    }
    return best;
}

// Ties every label to the field that follows it in the template, so that its mnemonic moves the
// focus there and a screen reader names the field by it. A label right before a radio group
// names the group, as a group box's title would. A field with no label of its own is named by
// the heading of its column, with its row's number where several fields share the heading.
// widgets holds one widget per control of the template, in the template's order.
void TieLabels(const platform::DialogTemplate& dialogTemplate,
               const std::vector<QWidget*>& widgets) {
    const auto& controls = dialogTemplate.controls;
    std::vector<bool> named(controls.size(), false);
    for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
        const platform::ControlTemplate& label = controls[i];
        const platform::ControlTemplate& next = controls[i + 1];
        if (label.kind != ControlKind::Static || !Names(label) || !TakesFocus(next.kind))
            continue;
        const bool mnemonic = label.text.find('&') != std::string::npos;
        auto* labelWidget = qobject_cast<QLabel*>(widgets[i]);
        if (next.kind == ControlKind::Edit) {
            labelWidget->setBuddy(widgets[i + 1]);
            widgets[i + 1]->setAccessibleName(WithoutMnemonic(label.text));
            named[i + 1] = true;
        } else if (next.kind == ControlKind::RadioButton &&
                   widgets[i + 1]->parentWidget() == widgets[i]->parentWidget()) {
            labelWidget->setBuddy(widgets[i + 1]);
            for (std::size_t j = i + 1;
                 j < controls.size() && controls[j].kind == ControlKind::RadioButton &&
                 (j == i + 1 || !controls[j].groupStart);
                 ++j)
                widgets[j]->setAccessibleDescription(WithoutMnemonic(label.text));
        } else if (mnemonic) {
            labelWidget->setBuddy(widgets[i + 1]);
        }
    }

    std::map<int, int> rows;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind != ControlKind::Edit || named[i])
            continue;
        const int heading = HeadingAbove(controls, i);
        if (heading < 0)
            continue;
        const int row = ++rows[heading];
        widgets[i]->setAccessibleName(
            WithoutMnemonic(controls[static_cast<std::size_t>(heading)].text) + QLatin1Char(' ') +
            QString::number(row));
    }
}

} // namespace

QSize DialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

DialogWidget::DialogWidget(QWidget* parent, std::function<void(int)> command)
    : QDialog(parent), command(std::move(command)) {
}

void DialogWidget::reject() {
    command(platform::IdCancel);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && helpCommand >= 0) {
        // F1 asks for the dialog's help as its help button does.
        command(helpCommand);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
        focused && focused->isEnabled()) {
        focused->click();
        return;
    }
    const auto buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        if (button->isDefault() && button->isEnabled()) {
            button->click();
            return;
        }
    command(platform::IdOk);
}

DialogPeer::DialogPeer(Backend& backend, platform::Dialog& dialog)
    : backend(backend), dialog(dialog) {
}

DialogPeer::~DialogPeer() {
    backend.UnregisterWidget(dialog);
    delete window.data();
}

// What the controls laid out so far leave for those that follow.
struct DialogPeer::Layout {
    struct Frame {
        QRect units;
        QRect pixels;
        QGroupBox* box;
    };

    DialogUnits units{};
    DialogStyle* style = nullptr;
    std::vector<Frame> frames;
    std::vector<QWidget*> tabOrder;
    std::vector<QWidget*> built; // one widget per control of the template, in its order
    // Every text that may take the room beside it, and whether its control has a number.
    std::vector<std::pair<QWidget*, bool>> texts;
    QButtonGroup* radioGroup = nullptr;
    std::vector<QButtonGroup*> radioGroups;
};

void DialogPeer::Build() {
    delete window.data();
    controls.clear();

    Layout layout;
    CreateWindow(layout);
    for (const auto& control : dialog.Template().controls)
        AddControl(control, layout);
    TieLabels(dialog.Template(), layout.built);

    // Once every control stands, each text may take the room beside it.
    for (const auto& [widget, addressable] : layout.texts)
        FitText(*widget, addressable);
    MakeRoomForCaption(*window);

    for (QButtonGroup* group : layout.radioGroups)
        TabToCheckedRadio(*group);
    SetTabOrder(layout.tabOrder);
}

void DialogPeer::CreateWindow(Layout& layout) {
    const platform::DialogTemplate& dialogTemplate = dialog.Template();
    window = new DialogWidget(backend.WidgetOf(dialog.Parent()),
                              [this](int id) { dialog.DispatchCommand(id); });
    window->SetHelpCommand(platform::HelpButton(dialogTemplate));
    window->setWindowTitle(FromUtf8(dialogTemplate.caption));

    const QSize base = DialogBaseUnits(window->font());
    layout.units = DialogUnits{base.width(), base.height()};
    window->setFixedSize(
        layout.units.ToPixels(0, 0, dialogTemplate.width, dialogTemplate.height).size());

    layout.style = new DialogStyle(window->style()->name());
    layout.style->setParent(window);
}

void DialogPeer::AddControl(const platform::ControlTemplate& control, Layout& layout) {
    const QRect unitRect(control.x, control.y, control.width, control.height);
    QRect pixels = layout.units.ToPixels(control.x, control.y, control.width, control.height);
    if (control.groupStart || control.kind == ControlKind::GroupBox)
        layout.radioGroup = nullptr;

    // A control inside a group box's frame is the box's child, so the box's mnemonic reaches it.
    QWidget* parent = window;
    if (control.kind != ControlKind::GroupBox)
        for (auto frame = layout.frames.rbegin(); frame != layout.frames.rend(); ++frame)
            if (frame->units.contains(unitRect)) {
                parent = frame->box;
                pixels.translate(-frame->pixels.topLeft());
                break;
            }

    Control entry = CreateControl(control, parent, layout);
    if (control.kind == ControlKind::GroupBox)
        layout.frames.push_back({unitRect, pixels, static_cast<QGroupBox*>(entry.widget)});

    entry.widget->setGeometry(pixels);
    entry.widget->setProperty(ControlIdProperty, control.id);
    if (control.kind == ControlKind::Static || control.kind == ControlKind::CheckBox ||
        control.kind == ControlKind::RadioButton)
        layout.texts.emplace_back(entry.widget, control.id >= 0);
    if (TakesFocus(control.kind)) {
        const bool tabStop = control.tabStop || control.kind == ControlKind::RadioButton;
        entry.widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        layout.tabOrder.push_back(entry.widget);
    }
    layout.built.push_back(entry.widget);
    if (control.id >= 0 && controls.count(control.id) == 0)
        controls.emplace(control.id, entry);
}

DialogPeer::Control DialogPeer::CreateControl(const platform::ControlTemplate& control,
                                              QWidget* parent, Layout& layout) {
    Control entry{control.kind, nullptr, nullptr};
    switch (control.kind) {
    case ControlKind::Static: {
        auto* label = new QLabel(FromUtf8(control.text), parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        entry.widget = label;
        break;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->installEventFilter(new AltIsNoTyping(edit));
        if (control.id >= 0) {
            entry.validator = new InputValidator(dialog, control.id, edit);
            edit->setValidator(entry.validator);
            if (const int limit = dialog.TextLimit(control.id); limit > 0)
                edit->setMaxLength(limit - 1);
            entry.validator->SetBypass(true);
            ShowRefusals(*entry.validator, *edit);
        }
        edit->setText(FromUtf8(control.text));
        if (entry.validator)
            entry.validator->SetBypass(false);
        entry.widget = edit;
        break;
    }
    case ControlKind::GroupBox: {
        auto* box = new GroupFrame(FromUtf8(control.text), parent);
        box->setFocusPolicy(Qt::NoFocus);
        entry.widget = box;
        break;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(FromUtf8(control.text), parent);
        radio->setStyle(layout.style);
        if (!layout.radioGroup) {
            layout.radioGroup = new QButtonGroup(window);
            layout.radioGroup->setExclusive(true);
            layout.radioGroups.push_back(layout.radioGroup);
        }
        layout.radioGroup->addButton(radio);
        entry.widget = radio;
        break;
    }
    case ControlKind::CheckBox:
        entry.widget = new QCheckBox(FromUtf8(control.text), parent);
        entry.widget->setStyle(layout.style);
        break;
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(FromUtf8(control.text), parent);
        button->setAutoDefault(true);
        button->setDefault(control.kind == ControlKind::DefaultButton);
        const int id = control.id;
        QObject::connect(button, &QPushButton::clicked, window,
                         [this, id] { dialog.DispatchCommand(id); });
        entry.widget = button;
        break;
    }
    }
    return entry;
}

int DialogPeer::RunModal() {
    Build();
    endResult.reset();
    backend.RegisterWidget(dialog, window);
    Setup(dialog);
    if (!endResult) {
        running = true;
        // Modal for the main window only: the help window, which belongs to no window, takes the
        // mouse and keys while the dialog stays open.
        window->setWindowModality(Qt::WindowModal);
        window->exec();
        running = false;
    }
    // A refusal's reason belongs to this dialog's fields and goes with it.
    if (!lastRefusal.empty())
        backend.ClearPassingStatus(lastRefusal);
    lastRefusal.clear();
    backend.UnregisterWidget(dialog);
    // A dialog that ends without End (the application quits under it) counts as cancelled.
    return endResult.value_or(platform::IdCancel);
}

void DialogPeer::End(int result) {
    if (!window)
        return;
    endResult = result;
    if (running)
        window->done(result);
}

void DialogPeer::ShowRefusals(InputValidator& validator, QLineEdit& edit) {
    // A refused keystroke is easy to miss by its beep alone ("100.000" stands as "100.00"): the
    // field flashes and the status bar says why for a moment.
    validator.OnRefusal([this, field = QPointer<QLineEdit>(&edit)](const std::string& reason) {
        if (field)
            FlashField(*field);
        if (!reason.empty()) {
            backend.ShowPassingStatus(reason);
            lastRefusal = reason;
        }
    });
}

const DialogPeer::Control* DialogPeer::Find(int id) const {
    auto it = controls.find(id);
    return it == controls.end() ? nullptr : &it->second;
}

std::string DialogPeer::Text(int id) const {
    const Control* control = Find(id);
    if (!control)
        return {};
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(control->widget))
        text = edit->text();
    else if (auto* label = qobject_cast<QLabel*>(control->widget))
        text = label->text();
    else if (auto* box = qobject_cast<QGroupBox*>(control->widget))
        text = box->title();
    else if (auto* button = qobject_cast<QAbstractButton*>(control->widget))
        text = button->text();
    return text.toStdString();
}

void DialogPeer::SetText(int id, const std::string& text) {
    const Control* control = Find(id);
    if (!control)
        return;
    const QString value = FromUtf8(text);
    if (auto* edit = qobject_cast<QLineEdit*>(control->widget)) {
        if (control->validator)
            control->validator->SetBypass(true);
        edit->setText(value);
        if (control->validator)
            control->validator->SetBypass(false);
    } else if (auto* label = qobject_cast<QLabel*>(control->widget)) {
        label->setText(value);
        FitText(*label, true);
    } else if (auto* box = qobject_cast<QGroupBox*>(control->widget)) {
        box->setTitle(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control->widget)) {
        button->setText(value);
        FitText(*button, true);
    }
}

bool DialogPeer::IsChecked(int id) const {
    const Control* control = Find(id);
    if (!control)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(control->widget);
    return button && button->isCheckable() && button->isChecked();
}

void DialogPeer::SetCheck(int id, bool on) {
    const Control* control = Find(id);
    if (!control)
        return;
    auto* button = qobject_cast<QAbstractButton*>(control->widget);
    if (!button || !button->isCheckable())
        return;
    // An exclusive group keeps its checked button; the program may uncheck every button.
    QButtonGroup* group = button->group();
    if (!on && group && group->exclusive() && button->isChecked()) {
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
        return;
    }
    button->setChecked(on);
}

void DialogPeer::ApplyTextLimit(int id, int bytes) {
    const Control* control = Find(id);
    if (!control)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(control->widget))
        edit->setMaxLength(bytes > 0 ? bytes - 1 : 32767);
}

} // namespace finvista::qt
