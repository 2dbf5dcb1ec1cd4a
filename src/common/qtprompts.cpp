#include "qtprompts.h"

#include "printpreviewwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <utility>
#include <vector>

namespace {

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Confirmation:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct ButtonChoice {
    QMessageBox::StandardButton standard;
    QString text;
    Answer answer;
};

ButtonChoice choice(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return {QMessageBox::Ok, QStringLiteral("OK"), answer};
        case Answer::Yes:
            return {QMessageBox::Yes, QStringLiteral("Ja"), answer};
        case Answer::No:
            return {QMessageBox::No, QStringLiteral("Nein"), answer};
        case Answer::Abort:
            return {QMessageBox::Abort, QStringLiteral("Abbrechen"), answer};
    }
    return {QMessageBox::Ok, QStringLiteral("OK"), Answer::Ok};
}

// The buttons in their order on the box; the last one is what Escape chooses.
std::vector<Answer> answersOf(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return {Answer::Ok};
        case Buttons::OkAbort:
            return {Answer::Ok, Answer::Abort};
        case Buttons::YesNo:
            return {Answer::Yes, Answer::No};
        case Buttons::YesNoAbort:
            return {Answer::Yes, Answer::No, Answer::Abort};
    }
    return {Answer::Ok};
}

QString startPath(const FileRequest& request) {
    if (request.fileName.isEmpty()) {
        return request.folder;
    }
    return QDir(request.folder).filePath(request.fileName);
}

// Shows the dialog; the path the user chose, or nothing when they cancelled. The filters show
// their descriptions only, as the program wrote them.
std::optional<QString> askForPath(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(path);
}

// Gives the focus back to the control that had it before a box or dialog took it, in its own
// window, so that the keyboard goes on where it was.
class FocusReturn {
public:
    FocusReturn() : control_(QApplication::focusWidget()) {}
    ~FocusReturn() {
        if (control_ == nullptr || !control_->isVisible()) {
            return;
        }
        control_->activateWindow();
        control_->setFocus(Qt::OtherFocusReason);
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> control_;
};

// Qt reads the patterns from the last parentheses and, hiding the details, shows what comes
// before them: the description as written, even when it names patterns itself. Without a
// description the patterns name the filter.
QString filterEntry(const QString& description, const QStringList& patterns) {
    const QString patternList = patterns.join(QLatin1Char(' '));
    const QString shown = description.isEmpty() ? patternList : description;
    return shown + QStringLiteral(" (") + patternList + QLatin1Char(')');
}

}  // namespace

QtPrompts::QtPrompts(QWidget* parentWindow) : parentWindow_(parentWindow) {}

void QtPrompts::setParentWindow(QWidget* parentWindow) {
    parentWindow_ = parentWindow;
}

QWidget* QtPrompts::frontWindow() const {
    for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        if (window != nullptr && window->isVisible()) {
            return window;
        }
    }
    return parentWindow_;
}

Answer QtPrompts::message(MessageKind kind, const QString& text, Buttons buttons) {
    const FocusReturn focus;
    QMessageBox box(iconOf(kind), captionOf(kind), text, QMessageBox::NoButton, frontWindow());
    std::vector<std::pair<QAbstractButton*, Answer>> shown;
    for (const Answer answer : answersOf(buttons)) {
        const ButtonChoice button = choice(answer);
        QPushButton* added = box.addButton(button.standard);
        added->setText(button.text);
        shown.emplace_back(added, answer);
    }
    box.setDefaultButton(qobject_cast<QPushButton*>(shown.front().first));
    box.setEscapeButton(shown.back().first);
    box.exec();
    for (const auto& [button, answer] : shown) {
        if (box.clickedButton() == button) {
            return answer;
        }
    }
    return shown.back().second;
}

std::optional<QString> QtPrompts::openFile(const FileRequest& request) {
    const FocusReturn focus;
    QFileDialog dialog(frontWindow(), request.title, startPath(request),
                       toQtFileFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return askForPath(dialog);
}

std::optional<QString> QtPrompts::saveFile(const FileRequest& request) {
    const FocusReturn focus;
    QFileDialog dialog(frontWindow(), request.title, startPath(request),
                       toQtFileFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Whoever asked for the file asks about replacing it, in German and only once.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return askForPath(dialog);
}

std::optional<QString> QtPrompts::chooseFolder(const QString& title, const QString& startFolder) {
    const FocusReturn focus;
    QFileDialog dialog(frontWindow(), title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return askForPath(dialog);
}

bool QtPrompts::setupPrinter(QPrinter& printer) {
    const FocusReturn focus;
    QPrintDialog dialog(&printer, frontWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    const FocusReturn focus;
    PrintPreviewWindow preview(printer, paint, frontWindow());
    return preview.exec() == QDialog::Accepted;
}

QString toQtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // A description without its pattern list carries nothing Qt could filter by.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'))) {
            if (!pattern.trimmed().isEmpty()) {
                patterns << pattern.trimmed();
            }
        }
        filters << filterEntry(parts[i].trimmed(), patterns);
    }
    return filters.join(QStringLiteral(";;"));
}
