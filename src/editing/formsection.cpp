/*
 * Builds a titled section: a header frame with a bold caption and a stretch, above a body widget
 * that callers fill. One style sheet on the section draws the header's gradient and rounded top
 * corners and the body's border, matching the parts by object name.
 */
#include "formsection.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FormSection::FormSection(const QString& title, QWidget* parent)
    : QFrame(parent), titleBar_(new QHBoxLayout), body_(new QWidget(this)) {
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("formSectionTitle"));
    header->setLayout(titleBar_);
    titleBar_->setContentsMargins(10, 3, 8, 3);
    auto* caption = new QLabel(title, header);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    titleBar_->addWidget(caption);
    // The stretch keeps the caption at the left, so controls added to titleBar_ later sit at the
    // right end.
    titleBar_->addStretch();

    body_->setObjectName(QStringLiteral("formSectionBody"));
    // Without WA_StyledBackground, a plain QWidget does not paint the style sheet's background.
    body_->setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#formSectionTitle { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ffffff,"
        " stop:1 #c6d3f7); border-top-left-radius: 5px; border-top-right-radius: 5px; }"
        "#formSectionTitle > QLabel { color: #215dc6; }"
        "#formSectionBody { background: #f3f6fd; border: 1px solid #c6d3f7;"
        " border-top: none; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    // The body takes all the extra height, while the header keeps its natural height.
    layout->addWidget(body_, 1);
}
