#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <chrono>

namespace referenceserver {

// The scripts the program posts to; each can be made to misbehave on its own.
enum class Script { Querydb, Querydbdetails, Checkupdates, Upload, Partner };
inline constexpr std::size_t kScriptCount = 5;

// The answer of the update check.
enum class UpdateMode { None, Available, Critical };

// The values of the command-line switches, as given.
struct ScriptSwitches {
    QStringList silent;    // SCRIPT
    QStringList slow;      // SCRIPT=MS
    QStringList error;     // SCRIPT
    QStringList oversize;  // SCRIPT=BYTES
    QString update = QStringLiteral("none");
};

// How each script answers: at once, after a delay, never, with an error page, or padded.
class ScriptModes {
public:
    // SCRIPT is "querydb", "querydbdetails", "checkupdates", "upload", "partner" or "all"; the
    // update is "none", "available" or "critical". Throws std::invalid_argument naming the
    // value it cannot read.
    static ScriptModes parse(const ScriptSwitches& switches);

    bool silent(Script script) const { return modes_[index(script)].silent; }
    bool error(Script script) const { return modes_[index(script)].error; }
    std::chrono::milliseconds delay(Script script) const { return modes_[index(script)].delay; }
    // Filler bytes sent after the answer.
    qint64 padding(Script script) const { return modes_[index(script)].padding; }
    UpdateMode update() const { return update_; }

private:
    struct Mode {
        bool silent = false;
        bool error = false;
        std::chrono::milliseconds delay{0};
        qint64 padding = 0;
    };

    static std::size_t index(Script script) { return static_cast<std::size_t>(script); }

    std::array<Mode, kScriptCount> modes_{};
    UpdateMode update_ = UpdateMode::None;
};

}  // namespace referenceserver
