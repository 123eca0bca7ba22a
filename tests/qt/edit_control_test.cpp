#include "platform/qt/qt_edit_control.h"

#include "platform/qt/qt_editor_widget.h"

#include "tests/qt/qt_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace finvista::qt {
namespace {

using Selection = std::pair<int, int>;

class EditControlTest : public QtFixture {
protected:
    QPlainTextEdit edit;
    EditControl editor{edit};
};

TEST_F(EditControlTest, PositionsCountALineBreakAsTwoCharacters) {
    const QString text = QString::fromUtf8("ab\nÄc\n\nd");
    struct Case {
        int outside;
        int inside;
    };
    // Outside: a b CR LF Ä c CR LF CR LF d; inside: a b \n Ä c \n \n d.
    const Case cases[] = {{0, 0}, {2, 2}, {4, 3}, {5, 4}, {6, 5}, {8, 6}, {10, 7}, {11, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outside);
        EXPECT_EQ(ToDocumentPosition(text, c.outside), c.inside);
        EXPECT_EQ(FromDocumentPosition(text, c.inside), c.outside);
    }
    // Between CR and LF is before the line break; beyond the text and 32767 are its end.
    EXPECT_EQ(ToDocumentPosition(text, 3), 2);
    EXPECT_EQ(ToDocumentPosition(text, 12), 8);
    EXPECT_EQ(ToDocumentPosition(text, EditControl::EndOfText), 8);
    // A character beyond the Basic Multilingual Plane counts one.
    const QString wide = QString::fromUtf8("x\xF0\x9F\x98\x80y");
    EXPECT_EQ(ToDocumentPosition(wide, 2), 3);
    EXPECT_EQ(FromDocumentPosition(wide, 3), 2);
}

TEST_F(EditControlTest, InsertReplacesTheSelectionAndLeavesTheCaretBehind) {
    editor.Insert("Zeile 1\r\nZeile 2\r\n");
    EXPECT_EQ(editor.Text(), "Zeile 1\r\nZeile 2\r\n");
    EXPECT_EQ(edit.toPlainText(), "Zeile 1\nZeile 2\n");
    EXPECT_EQ(editor.Selection(), Selection(18, 18));
    EXPECT_EQ(editor.LineCount(), 3);
    EXPECT_EQ(editor.Line(1), "Zeile 2");
    EXPECT_EQ(editor.Line(2), "");
    EXPECT_EQ(editor.Line(3), "");

    editor.SetSelection(9, 14); // "Zeile" of the second line
    EXPECT_EQ(editor.Selection(), Selection(9, 14));
    editor.Insert("Spalte");
    EXPECT_EQ(editor.Text(), "Zeile 1\r\nSpalte 2\r\n");
    EXPECT_EQ(editor.Selection(), Selection(15, 15));

    editor.SetSelection(0, EditControl::EndOfText);
    EXPECT_EQ(editor.Selection(), Selection(0, 19));
    editor.SetSelection(500, 600);
    EXPECT_EQ(editor.Selection(), Selection(19, 19));
    editor.Insert("ü");
    EXPECT_EQ(editor.Line(2), "ü");
}

TEST_F(EditControlTest, EmptyEditorHasOneEmptyLine) {
    EXPECT_EQ(editor.LineCount(), 1);
    EXPECT_EQ(editor.Line(0), "");
    editor.SetSelection(EditControl::EndOfText, EditControl::EndOfText);
    EXPECT_EQ(editor.Selection(), Selection(0, 0));
}

TEST_F(EditControlTest, CutAndPasteGoThroughTheClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("vorher");
    editor.Insert("eins\r\nzwei");
    editor.Cut(); // nothing selected: text and clipboard stay
    EXPECT_EQ(editor.Text(), "eins\r\nzwei");
    EXPECT_EQ(clipboard->text(), "vorher");

    editor.SetSelection(0, EditControl::EndOfText);
    editor.Cut();
    EXPECT_EQ(editor.Text(), "");
    EXPECT_EQ(clipboard->text(), "eins\nzwei");

    // Text from elsewhere may bring CR LF; it stays one line break.
    clipboard->setText("a\r\nb");
    editor.Paste();
    editor.Paste();
    EXPECT_EQ(editor.Text(), "a\r\nba\r\nb");
    EXPECT_EQ(editor.Selection(), Selection(8, 8));

    editor.Clear();
    EXPECT_EQ(editor.Text(), "");
    EXPECT_EQ(clipboard->text(), "a\r\nb");
}

TEST_F(EditControlTest, ClearIsOneStepThatCtrlZUndoes) {
    editor.Insert("Sparplan\r\nZeile 2\r\n");
    ProcessEvents();
    editor.Insert("Zeile 3");
    ProcessEvents();
    editor.Clear();
    EXPECT_EQ(editor.Text(), "");
    EXPECT_EQ(editor.Selection(), Selection(0, 0));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.Text(), "Sparplan\r\nZeile 2\r\nZeile 3");
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.Text(), "Sparplan\r\nZeile 2\r\n");
}

