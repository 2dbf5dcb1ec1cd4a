/*
 * Moves the main window's settings in and out of Settings: readStartupSettings turns the stored
 * strings into a StartupSettings on start, and writeClosingSettings stores a ClosingSettings as
 * strings and syncs on close. Flags are kept as "1" or "0".
 */
#include "startupsettings.h"

#include "settings.h"

#include <QFileInfo>

namespace {

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

StartupSettings readStartupSettings(const Settings& settings) {
    StartupSettings startup;
    const QString captions = settings.value(QStringLiteral("Ansicht_Sort"));
    // Without stored captions the layout is the design-time one and any stored widths are ignored.
    startup.layout =
        captions.isEmpty()
            ? designTimeLayout()
            : layoutFromSettings(captions, settings.value(QStringLiteral("Ansicht_Size")));
    // On unless stored as exactly "0".
    startup.diskomat = settings.value(QStringLiteral("DVDCHECK")) != QStringLiteral("0");
    // Off unless the key exists and holds something other than "0".
    startup.extendedCastInfos =
        settings.contains(QStringLiteral("EXT_ACT_INFOS")) &&
        settings.value(QStringLiteral("EXT_ACT_INFOS")) != QStringLiteral("0");
    // Read after the layout, because the stored key is checked against the layout's fields.
    startup.order =
        listOrderFromSettings(settings.value(QStringLiteral("SORTBY")),
                              settings.value(QStringLiteral("SORTORDER")), startup.layout.fields());
    const QString coverFolder = settings.value(QStringLiteral("Coverordner"));
    // Kept only when the folder exists as a directory at start.
    if (!coverFolder.isEmpty() && QFileInfo(coverFolder).isDir()) {
        startup.coverFolder = coverFolder;
    }
    return startup;
}

void writeClosingSettings(Settings& settings, const ClosingSettings& closing) {
    const LayoutTexts layout = layoutTexts(closing.columns);
    settings.setValue(QStringLiteral("Ansicht_Sort"), layout.captions);
    settings.setValue(QStringLiteral("Ansicht_Size"), layout.widths);
    settings.setValue(QStringLiteral("DVDCHECK"), flag(closing.diskomat));
    settings.setValue(QStringLiteral("EXT_ACT_INFOS"), flag(closing.extendedCastInfos));
    const StoredListOrder order = storedListOrder(closing.order);
    settings.setValue(QStringLiteral("SORTBY"), order.sortBy);
    settings.setValue(QStringLiteral("SORTORDER"), order.sortOrder);
    // Writes through to storage before the window goes.
    settings.sync();
}
