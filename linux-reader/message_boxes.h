#pragma once
// TomeviaL's modal error boxes.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace folivane::linux_reader {

struct BoxRequest {
    QString caption;
    QString text;
    QMessageBox::StandardButton button;
};

// Shows a modal error box with one button.
void ShowErrorBox(QWidget* parent, const BoxRequest& box);

// The caption of boxes that name none: the program file's name without its extension.
QString DefaultCaption();

}  // namespace folivane::linux_reader
