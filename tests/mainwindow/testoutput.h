#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

// Readable values in test failure messages, and readable names of table-driven cases.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '[' << texts.join(QStringLiteral(", ")).toStdString() << ']';
}

// Names each case of a parameterised test after the `name` of its parameter.
struct CaseName {
    template <typename TestInfo>
    std::string operator()(const TestInfo& testCase) const {
        return testCase.param.name;
    }
};
