/*
 * Builds the status bar from three sunken label panels added left to right: the count, the middle
 * state panel and the stretching notice. The count panel may grow past kCountPanelWidth for a long
 * text, and the middle panel gives up exactly that growth. This is why setCountText applies the
 * last middle width again after resizing the count panel.
 */
#include "mainstatusbar.h"

#include "windowmetrics.h"

#include <QLabel>
#include <algorithm>

MainStatusBar::MainStatusBar(QWidget* parent)
    : QStatusBar(parent),
      count_(addPanel(QStringLiteral("countPanel"), QStringLiteral("Anzahl der Filme"), 0)),
      middle_(addPanel(QStringLiteral("statePanel"), QStringLiteral("Status"), 0)),
      notice_(addPanel(QStringLiteral("noticePanel"), QStringLiteral("Hinweis"), 1)) {
    setObjectName(QStringLiteral("statusBar"));
    count_->setFixedWidth(kCountPanelWidth);
    notice_->setText(QStringLiteral("Zelluvo – Ihre Filmsammlung"));
    // The notice takes what the other panels leave and never widens the window.
    notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QLabel* MainStatusBar::addPanel(const QString& objectName, const QString& caption, int stretch) {
    auto* panel = new QLabel(this);
    panel->setObjectName(objectName);
    // Screen readers name a label by the text it shows; what the panel is for describes it.
    panel->setAccessibleDescription(caption);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setContentsMargins(4, 0, 4, 0);
    addWidget(panel, stretch);
    return panel;
}

void MainStatusBar::setCountText(const QString& text) {
    count_->setText(text);
    // The panel never gets narrower than kCountPanelWidth; a longer text widens it to the text's
    // size hint.
    count_->setFixedWidth(std::max(kCountPanelWidth, count_->sizeHint().width()));
    setMiddlePanelWidth(middleWidth_);
}

void MainStatusBar::setStateText(const QString& text) {
    middle_->setText(text);
}

void MainStatusBar::setMiddlePanelWidth(int width) {
    middleWidth_ = width;
    // Example: a requested width of 300 with a count panel 20 pixels wider than kCountPanelWidth
    // gives 280. A result below 0 is clamped to 0.
    middle_->setFixedWidth(std::max(0, width - (count_->width() - kCountPanelWidth)));
}
