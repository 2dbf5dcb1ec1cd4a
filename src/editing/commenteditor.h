#pragma once

#include <QDialog>

class Prompts;
class QPlainTextEdit;
struct CommentTag;

// "Kommentar hinzufügen": a larger editing area for the one-line comment field, with buttons
// that insert the HTML tags the detail view renders. It keeps the saved text: the text it was
// shown with or last saved. Whatever way it closes, the memo holds its result by then.
class CommentEditor : public QDialog {
    Q_OBJECT

public:
    explicit CommentEditor(Prompts& prompts, QWidget* parent = nullptr);

    // The memo's text; set it before showing the editor.
    void setComment(const QString& comment);
    // The memo's text as the comment field takes it: a memo that still shows the saved text
    // gives that text back unchanged, line breaks included.
    QString comment() const;

    QPlainTextEdit& memo() const { return *memo_; }

    // "Speichern": the memo's text becomes the saved text; the editor closes.
    void saveAndClose();
    // "Verwerfen": the memo shows the saved text again; the editor stays open.
    void discard();
    // "Schließen": asks first when the memo differs from the saved text.
    void closeAskingFirst();
    // Inserts a tag's text at the caret and selects its placeholder.
    void insertTag(const CommentTag& tag);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createTaskBox();
    QWidget* createTagColumn();
    void startEditing();
    bool memoShowsSavedText() const;
    void showSavedText();

    Prompts& prompts_;
    QPlainTextEdit* memo_;
    // The saved text as it was given, and as the memo shows it.
    QString saved_;
    QString savedAsShown_;
};
