#pragma once

class QIODevice;

// Whether a picture file's data covers the whole picture it announces. Decoders pad a JPEG that
// ends early with grey and leave the missing rows of a BMP undefined instead of failing, so a
// cut-off cover would otherwise show partly grey or garbled. Formats other than these two are
// left to their decoder. Reads the device from its current position to the end.
bool holdsWholePicture(QIODevice& file);
