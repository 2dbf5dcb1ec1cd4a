#pragma once

#include <QString>
#include <stdexcept>

// A file operation that failed; its text goes to the default error handler's box.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
