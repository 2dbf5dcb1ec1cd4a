#include "scriptmodes.h"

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
    refuse(QStringLiteral("unknown script (querydb, querydbdetails, checkupdates, upload, "
                          "partner or all)"),
           name);
}

}  // namespace

ScriptModes ScriptModes::parse(const QStringList& silent, const QStringList& slow,
                               const QStringList& error, const QString& update) {
    ScriptModes modes;
    for (const QString& name : silent) {
        for (Script script : scriptsNamed(name)) {
            modes.modes_[index(script)].silent = true;
        }
    }
    for (const QString& name : error) {
        for (Script script : scriptsNamed(name)) {
            modes.modes_[index(script)].error = true;
        }
    }
    for (const QString& value : slow) {
        const qsizetype equals = value.indexOf(u'=');
        bool isNumber = false;
        const int milliseconds = equals < 0 ? 0 : value.sliced(equals + 1).toInt(&isNumber);
        if (!isNumber || milliseconds < 0) {
            refuse(QStringLiteral("--slow wants SCRIPT=MILLISECONDS"), value);
        }
        for (Script script : scriptsNamed(value.first(equals))) {
            modes.modes_[index(script)].delay = std::chrono::milliseconds(milliseconds);
        }
    }
    if (update == QStringLiteral("none")) {
        modes.update_ = UpdateMode::None;
    } else if (update == QStringLiteral("available")) {
        modes.update_ = UpdateMode::Available;
    } else if (update == QStringLiteral("critical")) {
        modes.update_ = UpdateMode::Critical;
    } else {
        refuse(QStringLiteral("--update wants none, available or critical"), update);
    }
    return modes;
}

}  // namespace referenceserver
