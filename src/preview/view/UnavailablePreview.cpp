/*
 * A selectable label in the preview's place: it shows the reason in Czech and ignores every
 * request to show a page.
 */
#include "UnavailablePreview.h"

#include <QUrl>

UnavailablePreview::UnavailablePreview(const QString &reason, QWidget *parent)
    : QLabel(parent)
{
    setText(QStringLiteral("Náhled nelze zobrazit, protože se nepodařilo spustit prohlížeč.\n\n%1\n\n"
                           "Styly lze psát, ukládat a otevírat dál, jen bez náhledu.")
                .arg(reason));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(8);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Strong focus with keyboard selection lets the user reach and copy the message without a
    // mouse.
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
}

void UnavailablePreview::showFile(const QString &)
{}

void UnavailablePreview::showHtml(const QString &)
{}

QUrl UnavailablePreview::url() const
{
    return {};
}

// No page ever loads here, so done is dropped and never called.
void UnavailablePreview::onLoadFinished(QObject *, std::function<void(bool)>)
{}

// The label's own text answers at once, where the engine view answers later.
void UnavailablePreview::pageText(std::function<void(const QString &)> done)
{
    done(text());
}

void UnavailablePreview::pageHtml(std::function<void(const QString &)> done)
{
    // Escaped so a caller that reads the answer as markup gets the message as plain text.
    done(text().toHtmlEscaped());
}
