#include "qtprompts.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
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

std::optional<QString> chosenPath(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(path);
}

// Qt reads the patterns from the last parentheses, which the description may already be.
QString filterEntry(const QString& description, const QString& patternList) {
    if (description.isEmpty()) {
        return patternList;
    }
    if (description.endsWith(patternList)) {
        return description;
    }
    return description + QLatin1Char(' ') + patternList;
}

}  // namespace

QtPrompts::QtPrompts(QWidget* parentWindow) : parentWindow_(parentWindow) {}

void QtPrompts::setParentWindow(QWidget* parentWindow) {
    parentWindow_ = parentWindow;
}

Answer QtPrompts::message(MessageKind kind, const QString& text, Buttons buttons) {
    QMessageBox box(iconOf(kind), captionOf(kind), text, QMessageBox::NoButton, parentWindow_);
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
    return chosenPath(QFileDialog::getOpenFileName(parentWindow_, request.title, startPath(request),
                                                   toQtFileFilter(request.filter)));
}

std::optional<QString> QtPrompts::saveFile(const FileRequest& request) {
    return chosenPath(QFileDialog::getSaveFileName(parentWindow_, request.title, startPath(request),
                                                   toQtFileFilter(request.filter)));
}

std::optional<QString> QtPrompts::chooseFolder(const QString& title, const QString& startFolder) {
    return chosenPath(QFileDialog::getExistingDirectory(parentWindow_, title, startFolder));
}

bool QtPrompts::setupPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, parentWindow_);
    return dialog.exec() == QDialog::Accepted;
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
        filters << filterEntry(
            parts[i].trimmed(),
            QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}
