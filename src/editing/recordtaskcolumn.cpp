/*
 * Builds the fixed-width left column of a record dialog: a task box with its links under section
 * headings, a favourites box below it, and, in the edit dialog only, a framed row of back and
 * forward links. Each link is created once in the constructor and kept in a field for the
 * accessors and linkFor to hand out. back_ and forward_ stay null outside the edit dialog.
 */
#include "recordtaskcolumn.h"

#include "hoverlink.h"
#include "taskbox.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kColumnWidth = 185;

// Creates a named link and appends it to the box, so the order of calls sets the order of links
// under each section heading.
HoverLink* link(const QString& text, const QString& objectName, TaskBox* box) {
    auto* hoverLink = new HoverLink(text, box);
    hoverLink->setObjectName(objectName);
    // Clicking a link leaves the focus in the field being typed in, as the task pane always did;
    // Tab still reaches every link.
    hoverLink->setFocusPolicy(Qt::TabFocus);
    box->addLink(hoverLink);
    return hoverLink;
}

}  // namespace

RecordTaskColumn::RecordTaskColumn(RecordDialog dialog, QWidget* parent) : QFrame(parent) {
    setFixedWidth(kColumnWidth);

    auto* tasks = new TaskBox(QStringLiteral("Aufgaben"), this);
    tasks->setObjectName(QStringLiteral("taskBox"));
    // The add dialog's heading is plural, the edit dialog's singular.
    tasks->addSection(dialog == RecordDialog::Add ? QStringLiteral("Änderungen")
                                                  : QStringLiteral("Änderung"));
    save_ = link(QStringLiteral("Speichern"), QStringLiteral("saveLink"), tasks);
    discard_ = link(QStringLiteral("Verwerfen"), QStringLiteral("discardLink"), tasks);
    tasks->contentLayout()->addSpacing(6);
    tasks->addSection(QStringLiteral("DVD"));
    readDisc_ = link(QStringLiteral("Einlesen"), QStringLiteral("readDiscLink"), tasks);
    lookup_ = link(QStringLiteral("MovieDB"), QStringLiteral("lookupLink"), tasks);
    tasks->contentLayout()->addSpacing(6);
    tasks->addSection(QStringLiteral("Fenster"));
    close_ = link(QStringLiteral("Schließen"), QStringLiteral("closeLink"), tasks);

    auto* favouritesBox = new TaskBox(QStringLiteral("Favoriten"), this);
    favouritesBox->setObjectName(QStringLiteral("favouritesBox"));
    favourites_ = new QScrollArea(favouritesBox);
    favourites_->setObjectName(QStringLiteral("favoriten"));
    favourites_->setFrameShape(QFrame::NoFrame);
    favourites_->setWidgetResizable(true);
    // The column's width is fixed, so the favourites scroll only vertically.
    favourites_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    favouritesBox->addWidget(favourites_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(tasks);
    // Only the favourites box stretches, so the task box keeps its natural height and the
    // favourites take what is left.
    layout->addWidget(favouritesBox, 1);
    if (dialog == RecordDialog::Edit) {
        layout->addWidget(createNavigation(), 0, Qt::AlignLeft);
    }
}

QFrame* RecordTaskColumn::createNavigation() {
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("navigation"));
    frame->setFrameShape(QFrame::Box);
    frame->setStyleSheet(
        QStringLiteral("#navigation { background: white; border: 1px solid #c6d3f7; }"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(12);
    // Each navigation link is added to the framed row in call order and, like the task links, is
    // reached by Tab, not by clicking.
    const auto navigationLink = [frame, row](const QString& text, const QString& objectName) {
        auto* hoverLink = new HoverLink(text, frame);
        hoverLink->setObjectName(objectName);
        hoverLink->setFocusPolicy(Qt::TabFocus);
        row->addWidget(hoverLink);
        return hoverLink;
    };
    back_ = navigationLink(QStringLiteral("Zurück"), QStringLiteral("backLink"));
    forward_ = navigationLink(QStringLiteral("Weiter"), QStringLiteral("forwardLink"));
    return frame;
}

HoverLink& RecordTaskColumn::linkFor(RecordKey key) const {
    switch (key) {
        case RecordKey::Save:
            return *save_;
        case RecordKey::ReadDisc:
            return *readDisc_;
        case RecordKey::Lookup:
            return *lookup_;
    }
    // Reached only with a value outside the enumerators; the save link is returned then, so a
    // reference comes back on every path.
    return *save_;
}
