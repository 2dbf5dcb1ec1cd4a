/*
 * Checks the German message that engineErrorText builds from an engine result code, a file name
 * and a system error number, with the engine's own text appended after a blank line. Each case
 * holds its expected opening sentence. The system's wording inside it is fetched from strerror at
 * run time, so the expectations hold whatever language the system uses.
 */
#include "engineerror.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>
#include <cerrno>
#include <cstring>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// Decodes strerror's bytes with the local 8-bit codec, since the system's wording may hold
// non-ASCII letters.
QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

struct CauseCase {
    const char* name;
    int code;
    QString file;
    int systemError;
    QString sentence;
};

// Names a failing case in gtest's output instead of dumping the struct's bytes.
void PrintTo(const CauseCase& c, std::ostream* out) {
    *out << c.name;
}

class EngineErrorCause : public testing::TestWithParam<CauseCase> {};

// The system's cause follows the sentence after a colon only where there is one, and a file name
// is put in once, as it stands, even with a percent sign in it.
TEST_P(EngineErrorCause, EndsTheSentenceWithTheCauseWhereThereIsOne) {
    const CauseCase& c = GetParam();
    EXPECT_EQ(engineErrorText(c.code, u"engine text"_s, c.file, c.systemError),
              c.sentence + u"\n\nMeldung der Datenbank: engine text"_s);
}

// An empty file name makes the sentence speak of the collection instead of a quoted path.
// SQLITE_IOERR_WRITE, an extended code, lands in the same read-or-write sentence as plain
// SQLITE_IOERR.
INSTANTIATE_TEST_SUITE_P(
    Causes, EngineErrorCause,
    testing::Values(
        CauseCase{"OpenWithCause", SQLITE_CANTOPEN, u"/filme/movies.mdb"_s, ENOENT,
                  u"Die Datei \"/filme/movies.mdb\" kann nicht geöffnet werden: "_s +
                      systemText(ENOENT) + u'.'},
        CauseCase{"OpenWithoutCause", SQLITE_CANTOPEN, u"/filme/movies.mdb"_s, 0,
                  u"Die Datei \"/filme/movies.mdb\" kann nicht geöffnet werden."_s},
        CauseCase{"OpenOfTheCollection", SQLITE_CANTOPEN, QString(), EACCES,
                  u"Die Sammlung kann nicht geöffnet werden: "_s + systemText(EACCES) + u'.'},
        CauseCase{"InputOutputWithCause", SQLITE_IOERR_WRITE, u"/filme/100%2 Action.mdb"_s, EIO,
                  u"Beim Lesen oder Schreiben der Datei \"/filme/100%2 Action.mdb\" ist ein "
                  u"Fehler aufgetreten: "_s +
                      systemText(EIO) + u'.'},
        CauseCase{"InputOutputWithoutCause", SQLITE_IOERR, QString(), 0,
                  u"Beim Lesen oder Schreiben der Sammlung ist ein Fehler aufgetreten."_s}),
    [](const testing::TestParamInfo<CauseCase>& param) { return std::string(param.param.name); });

}  // namespace
