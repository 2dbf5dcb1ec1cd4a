/*
 * A scrollable help dialog with two sections, each made of a bold heading, a justified paragraph,
 * a screenshot scaled to the text width and a caption. addSection appends one section's widgets to
 * a vertical layout. The constructor stacks both sections in a content widget, which sits inside a
 * scroll area that fills the dialog edge to edge.
 */
#include "browserhelpwindow.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kTextWidth = 480;
// The window is 70 pixels wider than the text column, giving 550 by 560.
constexpr QSize kWindowSize{kTextWidth + 70, 560};

// The texts are UTF-8 literals with umlauts and typographic quotes, so they are decoded with
// fromUtf8 wherever they are used.
const char* const kGeneral =
    "Der integrierte Browser öffnet die Seiten des DVD-Portals Scenaro. Dort finden Sie eine "
    "umfangreiche Datenbank mit aktuellen und klassischen Titeln, eine Suche, Neuigkeiten rund "
    "um die DVD und ein Forum. Filme können Sie dort direkt online bestellen. Ist ein Film noch "
    "nicht auf DVD erschienen, merken Sie ihn sich einfach in Ihrer Wunschliste vor.";

const char* const kUsage =
    "Öffnen Sie die Detailseite eines Films und klicken Sie oben links in der Symbolleiste auf "
    "„Zu Wunschliste Hinzufügen“. Nach einem kurzen Moment steht der Film in Ihrer Wunschliste. "
    "Kann der Film nicht übernommen werden, erhalten Sie eine Meldung und können ihn von Hand "
    "eintragen. Mit dem Film werden der aktuelle Info-Link und ein Link zum Kauf bei Amazon "
    "gespeichert, so dass Sie sich den Film später wieder ansehen und bestellen können. Mit "
    "„Schließen“ kehren Sie zum Programm zurück.";

void addSection(QVBoxLayout& layout, const QString& heading, const char* text,
                const QString& picture, const QString& caption) {
    // Heading and body are shown as rich text, so their accessible names carry the plain words
    // without the markup.
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(heading));
    title->setAccessibleName(heading);
    layout.addWidget(title);
    auto* body = new QLabel(
        QStringLiteral("<p align=\"justify\">%1</p>").arg(QString::fromUtf8(text).toHtmlEscaped()));
    body->setAccessibleName(QString::fromUtf8(text));
    body->setWordWrap(true);
    // The fixed width and word wrapping together make the paragraph break at 480 pixels.
    body->setFixedWidth(kTextWidth);
    layout.addWidget(body);
    auto* screenshot = new QLabel;
    // The screenshot is scaled to the text width with its aspect ratio kept, and smooth filtering
    // softens the downscale.
    screenshot->setPixmap(QPixmap(picture).scaledToWidth(kTextWidth, Qt::SmoothTransformation));
    screenshot->setAccessibleName(caption);
    layout.addWidget(screenshot, 0, Qt::AlignHCenter);
    auto* below = new QLabel(caption);
    layout.addWidget(below, 0, Qt::AlignHCenter);
    // 12 pixels of space separate one section from the next.
    layout.addSpacing(12);
}

}  // namespace

BrowserHelpWindow::BrowserHelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("browserHelpWindow"));
    setWindowTitle(QStringLiteral("Hilfe zum Browser"));
    auto* content = new QWidget;
    auto* sections = new QVBoxLayout(content);
    addSection(*sections, QStringLiteral("Allgemeines"), kGeneral,
               QStringLiteral(":/zelluvo/wishlist/scenaro.png"),
               QStringLiteral("Screenshot: Scenaro"));
    addSection(*sections, QStringLiteral("Bedienung"), kUsage,
               QStringLiteral(":/zelluvo/wishlist/detailansicht.png"),
               QStringLiteral("Screenshot: Detailansicht"));
    // The stretch keeps both sections at the top when the dialog is taller than its content.
    sections->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("helpScroller"));
    scroll->setWidget(content);
    // A resizable content widget follows the viewport's width, and with the horizontal bar
    // switched off, the dialog scrolls only vertically.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    // No margins, so the scroll area fills the dialog.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    resize(kWindowSize);
}
