#pragma once

#include <optional>
#include <vector>

// The collection list as the Excel export sees it: its media in list order and their selection.
class ExcelListSelection {
public:
    virtual ~ExcelListSelection() = default;

    virtual int itemCount() const = 0;
    // The selected rows in list order.
    virtual std::vector<int> selectedRows() const = 0;
    // The medium's nummer of a row.
    virtual int nummerAt(int row) const = 0;
    virtual void selectAll() = 0;
    // Selects this row alone, or none.
    virtual void selectOnly(std::optional<int> row) = 0;
};

// How many media an export of the list writes (see ExportedMedia).
int exportedMediaCount(const ExcelListSelection& list);

// The media an export writes, in list order: the selected ones, or every medium of the list
// while at most one is selected. For that time every item is selected; when this goes, the
// item that was selected before is the only selected one again.
class ExportedMedia {
public:
    explicit ExportedMedia(ExcelListSelection& list);
    ~ExportedMedia();
    ExportedMedia(const ExportedMedia&) = delete;
    ExportedMedia& operator=(const ExportedMedia&) = delete;

    const std::vector<int>& nummers() const { return nummers_; }

private:
    ExcelListSelection& list_;
    bool selectedAll_ = false;
    std::optional<int> remembered_;
    std::vector<int> nummers_;
};
