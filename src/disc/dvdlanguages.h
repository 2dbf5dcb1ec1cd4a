#pragma once

#include <QString>

// The name a disc gives a stream's two-byte language code: two zero bytes are "not specified",
// a code the table lacks (other case included) is shown as it is.
QString DVDLanguageName(char first, char second);
