#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

// How much wider than its design the catalogue is drawn: what the user asked
// for, but never more than the window has beyond its minimum width.
int catalogueExtraWidth(int wanted, int windowWidth, int minimumWidth);

// The edge between the catalogue and the pages. Dragging it widens the
// catalogue; everything right of it keeps the layout rules in the width left
// and moves right. The width is remembered in settingsFile (none when empty).
class CatalogueSplitter : public QWidget
{
    Q_OBJECT
public:
    // designPlaced: the controls right of the catalogue that only the design
    // places (the selector row); their design lefts are taken now. widened: the
    // boxes above the list that widen with it (the description box).
    CatalogueSplitter(QWidget *window, const QList<QWidget *> &designPlaced, QWidget *widened,
                      const QString &settingsFile);

    // The extra width, in pixels, for the window as it stands now.
    int extraWidth() const;
    // Moves the design-placed controls and this edge for extra; the caller moves
    // the controls its layout rules place. catalogue: the list's geometry.
    void place(int extra, const QRect &catalogue);

signals:
    void widthChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QList<QPair<QWidget *, int>> m_designPlaced; // with its design left
    QWidget *m_widened;
    int m_widenedWidth;
    QString m_settingsFile;
    int m_wanted = 0;
    int m_dragStartX = 0;
    int m_dragStartExtra = 0;
};
