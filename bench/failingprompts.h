#pragma once

#include "unattendedprompts.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <map>

// A benchmark asks only the questions it has answered beforehand; any other box would be a
// broken benchmark, so it ends the program.
class FailingPrompts : public UnattendedPrompts {
public:
    // Answers every box with exactly this text.
    void answer(const QString& text, Answer answer) { answers_[text] = answer; }

    Answer message(MessageKind, const QString& text, Buttons) override {
        if (const auto found = answers_.find(text); found != answers_.end()) {
            return found->second;
        }
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        std::exit(2);
    }

private:
    std::map<QString, Answer> answers_;
};
