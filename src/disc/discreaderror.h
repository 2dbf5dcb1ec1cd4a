#pragma once

#include <QString>
#include <stdexcept>

// A disc file that could not be opened or read to the end of what was needed; the text names
// the file and gives the system's reason, for the box of the action that read it.
class DiscReadError : public std::runtime_error {
public:
    explicit DiscReadError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
