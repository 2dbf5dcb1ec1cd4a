#pragma once

#include "prompts.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Prompts for tests: records every question and gives the answers the test scripted. Every
// message box needs its scripted answer, a box with only "OK" too (answer(Answer::Ok)), and every
// file, folder and printer dialog and every print preview its scripted choice. A box without
// one gets "OK" when it has only that, else "Abbrechen" or "Nein"; a dialog without one is
// cancelled and a preview closed without printing. When the prompts go away the running test
// fails for each of them, for each answer that the box had no button for, and for each
// scripted answer that nothing asked for.
class ScriptedPrompts : public Prompts {
public:
    using PagePainter = std::function<void(QPrinter&)>;

    struct Message {
        MessageKind kind;
        QString text;
        Buttons buttons;
    };

    ScriptedPrompts() = default;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;
    ~ScriptedPrompts() override;

    void answer(Answer next) { answers_.push_back(next); }
    // A null QString (or std::nullopt) stands for the user cancelling the dialog.
    void chooseFile(const QString& next) { files_.push_back(next); }
    void chooseFile(std::nullopt_t) { files_.push_back(QString()); }
    void chooseFolderAnswer(const QString& next) { folders_.push_back(next); }
    void chooseFolderAnswer(std::nullopt_t) { folders_.push_back(QString()); }
    void acceptPrinter(bool next) {
        printers_.push_back([next](QPrinter&) { return next; });
    }
    // Accepts the printer setup after `choose` has set the printer up as the user would, for
    // example to print into a PDF file.
    void setUpPrinter(std::function<void(QPrinter&)> choose) {
        printers_.push_back([choose = std::move(choose)](QPrinter& printer) {
            choose(printer);
            return true;
        });
    }
    // True prints from the preview, false closes it without printing. The preview's pages are
    // not drawn.
    void answerPreview(bool print) {
        previews_.push_back([print](QPrinter&, const PagePainter&) { return print; });
    }
    // Looks at the preview as `look` does, which may draw the pages with the painter on a
    // printer of its own; its result is the answer as above.
    void lookAtPreview(std::function<bool(QPrinter& printer, const PagePainter& paint)> look) {
        previews_.push_back(std::move(look));
    }

    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }
    const QStringList& folderTitles() const { return folderTitles_; }
    int previewCount() const { return previewCount_; }
    // The folder each folder dialog opened at ("" for none).
    const QStringList& folderStarts() const { return folderStarts_; }
    // The text of the last message box, or "" when none was shown.
    QString lastText() const { return messages_.empty() ? QString() : messages_.back().text; }

    Answer message(MessageKind kind, const QString& text, Buttons buttons) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override;
    bool setupPrinter(QPrinter& printer) override;
    bool previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;

private:
    std::optional<QString> nextFile(const FileRequest& request);
    static std::optional<QString> take(std::deque<QString>& queue);

    std::deque<Answer> answers_;
    std::deque<QString> files_;
    std::deque<QString> folders_;
    std::deque<std::function<bool(QPrinter&)>> printers_;
    std::deque<std::function<bool(QPrinter&, const PagePainter&)>> previews_;
    int previewCount_ = 0;
    std::vector<Message> messages_;
    std::vector<FileRequest> fileRequests_;
    QStringList folderTitles_;
    QStringList folderStarts_;
    QStringList unexpected_;
};
