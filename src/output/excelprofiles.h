#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Export profiles: one file "<name>.prf" per profile in the folder "Excel-Profile" of the
// program's folder, holding the used field captions in export order, one a line, in
// Windows-1252 with CR LF line ends.

QString profileFolder(const QString& programFolder);
QString profilePath(const QString& folder, const QString& name);

// The names of the profile files in the folder (any attributes, "*.prf" in any case) without
// their extension, by name; none when there is no folder.
QStringList profileNames(const QString& folder);

// The captions of a profile file's bytes: each line trimmed, empty lines skipped. A line ends
// at CR LF, LF or a lone CR.
QStringList profileCaptions(const QByteArray& bytes);
// The bytes of a profile file with these captions.
QByteArray profileBytes(const QStringList& captions);

// Nothing when the file cannot be read.
std::optional<QStringList> readProfile(const QString& path);
// Writes the whole file or, on failure, leaves any earlier file of that name as it was.
bool writeProfile(const QString& path, const QStringList& captions);
