#pragma once
// TomeviaW's one window: a borderless, resizable frame with the title bar Panel_Top, the
// browser Web and the bar Panel_Bottom. It owns the article store and is the store's window.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "error_handling.h"
#include "title_bar_drag.h"
#include "tomevia_store.h"
#include "ui_tform_main.h"
#include "web_page.h"
#include "window_calls.h"

class QWebEngineProfile;

namespace folivane::windows_reader {

class TForm_Main : public QWidget, public Ui::TForm_Main, public store::WindowCalls {
    Q_OBJECT

public:
    // Where the window meets the rest of the program; the defaults serve the real run.
    struct Environment {
        // The running program's path: the database and the working folder lie beside it.
        QString programPath;
        // The error box; by default a modal box with OK, captioned with the program's name.
        ErrorBox errorBox;
        // Ends the program once the event loop runs; by default a queued quit.
        std::function<void()> endRequest;
        // Seeds the random page's generator at every click; by default the high-resolution clock.
        std::function<std::uint32_t()> randomSeed;
    };

    explicit TForm_Main(Environment environment = {}, QWidget* parent = nullptr);
    ~TForm_Main() override;

    bool bMaximized = false;

    store::TomeviaStore& store() { return *store_; }
    WebPage* webPage() const { return page_.get(); }
    QWebEngineProfile* webProfile() const { return profile_.get(); }

    // Handlers of the form.
    void Panel_TopMouseDown(QMouseEvent* event);
    void Panel_TopMouseMove(QMouseEvent* event);
    void Button_CloseClick();
    void FormCreate();
    void Button_MaximizeClick();
    // Answers whether the navigation goes on.
    bool WebBeforeNavigate2(const QUrl& URL, QWebEnginePage::NavigationType type);
    void Button_SubjectsClick();
    void Button_TitlesClick();
    void Button_HelpClick();
    void Button_SearchClick();
    void Button_MinimizeClick();

    void Tomevia_Search(const std::string& sKeyword);

    // The store's window calls.
    void Tomevia_OpenHTMLFile(const std::string& sFileName) override;
    void ShowErrorBox(const std::string& sText) override;
    void RequestEnd() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Handle(const std::function<void()>& handler);
    void SearchSubmitted(const QUrl& URL, const std::string& S);
    // Steps past the search form's test: a page name is extracted, anything else goes on.
    void NavigateAsAnyAddress(const QUrl& URL, const std::string& S);
    // Hands the page that the lower-cased address names to the store; false when it names
    // none, or the page last navigated to.
    bool ExtractPageOf(const std::string& S);
    // Sends the browser to url once the current event is over.
    void LoadLater(const QUrl& url);
    void CentreOnScreen();

    Environment environment_;
    std::unique_ptr<QWebEngineProfile> profile_;
    std::unique_ptr<WebPage> page_;
    std::unique_ptr<store::TomeviaStore> store_;
    TitleBarDrag titleBarDrag_{*this};
    // A cancelled address that the hook lets through once, when a failed search sends it on.
    QUrl goOnTo_;
};

}  // namespace folivane::windows_reader
