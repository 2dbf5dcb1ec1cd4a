#pragma once

#include "listrows.h"

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

// The word typed into the collection list to jump to the first title that starts with it.
class TypeAhead {
public:
    const QString& buffer() const { return buffer_; }
    // A blank counts only inside a word.
    void addBlank();
    void add(QChar character) { buffer_.append(character); }
    void clear() { buffer_.clear(); }

private:
    QString buffer_;
};

// Letters A to Z, a to z and digits make up a type-ahead word.
bool isTypeAheadCharacter(QChar character);

// The first row, in list order, whose cell in `column` starts with `prefix`, ignoring case.
std::optional<int> firstRowStartingWith(const std::vector<CollectionRow>& rows, int column,
                                        const QString& prefix);
