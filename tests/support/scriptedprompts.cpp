#include "scriptedprompts.h"

Answer ScriptedPrompts::message(MessageKind kind, const QString& text, Buttons buttons) {
    messages_.push_back({kind, text, buttons});
    if (!answers_.empty()) {
        const Answer next = answers_.front();
        answers_.pop_front();
        return next;
    }
    switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkAbort:
            unexpected_ << text;
            return Answer::Abort;
        case Buttons::YesNo:
        case Buttons::YesNoAbort:
            unexpected_ << text;
            return Answer::No;
    }
    return Answer::Ok;
}

std::optional<QString> ScriptedPrompts::take(std::deque<QString>& queue) {
    const QString next = queue.front();
    queue.pop_front();
    if (next.isNull()) {
        return std::nullopt;
    }
    return next;
}

std::optional<QString> ScriptedPrompts::nextFile(const FileRequest& request) {
    fileRequests_.push_back(request);
    if (files_.empty()) {
        unexpected_ << request.title;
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
        unexpected_ << title;
        return std::nullopt;
    }
    return take(folders_);
}

bool ScriptedPrompts::setupPrinter(QPrinter&) {
    if (printers_.empty()) {
        unexpected_ << QStringLiteral("Druckereinrichtung");
        return false;
    }
    const bool next = printers_.front();
    printers_.pop_front();
    return next;
}
