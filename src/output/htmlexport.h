#pragma once

#include <QStringList>
#include <vector>

class Database;
class Progress;
class Prompts;

// "Export" → "HTML-Datei": asks for the file, then writes the page with the media the
// collection list shows (`shownMedia`, their nummer, in the list's order).
// Cancelling writes nothing; a file that cannot be written gets an error box. Engine errors
// while reading leave no file and reach the caller. True when the page was written.
bool exportHtmlPage(Database& database, const std::vector<int>& shownMedia, Prompts& prompts,
                    Progress& progress);
