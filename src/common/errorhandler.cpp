/*
 * Shows an error in a box with only an OK button, worded from the exception's own text or, for
 * anything else thrown, a fixed German message.
 */
#include "errorhandler.h"

void ErrorHandler::show(const std::exception& error) const {
    prompts_.message(MessageKind::Error, QString::fromUtf8(error.what()), Buttons::Ok);
}

void ErrorHandler::showUnknown() const {
    prompts_.message(MessageKind::Error,
                     QStringLiteral("Ein unbekannter Fehler ist aufgetreten. Der Vorgang wurde "
                                    "abgebrochen."),
                     Buttons::Ok);
}
