#pragma once

#include <QDialog>
#include <QString>

class CaptionListWidget;
class Database;
class ErrorHandler;
class ExcelListSelection;
class Prompts;
class QComboBox;
class QLineEdit;
class QToolButton;
class TaskBox;

// "Excel-Export": the user picks the fields to export and their order, may keep the choice as a
// named profile, chooses the file and writes the media of the collection list to it as a
// worksheet. Reset each time it is shown.
class ExcelExportDialog : public QDialog {
    Q_OBJECT

public:
    // `list` is the collection list whose media are exported; profiles live in the folder
    // "Excel-Profile" of `programFolder`.
    ExcelExportDialog(Database& database, ExcelListSelection& list, Prompts& prompts,
                      const ErrorHandler& errors, const QString& programFolder,
                      QWidget* parent = nullptr);

    CaptionListWidget& usedFields() { return *used_; }
    CaptionListWidget& availableFields() { return *available_; }
    // The captions of "Verwendet" in export order.
    QStringList usedCaptions() const;

    // The link "Speichern" under "Datei": checks, then writes the file.
    void exportList();
    // The links under "Profil".
    void saveProfile();
    void deleteProfile();
    // The browse button of the file name.
    void chooseFile();
    // A profile chosen in the drop-down.
    void loadProfile();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createTaskBox();
    QWidget* createFieldLists();
    QWidget* createFileFields();
    void resetToNoProfile();
    void fillFieldLists(const QStringList& used, const QStringList& available);
    // The drop-down's entry whose text it shows, as a typed name selects none; -1 for none.
    int selectedProfile() const;
    QString profileFolder() const;
    void updateMoveButtons();

    Database& database_;
    ExcelListSelection& list_;
    Prompts& prompts_;
    const ErrorHandler& errors_;
    QString programFolder_;
    TaskBox* taskBox_ = nullptr;
    CaptionListWidget* used_ = nullptr;
    CaptionListWidget* available_ = nullptr;
    QToolButton* useButton_ = nullptr;
    QToolButton* dropButton_ = nullptr;
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
    QComboBox* profiles_ = nullptr;
    QLineEdit* fileName_ = nullptr;
};
