#pragma once

#include "prompts.h"

#include <QString>
#include <optional>

// Prompts for a program that runs with nobody at the screen: no file, folder or printer is ever
// chosen. What a message box does is up to the program that runs so.
class UnattendedPrompts : public Prompts {
public:
    std::optional<QString> openFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override {
        return std::nullopt;
    }
    bool setupPrinter(QPrinter&) override { return false; }
    bool previewPrint(QPrinter&, const std::function<void(QPrinter&)>&) override { return false; }
};
