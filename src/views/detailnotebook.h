#pragma once

#include <QWidget>

class AgeRatingArea;
class ClipBox;
class ExtrasList;
class PictureButton;
class QLabel;
class QStackedWidget;
struct AgeRating;
struct Ean13Symbol;

// The two pages at the bottom right: age rating, price and barcode on the first, the disc
// extras on the second, each with an arrow to the other.
class DetailNotebook : public QWidget {
    Q_OBJECT

public:
    explicit DetailNotebook(QWidget* parent = nullptr);

    void setRating(const AgeRating& rating);
    void setPrice(const QString& price);
    // Nothing is an EAN that cannot be encoded.
    void setBarcode(const std::optional<Ean13Symbol>& symbol);
    void setExtras(const QString& dvdextras);

    void showPage(int page);
    int currentPage() const;
    // The extras scroll in steps of 22 pixels; both return whether they moved.
    bool scrollExtrasDown();
    bool scrollExtrasUp();
    ClipBox& extrasBox() const { return *extrasBox_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* firstPage();
    QWidget* secondPage();

    QStackedWidget* pages_;
    AgeRatingArea* rating_ = nullptr;
    QLabel* price_ = nullptr;
    QLabel* barcode_ = nullptr;
    QLabel* digits_ = nullptr;
    PictureButton* toExtras_ = nullptr;
    ClipBox* extrasBox_ = nullptr;
    ExtrasList* extras_ = nullptr;
};
