#include "page_view.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace folivane::linux_reader {

namespace {

constexpr const char* kFixedFaceStyle = "pre, code, tt, kbd, samp { font-family: \"Courier New\", monospace; }";

// No real page holds a word this long; a crafted one that does would take the line
// breaker time that grows with the square of the word. Its page shows no more characters
// than this: laid out anywhere, text of no words costs many times what words cost.
constexpr int kLongestWord = 1024;
constexpr int kCraftedShownCharacters = 256 * 1024;

bool HoldsWordLongerThan(const QTextDocument& doc, int longest) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.length() <= longest) continue;
        int run = 0;
        for (const QChar c : block.text()) {
            run = c.isSpace() ? 0 : run + 1;
            if (run > longest) return true;
        }
    }
    return false;
}

}  // namespace

PageView::PageView(QWidget* parent) : QTextBrowser(parent), blank_(new QTextDocument(this)) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // The panel has no popup menu of its own.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void PageView::ShowPage(const ShownPart& page, TSimpleIpHtml::GetImageX images) {
    auto* NewHtml = new TSimpleIpHtml(this);
    NewHtml->OnGetImageX = std::move(images);
    NewHtml->setDocumentMargin(0);
    NewHtml->setDefaultFont(font());
    NewHtml->setDefaultStyleSheet(QString::fromLatin1(kFixedFaceStyle));
    NewHtml->setHtml(DecodePageText(page.bytes));
    // Such a word is crafted: its page shows its first part, with lines that break anywhere.
    const bool crafted = HoldsWordLongerThan(*NewHtml, kLongestWord);
    QTextCursor end(NewHtml);
    end.movePosition(QTextCursor::End);
    const bool tooLong = crafted && end.position() > kCraftedShownCharacters;
    if (tooLong) {
        end.setPosition(kCraftedShownCharacters, QTextCursor::KeepAnchor);
        end.removeSelectedText();
    }
    if (page.cut || tooLong) {
        end.insertBlock();
        end.insertText(QString::fromLatin1(kLeftOutNote));
    }

    // The view releases its own first document itself; the ones handed to it are ours.
    QTextDocument* previous = document();
    const bool handedBefore = previous && previous->parent() == this;
    // The wrap mode goes with the view to the document it shows: the previous one lets go
    // first, or it would be laid out once more in the new mode.
    const QTextOption::WrapMode wrap = crafted ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != wrap) {
        setDocument(blank_);
        setWordWrapMode(wrap);
    }
    setDocument(NewHtml);
    if (handedBefore) previous->deleteLater();
}

void PageView::mousePressEvent(QMouseEvent* event) {
    pressAt_ = event->position().toPoint();
    pressedAnchor_ = event->button() == Qt::LeftButton ? anchorAt(pressAt_) : QString();
    QTextBrowser::mousePressEvent(event);
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
    QTextBrowser::mouseReleaseEvent(event);
    const QPoint moved = event->position().toPoint() - pressAt_;
    if (event->button() != Qt::LeftButton || pressedAnchor_.isEmpty() || std::abs(moved.x()) >= 4 || std::abs(moved.y()) >= 4)
        return;
    const QString href = pressedAnchor_;
    pressedAnchor_.clear();
    // The handler may replace the document that holds the link: let the mouse event end first.
    QMetaObject::invokeMethod(this, [this, href] { emit HotClick(href); }, Qt::QueuedConnection);
}

bool PageView::viewportEvent(QEvent* event) {
    // The page's title attributes would become tooltips: the view shows none.
    if (event->type() == QEvent::ToolTip) return true;
    return QTextBrowser::viewportEvent(event);
}

}  // namespace folivane::linux_reader
