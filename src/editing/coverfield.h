#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

class Prompts;
class QToolButton;

// The add and edit dialogs name the filters of their file dialogs differently.
enum class CoverDialog { Add, Edit };

// A label that acts as a button: a click, Space or Enter activates it, and accessibility tools
// see a button named by the label's text. Its lines break between words where they can and
// anywhere in a file name too long for one line, so that a path is shown in full.
class CoverLabel : public QLabel {
    Q_OBJECT

public:
    explicit CoverLabel(QWidget* parent = nullptr);

    // Shows the text and offers it as the hint too, so that a cut-off path can be read in full.
    void setTextAndHint(const QString& text);
    void activate();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void activated();
    // Any mouse button went down on the label.
    void pressed(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The cover of a record in the add and edit dialogs: the label `cover` shows a prompt or the
// chosen picture's path, and the image `coverentfernen` beside it removes a chosen cover.
class CoverField : public QWidget {
    Q_OBJECT

public:
    CoverField(Prompts& prompts, CoverDialog dialog, QWidget* parent = nullptr);

    // The prompt of an empty record and of a removed cover.
    static QString clickToAddPrompt();
    // The prompt of a freshly opened add dialog and of an edited record without cover.
    static QString addHerePrompt();

    // The chosen picture's path; empty while a prompt is shown.
    QString path() const { return path_; }
    // Shows the path with the remove image; an empty path shows clickToAddPrompt().
    void setPath(const QString& path);
    // Shows a prompt instead of a path, without the remove image.
    void showPrompt(const QString& prompt);

Q_SIGNALS:
    void coverChosen(const QString& path);
    void coverRemoved();
    // A mouse button went down on the label, before a left click goes on to the file choice.
    void labelPressed(Qt::MouseButton button);

private:
    void chooseCover();
    void removeCover();

    Prompts& prompts_;
    CoverDialog dialog_;
    CoverLabel* cover_;
    QToolButton* coverentfernen_;
    QString path_;
};
