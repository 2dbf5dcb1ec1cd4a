#pragma once

#include <QString>

// A folder mounted a second time at another place for the life of the object: the same files
// under other paths, as a bind mount in a container or a second mount of a share gives them.
// Mounting needs the right to mount; when it is missing, isMounted() is false and error() says
// why.
class BindMount {
public:
    BindMount(const QString& folder, const QString& mountPoint);
    ~BindMount();
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;

    bool isMounted() const { return mounted_; }
    const QString& error() const { return error_; }

private:
    QString mountPoint_;
    bool mounted_ = false;
    QString error_;
};
