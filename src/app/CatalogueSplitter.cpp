/*
 * Provides a drag handle that widens one control at the cost of the window's spare width and
 * shifts a set of controls right by the same amount. The constructor records the widened control's
 * width and the other controls' x positions as laid out at that moment; place adds the extra width
 * to those recorded values, so calling it repeatedly never adds up. A drag updates m_wanted,
 * clamps it through extraWidth and emits widthChanged. The wanted width is read from an INI file
 * at construction and written back when the left button is released.
 */
#include "CatalogueSplitter.h"

#include <QMouseEvent>
#include <QSettings>

#include <algorithm>

namespace {
const QString kKey = QStringLiteral("catalogue/extraWidth");
}

int catalogueExtraWidth(int wanted, int windowWidth, int minimumWidth)
{
    // For example, a wanted width of 300 in an 800-pixel window with a minimum of 600 gives 200. A
    // window narrower than its minimum gives 0, and a negative wanted width gives 0.
    return std::clamp(wanted, 0, std::max(0, windowWidth - minimumWidth));
}

CatalogueSplitter::CatalogueSplitter(QWidget *window, const QList<QWidget *> &designPlaced, QWidget *widened,
                                     const QString &settingsFile)
    : QWidget(window)
    , m_widened(widened)
    , m_widenedWidth(widened->width())
    , m_settingsFile(settingsFile)
{
    setObjectName(QStringLiteral("catalogueSplitter"));
    setCursor(Qt::SplitHCursor);
    setToolTip(QString()); // a plain edge, as in any split window
    for (QWidget *control : designPlaced)
        m_designPlaced.append({control, control->x()});
    if (!m_settingsFile.isEmpty())
        m_wanted = std::max(0, QSettings(m_settingsFile, QSettings::IniFormat).value(kKey, 0).toInt());
}

int CatalogueSplitter::extraWidth() const
{
    const QWidget *window = parentWidget();
    return catalogueExtraWidth(m_wanted, window->width(), window->minimumWidth());
}

void CatalogueSplitter::place(int extra, const QRect &catalogue)
{
    for (const auto &[control, left] : m_designPlaced)
        control->move(left + extra, control->y());
    m_widened->resize(m_widenedWidth + extra, m_widened->height());
    // The gap between the list and the pages is the handle.
    const int left = catalogue.right() + 1;
    // The handle is 7 pixels wide and starts just past the catalogue's right edge; a right edge at
    // 199 puts it at x = 200. It runs from the widened control's top to the catalogue's bottom.
    setGeometry(left, m_widened->y(), 7, catalogue.bottom() + 1 - m_widened->y());
    // Raising the handle keeps it above its siblings so it still receives the mouse.
    raise();
}

void CatalogueSplitter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragStartX = int(event->globalPosition().x());
    // The drag works relative to these starting values rather than to absolute positions.
    m_dragStartExtra = extraWidth();
}

void CatalogueSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // For example, a drag starting at x = 400 with an extra width of 50, moved to x = 430, asks
    // for 80. The next line then clamps that to what the window allows.
    m_wanted = std::max(0, m_dragStartExtra + int(event->globalPosition().x()) - m_dragStartX);
    m_wanted = extraWidth(); // no more than the window can give
    emit widthChanged();
}

void CatalogueSplitter::mouseReleaseEvent(QMouseEvent *event)
{
    // The width is saved only once, on release, rather than on every move.
    if (event->button() != Qt::LeftButton || m_settingsFile.isEmpty())
        return;
    QSettings settings(m_settingsFile, QSettings::IniFormat);
    settings.setValue(kKey, m_wanted);
}
