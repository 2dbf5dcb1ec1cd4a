#pragma once

#include <QByteArray>
#include <QStringList>

// The body of a form post: each value after the first "=" encoded in Windows-1252 (letters and
// digits stay, a space becomes "+", every other byte "%XX"); one line alone as it is, two or more
// each followed by "&"; spaces and control characters at both ends trimmed.
QByteArray encodeFormBody(const QStringList& lines);
