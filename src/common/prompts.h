#pragma once

#include <QString>
#include <functional>
#include <optional>

class QPrinter;

// Every question the program asks the user goes through this interface, so that windows can be
// driven by tests with scripted answers.

enum class MessageKind { Error, Information, Warning, Confirmation };

// The button sets the program's message boxes use; "Abort" is the box's "Abbrechen" button.
enum class Buttons { Ok, OkAbort, YesNo, YesNoAbort };

enum class Answer { Ok, Yes, No, Abort };

struct FileRequest {
    QString title;
    // Filter in the program's own notation: "Beschreibung|Muster|Beschreibung|Muster",
    // for example "Alle Dateien (*.*)|*.*".
    QString filter;
    QString folder;
    QString fileName;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    virtual Answer message(MessageKind kind, const QString& text,
                           Buttons buttons = Buttons::Ok) = 0;
    // Empty when the user cancels.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    virtual std::optional<QString> chooseFolder(const QString& title,
                                                const QString& startFolder) = 0;
    // False when the user cancels the printer setup.
    virtual bool setupPrinter(QPrinter& printer) = 0;
    // Shows the pages `paint` draws as the printer would print them. True when the user asks
    // to print them from there, on this printer as it is set up: the caller then prints the
    // job; false when the user closes the preview.
    virtual bool previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

// The German caption of a message box of this kind.
QString captionOf(MessageKind kind);
