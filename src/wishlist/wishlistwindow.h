#pragma once

#include "partnerfilmtarget.h"
#include "wishlistentries.h"

#include <QDialog>

class ErrorHandler;
class HoverLink;
class OnlineServices;
class PartnerBrowser;
class Prompts;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Table;

// "DVD Wunschliste": the films the user wants to buy, with the pane "Einträge" that adds an
// entry while no row is selected and changes the selected one otherwise. Films found in the
// partner browser, which this window opens, are saved here as if typed in.
class WishListWindow : public QDialog, public PartnerFilmTarget {
    Q_OBJECT

public:
    // The partner browser keeps its cookies and site data in `browserStorage`, or in memory
    // only when it is empty.
    WishListWindow(Table& wunschliste, Prompts& prompts, const ErrorHandler& errors,
                   OnlineServices& online, const QString& browserStorage,
                   QWidget* parent = nullptr);

    QTableWidget& list() { return *list_; }
    // "Speichern": adds or changes an entry by the mode the label shows.
    void save();
    // "Stöbern": the portal's home page in the partner browser, in add mode.
    void browsePartner();
    void takePartnerFilm(const PartnerFilm& film) override;
    // The browser lives from its first use to the end of the run and keeps its page meanwhile.
    PartnerBrowser& partnerBrowser();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createTaskBox();
    QWidget* createList();
    QWidget* createEntryPane();
    void showByReleaseDate();
    // Fills the list in the column's order; the edit fields, the mode and the chosen entries
    // stay.
    void fill(const QString& orderColumn);
    void sortByColumn(int column);
    void appendRow(const WishListEntry& entry);
    void showEntry(int row, const WishListEntry& entry);
    void colourRows();
    std::vector<int> selectedRows() const;
    std::vector<int> selectedNummers() const;
    // Selects the rows of these entries; how many were found.
    std::size_t selectNummers(const std::vector<int>& nummers);
    void selectionChanged();
    void setAddMode();
    bool inAddMode() const;
    WishListValues enteredValues();
    void removeSelected();
    void openShopLink();
    void openInformationLink();
    bool browserShowing() const;

    Table& wunschliste_;
    Prompts& prompts_;
    const ErrorHandler& errors_;
    OnlineServices& online_;
    const QString browserStorage_;
    // Refilling and removing rows change the selection without the user choosing an entry.
    bool ignoreSelection_ = false;
    QTableWidget* list_ = nullptr;
    QLabel* mode_ = nullptr;
    QLineEdit* titel_ = nullptr;
    QLineEdit* releasedatum_ = nullptr;
    QLineEdit* preis_ = nullptr;
    QLineEdit* url_ = nullptr;
    QLineEdit* amazonlink_ = nullptr;
    QPushButton* amazonkaufen_ = nullptr;
    PartnerBrowser* browser_ = nullptr;
};
