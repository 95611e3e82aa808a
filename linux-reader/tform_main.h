#pragma once
// TomeviaL's one window: the left column of actions and keywords, the page view and the
// status bar. It owns the article store, answers the store's window calls and wires the
// column and the view to the handlers.

#include <QMainWindow>
#include <functional>
#include <random>

#include "message_boxes.h"
#include "tomevia_store.h"
#include "ui_tform_main.h"

namespace folivane::linux_reader {

class KeywordColumn;

class TForm_Main : public QMainWindow, public store::WindowCalls {
    Q_OBJECT
public:
    // Where the window meets the rest of the program; the defaults serve the real run.
    struct Environment {
        // The running program's path: the database and the working folder lie beside it.
        QString programPath;
        // The error box; by default a modal box.
        std::function<void(const BoxRequest&)> errorBox;
        // Ends the program once the event loop runs; by default a queued quit.
        std::function<void()> endRequest;
    };

    explicit TForm_Main(Environment environment = {}, QWidget* parent = nullptr);

    store::TomeviaStore& Store() { return store_; }
    const Ui::TForm_Main& Form() const { return ui_; }

    // Event handlers.
    void Button_KeywordClick();
    void Button_SubjectClick();
    void Button_TitleClick();
    void Edit_KeywordsChange();
    void HtmlPanelHotClick(const QString& href);
    void ListBoxDblClick();

    // Answers the view's request for the image of a source, from the working folder: a
    // null image when the folder holds no picture of that name.
    static QImage HtmlGetImageX(const QString& workingFolder, const QString& URL);

    // Window calls of the store.
    void Tomevia_Message(const std::string& sMessage) override;
    void Tomevia_OpenHTMLFile(const std::string& sFileName) override;
    void ShowErrorBox(const std::string& sText) override;
    void RequestEnd() override;

private:
    void FormCreate();

    Environment environment_;
    Ui::TForm_Main ui_;
    KeywordColumn* keywords_;
    store::TomeviaStore store_;
    // Never seeded: every run offers the same random pages in the same order.
    std::mt19937 random_{0};
};

}  // namespace folivane::linux_reader
