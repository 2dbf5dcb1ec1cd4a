#pragma once

#include <QString>
#include <functional>
#include <span>

class Database;
class Progress;

// How many media one step of a change of many media takes on.
inline constexpr int kMediaPerStep = 100;

// Changes many media as one: `change` runs for a group of media at a time inside one
// transaction, and the progress counts the media and offers "Abbrechen". True once everything
// is committed; false when the user cancelled, and nothing changed. An error rolls everything
// back and reaches the caller.
bool changeMediaAtOnce(Database& database, Progress& progress, const QString& text,
                       std::span<const int> nummers,
                       const std::function<void(std::span<const int> group)>& change);
