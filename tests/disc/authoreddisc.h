#pragma once

#include <QString>
#include <QTemporaryDir>

// A copy of a disc authored by tests/fixtures/dvd/make-discs ("pal-wide", "ntsc-two-sets") in
// a folder that disappears with it: its IFO files below VIDEO_TS, and its VOB files back as
// sparse files of their real sizes.
class AuthoredDisc {
public:
    explicit AuthoredDisc(const QString& name);

    // The drive root: the folder holding VIDEO_TS.
    QString root() const { return root_.path(); }
    QString file(const QString& name) const;

private:
    QTemporaryDir root_;
};
