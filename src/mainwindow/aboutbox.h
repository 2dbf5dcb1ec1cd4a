#pragma once

#include "makerlinks.h"

#include <QDialog>

class QPushButton;
class UrlOpener;

// "Information": the program's name and version, who made it, links to the maker's site, to
// the donation page and to the partner portal.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    AboutBox(MakerLinks links, UrlOpener& browser, QWidget* parent = nullptr);

    QPushButton& logoButton() const { return *logo_; }
    QPushButton& donationButton() const { return *donation_; }
    QPushButton& partnerButton() const { return *partner_; }
    QPushButton& closeButton() const { return *close_; }

private:
    QPushButton* pictureButton(const QPixmap& picture, const QString& name, const QUrl& target);

    const MakerLinks links_;
    UrlOpener& browser_;
    QPushButton* logo_ = nullptr;
    QPushButton* donation_ = nullptr;
    QPushButton* partner_ = nullptr;
    QPushButton* close_ = nullptr;
};
