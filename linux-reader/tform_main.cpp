#include "tform_main.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "keyword_list_model.h"
#include "message_boxes.h"
#include "random_page.h"
#include "simple_ip_html.h"

namespace folivane::linux_reader {

TForm_Main::TForm_Main(const QString& exeName, QWidget* parent)
    : QMainWindow(parent),
      keywordModel_(new KeywordListModel(this)),
      store_(store::Program::TomeviaL(), *this,
             QFile::encodeName(exeName.isEmpty() ? QCoreApplication::applicationFilePath() : exeName).toStdString()) {
    ui_.setupUi(this);
    ui_.ListBox->setModel(keywordModel_);
    ui_.ListBox->viewport()->installEventFilter(this);

    connect(ui_.Button_Title, &QPushButton::clicked, this, &TForm_Main::Button_TitleClick);
    connect(ui_.Button_Subject, &QPushButton::clicked, this, &TForm_Main::Button_SubjectClick);
    connect(ui_.Button_Keyword, &QPushButton::clicked, this, &TForm_Main::Button_KeywordClick);
    connect(ui_.Edit_Keywords, &QLineEdit::textChanged, this, &TForm_Main::Edit_KeywordsChange);
    connect(ui_.Combo_Keywords, &QComboBox::currentIndexChanged, this, &TForm_Main::Edit_KeywordsChange);
    connect(ui_.HtmlPanel, &HtmlPanelWidget::HotClick, this, &TForm_Main::HtmlPanelHotClick);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ui_.Button_Subject->setFocus();

    FormCreate();
}

TForm_Main::~TForm_Main() {
    // The panel outlives the store while the window's children go, and may still lay its
    // page out then: it must no longer ask for images.
    if (auto* shown = qobject_cast<TSimpleIpHtml*>(ui_.HtmlPanel->document())) shown->OnGetImageX = nullptr;
}

void TForm_Main::FormCreate() {
    ui_.Combo_Keywords->setCurrentIndex(0);
    store_.Tomevia_Initializate();
    if (const store::StringList* keywords = store_.Keywords()) keywordModel_->SetSource(keywords);
}

void TForm_Main::Button_TitleClick() { store_.Tomevia_Navigate(store::kTitleIndexPage); }

void TForm_Main::Button_SubjectClick() { store_.Tomevia_Navigate(store::kSubjectIndexPage); }

void TForm_Main::Button_KeywordClick() {
    // Without a page besides the style sheet there is nothing to draw.
    if (const std::optional<std::uint32_t> iRandom = store::RandomPageNumber(random_, store_.PageCount()))
        store_.Tomevia_Navigate(std::to_string(*iRandom) + ".htm");
}

void TForm_Main::Tomevia_Message(const std::string& sMessage) {
    ui_.StatusBar->showMessage(QString::fromLocal8Bit(sMessage));
}

void TForm_Main::ShowErrorBox(const std::string& sText) {
    linux_reader::ShowErrorBox(this, {DefaultCaption(), QString::fromLocal8Bit(sText), QMessageBox::Ok});
}

void TForm_Main::RequestEnd() {
    // Still ends the program when asked before the event loop runs.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace folivane::linux_reader
