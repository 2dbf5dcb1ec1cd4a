#pragma once

#include "favourites.h"

#include <QWidget>
#include <functional>

class ErrorHandler;
class HoverLink;
class QScrollArea;
class Table;
class UrlOpener;

// The favourite links of one window, one under the other. A click opens the favourite's link
// with "%TITEL%" replaced by the title of the film at hand.
class FavouritesStrip : public QWidget {
    Q_OBJECT

public:
    // `currentTitle` gives the title of the film at hand, empty for none.
    FavouritesStrip(Table& favoritendb, FavouritesWindow window, UrlOpener& opener,
                    std::function<QString()> currentTitle, const ErrorHandler& errors,
                    QWidget* parent = nullptr);

    // Puts the strip into the scroll area of the window's favourites box, where the box's own
    // colour shows behind the links.
    void showIn(QScrollArea& area);
    // Reads the window's favourites anew and starts at the top again.
    void rebuild();
    const QList<HoverLink*>& entries() const { return entries_; }

    // In the record dialogs the wheel moves the links by 2 pixels a step, never above the start.
    void setWheelScrolling(bool on) { wheelScrolling_ = on; }
    int scrollOffset() const { return scrollOffset_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The wheel over an entry scrolls the strip too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeEntries();
    void scrollByWheel(const QWheelEvent& event);
    void openEntry(int nummer);

    Table& favoritendb_;
    const FavouritesWindow window_;
    UrlOpener& opener_;
    const std::function<QString()> currentTitle_;
    const ErrorHandler& errors_;
    QList<HoverLink*> entries_;
    bool wheelScrolling_ = false;
    int scrollOffset_ = 0;
};
