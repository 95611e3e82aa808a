#pragma once
// The browser's page: every navigation passes the window's hook before it happens, the
// number of FORM elements of the document shown is kept at hand for that hook, and the
// search fields of the document are read on request. A step back or forward that the hook
// cancels, to extract the page anew, is taken again when that page is shown, so that the
// history stays as it was. Nothing is downloaded or saved.

#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace folivane::windows_reader {

class WebPage : public QWebEnginePage {
    Q_OBJECT

public:
    // Answers whether the navigation goes on.
    using NavigationHook = std::function<bool(const QUrl& url, NavigationType type, bool isMainFrame)>;
    // The values of the fields named "search_keyword", form by form, element by element;
    // nothing when the document could not be read.
    using KeywordsRead = std::function<void(std::optional<std::vector<QString>> values)>;

    WebPage(QWebEngineProfile* profile, QObject* parent);

    void setNavigationHook(NavigationHook hook) { hook_ = std::move(hook); }

    // FORM elements of the document last loaded (counted once it has loaded).
    int formCount() const { return formCount_; }

    void ReadSearchKeywords(KeywordsRead done);

    // Sends the browser to url: the history step that the hook last cancelled, when it went
    // to url, else a new load.
    void Show(const QUrl& url);

    // Public so that tests can drive the hook as the browser does.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void triggerAction(WebAction action, bool checked = false) override;

signals:
    // The forms of a newly loaded document have been counted.
    void formsCounted(int count);

private:
    void CountForms();

    NavigationHook hook_;
    int formCount_ = 0;
    // The entry that the step the hook last cancelled went to.
    std::optional<QWebEngineHistoryItem> cancelledStep_;
    // Goes with this part of the page, before the engine's part answers the scripts still
    // running, with nothing: their answers then find it gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace folivane::windows_reader
