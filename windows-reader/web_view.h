#pragma once
// The browser's view: its context menu holds only those of the engine's own items that do
// what they say here. Saving a page, a link or an image (the page downloads nothing),
// opening a link in a new tab or window (the page opens it in this one) and inspecting are
// left out.

#include <QWebEngineView>

namespace folivane::windows_reader {

class WebView : public QWebEngineView {
    Q_OBJECT

public:
    explicit WebView(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace folivane::windows_reader
