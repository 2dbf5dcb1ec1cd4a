/*
 * Builds the two-page panel at the bottom right of the detail view. A stacked widget holds two
 * pages: the first has the age-rating area, an EAN group with barcode picture and digits, and the
 * price. The second has a heading, the extras list inside a clipping box, and two scroll arrows.
 * Arrow buttons at one shared spot switch pages through showPage. The setters fill the pages from
 * outside, and setExtras also decides whether the arrow to the extras page appears. paintEvent
 * frames the whole panel.
 */
#include "detailnotebook.h"

#include "ageratingarea.h"
#include "clipbox.h"
#include "detailfont.h"
#include "ean13.h"
#include "extraslist.h"
#include "picturebutton.h"
#include "trackgrid.h"
#include "viewpictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>

namespace {

// One arrow click, and one scroll step of the detail view's wheel handling, moves the extras this
// many pixels.
constexpr int kExtrasStep = 22;
// The price label below is placed from this rectangle, so moving the EAN group moves the price
// with it.
constexpr QRect kEanGroup{114, 2, 153, 80};
// Both page arrows sit at this same point on their pages, so one click spot flips back and forth;
// the extras page's scroll arrows are laid out leftward from it.
constexpr QPoint kPageArrow{251, 96};
constexpr QRect kExtrasBox{8, 22, 257, 74};

// Makes a picture button named `name` at `place`, sized to its picture plus 4 pixels each way,
// with the picture taken at the parent's device pixel ratio so it stays sharp on scaled screens.
PictureButton* arrow(const char* name, const QString& accessibleName, ViewPicture picture,
                     QPoint place, QWidget* parent) {
    auto* button = new PictureButton(accessibleName, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setPicture(viewPicture(picture, parent->devicePixelRatioF()));
    button->setGeometry(QRect(place, viewPictureSize(picture) + QSize(4, 4)));
    return button;
}

}  // namespace

// The order of addWidget sets the page indices: the rating page is 0 and the extras page is 1,
// which showPage, currentPage and the arrow lambdas rely on.
DetailNotebook::DetailNotebook(QWidget* parent)
    : QWidget(parent), pages_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("detailNotebook"));
    // The stack sits one pixel in and two down, inside the frame that paintEvent draws.
    pages_->setGeometry(1, 2, 271, 111);
    pages_->addWidget(firstPage());
    pages_->addWidget(secondPage());
}

QWidget* DetailNotebook::firstPage() {
    // Created without a parent; addWidget in the constructor gives the stack ownership.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ratingPage"));
    rating_ = new AgeRatingArea(page);
    rating_->setGeometry(0, 0, 110, 113);

    auto* group = new QGroupBox(QStringLiteral("EAN"), page);
    group->setGeometry(kEanGroup);
    barcode_ = new QLabel(group);
    barcode_->setObjectName(QStringLiteral("barimage"));
    barcode_->setAccessibleName(QStringLiteral("Strichcode"));
    barcode_->setGeometry(24, 16, 105, 46);
    digits_ = new QLabel(group);
    digits_->setObjectName(QStringLiteral("eancode"));
    digits_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    digits_->setGeometry(20, 62, 113, 16);

    price_ = new QLabel(page);
    price_->setObjectName(QStringLiteral("preislabel"));
    price_->setFont(detailFont(16, true));
    price_->setAlignment(Qt::AlignCenter);
    // Worked: kEanGroup.bottom() is 2 + 80 - 1 = 81, so the price sits at x 114, y 85, 133 wide
    // and 24 high.
    price_->setGeometry(kEanGroup.left(), kEanGroup.bottom() + 4, kEanGroup.width() - 20, 24);

    toExtras_ = arrow("pfeilrechts", QStringLiteral("DVD-Extras zeigen"), ViewPicture::ArrowRight,
                      kPageArrow, page);
    connect(toExtras_, &QAbstractButton::clicked, this, [this] { showPage(1); });
    return page;
}

