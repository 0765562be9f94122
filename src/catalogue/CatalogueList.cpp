#include "CatalogueList.h"

#include "CatalogueReader.h"
#include "platform/FileExistence.h"
#include "pictures/Pictures.h"

#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QStyleOptionHeader>
#include <QTableWidget>

namespace {

// The image list ilCss16: one icon per level key.
class LevelIcons
{
public:
    QIcon icon(const QString &key) const
    {
        for (int i = 0; i < 3; ++i) {
            if (key == QLatin1String(kKeys[i]))
                return m_icons[i];
        }
        return {}; // another key: the entry is listed without an icon
    }

private:
    static constexpr const char *kKeys[3] = {"CSS1", "CSS2", "CSS3"};
    QIcon m_icons[3] = {pictureIcon(QStringLiteral("icons/css1")), pictureIcon(QStringLiteral("icons/css2")),
                        pictureIcon(QStringLiteral("icons/css3"))};
};

// A catalogue cell. Its tooltip is made when asked for: making 1,500 of them
// up front cost every start a millisecond.
class CatalogueItem : public QTableWidgetItem
{
public:
    explicit CatalogueItem(const QString &text)
        : QTableWidgetItem(text)
    {
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }

    QVariant data(int role) const override
    {
        const QTableWidget *table = tableWidget();
        if (role != Qt::ToolTipRole || !table)
            return QTableWidgetItem::data(role);
        // The narrow column cuts long names; the whole row tells them in full.
        const int row = table->row(this);
        const auto text = [&](int column) {
            const QTableWidgetItem *item = table->item(row, column);
            return item ? item->text() : QString();
        };
        return catalogueToolTip(StyleEntry{text(0), {}, {}, text(2)});
    }
};

// A column title. Qt measures header sections in bold, for the day they are
// highlighted; these never are, so they are measured in their own font, which
// spares the start the loading of a bold one.
class HeaderItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;

    QVariant data(int role) const override
    {
        const QTableWidget *table = tableWidget();
        if (role != Qt::SizeHintRole || !table)
            return QTableWidgetItem::data(role);
        const QHeaderView *header = table->horizontalHeader();
        QStyleOptionHeader option;
        option.initFrom(header);
        option.orientation = Qt::Horizontal;
        option.text = text();
        return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    }
};

} // namespace

void configureCatalogueList(QTableWidget *lvCss)
{
    static_assert(HeaderTagRole == Qt::UserRole + 21);
    // Hidden meanwhile, so that the numbered titles the columns are born with are not measured.
    lvCss->horizontalHeader()->hide();
    lvCss->setColumnCount(3);
    const char *titles[] = {"Styl", "Hodnota", "Popis"};
    const int widthsTwips[] = {2400, 2400, 4800};
    for (int column = 0; column < 3; ++column) {
        auto *header = new HeaderItem(QString::fromUtf8(titles[column]));
        header->setData(HeaderTagRole, 21 + column);
        lvCss->setHorizontalHeaderItem(column, header);
        lvCss->setColumnWidth(column, widthsTwips[column] / 15);
    }
    lvCss->horizontalHeader()->show();
    lvCss->verticalHeader()->setVisible(false);
    lvCss->verticalHeader()->setDefaultSectionSize(lvCss->fontMetrics().height() + 4);
    lvCss->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lvCss->horizontalHeader()->setHighlightSections(false);
    lvCss->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvCss->setSelectionMode(QAbstractItemView::SingleSelection);
    lvCss->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvCss->setShowGrid(true);
    lvCss->setWordWrap(false);
    lvCss->setIconSize(QSize(16, 16));
    lvCss->setFrameShape(QFrame::NoFrame);
    lvCss->setTabKeyNavigation(false);
}

QList<StyleEntry> readCatalogueFile(const QString &appDir)
{
    QFile file(appFilePath(appDir, QStringLiteral("css_style.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readCatalogue(file.readAll());
}

void fillCatalogueRows(QTableWidget *lvCss, const QList<StyleEntry> &entries, int first, int last)
{
    const LevelIcons icons;
    for (int row = first; row < last; ++row) {
        const StyleEntry &entry = entries.at(row);
        auto *name = new CatalogueItem(entry.Name);
        name->setIcon(icons.icon(entry.IconKey));
        name->setData(Qt::UserRole, entry.IconKey);
        lvCss->setItem(row, 0, name);
        lvCss->setItem(row, 1, new CatalogueItem(entry.Values));
        lvCss->setItem(row, 2, new CatalogueItem(entry.Description));
    }
}

QString catalogueToolTip(const StyleEntry &entry)
{
    // Rich text, so that a description holding "<" is shown as written.
    QString tip = QStringLiteral("<b>") + entry.Name.toHtmlEscaped() + QStringLiteral("</b>");
    if (!entry.Description.isEmpty())
        tip += QStringLiteral("<br>") + entry.Description.toHtmlEscaped();
    return tip;
}

std::optional<StyleEntry> currentEntry(const QTableWidget *lvCss)
{
    // The row the user selected. The list's focus row alone is no choice: the
    // list puts it on the first row when it merely gets the focus.
    const QModelIndexList selected = lvCss->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return std::nullopt;
    const int row = selected.first().row();
    if (row < 0 || !lvCss->item(row, 0))
        return std::nullopt;
    const auto text = [&](int column) {
        const QTableWidgetItem *item = lvCss->item(row, column);
        return item ? item->text() : QString();
    };
    return StyleEntry{text(0), lvCss->item(row, 0)->data(Qt::UserRole).toString(), text(1), text(2)};
}
