#include "web_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWebEngineContextMenuRequest>
#include <algorithm>
#include <iterator>

namespace folivane::windows_reader {

namespace {

// The engine's items that do what they say in this reader, whichever menu holds them.
constexpr QWebEnginePage::WebAction kKeptItems[] = {
    // over a page
    QWebEnginePage::Back, QWebEnginePage::Forward, QWebEnginePage::Reload, QWebEnginePage::ViewSource,
    // over a link, an image, selected text
    QWebEnginePage::CopyLinkToClipboard, QWebEnginePage::CopyImageToClipboard,
    QWebEnginePage::CopyImageUrlToClipboard, QWebEnginePage::Copy,
    // in a text field
    QWebEnginePage::Undo, QWebEnginePage::Redo, QWebEnginePage::Cut, QWebEnginePage::Paste,
    QWebEnginePage::PasteAndMatchStyle, QWebEnginePage::SelectAll,
};

bool IsKept(QWebEnginePage& page, const QAction* item) {
    return std::any_of(std::begin(kKeptItems), std::end(kKeptItems),
                       [&](QWebEnginePage::WebAction a) { return page.action(a) == item; });
}

}  // namespace

WebView::WebView(QWidget* parent) : QWebEngineView(parent) {}

void WebView::contextMenuEvent(QContextMenuEvent* event) {
    if (!lastContextMenuRequest()) return;
    QMenu* menu = createStandardContextMenu();
    bool anyKept = false;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator()) continue;
        if (IsKept(*page(), item))
            anyKept = true;
        else
            menu->removeAction(item);
    }
    // The menu hides the separators that end up leading, trailing or doubled.
    if (!anyKept) {
        delete menu;
        return;
    }
    menu->popup(event->globalPos());
}

}  // namespace folivane::windows_reader