TEST_F(EditControlTest, LongTableShowsItsCaretOnceTheEventLoopRuns) {
    edit.resize(400, 200);
    edit.show();
    editor.Insert("Kopf\r\n");
    ProcessEvents();
    const Selection start = editor.Selection();
    std::string expected = "Kopf\r\n";
    for (int row = 1; row <= 360; ++row) {
        const std::string line = "Zeile " + std::to_string(row);
        editor.Insert(line);
        editor.Insert("\r\n");
        expected += line + "\r\n";
    }
    // Text and caret are there before the widget shows them.
    const int end = static_cast<int>(expected.size());
    EXPECT_EQ(editor.Text(), expected);
    EXPECT_EQ(editor.LineCount(), 362);
    EXPECT_EQ(editor.Line(360), "Zeile 360");
    EXPECT_EQ(editor.Selection(), Selection(end, end));

    ProcessEvents();
    EXPECT_EQ(FromDocumentPosition(edit.toPlainText(), edit.textCursor().position()), end);
    EXPECT_TRUE(edit.viewport()->rect().contains(edit.cursorRect()));
    EXPECT_GT(edit.verticalScrollBar()->value(), 0);

    // Back to where the table began: the view follows the caret up.
    editor.SetSelection(start.first, start.second);
    EXPECT_EQ(editor.Selection(), start);
    ProcessEvents();
    EXPECT_EQ(edit.textCursor().position(), 5);
    EXPECT_TRUE(edit.viewport()->rect().contains(edit.cursorRect()));
    EXPECT_LE(edit.verticalScrollBar()->value(), 1);

    // The table came in as one piece and goes again with one undo.
    edit.undo();
    EXPECT_EQ(editor.Text(), "Kopf\r\n");
}

TEST_F(EditControlTest, CutAndClearRightAfterInsertWorkOnTheNewText) {
    editor.Insert("eins zwei");
    editor.SetSelection(0, 5);
    editor.Cut();
    EXPECT_EQ(editor.Text(), "zwei");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "eins ");
    EXPECT_EQ(editor.Selection(), Selection(0, 0));

    editor.Insert("drei");
    editor.Clear();
    EXPECT_EQ(editor.Text(), "");
    EXPECT_EQ(editor.Selection(), Selection(0, 0));
    ProcessEvents();
    editor.Insert("vier");
    EXPECT_EQ(editor.Text(), "vier");
    EXPECT_EQ(editor.Selection(), Selection(4, 4));
}

// The program's paste (command 306) and the widget's own, from a clipboard with bare line feeds.
TEST_F(EditControlTest, PastedLineFeedsAreLineBreaksAndCopyOutUsesLineFeeds) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("A\nB\rC");
    editor.Paste();
    EXPECT_EQ(editor.Text(), "A\r\nB\r\nC");
    EXPECT_EQ(editor.LineCount(), 3);
    EXPECT_EQ(editor.Line(1), "B");
    EXPECT_EQ(editor.Selection(), Selection(7, 7));

    editor.SetSelection(0, EditControl::EndOfText);
    editor.Cut();
    EXPECT_EQ(clipboard->text(), "A\nB\nC"); // this platform's own line ends
}

// The widget's paste entry points, as the window system's clipboard reaches them.
class ProbedEditorWidget : public EditorWidget {
public:
    using EditorWidget::canInsertFromMimeData;
    using EditorWidget::insertFromMimeData;
};

class EditorWidgetTest : public QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        widget.show();
        widget.setFocus();
        widget.setPlainText("bleibt");
        widget.moveCursor(QTextCursor::End);
    }

    ProbedEditorWidget widget;
};

// Ctrl+V, Shift+Insert and the middle button from a clipboard that holds nothing, or nothing as
// text, paste nothing and leave the text alone; text with bare line feeds gives lines.
TEST_F(EditorWidgetTest, PasteFromAnEmptyClipboardChangesNothing) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto pasteEveryWay = [&] {
        QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&widget, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(widget.viewport(), Qt::MiddleButton);
    };
    clipboard->clear();
    clipboard->clear(QClipboard::Selection);
    pasteEveryWay();
    EXPECT_EQ(widget.toPlainText(), "bleibt");

    // A display where nothing was ever copied may hand over no data at all.
    EXPECT_FALSE(widget.canInsertFromMimeData(nullptr));
    widget.insertFromMimeData(nullptr);
    const QMimeData empty;
    EXPECT_FALSE(widget.canInsertFromMimeData(&empty));
    widget.insertFromMimeData(&empty);
    EXPECT_EQ(widget.toPlainText(), "bleibt");

    auto* picture = new QMimeData;
    picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
    clipboard->setMimeData(picture);
    QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(widget.toPlainText(), "bleibt");

    clipboard->setText(" A\r\nB\nC");
    QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(widget.toPlainText(), "bleibt A\nB\nC");
    EXPECT_EQ(widget.blockCount(), 3);
}

} // namespace
} // namespace finvista::qt
