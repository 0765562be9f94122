#pragma once

#include "catalogue/StyleEntry.h"
#include "editor/CssStyler.h"
#include "grammar/Grammar.h"

#include <QList>
#include <QString>

#include <future>
#include <memory>
#include <optional>

// The data files the main window reads at start, the property catalogue and
// the value grammar, read and parsed on another thread while the window
// builds its controls, with the names the sheet editor's colouring takes
// from the catalogue.
class StartUpFiles
{
public:
    explicit StartUpFiles(const QString &appDir);
    ~StartUpFiles();

    // Each waits for the reading if it has not ended yet.
    QList<StyleEntry> catalogue();
    std::shared_ptr<const Grammar> grammar();
    CssWords sheetWords();

private:
    struct Read
    {
        QList<StyleEntry> catalogue;
        std::shared_ptr<const Grammar> grammar;
        CssWords sheetWords;
    };
    const Read &read();

    std::future<Read> m_reading;
    std::optional<Read> m_read;
};
