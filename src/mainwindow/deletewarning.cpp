/*
 * Gives the delete warning: singular for exactly one medium, plural for any other count.
 */
#include "deletewarning.h"

QString deleteWarningText(int count) {
    return count == 1 ? QStringLiteral("Der markierte Film wird unwiderruflich gelöscht.")
                      : QStringLiteral("Die markierten Filme werden unwiderruflich gelöscht.");
}
