/*
 * A modal, fixed-size dialog that shows one medium. fill reads the record and pushes derived texts
 * into the header labels, crew fields, cover thumbnail, scrolling description, track grid, format
 * box and notebook, and showMedium then runs the dialog. The crew fields and the title pass their
 * mouse events through an event filter. The filter opens hover panels with full texts when the
 * shown text is cut: at once for Regie and Musik, after a short single-shot timer for the others.
 * The wheel and the arrow and page keys scroll whichever area applies. A window menu offers
 * editing, done by flagging editRequested_ and closing, and cover printing. The dialog's position
 * is restored on each show and written back on done.
 */
#include "detailview.h"

#include "clipbox.h"
#include "collectiontables.h"
#include "commentpopup.h"
#include "coverfile.h"
#include "coverviewer.h"
#include "detailfont.h"
#include "detailnotebook.h"
#include "detailtexts.h"
#include "ean13.h"
#include "formatbox.h"
#include "hoverlink.h"
#include "hoverpanel.h"
#include "justifiedlabel.h"
#include "justifiedtext.h"
#include "keptplaces.h"
#include "mediumrecord.h"
#include "picturebutton.h"
#include "screenplacement.h"
#include "trackgrid.h"
#include "viewpictures.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QWheelEvent>
#include <cstdlib>

namespace {

// The window's client area; every geometry below is laid out in these pixels.
constexpr QSize kClientSize{815, 490};
constexpr QRect kTitle{24, 24, 401, 25};
constexpr int kFieldLeft = 84;
constexpr int kFieldWidth = 421;
constexpr int kFieldHeight = 16;
// The crew fields end at 84 + 421 = 505, so the "..." marker at 504 stands right at their end.
constexpr int kMarkerLeft = 504;
constexpr QRect kCrewLine{24, 170, 481, 14};
constexpr QRect kCover{520, 24, 265, 169};
constexpr QRect kDescription{24, 208, 761, 124};
// One line step of the description; the page keys scroll kDescription.height() / 14 = 8 steps.
constexpr int kDescriptionStep = 14;
// The measured height of the description leaves this much room below the text and scrolls so
// far that the last lines show at the bottom of the box.
constexpr int kDescriptionSlack = 28;
constexpr int kDescriptionLimitMargin = 120;
// Milliseconds the mouse must stay on a field before its panel opens, for every field but Regie
// and Musik.
constexpr int kHoverDelay = 400;
// A hover panel stands this far right of the mouse and below the field's top, and follows the
// mouse once it has moved further than kFollowDistance from the panel's left edge.
constexpr int kPanelOffset = 20;
constexpr int kFollowDistance = 10;
constexpr int kFieldPanelTextWidth = 398;
constexpr int kCrewPanelTextWidth = 307;
// The title panel is given this width only when the full title is wider than it.
constexpr int kTitlePanelMostWidth = 608;
const QColor kFooterColour(0xc0, 0xc0, 0xc0);

// The padded text is what updateMarkers measures, so the marker appears once the text plus its
// blanks reaches the field's width, before the bare text itself would.
QString withBlanks(const QString& text, int blanks) {
    return text + QString(blanks, QLatin1Char(' '));
}

// The width of a markup line as it is drawn.
int markupWidth(const QString& markup, const QFont& font) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(markup);
    return static_cast<int>(std::ceil(document.idealWidth()));
}

QLabel* label(QWidget* parent, const char* name, const QRect& place) {
    auto* created = new QLabel(parent);
    created->setObjectName(QString::fromLatin1(name));
    // Stored texts are shown as they are, never read as markup.
    created->setTextFormat(Qt::PlainText);
    created->setGeometry(place);
    return created;
}

}  // namespace

