#pragma once

// How the program's processes meet the C library, set once at the start of each program.

// A write beyond the file-size limit (ulimit -f) fails with its error instead of ending the
// process, so that the program's own messages appear and nothing is left half written.
void ignoreFileSizeSignal();

// The C library's texts (such as a file error's cause in a message) come in German where its
// German catalogue is installed, whatever language the session asks for: the program speaks
// German only. Call it after the application object has set the locale from the environment.
void useGermanSystemTexts();
