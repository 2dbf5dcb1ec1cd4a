#pragma once

#include "prompts.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The program's prompts: Qt message boxes and dialogs with German captions and buttons. Each box
// and dialog belongs to the window in front, is centred on it, and gives the focus back to the
// control that had it.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parentWindow = nullptr);

    // The window the boxes and dialogs are shown over when no window of the program is in front;
    // may be null.
    void setParentWindow(QWidget* parentWindow);

    Answer message(MessageKind kind, const QString& text, Buttons buttons = Buttons::Ok) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override;
    bool setupPrinter(QPrinter& printer) override;
    bool previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;

private:
    // The modal dialog in front, else the active window, else the parent window.
    QWidget* frontWindow() const;

    QPointer<QWidget> parentWindow_;
};

// Turns the program's filter notation "Bilder|*.jpg;*.jpeg|Alle Dateien (*.*)|*.*" into Qt's
// "Bilder (*.jpg *.jpeg);;Alle Dateien (*.*) (*.*)"; the dialogs hide the last parentheses.
QString toQtFileFilter(const QString& filter);
