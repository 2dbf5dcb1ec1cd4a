#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <optional>

namespace referenceserver {

// The scripts the program posts to; each can be made to misbehave on its own.
enum class Script { Querydb, Querydbdetails, Checkupdates, Upload, Partner };
inline constexpr std::size_t kScriptCount = 5;

// The answer of the update check.
enum class UpdateMode { None, Available, Critical };

// How each script answers: at once, after a delay, never, or with an error page.
class ScriptModes {
public:
    // Reads the switches' values: script names ("querydb", ..., or "all") for `silent` and
    // `error`, "SCRIPT=MS" for `slow`, "none", "available" or "critical" for `update`. Throws
    // std::invalid_argument naming the value it cannot read.
    static ScriptModes parse(const QStringList& silent, const QStringList& slow,
                             const QStringList& error, const QString& update);

    bool silent(Script script) const { return modes_[index(script)].silent; }
    bool error(Script script) const { return modes_[index(script)].error; }
    std::chrono::milliseconds delay(Script script) const { return modes_[index(script)].delay; }
    UpdateMode update() const { return update_; }

private:
    struct Mode {
        bool silent = false;
        bool error = false;
        std::chrono::milliseconds delay{0};
    };

    static std::size_t index(Script script) { return static_cast<std::size_t>(script); }

    std::array<Mode, kScriptCount> modes_{};
    UpdateMode update_ = UpdateMode::None;
};

}  // namespace referenceserver
