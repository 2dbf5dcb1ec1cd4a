#pragma once

#include <QString>

// The encryption of the proxy user name and password in the settings: Blowfish keyed with the
// SHA-1 digest of `key`, in CFB mode with 8-bit feedback from the encrypted zero block, as
// Base64. An empty text encrypts to an empty string.
QString encryptCredential(const QString& key, const QString& text);
// Empty for text that is no Base64 of an encrypted value.
QString decryptCredential(const QString& key, const QString& encrypted);
