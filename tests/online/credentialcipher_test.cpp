#include "credentialcipher.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kKey = u"Zv7#kLm2!pQ9x"_s;

// Made by tests/fixtures/online/credential-vector.py, a Blowfish of its own in Python whose tables
// it computes from pi and checks against the published zero-key vector:
//   credential-vector.py 'Zv7#kLm2!pQ9x' 'Jürgen Grün'  ->  xlpqWAK1AZmzd2o=
//   credential-vector.py 'Zv7#kLm2!pQ9x' 'geheim!123'   ->  69Etyp/BBntQGg==
struct Vector {
    QString text;
    QString encrypted;
};

const Vector kVectors[] = {
    {u"Jürgen Grün"_s, u"xlpqWAK1AZmzd2o="_s},
    {u"geheim!123"_s, u"69Etyp/BBntQGg=="_s},
};

TEST(CredentialCipherTest, MatchesVectorsComputedIndependently) {
    for (const Vector& vector : kVectors) {
        EXPECT_EQ(encryptCredential(kKey, vector.text), vector.encrypted)
            << vector.text.toStdString();
        EXPECT_EQ(decryptCredential(kKey, vector.encrypted), vector.text)
            << vector.text.toStdString();
    }
}

TEST(CredentialCipherTest, RoundTripKeepsTheTextAndHidesIt) {
    for (const QString& text :
         {u"a"_s, u"benutzer"_s, u"Kennwort mit Leerzeichen & ß€"_s, QString(300, u'x')}) {
        const QString encrypted = encryptCredential(kKey, text);
        EXPECT_FALSE(encrypted.contains(text)) << text.toStdString();
        // CFB-8 keeps the length: Base64 of as many bytes as the text has.
        EXPECT_EQ(QByteArray::fromBase64(encrypted.toLatin1()).size(), text.size());
        EXPECT_EQ(decryptCredential(kKey, encrypted), text);
    }
}

TEST(CredentialCipherTest, EachValueStartsFromTheSameVector) {
    // A fresh cipher for each value: the same text always gives the same bytes.
    EXPECT_EQ(encryptCredential(kKey, u"nutzer"_s), encryptCredential(kKey, u"nutzer"_s));
    // CFB-8: a common beginning encrypts alike, so the first byte is the same.
    EXPECT_EQ(QByteArray::fromBase64(encryptCredential(kKey, u"nutzer"_s).toLatin1()).left(1),
              QByteArray::fromBase64(encryptCredential(kKey, u"nxxxxx"_s).toLatin1()).left(1));
}

TEST(CredentialCipherTest, EmptyTextIsEmptyBothWays) {
    EXPECT_EQ(encryptCredential(kKey, QString()), QString());
    EXPECT_EQ(decryptCredential(kKey, QString()), QString());
}

TEST(CredentialCipherTest, AnotherKeyDoesNotReadTheValueBack) {
    const QString encrypted = encryptCredential(kKey, u"geheim!123"_s);
    EXPECT_NE(encryptCredential(u"Zv7#kLm2!pQ9y"_s, u"geheim!123"_s), encrypted);
    EXPECT_NE(decryptCredential(u"Zv7#kLm2!pQ9y"_s, encrypted), u"geheim!123"_s);
}

TEST(CredentialCipherTest, TextThatIsNoBase64ReadsAsEmpty) {
    EXPECT_EQ(decryptCredential(kKey, u"kein Base64!"_s), QString());
}

}  // namespace
