#pragma once

#include "prompts.h"

#include <exception>
#include <utility>

// The program's default error handler: an error that reaches it is shown in an error box with
// its text, and the program goes on.
class ErrorHandler {
public:
    explicit ErrorHandler(Prompts& prompts) : prompts_(prompts) {}

    void show(const std::exception& error) const;

    // Runs a command; an error it throws is shown instead of ending the program.
    // Returns false when the command failed.
    template <typename Command>
    bool guard(Command&& command) const noexcept {
        try {
            std::forward<Command>(command)();
            return true;
        } catch (const std::exception& error) {
            show(error);
        } catch (...) {
            showUnknown();
        }
        return false;
    }

private:
    void showUnknown() const;

    Prompts& prompts_;
};