// The title, system menu and close hints are the only window decorations asked for. The
// description label is created without a parent and handed to its clip box.
DetailView::DetailView(Database& database, CollectionTables& tables, CoverViewer& coverViewer,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      database_(database),
      tables_(tables),
      coverViewer_(coverViewer),
      titel_(label(this, "titel", kTitle)),
      originaltitel_(label(this, "originaltitel", QRect(24, 40, 369, kFieldHeight))),
      kommentar_(new HoverLink(QStringLiteral("Kommentar"), this)),
      cover_(new PictureButton(QStringLiteral("Cover vergrößert anzeigen"), this)),
      description_(new ClipBox(this)),
      beschreibung_(new JustifiedLabel),
      grid_(new TrackGrid(this)),
      format_(new FormatBox(this)),
      notebook_(new DetailNotebook(this)),
      copyright_(label(this, "copyrightLine", QRect(24, 458, 272, kFieldHeight))),
      sentence_(label(this, "mediumSentence", QRect(296, 458, 489, kFieldHeight))),
      comment_(new CommentPopup(this)),
      fieldPanel_(new HoverPanel(QStringLiteral("htmllabel"), this)),
      extraInfoPanel_(new HoverPanel(QStringLiteral("zusatzinfos"), this)),
      titlePanel_(new HoverPanel(QStringLiteral("titelgross"), this)) {
    setObjectName(QStringLiteral("detailView"));
    setWindowTitle(QStringLiteral("Detailansicht zur DVD"));
    setModal(true);
    setFixedSize(kClientSize);
    setFont(detailFont(kEightPoint));
    // The white palette only shows because the background is filled automatically.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    buildHeader();
    buildCrew();

    cover_->setObjectName(QStringLiteral("cover"));
    cover_->setGeometry(kCover);
    connect(cover_, &QAbstractButton::clicked, this, &DetailView::openCover);

    description_->setObjectName(QStringLiteral("descriptionBox"));
    description_->setGeometry(kDescription);
    beschreibung_->setObjectName(QStringLiteral("beschreibung"));
    // The label gets its width here and its height from fillDescription, which measures the text.
    beschreibung_->resize(kDescription.width(), 0);
    description_->setContent(beschreibung_);

    grid_->setObjectName(QStringLiteral("trackGrid"));
    grid_->setGeometry(24, 344, 489, 113);
    format_->setObjectName(QStringLiteral("formatBox"));
    format_->setGeometry(384, 344, 129, 113);
    notebook_->setGeometry(512, 343, 273, 115);

    // Both footer lines are drawn in light grey.
    for (QLabel* footer : {copyright_, sentence_}) {
        QPalette silver = footer->palette();
        silver.setColor(QPalette::WindowText, kFooterColour);
        footer->setPalette(silver);
    }
    sentence_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    comment_->move(440, 56);
    fieldPanel_->setObjectName(QStringLiteral("fieldPanel"));
    extraInfoPanel_->setObjectName(QStringLiteral("extraInfoPanel"));
    titlePanel_->setObjectName(QStringLiteral("titlePanel"));

    // Single-shot, so a panel opens once per stay of the mouse; endHover stops it, so leaving
    // within the delay opens nothing.
    showme_.setSingleShot(true);
    showme_.setInterval(kHoverDelay);
    connect(&showme_, &QTimer::timeout, this, &DetailView::showHoverPanel);

    buildWindowMenu();
    setTabOrder(kommentar_, cover_);
}

void DetailView::buildHeader() {
    titel_->setFont(detailFont(kThirteenPoint, true));
    titel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    titel_->setTextFormat(Qt::PlainText);
    originaltitel_->setFont(detailFont(kEightPoint, true));
    originaltitel_->setTextFormat(Qt::PlainText);
    // Five 16-pixel star labels from x 432; each is created with an empty name and then named
    // star1 to star5.
    for (int i = 0; i < 5; ++i) {
        stars_.at(i) = label(this, "", QRect(432 + 16 * i, 26, 16, 16));
        stars_.at(i)->setObjectName(QStringLiteral("star%1").arg(i + 1));
    }
    kommentar_->setObjectName(QStringLiteral("kommentar"));
    kommentar_->setFont(detailFont(9, true));
    kommentar_->adjustSize();
    // The link's text stands at 458,42; its padding lies around it.
    kommentar_->move(454, 40);
    connect(kommentar_, &QAbstractButton::clicked, this, &DetailView::toggleComment);
}

// The caption spans from x 24 to the field column; the field's plain-text label gets its own
// geometry, and the caption is set as the field's buddy.
QLabel* DetailView::addField(const char* caption, const char* name, int left, int top, int width) {
    auto* heading = new QLabel(QString::fromUtf8(caption), this);
    heading->setFont(detailFont(kEightPoint, true));
    heading->setGeometry(24, top, kFieldLeft - 24, kFieldHeight);
    QLabel* field = label(this, name, QRect(left, top, width, kFieldHeight));
    field->setTextFormat(Qt::PlainText);
    heading->setBuddy(field);
    return field;
}

// Regie, Produzent, Darsteller and Musik each get a field and a "..." marker on their row. Genre
// gets a field only, with neither marker nor hover. The rich-text crew line gets a marker too. The
// title joins fields_ without a marker. Every entry of fields_ gets mouse tracking and this dialog
// as event filter, so moves arrive without a pressed button.
void DetailView::buildCrew() {
    struct Row {
        HoverField field;
        const char* caption;
        const char* name;
        int top;
    };
    static constexpr Row kRows[] = {
        {HoverField::Regie, "Regie:", "regie", 72},
        {HoverField::Produzent, "Produzent:", "produzent", 88},
        {HoverField::Darsteller, "Darsteller:", "darsteller", 104},
        {HoverField::Musik, "Musik:", "musik", 152},
    };
    for (const Row& row : kRows) {
        QLabel* field = addField(row.caption, row.name, kFieldLeft, row.top, kFieldWidth);
        fields_[row.field] = field;
        // Markers are named after their field, e.g. "regie_toolong".
        markers_[row.field] = label(this, (std::string(row.name) + "_toolong").c_str(),
                                    QRect(kMarkerLeft, row.top, 16, kFieldHeight));
    }
    genre_ = addField("Genre:", "genre", kFieldLeft, 136, kFieldWidth);
    anderes_ = label(this, "anderes", kCrewLine);
    anderes_->setTextFormat(Qt::RichText);
    fields_[HoverField::Anderes] = anderes_;
    markers_[HoverField::Anderes] =
        label(this, "anderes_toolong", QRect(kMarkerLeft, kCrewLine.top(), 16, kFieldHeight));
    fields_[HoverField::Titel] = titel_;
    // Markers start hidden; updateMarkers shows them per medium.
    for (const auto& [field, marker] : markers_) {
        marker->setText(QStringLiteral("..."));
        marker->setFont(detailFont(kEightPoint, true));
        marker->hide();
    }
    for (const auto& [field, watched] : fields_) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
}

void DetailView::buildWindowMenu() {
    windowMenu_ = new QMenu(this);
    windowMenu_->setObjectName(QStringLiteral("windowMenu"));
    QAction* edit = windowMenu_->addAction(QStringLiteral("Bearbeiten"));
    edit->setObjectName(QStringLiteral("editMedium"));
    // The view cannot open the edit dialog itself: it notes the wish and closes, and whoever
    // showed it opens the dialog.
    connect(edit, &QAction::triggered, this, [this] {
        editRequested_ = true;
        reject();
    });
    printCover_ = windowMenu_->addAction(QStringLiteral("Drucken"));
    printCover_->setObjectName(QStringLiteral("printCover"));
    // Emits the path of the medium currently shown; fillCover disables the action when there is no
    // path.
    connect(printCover_, &QAction::triggered, this, [this] { Q_EMIT printRequested(coverPath_); });
}

// A number without a record shows nothing; otherwise exec blocks until the dialog closes.
void DetailView::showMedium(int nummer, const QString& coverFolder) {
    if (!fill(nummer, coverFolder)) {
        return;
    }
    exec();
}

// fillCrew and fillTitle run before updateMarkers, which measures the texts they set, and
// fillTitle runs before the caption, which uses fullTitle_. Stopping the timer and hiding the
// panels keeps nothing of a previous medium open. Returns false, changing nothing, when the record
// cannot be read.
bool DetailView::fill(int nummer, const QString& coverFolder) {
    const std::optional<MediumRecord> found = readMediumRecord(database_, nummer);
    if (!found) {
        return false;
    }
    const MediumRecord& medium = *found;
    originaltitel_->setText(medium.originaltitel);
    genre_->setText(medium.genre);
    notebook_->setBarcode(encodeEan13(medium.ean));
    // Each medium opens on the rating page, not on the extras page a previous one may have left
    // open.
    notebook_->showPage(0);
    notebook_->setPrice(priceText(medium.preis));
    notebook_->setRating(ageRatingFor(medium.fsk));
    notebook_->setExtras(medium.dvdextras);
    comment_->hide();
    // The comment link shows only when there is a comment, and only then is the popup filled.
    kommentar_->setVisible(!medium.kommentar.isEmpty());
    if (!medium.kommentar.isEmpty()) {
        comment_->setComment(medium.kommentar);
    }
    format_->setFormat(pictureFormatText(medium.bildformat), shortMediumType(medium.dvdtyp),
                       runningTimeText(medium.laufzeit), regionPictureFor(medium.region),
                       videoStandardText(medium.bildtyp));
    fillCrew(medium);
    fillCover(medium, coverFolder);
    fillDescription(medium.beschreibung);
    sentence_->setText(mediumSentence(medium.dvdtyp, medium.mastering));
    copyright_->setText(copyrightText(medium.datum));
    grid_->setTracks(audioGridFor(medium.audioTracks), subtitleLine(medium.subtitleLanguages));
    fillStars(medium);
    fillTitle(medium);
    setWindowTitle(detailCaption(medium.visiblenr, fullTitle_, medium.medienanzahl));
    updateMarkers();
    showme_.stop();
    for (HoverPanel* panel : {fieldPanel_, extraInfoPanel_, titlePanel_}) {
        panel->hide();
    }
    return true;
}

// fullTexts_ keeps the unpadded texts for the hover panel. The first three fields show theirs with
// 8 blanks appended, and Musik shows its text bare. The crew line's accessible name is its markup
// turned into plain text, so screen readers do not read tags.
void DetailView::fillCrew(const MediumRecord& medium) {
    constexpr int kBlanks = 8;
    fullTexts_[HoverField::Regie] = medium.regie;
    fullTexts_[HoverField::Produzent] = medium.produzent;
    fullTexts_[HoverField::Darsteller] = medium.darsteller;
    fullTexts_[HoverField::Musik] = medium.musik;
    for (HoverField field : {HoverField::Regie, HoverField::Produzent, HoverField::Darsteller}) {
        fields_.at(field)->setText(withBlanks(fullTexts_.at(field), kBlanks));
    }
    fields_.at(HoverField::Musik)->setText(medium.musik);
    const QString line = crewLineMarkup(medium.buch, medium.visuelleEffekte, medium.kostueme);
    anderes_->setText(line);
    QTextDocument plain;
    plain.setHtml(line);
    anderes_->setAccessibleName(plain.toPlainText());
    crewHover_ = crewHoverMarkup(medium.buch, medium.visuelleEffekte, medium.kostueme);
}

// The full title and the cut one are both trimmed, so a title that fits only without its
// surrounding blanks counts as uncut. An uncut title is shown untrimmed with 4 blanks appended.
// titleCut_ decides whether the title panel opens.
void DetailView::fillTitle(const MediumRecord& medium) {
    fullTitle_ = medium.titel.trimmed();
    const QFontMetrics metrics(titel_->font());
    const QString fitted = cutToWidth(medium.titel, kTitle.width(), [&](const QString& text) {
        return metrics.horizontalAdvance(text);
    });
    titleCut_ = fitted != fullTitle_;
    titel_->setText(titleCut_ ? fitted : withBlanks(medium.titel, 4));
    titel_->setAccessibleName(fullTitle_);
}

// The rating is read aloud from the first star. Values outside 0 to 10 are announced as 0,
// matching the five empty stars starsFor gives them.
void DetailView::fillStars(const MediumRecord& medium) {
    const std::array<Star, 5> stars = starsFor(medium.wertung);
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < 5; ++i) {
        const ViewPicture picture = stars.at(i) == Star::Full   ? ViewPicture::StarFull
                                    : stars.at(i) == Star::Half ? ViewPicture::StarHalf
                                                                : ViewPicture::StarEmpty;
        stars_.at(i)->setPixmap(viewPicture(picture, ratio));
    }
    const int points = medium.wertung.value_or(0);
    stars_.at(0)->setAccessibleName(
        QStringLiteral("Wertung: %1 von 10").arg(points >= 0 && points <= 10 ? points : 0));
}

