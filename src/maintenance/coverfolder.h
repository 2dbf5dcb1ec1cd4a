#pragma once

#include <QString>

class Database;
class Progress;
class Prompts;

// "Neuen Cover-Ordner festlegen": points the stored cover path of every medium to a folder the
// user chooses, keeping each path's file name. Only the stored paths change, all or none; no
// picture file is looked at, and the thumbnails stay as they are.
void setCoverFolder(Database& database, Prompts& prompts, Progress& progress);

// The cover path in `folder` (ending with a separator) for a stored path; empty when the
// stored path has no file name. Stored paths may carry "\" from Windows or "/".
QString coverInFolder(const QString& folder, const QString& storedPath);
