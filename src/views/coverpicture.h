#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QRect>

class QMenu;

// The info panel's cover picture: a thumbnail drawn to fit a white 217x144 canvas, or the
// picture for media without a cover. A button for the mouse, the keyboard (Space, Enter) and
// screen readers; its context menu opens on the right mouse button and on the Menu key.
class CoverPicture : public QAbstractButton {
    Q_OBJECT

public:
    explicit CoverPicture(QWidget* parent = nullptr);

    void setContextMenu(QMenu* menu) { menu_ = menu; }
    // Shows the JPEG thumbnail; false, showing the no-cover picture, when the bytes are no
    // picture.
    bool showThumbnail(const QByteArray& jpeg);
    // Shows the picture for media without a cover, stretched over the canvas.
    void showNoCover(const QPixmap& picture);
    // Where the thumbnail is drawn; empty while the no-cover picture shows.
    QRect thumbnailRect() const { return placement_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QMenu* menu_ = nullptr;
    QImage thumbnail_;
    QRect placement_;
    QPixmap noCover_;
};
