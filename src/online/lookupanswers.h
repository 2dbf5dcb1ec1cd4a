#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// Readers of the lookup services' answers. The answers are plain text in Windows-1252 with
// tags, not XML; every reader works in one pass, so that a long answer costs linear time.

// One search hit.
struct HitRow {
    QString title;
    QString dvdid;
    QString year;
    QString buyText;  // always "diese DVD kaufen"
    QString link;

    friend bool operator==(const HitRow&, const HitRow&) = default;
};

// Replaces the numeric character references "&#n;" by the Windows-1252 character of n's low byte,
// then "&amp;" and "&quot;". Works on the bytes of the answer and returns bytes. A reference
// whose text up to the ";" is no decimal or hexadecimal number of 32 bits stays as it is.
QByteArray decode_entities(QByteArrayView text);

// Appends one hit per record <DVD1>…</DVD1>, <DVD2>…, and returns how many it read. Records that
// overlap share their text; once their values would add up to more than the answer, a value
// that does not fit is left empty, so that such an answer cannot make the rows grow with the
// square of its length.
int parse_dvdlist(QByteArrayView response, std::vector<HitRow>& hits);

// The EAN-13 check digit appended to a 12-character code; other lengths unchanged.
QString completeEan(const QString& ean);

// A detail answer, decoded once; get_tag reads the value of one tag from it.
class DetailAnswer {
public:
    explicit DetailAnswer(QByteArrayView response);
    // The text between the first "<name>" and the first "</name>" after it; empty when either is
    // missing. "EAN" is completed to 13 digits.
    QString get_tag(const QString& name) const;

private:
    QByteArray decoded_;
};
