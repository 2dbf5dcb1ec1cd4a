#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// One IFO file opened read-only. Every read must get all the bytes it asks for, so that a
// truncated file or a pointer past its end is an error instead of a read outside the file.
// Throws DiscReadError with the system's error text.
class IfoFile {
public:
    explicit IfoFile(const QString& path);
    ~IfoFile();
    IfoFile(const IfoFile&) = delete;
    IfoFile& operator=(const IfoFile&) = delete;

    // Throws when the file ends before `bytes`.
    void requireSize(std::uint64_t bytes) const;

    QByteArray read(std::uint64_t offset, std::uint64_t length) const;
    // Up to `length` bytes, fewer where the file ends first.
    QByteArray readUpTo(std::uint64_t offset, std::uint64_t length) const;
    std::uint8_t byteAt(std::uint64_t offset) const;
    // Big-endian, as every number in an IFO file.
    std::uint32_t uint32At(std::uint64_t offset) const;

private:
    [[noreturn]] void fail(const QString& reason) const;

    QString path_;
    int descriptor_ = -1;
    std::uint64_t size_ = 0;
};
