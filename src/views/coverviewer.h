#pragma once

#include <QDialog>

class Prompts;
class QAction;
class QLabel;
class QMenu;

// "DVD Cover Betrachter": a medium's full cover picture in a large resizable window, either
// scaled to the window's width or at its natural size from the top left, clipped by the window.
class CoverViewer : public QDialog {
    Q_OBJECT

public:
    explicit CoverViewer(Prompts& prompts, QWidget* parent = nullptr);

    // Shows the picture file modally, placed on `desktop` (the screen's area for windows) and
    // fitted to the scaled picture, as large as fits there. A missing file opens nothing; a file
    // that is no readable picture is reported.
    void showCover(const QString& path, const QRect& desktop);

    void done(int result) override;

Q_SIGNALS:
    // "Drucken": the cover print of the file shown.
    void printRequested(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Shift+F10 opens the picture's menu, as the Menu key does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createMenu();
    void openMenuFromKeyboard();
    // "auf Fenstergröße skalieren": on fits the picture to the client width and the window to
    // the picture; off shows the picture at its natural size and keeps the window's size.
    void setScaled(bool scaled);
    void scaleToClientWidth();
    void showNaturalSize();
    void describePicture();
    // The highest client area whose window still ends on the desktop.
    int tallestClientHeight();

    Prompts& prompts_;
    QLabel* image_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* scaleAction_ = nullptr;
    QString path_;
    QString fileName_;
    QRect desktop_;
    // The picture's whole size; what is shown may have been read smaller.
    QSize natural_;
};
