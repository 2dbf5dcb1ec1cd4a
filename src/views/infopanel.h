#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class CoverPicture;
class QAction;
class JustifiedLabel;
class QLabel;
class QMenu;
class QToolButton;
class TaskBox;
class TextButton;
class Database;
struct MediumRecord;
struct PanelTexts;

// The nummer that stands for no medium.
inline constexpr int kNoMedium = -1;

// The content of the main window's "Details" box: a short profile of one medium with its cover
// thumbnail, its type, picture format and languages, its description with scroll arrows, and
// the lending box. Every part of it leads to the detail view; the cover's menu offers the full
// cover. It reads the collection through the shared table objects and puts their statements
// back.
class InfoPanel : public QWidget {
    Q_OBJECT

public:
    explicit InfoPanel(Database& database, QWidget* parent = nullptr);

    // The folder searched for covers whose stored path is gone; empty for none.
    void setCoverFolder(const QString& folder) { coverFolder_ = folder; }

    // True while the panel loads a medium.
    bool isBusy() const { return busy_; }
    // Shows the medium selected in the list, with its lending state and a thumbnail made for it
    // when it has none; kNoMedium shows the empty panel. Nothing when the panel is busy or
    // already shows it.
    void showSelectedMedium(int nummer);
    // Lets the next selection load even the medium shown now, whose record has changed.
    void forgetShownMedium() { shown_.reset(); }
    // Refreshes the panel for a medium the edit dialog saved or stepped to, its visible number
    // with leading zeros; kNoMedium shows the empty panel. Leaves the lending box, "Vorschau" and
    // "Drucken" as they are.
    void refreshEditedMedium(int nummer);
    // The empty panel, as after start.
    void showEmptyPanel();

    // The height of the description's box, whole lines of 14 pixels; the description is fitted
    // to it again.
    void setDescriptionHeight(int height);
    // The height the description label gets for the text; sets the scroll limit and the arrows
    // and scrolls back to the top.
    int setbeschreibungheight(const QString& text);

    TaskBox& lendingBox() { return *lendingBox_; }
    // Shows the lent marker with a loan's borrower, date and remark, the box folded.
    void showLoan(const QString& borrower, const QString& date, const QString& remark);
    // Folds the lending box.
    void collapseLending();
    // Folds the lending box and hides it with its lent marker.
    void hideLentMarker();

Q_SIGNALS:
    // A click on any part of the panel: the detail view of the selected medium.
    void detailViewRequested();
    // "Vorschau": the full cover.
    void previewRequested(const QString& coverPath);
    // "Drucken": the cover print of that same file.
    void printRequested(const QString& coverPath);
    // The panel has loaded a medium's record.
    void mediumShown(int nummer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createLendingBox();
    void createCover();
    void createInfoLines();
    void createDescription();
    void createArrows();
    void openOnClick(QWidget& widget);

    // Empties the texts and hides the description; "Vorschau" and "Drucken" go off unless they
    // are kept.
    enum class Preview { Disable, Keep };
    void resetTexts(Preview preview);
    void showTexts(const PanelTexts& texts);
    void showLending(const MediumRecord& medium);
    // Open, the box is as tall as its remark needs; folded, only its title shows.
    void fitLendingBox(bool collapsed);
    void showDescription(const QString& text);
    void showStartPicture();
    // Shows the thumbnail, or the no-cover picture when there is none or it is no picture.
    void showCover(const QByteArray& thumbnail);
    void scrollDescription(int offset);

    Database& database_;
    QString coverFolder_;
    bool busy_ = false;
    // The medium shown, kNoMedium for the empty panel, nothing when the next selection loads.
    std::optional<int> shown_;
    QString coverPath_;

    TaskBox* lendingBox_ = nullptr;
    QLabel* lentMarker_ = nullptr;
    QLabel* borrower_ = nullptr;
    QLabel* lendingDate_ = nullptr;
    QLabel* lendingRemark_ = nullptr;
    CoverPicture* cover_ = nullptr;
    QLabel* startPicture_ = nullptr;
    QMenu* coverMenu_ = nullptr;
    QAction* preview_ = nullptr;
    QAction* printCover_ = nullptr;
    QLabel* heading_ = nullptr;
    TextButton* typeLine_ = nullptr;
    TextButton* pictureFormatLine_ = nullptr;
    TextButton* audioLine_ = nullptr;
    TextButton* subtitleLine_ = nullptr;
    QLabel* descriptionHeading_ = nullptr;
    QWidget* descriptionBox_ = nullptr;
    JustifiedLabel* description_ = nullptr;
    QToolButton* arrowUp_ = nullptr;
    QToolButton* arrowDown_ = nullptr;
    int scrollOffset_ = 0;
    int scrollLimit_ = 0;
};
