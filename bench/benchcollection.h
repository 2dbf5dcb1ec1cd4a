#pragma once

#include <QString>
#include <QStringList>

// A generated collection for benchmarks: media with realistic text lengths and a 15 KB
// thumbnail each. Made once and reused while the file exists.
void ensureBenchCollection(const QString& path, int media);

// The text columns of "haupt" in schema order.
QStringList hauptTextColumns();