QWidget* DetailNotebook::secondPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("extrasPage"));
    auto* heading = new QLabel(QStringLiteral("DVD Extras"), page);
    heading->setFont(detailFont(kEightPoint, true));
    heading->setGeometry(8, 4, 200, 16);
    // The clip box shows a window onto the taller extras list and does its scrolling.
    extrasBox_ = new ClipBox(page);
    extrasBox_->setObjectName(QStringLiteral("extrasBox"));
    extrasBox_->setGeometry(kExtrasBox);
    // Created without a parent and handed to the clip box; it starts at the box's width and height
    // 0.
    extras_ = new ExtrasList;
    extras_->resize(kExtrasBox.width(), 0);
    extrasBox_->setContent(extras_);
    // The up and down arrows use the up-arrow picture's size plus padding to line up left of the
    // back arrow: up at x 251 - 2w - 6, down at 251 - w - 4, both 2 pixels lower than the page
    // arrow.
    const QSize small = viewPictureSize(ViewPicture::ArrowUp) + QSize(4, 4);
    const int arrowTop = kPageArrow.y() + 2;
    auto* up =
        arrow("scrollExtrasUp", QStringLiteral("Extras nach oben blättern"), ViewPicture::ArrowUp,
              QPoint(kPageArrow.x() - 2 * small.width() - 6, arrowTop), page);
    auto* down =
        arrow("scrollExtrasDown", QStringLiteral("Extras nach unten blättern"),
              ViewPicture::ArrowDown, QPoint(kPageArrow.x() - small.width() - 4, arrowTop), page);
    auto* back = arrow("pfeillinks", QStringLiteral("Zurück zu Altersfreigabe, Preis und EAN"),
                       ViewPicture::ArrowLeft, kPageArrow, page);
    connect(up, &QAbstractButton::clicked, this, &DetailNotebook::scrollExtrasUp);
    connect(down, &QAbstractButton::clicked, this, &DetailNotebook::scrollExtrasDown);
    connect(back, &QAbstractButton::clicked, this, [this] { showPage(0); });
    return page;
}

void DetailNotebook::setRating(const AgeRating& rating) {
    rating_->setRating(rating);
}

void DetailNotebook::setPrice(const QString& price) {
    price_->setText(price);
}

// Without a symbol the picture is hidden and cleared, and the digits line says the EAN is invalid;
// otherwise the symbol is drawn and its text shown beneath it.
void DetailNotebook::setBarcode(const std::optional<Ean13Symbol>& symbol) {
    if (!symbol) {
        barcode_->hide();
        barcode_->clear();
        digits_->setText(QStringLiteral("Ungültiger EAN"));
        return;
    }
    barcode_->setPixmap(QPixmap::fromImage(drawEan13(*symbol)));
    barcode_->show();
    digits_->setText(symbol->text);
}

// The list lays out the text and returns its scroll limit. Empty extras force a limit of 0 and
// hide the arrow to the extras page. Scrolling back to the top makes each medium start at its
// first line.
void DetailNotebook::setExtras(const QString& dvdextras) {
    const int limit = extras_->setExtras(dvdextras);
    extrasBox_->setLimit(dvdextras.isEmpty() ? 0 : limit);
    extrasBox_->scrollToTop();
    toExtras_->setVisible(!dvdextras.isEmpty());
}

void DetailNotebook::showPage(int page) {
    pages_->setCurrentIndex(page);
}

int DetailNotebook::currentPage() const {
    return pages_->currentIndex();
}

// Both scroll calls return what the clip box reports about moving, for callers such as the wheel
// handler.
bool DetailNotebook::scrollExtrasDown() {
    return extrasBox_->scrollDown(kExtrasStep);
}

bool DetailNotebook::scrollExtrasUp() {
    return extrasBox_->scrollUp(kExtrasStep);
}

// The frame is drawn in the track grid's line colour.
void DetailNotebook::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(kGridLineColour);
    // The frame lines up with the track grid beside it, one pixel lower and shorter.
    painter.drawRect(rect().adjusted(0, 1, -1, -2));
}
