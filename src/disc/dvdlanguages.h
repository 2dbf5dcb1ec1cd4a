#pragma once

#include <QString>

// Whether a stream's two language bytes are a code at all: two letters. The zero bytes of a
// stream without a language, and the control or other bytes of a damaged disc, are none.
bool isLanguageCode(char first, char second);

// The name a disc gives a stream's two-byte language code: what is no code at all is "not
// specified", a code the table lacks (other case included) is shown as it is.
QString DVDLanguageName(char first, char second);