// Draws onto a white pixmap of the thumbnail area at the screen's pixel ratio. A readable
// thumbnail is drawn at ratio 1, so it covers its own pixel size, placed by thumbnailPlacement.
// Without one, the no-cover picture gets a frame in the grid colour and the button is disabled.
// Printing depends on the resolved path, not on the thumbnail.
void DetailView::fillCover(const MediumRecord& medium, const QString& coverFolder) {
    coverPath_ = resolveCoverFile(medium.cover, coverFolder);
    // Without a stored cover there is nothing to print.
    printCover_->setEnabled(!coverPath_.isEmpty());
    const qreal ratio = devicePixelRatioF();
    QPixmap area(kThumbnailArea * ratio);
    area.setDevicePixelRatio(ratio);
    area.fill(Qt::white);
    QPainter painter(&area);
    QImage thumbnail;
    // Decoding is only tried on stored data; empty or undecodable data counts as no cover.
    coverPresent_ = !medium.coverThumb.isEmpty() && thumbnail.loadFromData(medium.coverThumb);
    if (coverPresent_) {
        thumbnail.setDevicePixelRatio(1);
        painter.drawImage(thumbnailPlacement(thumbnail.size()).topLeft(), thumbnail);
    } else {
        painter.drawPixmap(0, 0, viewPicture(ViewPicture::NoCover, kThumbnailArea, ratio));
        painter.setPen(kGridLineColour);
        painter.drawRect(QRect(QPoint(0, 0), kThumbnailArea).adjusted(0, 0, -1, -1));
    }
    painter.end();
    cover_->setPicture(area);
    cover_->setEnabled(coverPresent_);
    cover_->setCursor(coverPresent_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    cover_->setAccessibleName(coverPresent_ ? QStringLiteral("Cover vergrößert anzeigen")
                                            : QStringLiteral("Kein Cover vorhanden"));
}

// Line breaks become plain "\n" before the text is measured at the box's width. Example: a text
// 400 high gets a label 428 high and a scroll limit of 400 - 120 = 280.
void DetailView::fillDescription(const QString& beschreibung) {
    QString text = beschreibung;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int height = justifiedTextHeight(beschreibung_->font(), kDescription.width(), text);
    beschreibung_->resize(kDescription.width(), height + kDescriptionSlack);
    beschreibung_->setText(text);
    description_->setLimit(height - kDescriptionLimitMargin);
    description_->scrollToTop();
}

// A marker shows when the shown text is at least as wide as its field, equal widths included. The
// crew line is measured as laid-out markup.
void DetailView::updateMarkers() {
    for (HoverField field :
         {HoverField::Regie, HoverField::Produzent, HoverField::Darsteller, HoverField::Musik}) {
        QLabel* shown = fields_.at(field);
        markers_.at(field)->setVisible(shown->fontMetrics().horizontalAdvance(shown->text()) >=
                                       shown->width());
    }
    markers_.at(HoverField::Anderes)
        ->setVisible(markupWidth(anderes_->text(), anderes_->font()) >= anderes_->width());
}

// Only a show by the program resets the view; a spontaneous show from the window system keeps
// scrolling and position as they are.
void DetailView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        resetForShowing();
    }
}

