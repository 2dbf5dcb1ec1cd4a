/*
 * Loads the program's icon from its compiled-in resource path.
 */
#include "programicon.h"

QIcon programIcon() {
    return QIcon(QStringLiteral(":/zelluvo/zelluvo.svg"));
}
