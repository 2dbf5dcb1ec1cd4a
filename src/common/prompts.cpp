/*
 * Maps each message kind to the German caption its box shows; a value outside the enum gets an
 * empty caption.
 */
#include "prompts.h"

QString captionOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error:
            return QStringLiteral("Fehler");
        case MessageKind::Information:
            return QStringLiteral("Information");
        case MessageKind::Warning:
            return QStringLiteral("Warnung");
        case MessageKind::Confirmation:
            return QStringLiteral("Bestätigung");
    }
    return QString();
}
