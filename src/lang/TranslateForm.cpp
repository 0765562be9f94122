#include "TranslateForm.h"

#include "AccessKeys.h"
#include "LangFile.h"
#include "catalogue/CatalogueList.h"
#include "platform/FileExistence.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>

namespace {

using Target = TextLookup::Target;

// Controls whose children are their own inner parts (a tab bar's scroll
// buttons, a list's headers), not controls of the window.
bool ownsInnerWidgets(const QWidget *widget)
{
    static const char *const kinds[] = {"QAbstractButton", "QLabel",        "QTabBar",          "QAbstractItemView",
                                        "QComboBox",       "QLineEdit",     "QAbstractSpinBox", "QTextEdit",
                                        "QPlainTextEdit",  "QWebEngineView"};
    for (const char *kind : kinds) {
        if (widget->inherits(kind))
            return true;
    }
    return false;
}

bool isControl(const QWidget *widget)
{
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// The window's control collection: nested controls included, the window not.
void collectControls(const QWidget *parent, QList<QWidget *> &controls)
{
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (isControl(child))
            controls.append(child);
        if (!ownsInnerWidgets(child))
            collectControls(child, controls);
    }
}

// A number stored as a number converts to itself in range; a text takes the
// whole-value conversion; nothing stored has no identifier.
std::optional<int> wholeValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return langIdentifier(value.toString());
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < -32768 || number > 32767)
        return std::nullopt;
    return int(number);
}

enum class Kind { CommandButton, Label, TabStrip, ListView, Other };

Kind kindOf(const QWidget *widget)
{
    if (widget->property("Kind").isValid())
        return Kind::Other; // a picture shown by a label, for one
    if (qobject_cast<const QAbstractButton *>(widget) && !qobject_cast<const QCheckBox *>(widget) &&
        !qobject_cast<const QRadioButton *>(widget))
        return Kind::CommandButton;
    if (qobject_cast<const QLabel *>(widget))
        return Kind::Label;
    if (qobject_cast<const QTabBar *>(widget))
        return Kind::TabStrip;
    if (qobject_cast<const QTableWidget *>(widget))
        return Kind::ListView;
    return Kind::Other;
}

void addLookups(QWidget *control, QList<TextLookup> &lookups)
{
    const auto add = [&](Target target, int id, int item = 0) { lookups.append({control, target, item, id}); };
    const QVariant tag = control->property("Tag");
    switch (kindOf(control)) {
    case Kind::CommandButton: {
        if (const auto id = wholeValue(tag))
            add(Target::Caption, *id);
        const QVariant helpId = control->property("HelpContextID");
        if (const auto id = helpId.isValid() ? wholeValue(helpId) : std::optional<int>(0))
            add(Target::ToolTip, *id);
        break;
    }
    case Kind::Label:
        if (const auto id = wholeValue(tag))
            add(Target::Caption, *id);
        break;
    case Kind::TabStrip: {
        const auto *tabs = static_cast<QTabBar *>(control);
        for (int i = 0; i < tabs->count(); ++i) {
            if (const auto id = wholeValue(tabs->tabData(i)))
                add(Target::TabText, *id, i);
        }
        break;
    }
    case Kind::ListView: {
        const auto *list = static_cast<QTableWidget *>(control);
        for (int column = 0; column < list->columnCount(); ++column) {
            const QTableWidgetItem *header = list->horizontalHeaderItem(column);
            if (!header)
                continue;
            if (const auto id = wholeValue(header->data(HeaderTagRole)))
                add(Target::HeaderText, *id, column);
        }
        break;
    }
    case Kind::Other: {
        // The general rule: a leading number of the tag, then of the tag
        // followed by the index; each starts again from 0.
        const QString tagText = tag.toString();
        if (const int n = leadingIdentifier(tagText); n > 0)
            add(Target::Caption, n);
        const QVariant index = control->property("Index");
        if (index.isValid()) {
            if (const int n = leadingIdentifier(tagText + QString::number(index.toInt())); n > 0)
                add(Target::ToolTip, n);
        }
        break;
    }
    }
}

// Captions are plain text: a "<b>" in a language file is shown as written. An
// "&" marks the access key where the control has one, and is dropped elsewhere.
void setCaption(QWidget *control, const QString &text)
{
    if (control->property("Kind").isValid())
        return; // a picture has no caption
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(label->buddy() ? text : withoutAccessMarks(text));
    }
}

} // namespace

QList<TextLookup> translationLookups(QWidget *window)
{
    QList<QWidget *> controls;
    collectControls(window, controls);
    QList<TextLookup> lookups;
    for (QWidget *control : controls)
        addLookups(control, lookups);
    return lookups;
}

void applyTranslation(const QList<TextLookup> &lookups, const LangFile &file)
{
    for (const TextLookup &lookup : lookups) {
        QWidget *control = lookup.control;
        if (!control)
            continue;
        const QString text = file.text(lookup.id);
        switch (lookup.target) {
        case Target::Caption: setCaption(control, text); break;
        case Target::ToolTip: control->setToolTip(withoutAccessMarks(text)); break;
        case Target::TabText:
            if (auto *tabs = qobject_cast<QTabBar *>(control); tabs && lookup.item < tabs->count())
                tabs->setTabText(lookup.item, text);
            break;
        case Target::HeaderText:
            if (auto *list = qobject_cast<QTableWidget *>(control)) {
                if (QTableWidgetItem *header = list->horizontalHeaderItem(lookup.item))
                    header->setText(withoutAccessMarks(text));
            }
            break;
        }
    }
}

std::optional<LangError> TranslateForm(QWidget *window, const QString &appDir, const QString &fileName)
{
    const QList<TextLookup> lookups = translationLookups(window);
    if (lookups.isEmpty())
        return std::nullopt; // no lookup, so the file is never read
    const LangFile file = LangFile::read(appFilePath(appDir, fileName));
    if (file.error())
        return file.error();
    applyTranslation(lookups, file);
    return std::nullopt;
}
