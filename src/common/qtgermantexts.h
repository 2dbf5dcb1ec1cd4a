#pragma once

class QTranslator;

// Loads Qt's own German translation (file and folder dialogs, standard buttons, the context menus
// of text fields) into `translator` and installs it for the application, so that Qt's texts speak
// German like the program. False when the translation is not installed; Qt's texts stay English.
bool installQtGermanTexts(QTranslator& translator);
