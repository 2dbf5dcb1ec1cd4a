#pragma once

#include <QWidget>
#include <array>

class QLabel;
struct AudioGrid;

// The framed grid of audio tracks and subtitles, with room at its right for the format box.
class TrackGrid : public QWidget {
    Q_OBJECT

public:
    explicit TrackGrid(QWidget* parent = nullptr);

    void setTracks(const AudioGrid& audio, const QString& subtitles);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QLabel*, 3> languages_;
    std::array<QLabel*, 3> formats_;
    QLabel* more_;
    QLabel* subtitles_;
};

// Frame and header colours the grid, the format box and the notebook share.
inline const QColor kGridLineColour(0xc0, 0xc0, 0xc0);
inline const QColor kGridHeaderColour(0xf2, 0xf2, 0xf2);
inline constexpr int kGridHeaderHeight = 22;
