/*
 * Runs modal critical boxes and names them after the running program file.
 */
#include "message_boxes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace folivane::linux_reader {

// For a program file reader.bin the caption is reader.
QString DefaultCaption() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void ShowErrorBox(QWidget* parent, const BoxRequest& box) {
    QMessageBox dialog(QMessageBox::Critical, box.caption, box.text, box.button, parent);
    dialog.exec();
}

}  // namespace folivane::linux_reader
