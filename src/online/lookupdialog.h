#pragma once

#include "movielookup.h"

#include <QDialog>
#include <QString>
#include <vector>

class HoverLink;
class LookupTarget;
class OnlineServices;
class PartnerBanner;
class Prompts;
class QLabel;
class QProgressBar;
class QTimer;
class QTreeWidget;
class TaskBox;
struct FilmDetails;
struct HitRow;

// "MovieDB": looks the title of a record dialog up in the online services, lists the hits and
// writes the chosen film's details into the record dialog. One class serves both record
// dialogs; the add dialog's instance may also send the film to the maker's database.
class LookupDialog : public QDialog, private RequestProgress {
    Q_OBJECT

public:
    enum class Role { ForAddDialog, ForEditDialog };

    static constexpr int kStartDelayMs = 800;
    static constexpr int kProgressIntervalMs = 100;

    LookupDialog(OnlineServices& services, Prompts& prompts, LookupTarget& target, Role role,
                 QWidget* parent = nullptr);
    ~LookupDialog() override;

    // Shows the dialog modally, centred over its record dialog while that one shows, to look
    // `searchTerm` up. The record dialog has set its lookup_pending before.
    void lookUp(const QString& searchTerm);

    const QString& searchTerm() const { return searchTerm_; }
    QString statusText() const;
    int progress() const;
    int progress_ms() const { return progressMs_; }

    // The start timer: it runs the search once it fires.
    QTimer& startTimer() const { return *startTimer_; }
    QTimer& progressTimer() const { return *progressTimer_; }
    QTreeWidget& hitList() const { return *list_; }
    HoverLink& queryLink() const { return *query_; }
    HoverLink& finishLink() const { return *finish_; }
    HoverLink& helpLink() const { return *help_; }
    HoverLink& closeLink() const { return *close_; }
    HoverLink& extendedListLink() const { return *extendedList_; }
    PartnerBanner& banner() const { return *banner_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createListArea();
    // What showing does: an empty list, "Abfrage" offered and "Verbinden...".
    void resetForQuery();
    void startSearch();
    // "Abfrage"
    void queryAgain();
    // "Erweiterte Liste"
    void showExtendedList();
    void search();
    void listHits(const std::vector<HitRow>& hits);
    // "Abschließen", or a double click on a hit.
    void takeChosenFilm();
    void storeFilm(const FilmDetails& details);
    void upload(const QString& shortCast);
    void noAnswer();
    void setStatus(const QString& text);
    void advanceProgress();
    void openHelp();
    void openPortal();

    void requestStarted() override;
    void requestEnded() override;

    OnlineServices& services_;
    Prompts& prompts_;
    LookupTarget& target_;
    const Role role_;
    TaskBox* tasks_ = nullptr;
    HoverLink* query_ = nullptr;
    HoverLink* finish_ = nullptr;
    HoverLink* help_ = nullptr;
    HoverLink* close_ = nullptr;
    HoverLink* extendedList_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    PartnerBanner* banner_ = nullptr;
    QTimer* startTimer_;
    QTimer* progressTimer_;
    QString searchTerm_;
    // The normal search asks the maker's database first; the extended list only the partner.
    bool moviedbFirst_ = true;
    int progressMs_ = 0;
    // A search or a detail request is running: the links and the list wait for it.
    bool working_ = false;
};
