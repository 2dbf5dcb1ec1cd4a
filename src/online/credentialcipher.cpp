/*
 * Encrypts and decrypts the stored credentials. Each call builds a fresh CredentialCipher from the
 * key, so every value starts from the same feedback register and no state carries over between
 * values. Text goes through Windows-1252 bytes, then CFB-8, then Base64. The plain bytes, the
 * digest, the hash state and the cipher state are zeroed once they are no longer needed.
 */
#include "credentialcipher.h"

#include "win1252.h"

#include <nettle/blowfish.h>
#include <nettle/cfb.h>
#include <nettle/sha1.h>

#include <QByteArray>
#include <array>
#include <cstring>

namespace {

// A Blowfish cipher keyed from the key text, with its feedback register at the encrypted zero
// block. Its key material is wiped when it goes.
class CredentialCipher {
public:
    explicit CredentialCipher(const QString& key) {
        const QByteArray keyBytes = win1252::fromUnicode(key);
        sha1_ctx hash{};
        sha1_init(&hash);
        sha1_update(&hash, static_cast<size_t>(keyBytes.size()),
                    reinterpret_cast<const uint8_t*>(keyBytes.constData()));
        std::array<uint8_t, SHA1_DIGEST_SIZE> digest{};
        sha1_digest(&hash, digest.size(), digest.data());
        // A weak key is still a key: the original cipher did not refuse one either.
        static_cast<void>(blowfish_set_key(&cipher_, digest.size(), digest.data()));
        // The key must be set before this line, because the starting register is produced with the
        // keyed cipher; iv_ is still all zeros here.
        blowfish_encrypt(&cipher_, iv_.size(), iv_.data(), iv_.data());
        // Wiping these leaves the derived key only in cipher_, which the destructor clears.
        explicit_bzero(digest.data(), digest.size());
        explicit_bzero(&hash, sizeof hash);
    }
    ~CredentialCipher() {
        explicit_bzero(&cipher_, sizeof cipher_);
        explicit_bzero(iv_.data(), iv_.size());
    }
    // With copying forbidden, the key material has exactly one owner and is wiped exactly once.
    CredentialCipher(const CredentialCipher&) = delete;
    CredentialCipher& operator=(const CredentialCipher&) = delete;

    // CFB-8 output is as long as its input, so the result is sized to plain. nettle advances iv_
    // as it goes, so a second call on the same object would continue the stream rather than
    // restart it.
    QByteArray encrypt(const QByteArray& plain) {
        QByteArray result(plain.size(), Qt::Uninitialized);
        cfb8_encrypt(&cipher_, &encryptBlock, BLOWFISH_BLOCK_SIZE, iv_.data(),
                     static_cast<size_t>(plain.size()), bytes(result),
                     reinterpret_cast<const uint8_t*>(plain.constData()));
        return result;
    }
    // CFB decryption also runs the block cipher forward, which is why both directions pass
    // encryptBlock.
    QByteArray decrypt(const QByteArray& encrypted) {
        QByteArray result(encrypted.size(), Qt::Uninitialized);
        cfb8_decrypt(&cipher_, &encryptBlock, BLOWFISH_BLOCK_SIZE, iv_.data(),
                     static_cast<size_t>(encrypted.size()), bytes(result),
                     reinterpret_cast<const uint8_t*>(encrypted.constData()));
        return result;
    }

private:
    // Adapter that matches nettle's cipher-function signature and casts the context back to
    // Blowfish.
    static void encryptBlock(const void* cipher, size_t length, uint8_t* destination,
                             const uint8_t* source) {
        blowfish_encrypt(static_cast<const blowfish_ctx*>(cipher), length, destination, source);
    }
    static uint8_t* bytes(QByteArray& array) { return reinterpret_cast<uint8_t*>(array.data()); }

    blowfish_ctx cipher_{};
    std::array<uint8_t, BLOWFISH_BLOCK_SIZE> iv_{};
};

}  // namespace

QString encryptCredential(const QString& key, const QString& text) {
    // An empty text never hashes the key and yields an empty string.
    if (text.isEmpty()) {
        return {};
    }
    CredentialCipher cipher(key);
    QByteArray plain = win1252::fromUnicode(text);
    const QByteArray encrypted = cipher.encrypt(plain);
    explicit_bzero(plain.data(), static_cast<size_t>(plain.size()));
    return QString::fromLatin1(encrypted.toBase64());
}

QString decryptCredential(const QString& key, const QString& encrypted) {
    // With AbortOnBase64DecodingErrors, malformed input fails outright instead of being decoded as
    // far as possible.
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        encrypted.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An empty decoded value also gives an empty string, matching what encryptCredential returns
    // for empty text.
    if (!decoded || decoded.decoded.isEmpty()) {
        return {};
    }
    CredentialCipher cipher(key);
    QByteArray plain = cipher.decrypt(*decoded);
    const QString text = win1252::toUnicode(plain);
    explicit_bzero(plain.data(), static_cast<size_t>(plain.size()));
    return text;
}
