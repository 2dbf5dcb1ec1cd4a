#pragma once

// Screen readers name a combo box after its label, as every other field: its accessible name,
// else the text of the label whose buddy it is; its current text is its value. Qt on Linux
// names a combo box after its current text, so a reader says "Alle" where the field is
// "suchen in". Installs the naming for the whole application; calling it again does nothing.
void nameComboBoxesByTheirLabels();
