#pragma once

#include "recordcontrols.h"
#include "recordvalues.h"

#include <QWidget>

class CommentEditor;
class Prompts;
struct DVDInfo;
struct LookedUpFilm;
struct UploadedFilm;

// The controls of one Medium record with the rules that run on them, shared by the add and the
// edit dialog: the pick lists, the key filters, the checks that run when a field is left, the
// track lists and the cover. The dialogs put it beside their task pane and add what only they
// do: saving, closing, navigation.
class RecordForm : public QWidget {
    Q_OBJECT

public:
    enum class Page { Dvd, Second };

    RecordForm(Prompts& prompts, RecordDialog dialog, QWidget* parent = nullptr);
    ~RecordForm() override;

    // What the controls hold. A rating or region typed into its pick list counts as the item
    // leaving the field would select.
    RecordValues values() const;
    // Shows the values; an empty cover path shows the prompt of the empty record.
    void setValues(const RecordValues& values);
    // The empty record, with the pickers of the track lists emptied too.
    void clear();

    // The genre pick list's items; what is typed into it stays.
    void setGenres(const QStringList& names);
    void setVisibleNumber(int number);
    // Shows a prompt in the cover label instead of a picture path.
    void showCoverPrompt(const QString& prompt);

    // What a disc's IFO files tell: both track lists are replaced, "Bild", "Format" and "Typ:"
    // set, and "Laufzeit:" filled when empty (or, with `zeroIsEmpty`, when it holds "0").
    void showDiscInfo(const DVDInfo& info, bool zeroIsEmpty);
    // What an online lookup found. A region it does not give leaves the selection alone, one
    // outside the list selects none.
    void showLookedUpFilm(const LookedUpFilm& film);
    // The texts an upload sends of the film shown, with `shortCast` for the cast.
    UploadedFilm filmForUpload(const QString& shortCast) const;

    void showPage(Page page);
    Page currentPage() const;
    void focusTitle();

    // Runs the checks of the field that has the focus, as leaving it would, and counts its value
    // as entered anew. False when a check refused the text; its message has been shown then.
    bool leaveFocusedField();

    const RecordControls& controls() const { return c_; }
    CommentEditor& commentEditor() const { return *commentEditor_; }

Q_SIGNALS:
    // The user changed the record: a field was left with another value than it had on entry
    // (a refused EAN of the edit dialog does not count), a track list or the cover changed, or
    // the media count was stepped.
    void edited();

private:
    void focusMoved(QWidget* now);
    QWidget* watchedControlOf(QWidget* widget) const;
    QString valueOf(QWidget* control) const;
    bool leave(QWidget* control, const QString& valueOnEntry);
    bool applyLeavingRule(QWidget* control);
    void refuse(QWidget* control, const QString& message);
    // Runs `write` on the controls as the program, not the user, changes them: no field counts
    // as left or changed by it.
    template <typename Write>
    void showProgramValues(Write write);
    void showDvdPage();
    void showSecondPage();
    // The comment editor, opened modally over the comment; its result replaces the comment.
    void editComment();

    Prompts& prompts_;
    RecordDialog dialog_;
    RecordControls c_;
    CommentEditor* commentEditor_;
    std::vector<QWidget*> watched_;
    // The field that has the focus and the value it had when it got it.
    QWidget* current_ = nullptr;
    QString valueOnEntry_;
    bool showingValues_ = false;
    // Follows the focus through the whole program; it ends with the form, before its children
    // go and move the focus on their way out.
    QMetaObject::Connection focusWatch_;
};
