/*
 * Answers the program's prompts from queues that a test filled, first in first out, and records
 * each question so the test can inspect it. Anything unexpected is collected in unexpected_: a
 * prompt with an empty queue, or an answer the box has no button for. These only become test
 * failures in the destructor, together with one failure for each kind of scripted answer left
 * unused. A test therefore fails at its end and does not stop at the prompt.
 */
#include "scriptedprompts.h"

#include <gtest/gtest.h>

namespace {

// Yes and No need a YesNo or YesNoAbort box, so answer(Answer::Yes) given to a Buttons::Ok box is
// refused here.
bool hasButtonFor(Buttons buttons, Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return buttons == Buttons::Ok || buttons == Buttons::OkAbort;
        case Answer::Abort:
            return buttons == Buttons::OkAbort || buttons == Buttons::YesNoAbort;
        case Answer::Yes:
        case Answer::No:
            return buttons == Buttons::YesNo || buttons == Buttons::YesNoAbort;
    }
    return false;
}

// The fallback declines where the box allows it: OkAbort gives Abort, and both yes/no layouts give
// No, so YesNoAbort yields No, not Abort.
Answer unscriptedAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkAbort:
            return Answer::Abort;
        case Buttons::YesNo:
        case Buttons::YesNoAbort:
            return Answer::No;
    }
    return Answer::Ok;
}

// Raises one failure per queue that still holds items, with the count in the message, e.g. "1
// scripted file choice(s) left that nothing asked for".
void reportLeftOver(std::size_t count, const char* what) {
    if (count > 0) {
        ADD_FAILURE() << count << " scripted " << what << " left that nothing asked for";
    }
}

}  // namespace

ScriptedPrompts::~ScriptedPrompts() {
    for (const QString& problem : unexpected_) {
        ADD_FAILURE() << problem.toStdString();
    }
    reportLeftOver(answers_.size(), "message box answer(s)");
    reportLeftOver(files_.size(), "file choice(s)");
    reportLeftOver(folders_.size(), "folder choice(s)");
    reportLeftOver(printers_.size(), "printer setup answer(s)");
    reportLeftOver(previews_.size(), "print preview answer(s)");
}

// The box is recorded before any answer is taken, so messages() lists it even when it fails. An
// answer with no button is still popped, so it does not slide onto the next box.
Answer ScriptedPrompts::message(MessageKind kind, const QString& text, Buttons buttons) {
    messages_.push_back({kind, text, buttons});
    if (answers_.empty()) {
        unexpected_ << QStringLiteral("message box without a scripted answer: ") + text;
        return unscriptedAnswer(buttons);
    }
    const Answer next = answers_.front();
    answers_.pop_front();
    if (!hasButtonFor(buttons, next)) {
        unexpected_ << QStringLiteral("scripted answer %1 has no button in the box: %2")
                           .arg(static_cast<int>(next))
                           .arg(text);
        return unscriptedAnswer(buttons);
    }
    return next;
}

// Callers check that the queue is not empty first. Only a null QString counts as a cancel; an
// empty but non-null string is returned as a choice.
std::optional<QString> ScriptedPrompts::take(std::deque<QString>& queue) {
    const QString next = queue.front();
    queue.pop_front();
    if (next.isNull()) {
        return std::nullopt;
    }
    return next;
}

// openFile and saveFile share one queue and one record, so a test scripts the choices in the order
// the dialogs appear, whichever kind each one is.
std::optional<QString> ScriptedPrompts::nextFile(const FileRequest& request) {
    fileRequests_.push_back(request);
    if (files_.empty()) {
        unexpected_ << QStringLiteral("file dialog without a scripted choice: ") + request.title;
        return std::nullopt;
    }
    return take(files_);
}

std::optional<QString> ScriptedPrompts::openFile(const FileRequest& request) {
    return nextFile(request);
}

std::optional<QString> ScriptedPrompts::saveFile(const FileRequest& request) {
    return nextFile(request);
}

std::optional<QString> ScriptedPrompts::chooseFolder(const QString& title,
                                                     const QString& startFolder) {
    folderTitles_ << title;
    folderStarts_ << startFolder;
    if (folders_.empty()) {
        unexpected_ << QStringLiteral("folder dialog without a scripted choice: ") + title;
        return std::nullopt;
    }
    return take(folders_);
}

bool ScriptedPrompts::setupPrinter(QPrinter& printer) {
    if (printers_.empty()) {
        unexpected_ << QStringLiteral("printer setup without a scripted answer");
        return false;
    }
    // The function is moved out before it is popped, so the call runs on a copy that no longer
    // sits in the queue.
    const std::function<bool(QPrinter&)> next = std::move(printers_.front());
    printers_.pop_front();
    return next(printer);
}

bool ScriptedPrompts::previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    // The count goes up before the queue check, so previewCount() also includes previews that had
    // no scripted answer.
    ++previewCount_;
    if (previews_.empty()) {
        unexpected_ << QStringLiteral("print preview without a scripted answer");
        return false;
    }
    const std::function<bool(QPrinter&, const PagePainter&)> look = std::move(previews_.front());
    previews_.pop_front();
    return look(printer, paint);
}
