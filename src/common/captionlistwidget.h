#pragma once

#include <QListWidget>
#include <functional>

class QToolButton;

// A list of field captions in a window that chooses fields (the view setup, the Excel export),
// each entry carrying a column width where the window has one. Entries are moved by dragging
// them between the lists of one window, or within a list, where the list's drop rule allows it.
class CaptionListWidget : public QListWidget {
    Q_OBJECT

public:
    // Whether the selected entry of `source` may be dropped here.
    using DropRule = std::function<bool(const CaptionListWidget& source)>;

    CaptionListWidget(const QString& objectName, const QString& accessibleName,
                      QWidget* parent = nullptr);

    void setDropRule(DropRule rule) { dropRule_ = std::move(rule); }
    void addEntry(const QString& caption, int width);
    // The caption of the selected entry; empty when none is selected.
    QString selectedCaption() const;
    // The width an entry carries.
    static int widthOf(const QListWidgetItem& item);

    // Moves the selected entry of `source` before the entry at `row` of `target`, or to the end
    // when `row` is past the last entry; nothing when `source` has no selected entry.
    static void moveSelectedEntry(CaptionListWidget& source, CaptionListWidget& target, int row);

Q_SIGNALS:
    // An entry was moved into or out of this list, or within it.
    void entriesMoved();

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The row a drop at `position` inserts before: the entry under it, or past the last entry.
    int dropRow(const QPoint& position) const;
    // The list of this window that the drag came from, when its drop is allowed here.
    CaptionListWidget* acceptedSource(const QMimeData* dragged) const;

    DropRule dropRule_;
};

// An arrow button that moves entries between or within caption lists, for the keyboard; its
// text is its tooltip and its accessible name.
QToolButton* createEntryMoveButton(QWidget* parent, const QString& objectName, Qt::ArrowType arrow,
                                   const QString& text);
