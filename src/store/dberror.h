#pragma once

#include <QString>
#include <stdexcept>

// An error of the database engine, carrying the engine's text.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};

// Why nothing of a collection that cannot be written can be changed, naming its file.
QString readOnlyCollectionText(const QString& path);
