#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

// The child of `parent` of type T with this objectName. A missing one ends the test with a
// failure that names it, instead of a null pointer used further on.
template <typename T>
T& child(const QObject& parent, const QString& objectName) {
    T* found = parent.findChild<T*>(objectName);
    if (found == nullptr) {
        throw std::runtime_error("no child " + objectName.toStdString());
    }
    return *found;
}
