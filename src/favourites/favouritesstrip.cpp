/*
 * The strip lays out a window's favourites as a column of HoverLinks, placed by hand inside a
 * scroll area. `rebuild` rereads the favourites, replaces the links and resets the scroll offset.
 * `placeEntries` positions every link from that offset, on resize and after each wheel step. A
 * click looks the link up again by number, fills in the current film title and opens it. When
 * wheel scrolling is on, wheel events on the strip or on any link shift the offset instead of
 * reaching the scroll area.
 */
#include "favouritesstrip.h"

#include "errorhandler.h"
#include "favouritelink.h"
#include "favouritepictures.h"
#include "hoverlink.h"

#include <QScrollArea>
#include <QWheelEvent>
#include <utility>

namespace {

constexpr int kLeft = 14;
constexpr int kTop = 8;
// The row pitch. Links are 16 pixels high, so 8 pixels separate neighbours.
constexpr int kStep = 24;
constexpr int kHeight = 16;
constexpr int kWheelPixels = 2;

}  // namespace

FavouritesStrip::FavouritesStrip(Table& favoritendb, FavouritesWindow window, UrlOpener& opener,
                                 std::function<QString()> currentTitle, const ErrorHandler& errors,
                                 QWidget* parent)
    : QWidget(parent),
      favoritendb_(favoritendb),
      window_(window),
      opener_(opener),
      currentTitle_(std::move(currentTitle)),
      errors_(errors) {
    setObjectName(QStringLiteral("favouritesStrip"));
}

void FavouritesStrip::showIn(QScrollArea& area) {
    area.setWidget(this);
    // A scroll area fills the widget it holds, and its own viewport, with a colour of its own.
    // Neither may paint: the strip is then transparent and the box is painted behind it. (A
    // translucent strip was taken for opaque and left black on X11, as nothing painted there.)
    setAutoFillBackground(false);
    area.viewport()->setAutoFillBackground(false);
}

void FavouritesStrip::rebuild() {
    // The old links are deleted, not only removed from the list, so none stay as children of the
    // strip.
    qDeleteAll(entries_);
    entries_.clear();
    scrollOffset_ = 0;
    std::vector<Favourite> favourites;
    // If reading fails, the guard leaves the vector empty and the strip shows no links.
    errors_.guard([&] { favourites = favouritesOf(favoritendb_, window_); });
    QWidget* previous = nullptr;
    for (const Favourite& favourite : favourites) {
        auto* entry = new HoverLink(favourite.name, this);
        entry->setIcon(favouriteIcon(favourite));
        entry->setIconSize(QSize(kHeight, kHeight));
        entry->setToolTip(favourite.pfad);
        // A favourite may have an empty name; its link then names it for screen readers.
        entry->setAccessibleName(favourite.name.isEmpty() ? favourite.pfad : favourite.name);
        entry->setProperty("nummer", favourite.nummer);
        // The links receive the wheel before the strip does, so the strip filters their wheel
        // events to scroll.
        entry->installEventFilter(this);
        connect(entry, &HoverLink::clicked, this,
                [this, nummer = favourite.nummer] { openEntry(nummer); });
        if (previous != nullptr) {
            setTabOrder(previous, entry);
        }
        previous = entry;
        entry->show();
        entries_.append(entry);
    }
    // Five links need 8 + 24 × 5 = 128 pixels, which lets the scroll area scroll when the strip is
    // taller than its view.
    setMinimumHeight(kTop + kStep * static_cast<int>(entries_.size()));
    placeEntries();
}

void FavouritesStrip::openEntry(int nummer) {
    errors_.guard([&] {
        const QString link = linkOf(favoritendb_, nummer);
        openFavouriteLink(opener_, withTitle(link, currentTitle_()));
    });
}

void FavouritesStrip::placeEntries() {
    // With an offset of 4, the first link's top is at 4 and the second's at 28.
    int top = kTop - scrollOffset_;
    for (HoverLink* entry : std::as_const(entries_)) {
        // Each link spans the strip's width less 16 pixels, starting 14 pixels in.
        entry->setGeometry(kLeft, top, width() - 16, kHeight);
        top += kStep;
    }
}

void FavouritesStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeEntries();
}

void FavouritesStrip::wheelEvent(QWheelEvent* event) {
    if (!wheelScrolling_) {
        QWidget::wheelEvent(event);
        return;
    }
    scrollByWheel(*event);
    event->accept();
}

bool FavouritesStrip::eventFilter(QObject* watched, QEvent* event) {
    if (wheelScrolling_ && event->type() == QEvent::Wheel) {
        // The event type was checked just above, so this cast is to the event's real class.
        scrollByWheel(static_cast<const QWheelEvent&>(*event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FavouritesStrip::scrollByWheel(const QWheelEvent& event) {
    // One notch is 120 units: a delta of -240 gives -2 steps and raises the offset by 4. Deltas
    // under one notch give 0 steps. Upward steps stop once the offset reaches 0.
    const int steps = event.angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    for (int step = 0; step < -steps; ++step) {
        scrollOffset_ += kWheelPixels;
    }
    for (int step = 0; step < steps && scrollOffset_ > 0; ++step) {
        scrollOffset_ -= kWheelPixels;
    }
    placeEntries();
}
