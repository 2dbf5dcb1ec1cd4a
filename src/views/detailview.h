#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <map>

class ClipBox;
class CommentPopup;
class CoverViewer;
class DetailNotebook;
class FormatBox;
class HoverLink;
class HoverPanel;
class JustifiedLabel;
class PictureButton;
class QAction;
class QLabel;
class QMenu;
class TrackGrid;
struct CollectionTables;
class Database;
struct MediumRecord;

// "Details zur DVD": one medium in full, laid out like the back of a disc box. It only reads the
// collection, through the shared table objects.
class DetailView : public QDialog {
    Q_OBJECT

public:
    DetailView(Database& database, CollectionTables& tables, CoverViewer& coverViewer,
               QWidget* parent = nullptr);

    // Fills the view with the medium, shows it modally and closes haupt, sprachen and untertitel
    // afterwards. Nothing happens when the collection has no such medium.
    void showMedium(int nummer, const QString& coverFolder);
    // Fills the view with the medium without showing it; false when there is no such medium.
    bool fill(int nummer, const QString& coverFolder);

    // Whether the user chose "Bearbeiten" in the window menu while the view was last shown.
    bool editRequested() const { return editRequested_; }

    // The one-shot timer after which the hover panel of a cut field appears.
    QTimer& hoverTimer() { return showme_; }
    // The window's menu with "Bearbeiten" and "Drucken".
    QMenu& windowMenu() const { return *windowMenu_; }

    void done(int result) override;

Q_SIGNALS:
    // "Drucken" in the window menu: the cover print of the medium's cover file.
    void printRequested(const QString& coverPath);

protected:
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The fields whose full text a hover panel shows.
    enum class HoverField { None, Darsteller, Produzent, Anderes, Titel, Regie, Musik };

    void buildHeader();
    void buildCrew();
    QLabel* addField(const char* caption, const char* name, int left, int top, int width);
    void buildWindowMenu();
    void resetForShowing();
    void fillCrew(const MediumRecord& medium);
    void fillTitle(const MediumRecord& medium);
    void fillStars(const MediumRecord& medium);
    void fillCover(const MediumRecord& medium, const QString& coverFolder);
    void fillDescription(const QString& beschreibung);
    void updateMarkers();
    void toggleComment();
    void openCover();
    void showHoverPanel();
    void startHover(HoverField field, QPoint at);
    void endHover(HoverField field);
    void followMouse(HoverField field, QPoint at);
    void showFieldPanel(HoverField field);
    HoverPanel* panelOf(HoverField field) const;
    void showWindowMenu(QPoint at);

    Database& database_;
    CollectionTables& tables_;
    CoverViewer& coverViewer_;

    QLabel* titel_;
    QLabel* originaltitel_;
    std::array<QLabel*, 5> stars_{};
    std::map<HoverField, QLabel*> fields_;
    std::map<HoverField, QLabel*> markers_;
    std::map<HoverField, QString> fullTexts_;
    QLabel* genre_ = nullptr;
    QLabel* anderes_ = nullptr;
    HoverLink* kommentar_;
    PictureButton* cover_;
    ClipBox* description_;
    JustifiedLabel* beschreibung_;
    TrackGrid* grid_;
    FormatBox* format_;
    DetailNotebook* notebook_;
    QLabel* copyright_;
    QLabel* sentence_;
    CommentPopup* comment_;
    HoverPanel* fieldPanel_;
    HoverPanel* extraInfoPanel_;
    HoverPanel* titlePanel_;
    QMenu* windowMenu_ = nullptr;
    QAction* printCover_ = nullptr;

    QTimer showme_;
    HoverField hoverField_ = HoverField::None;
    QPoint hoverAt_;
    QString coverPath_;
    bool coverPresent_ = false;
    QString fullTitle_;
    bool titleCut_ = false;
    bool editRequested_ = false;
    QString crewHover_;
};
