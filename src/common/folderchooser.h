#pragma once

#include <QString>
#include <optional>

class Prompts;

// The program's folder chooser ("DVD-Quelle suchen", "Ordner suchen"): opens at
// `initialFolder` when that folder still exists, else without a selection. Returns the chosen
// folder as the system gives it (callers add a trailing separator where they need one), or
// nothing when the user cancels.
std::optional<QString> chooseFolder(Prompts& prompts, const QString& title,
                                    const QString& initialFolder = QString());
