#pragma once

#include <QWidget>
#include <array>
#include <optional>

class QLabel;

// The box beside the track grid: picture format, medium type, running time, the region picture
// and the video standard.
class FormatBox : public QWidget {
    Q_OBJECT

public:
    explicit FormatBox(QWidget* parent = nullptr);

    void setFormat(const QString& pictureFormat, const QString& mediumType,
                   const QString& runningTime, std::optional<int> region,
                   const QString& videoStandard);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* pictureFormat_;
    QLabel* mediumType_;
    QLabel* runningTime_;
    std::array<QLabel*, 7> regions_;
    QLabel* videoStandard_;
};
