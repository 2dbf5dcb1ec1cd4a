#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

// Little-endian 32-bit fields inside the archive's fixed-size records.
namespace archivebytes {

inline qint32 readInt32(QByteArrayView record, qsizetype offset) {
    return qFromLittleEndian<qint32>(record.data() + offset);
}

inline void writeInt32(QByteArray& record, qsizetype offset, qint32 value) {
    qToLittleEndian(value, record.data() + offset);
}

}  // namespace archivebytes
