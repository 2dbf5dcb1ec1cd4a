/*
 * Turns the raw command-line switch values into behaviour for each script. parse applies the
 * silent and error flags first, then the slow and oversize numbers, then the update mode. A SCRIPT
 * name of "all" expands to all five scripts. A later value for the same script overwrites an
 * earlier delay or padding. The first value that cannot be read throws std::invalid_argument, and
 * parse then returns no ScriptModes.
 */
#include "scriptmodes.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace referenceserver {
namespace {

[[noreturn]] void refuse(const QString& what, const QString& value) {
    throw std::invalid_argument(QString(what + QStringLiteral(": ") + value).toStdString());
}

// The scripts a name stands for: one, or every one for "all".
std::vector<Script> scriptsNamed(const QString& name) {
    if (name == QStringLiteral("all")) {
        return {Script::Querydb, Script::Querydbdetails, Script::Checkupdates, Script::Upload,
                Script::Partner};
    }
    if (name == QStringLiteral("querydb")) {
        return {Script::Querydb};
    }
    if (name == QStringLiteral("querydbdetails")) {
        return {Script::Querydbdetails};
    }
    if (name == QStringLiteral("checkupdates")) {
        return {Script::Checkupdates};
    }
    if (name == QStringLiteral("upload")) {
        return {Script::Upload};
    }
    if (name == QStringLiteral("partner")) {
        return {Script::Partner};
    }
    // refuse throws, so control never reaches the end of the function without a return.
    refuse(QStringLiteral("unknown script (querydb, querydbdetails, checkupdates, upload, "
                          "partner or all)"),
           name);
}

// Calls `apply` for each script named by a SCRIPT=N value, with N.
void forEachNumbered(const QStringList& values, const QString& switchName,
                     const std::function<void(Script, qint64)>& apply) {
    for (const QString& value : values) {
        const qsizetype equals = value.indexOf(u'=');
        bool isNumber = false;
        // Without "=", isNumber stays false and the check below throws before value.first(equals)
        // could receive -1. "querydb=250" gives 250, while "querydb=" and "querydb=-1" are
        // refused.
        const qint64 number = equals < 0 ? 0 : value.sliced(equals + 1).toLongLong(&isNumber);
        if (!isNumber || number < 0) {
            refuse(switchName + QStringLiteral(" wants SCRIPT=NUMBER"), value);
        }
        // The name before "=" goes through scriptsNamed, which throws on an unknown name.
        for (Script script : scriptsNamed(value.first(equals))) {
            apply(script, number);
        }
    }
}

}  // namespace

ScriptModes ScriptModes::parse(const ScriptSwitches& switches) {
    ScriptModes modes;
    for (const QString& name : switches.silent) {
        for (Script script : scriptsNamed(name)) {
            modes.modes_[index(script)].silent = true;
        }
    }
    for (const QString& name : switches.error) {
        for (Script script : scriptsNamed(name)) {
            modes.modes_[index(script)].error = true;
        }
    }
    // Values apply in order, so "--slow all=3000 --slow upload=0" leaves every script except
    // upload at 3000 ms.
    forEachNumbered(switches.slow, QStringLiteral("--slow"), [&modes](Script script, qint64 ms) {
        modes.modes_[index(script)].delay = std::chrono::milliseconds(ms);
    });
    forEachNumbered(
        switches.oversize, QStringLiteral("--oversize"),
        [&modes](Script script, qint64 bytes) { modes.modes_[index(script)].padding = bytes; });
    // The match is exact and case-sensitive, so "None" is refused.
    if (switches.update == QStringLiteral("none")) {
        modes.update_ = UpdateMode::None;
    } else if (switches.update == QStringLiteral("available")) {
        modes.update_ = UpdateMode::Available;
    } else if (switches.update == QStringLiteral("critical")) {
        modes.update_ = UpdateMode::Critical;
    } else {
        refuse(QStringLiteral("--update wants none, available or critical"), switches.update);
    }
    return modes;
}

}  // namespace referenceserver
