#pragma once

#include "prompts.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>

// A benchmark asks nothing; an error would be a broken benchmark, so it ends the program.
class FailingPrompts : public Prompts {
public:
    Answer message(MessageKind, const QString& text, Buttons) override {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        std::exit(2);
    }
    std::optional<QString> openFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override {
        return std::nullopt;
    }
    bool setupPrinter(QPrinter&) override { return false; }
    bool previewPrint(QPrinter&, const std::function<void(QPrinter&)>&) override { return false; }
};
