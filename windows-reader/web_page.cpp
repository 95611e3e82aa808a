#include "web_page.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <utility>

#include "navigation_rules.h"

namespace folivane::windows_reader {

WebPage::WebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    // A cancelled navigation may also end in loadFinished; counting again is harmless.
    connect(this, &QWebEnginePage::loadFinished, this, [this] { CountForms(); });
    // Links that ask for a new window, and the page's source, open in this one, through the
    // hook like any other.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        const QUrl url = request.requestedUrl();
        QMetaObject::invokeMethod(this, [this, url] { load(url); }, Qt::QueuedConnection);
    });
    // The reader writes nothing outside its working folder: a download of the profile, which
    // serves this page alone, is cancelled as it arrives.
    connect(profile, &QWebEngineProfile::downloadRequested, this,
            [](QWebEngineDownloadRequest* download) { download->cancel(); });
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (isMainFrame) cancelledStep_.reset();
    const bool goesOn = hook_ ? hook_(url, type, isMainFrame) : true;
    if (!goesOn && isMainFrame && type == NavigationTypeBackForward) {
        // While a step is under way, the history's current entry is the one it goes to.
        const QWebEngineHistoryItem entry = history()->currentItem();
        if (entry.url() == url) cancelledStep_ = entry;
    }
    return goesOn;
}

void WebPage::triggerAction(WebAction action, bool checked) {
    // Saving the page makes the engine's save folder (the home's Downloads, whatever the
    // profile's download path) before its download arrives to be cancelled.
    if (action == SavePage) return;
    QWebEnginePage::triggerAction(action, checked);
}

void WebPage::Show(const QUrl& url) {
    const std::optional<QWebEngineHistoryItem> step = std::exchange(cancelledStep_, std::nullopt);
    // The page is there again: the hook lets the same step through now.
    if (step && step->url() == url)
        history()->goToItem(*step);
    else
        load(url);
}

void WebPage::CountForms() {
    runJavaScript(QStringLiteral("document.getElementsByTagName('FORM').length"),
                  [this, alive = std::weak_ptr(alive_)](const QVariant& result) {
        if (alive.expired()) return;
        formCount_ = result.toInt();
        emit formsCounted(formCount_);
    });
}

void WebPage::ReadSearchKeywords(KeywordsRead done) {
    static const QString script =
        QStringLiteral(
            "(function () {"
            "  var values = [];"
            "  for (var i = 0; i < document.forms.length; i++) {"
            "    var elements = document.forms[i].elements;"
            "    for (var j = 0; j < elements.length; j++)"
            "      if (elements[j].name === '%1') values.push(String(elements[j].value));"
            "  }"
            "  return values;"
            "})()")
            .arg(QLatin1String(kSearchKeyword.data(), static_cast<qsizetype>(kSearchKeyword.size())));
    runJavaScript(script, [alive = std::weak_ptr(alive_), done = std::move(done)](const QVariant& result) {
        if (alive.expired()) return;
        if (result.typeId() != QMetaType::QVariantList) {
            done(std::nullopt);
            return;
        }
        std::vector<QString> values;
        for (const QVariant& v : result.toList()) values.push_back(v.toString());
        done(std::move(values));
    });
}

}  // namespace folivane::windows_reader