// Clears a previous edit request, scrolls all three boxes to their tops and moves the dialog to
// the position stored in the program table.
void DetailView::resetForShowing() {
    editRequested_ = false;
    description_->scrollToTop();
    comment_->box().scrollToTop();
    notebook_->extrasBox().scrollToTop();
    placeAtKeptPosition(*this, readDialogPosition(tables_.prg, kDetailViewPosition));
}

// The position is read before QDialog::done hides the window and is stored after it.
void DetailView::done(int result) {
    comment_->hide();
    showme_.stop();
    for (HoverPanel* panel : {fieldPanel_, extraInfoPanel_, titlePanel_}) {
        panel->hide();
    }
    const QPoint position = pos();
    QDialog::done(result);
    writeDialogPosition(tables_.prg, kDetailViewPosition, position);
}

void DetailView::toggleComment() {
    if (comment_->isVisible()) {
        comment_->hide();
        return;
    }
    comment_->raise();
    comment_->show();
}

// Opens only when a thumbnail was shown and the resolved path is an existing file. The viewer is
// given the available area of the dialog's screen, or an empty rectangle when there is no screen.
void DetailView::openCover() {
    if (!coverPresent_ || coverPath_.isEmpty() || !QFileInfo(coverPath_).isFile()) {
        return;
    }
    const QScreen* shown = screen();
    coverViewer_.showCover(coverPath_, shown != nullptr ? shown->availableGeometry() : QRect());
}

