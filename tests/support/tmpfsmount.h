#pragma once

#include <QString>

// A small tmpfs mounted over a folder for the life of the object, to give a test a file system
// that is nearly full or read-only. Mounting needs the right to mount; when it is missing,
// isMounted() is false and error() says why.
class TmpfsMount {
public:
    enum class Access { ReadWrite, ReadOnly };

    TmpfsMount(const QString& folder, qint64 sizeInBytes, Access access = Access::ReadWrite);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool isMounted() const { return mounted_; }
    const QString& error() const { return error_; }
    // Makes the mounted file system read-only, keeping what it holds; false when that fails.
    bool makeReadOnly();

private:
    QString folder_;
    bool mounted_ = false;
    QString error_;
};
