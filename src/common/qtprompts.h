#pragma once

#include "prompts.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The program's prompts: Qt message boxes and dialogs with German captions and buttons.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parentWindow = nullptr);

    // The window the boxes and dialogs are shown over; may be null.
    void setParentWindow(QWidget* parentWindow);

    Answer message(MessageKind kind, const QString& text, Buttons buttons = Buttons::Ok) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override;
    bool setupPrinter(QPrinter& printer) override;

private:
    QPointer<QWidget> parentWindow_;
};

// Turns the program's filter notation "Bilder|*.jpg;*.jpeg|Alle Dateien (*.*)|*.*" into Qt's
// "Bilder (*.jpg *.jpeg);;Alle Dateien (*.*)".
QString toQtFileFilter(const QString& filter);
