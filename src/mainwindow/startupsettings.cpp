#include "startupsettings.h"

#include "settings.h"
#include "sortorder.h"

#include <QFileInfo>

namespace {

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

StartupSettings readStartupSettings(const Settings& settings) {
    StartupSettings startup;
    const QString captions = settings.value(QStringLiteral("Ansicht_Sort"));
    startup.layout =
        captions.isEmpty()
            ? designTimeLayout()
            : layoutFromSettings(captions, settings.value(QStringLiteral("Ansicht_Size")));
    startup.diskomat = settings.value(QStringLiteral("DVDCHECK")) != QStringLiteral("0");
    startup.extendedCastInfos =
        settings.contains(QStringLiteral("EXT_ACT_INFOS")) &&
        settings.value(QStringLiteral("EXT_ACT_INFOS")) != QStringLiteral("0");
    startup.orderingLine =
        orderingLine(settings.value(QStringLiteral("SORTBY")),
                     settings.value(QStringLiteral("SORTORDER")), startup.layout.captions());
    const QString coverFolder = settings.value(QStringLiteral("Coverordner"));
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
    if (const auto sortOrder = sortOrderOfStatement(closing.hauptStatement)) {
        settings.setValue(QStringLiteral("SORTBY"), sortOrder->sortBy);
        settings.setValue(QStringLiteral("SORTORDER"), sortOrder->sortOrder);
    }
    settings.sync();
}