void DetailView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    // Accepted even when nothing scrolls, so the wheel never reaches the parent.
    event->accept();
    if (delta == 0) {
        return;
    }
    const bool down = delta < 0;
    const QPoint at = mapFromGlobal(event->globalPosition().toPoint());
    const ClipBox& extras = notebook_->extrasBox();
    const QRect extrasArea(extras.mapTo(this, QPoint(0, 0)), extras.size());
    // The checks run in order: the visible comment popup first, then the extras box while its page
    // is shown, then the description. A negative delta scrolls down.
    if (comment_->isVisible() && comment_->geometry().contains(at)) {
        down ? comment_->scrollDown() : comment_->scrollUp();
    } else if (notebook_->currentPage() == 1 && extrasArea.contains(at)) {
        down ? notebook_->scrollExtrasDown() : notebook_->scrollExtrasUp();
    } else if (description_->geometry().contains(at)) {
        down ? description_->scrollDown(kDescriptionStep)
             : description_->scrollUp(kDescriptionStep);
    }
}

void DetailView::keyPressEvent(QKeyEvent* event) {
    const int page = kDescription.height() / kDescriptionStep;
    // Shift+F10 opens the window menu at the centre of the focused widget, or of the dialog when
    // nothing has focus.
    if (event->modifiers() == Qt::ShiftModifier && event->key() == Qt::Key_F10) {
        QWidget* focused = focusWidget() != nullptr ? focusWidget() : this;
        showWindowMenu(focused->mapToGlobal(focused->rect().center()));
        return;
    }
    // The keypad modifier is allowed so the keypad's arrow and page keys scroll too; any other
    // modifier passes the key on.
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Up:
            description_->scrollUp(kDescriptionStep);
            return;
        case Qt::Key_Down:
            description_->scrollDown(kDescriptionStep);
            return;
        case Qt::Key_PageUp:
            for (int step = 0; step < page; ++step) {
                description_->scrollUp(kDescriptionStep);
            }
            return;
        case Qt::Key_PageDown:
            for (int step = 0; step < page; ++step) {
                description_->scrollDown(kDescriptionStep);
            }
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

// A mouse request opens the menu at the cursor; a keyboard request opens it at the dialog's
// centre.
void DetailView::contextMenuEvent(QContextMenuEvent* event) {
    showWindowMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                               : mapToGlobal(rect().center()));
}

