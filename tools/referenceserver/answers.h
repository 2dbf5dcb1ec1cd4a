#pragma once

#include "catalogue.h"
#include "scriptmodes.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

// The answers of the services' scripts, as bytes in Windows-1252.
namespace referenceserver {

// A value as the services write it: "&" as "&amp;", a double quote as "&quot;", characters
// beyond ASCII as their Windows-1252 byte or, with `references`, as "&#n;" of that byte.
QByteArray answerText(QStringView text, bool references);

// <DVD1><Titel>…</Titel><dvdid>…</dvdid><Herstellungsjahr>…</Herstellungsjahr>
// <Amazonlink>…</Amazonlink></DVD1><DVD2>…; empty without hits.
QByteArray searchAnswer(const QList<const Film*>& hits);
// Every detail tag of the film; empty for an unknown film.
QByteArray detailAnswer(const Film* film);
QByteArray updateAnswer(UpdateMode mode);
QByteArray uploadAnswer();
// The page a web server shows when a script fails.
QByteArray errorPage();

}  // namespace referenceserver
