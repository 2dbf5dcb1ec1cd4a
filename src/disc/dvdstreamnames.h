#pragma once

#include <QString>

// The coding of an audio stream, from the upper four bits of its first attribute byte (coding
// mode and multichannel extension); codings the list lacks are "unused".
QString audioCodingName(unsigned char attributeByte);

// The kind of a subpicture stream, from the low four bits of its code extension byte.
QString subtitleKindText(unsigned char codeExtension);