void DetailView::showWindowMenu(QPoint at) {
    windowMenu_->popup(at);
}

// Finds the watched label in fields_ by a linear search. The base filter's result is returned in
// every case, so the labels still receive their events.
bool DetailView::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find_if(fields_.begin(), fields_.end(), [watched](const auto& entry) {
        return entry.second == watched;
    });
    if (found == fields_.end()) {
        return QDialog::eventFilter(watched, event);
    }
    const HoverField field = found->first;
    switch (event->type()) {
        case QEvent::Enter:
            startHover(field,
                       mapFromGlobal(static_cast<QEnterEvent*>(event)->globalPosition().toPoint()));
            break;
        case QEvent::Leave:
            endHover(field);
            break;
        case QEvent::MouseMove:
            followMouse(
                field, mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()));
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

// hoverAt_ is kept for placing the panel. Regie and Musik open their panel at once. The other
// fields remember which one is hovered and wait for the timer.
void DetailView::startHover(HoverField field, QPoint at) {
    hoverAt_ = at;
    if (field == HoverField::Regie || field == HoverField::Musik) {
        showFieldPanel(field);
        return;
    }
    hoverField_ = field;
    showme_.start();
}

// Stopping the timer first keeps a panel from opening after the mouse has left.
void DetailView::endHover(HoverField field) {
    showme_.stop();
    if (HoverPanel* panel = panelOf(field)) {
        panel->hide();
    }
}

