#pragma once

#include <QString>
#include <optional>

class Prompts;

// What "MovieDB" of a record dialog looks up for the text of its title field: the text itself,
// untrimmed, once it has at least 3 characters besides the blanks around them. An empty or too
// short title is told to the user instead, and nothing is looked up.
std::optional<QString> lookupSearchTerm(const QString& title, Prompts& prompts);
