#include "message_boxes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace folivane::linux_reader {

namespace {
std::function<void(const BoxRequest&)>& Hook() {
    static std::function<void(const BoxRequest&)> hook;
    return hook;
}
}  // namespace

void SetBoxHook(std::function<void(const BoxRequest&)> hook) { Hook() = std::move(hook); }

QString DefaultCaption() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void ShowErrorBox(QWidget* parent, const BoxRequest& box) {
    if (Hook()) {
        Hook()(box);
        return;
    }
    QMessageBox dialog(QMessageBox::Critical, box.caption, box.text, box.button, parent);
    dialog.exec();
}

}  // namespace folivane::linux_reader
