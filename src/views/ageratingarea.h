#pragma once

#include <QWidget>
#include <map>

class QLabel;
struct AgeRating;
enum class AgeBadge;

// The age-rating badges: the badge of a standard rating, or a generic badge with the age below
// it.
class AgeRatingArea : public QWidget {
    Q_OBJECT

public:
    explicit AgeRatingArea(QWidget* parent = nullptr);

    void setRating(const AgeRating& rating);

private:
    std::map<AgeBadge, QLabel*> badges_;
    QLabel* text_;
};
