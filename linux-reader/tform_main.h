#pragma once
// TomeviaL's one window: the left column of actions and keywords, the HTML panel and the
// status bar. It owns the article store and answers the store's window calls.

#include <QMainWindow>
#include <memory>
#include <random>

#include "tomevia_store.h"
#include "ui_tform_main.h"

namespace folivane::linux_reader {

class KeywordListModel;

class TForm_Main : public QMainWindow, public store::WindowCalls {
    Q_OBJECT
public:
    // exeName: the program's own path; the database and the working folder lie beside it.
    explicit TForm_Main(const QString& exeName = QString(), QWidget* parent = nullptr);
    ~TForm_Main() override;

    store::TomeviaStore& Store() { return store_; }
    const Ui::TForm_Main& Form() const { return ui_; }
    KeywordListModel& Keywords() { return *keywordModel_; }

    // Event handlers.
    void Button_KeywordClick();
    void Button_SubjectClick();
    void Button_TitleClick();
    void Edit_KeywordsChange();
    void HtmlPanelHotClick(const QString& href);
    void ListBoxDblClick();

    // Answers the panel's request for the image of a source: a null image when the
    // working folder holds no picture of that name.
    QImage HtmlGetImageX(const QString& URL) const;

    // Window calls of the store.
    void Tomevia_Message(const std::string& sMessage) override;
    void Tomevia_OpenHTMLFile(const std::string& sFileName) override;
    void ShowErrorBox(const std::string& sText) override;
    void RequestEnd() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();

    Ui::TForm_Main ui_;
    KeywordListModel* keywordModel_;
    store::TomeviaStore store_;
    // Never seeded: every run offers the same random pages in the same order.
    std::mt19937 random_{0};
};

}  // namespace folivane::linux_reader