// A visible panel moves sideways, keeping its height, once the mouse is more than 10 pixels from
// its left edge. Example: a panel at x 120 and the mouse at 131 gives a distance of 11, so the
// panel is placed at x 151.
void DetailView::followMouse(HoverField field, QPoint at) {
    hoverAt_ = at;
    HoverPanel* panel = panelOf(field);
    if (panel != nullptr && panel->isVisible() && std::abs(at.x() - panel->x()) > kFollowDistance) {
        panel->place(QPoint(at.x() + kPanelOffset, panel->y()));
    }
}

void DetailView::showHoverPanel() {
    showFieldPanel(hoverField_);
}

// The panel goes 20 pixels right of the mouse and 20 below the field's top. The four plain fields
// open only when their marker shows. The crew line opens its rich-text panel on the same
// condition. The title opens only when it was cut and uses the 8-point bold font it was measured
// in, given a width only when the full title is wider than 608.
void DetailView::showFieldPanel(HoverField field) {
    const int top = fields_.count(field) != 0 ? fields_.at(field)->y() + kPanelOffset : 0;
    const QPoint place(hoverAt_.x() + kPanelOffset, top);
    switch (field) {
        case HoverField::Darsteller:
        case HoverField::Produzent:
        case HoverField::Regie:
        case HoverField::Musik: {
            if (!markers_.at(field)->isVisible()) {
                return;
            }
            const QString title = field == HoverField::Darsteller  ? QStringLiteral("Darsteller")
                                  : field == HoverField::Produzent ? QStringLiteral("Produzent")
                                  : field == HoverField::Regie     ? QStringLiteral("Regie")
                                                                   : QStringLiteral("Musik");
            fieldPanel_->showText(title, fullTexts_.at(field), Qt::PlainText, kFieldPanelTextWidth);
            fieldPanel_->place(place);
            return;
        }
        case HoverField::Anderes:
            if (markers_.at(field)->isVisible()) {
                extraInfoPanel_->showText(QStringLiteral("Zusatzinfos"), crewHover_, Qt::RichText,
                                          kCrewPanelTextWidth);
                extraInfoPanel_->place(place);
            }
            return;
        case HoverField::Titel: {
            if (!titleCut_) {
                return;
            }
            const int width =
                QFontMetrics(detailFont(kEightPoint, true)).horizontalAdvance(fullTitle_);
            titlePanel_->textLabel().setFont(detailFont(kEightPoint, true));
            titlePanel_->showText(QStringLiteral("Titel"), fullTitle_, Qt::PlainText,
                                  width <= kTitlePanelMostWidth ? 0 : kTitlePanelMostWidth);
            titlePanel_->place(place);
            return;
        }
        case HoverField::None:
            return;
    }
}

// Regie, Produzent, Darsteller and Musik share one panel, so opening one replaces another's text.
HoverPanel* DetailView::panelOf(HoverField field) const {
    switch (field) {
        case HoverField::Anderes:
            return extraInfoPanel_;
        case HoverField::Titel:
            return titlePanel_;
        case HoverField::None:
            return nullptr;
        default:
            return fieldPanel_;
    }
}
