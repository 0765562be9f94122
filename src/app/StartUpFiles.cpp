/*
 * Reads the catalogue, the grammar and the sheet-editor words on another thread, started in the
 * constructor. The first accessor call waits for that result and keeps it, and every later call
 * answers from the kept copy.
 */
#include "StartUpFiles.h"

#include "catalogue/CatalogueList.h"
#include "editor/CssKeywords.h"
#include "platform/FileExistence.h"

StartUpFiles::StartUpFiles(const QString &appDir)
    : m_reading(std::async(std::launch::async, [appDir] {
        Read read;
        read.catalogue = readCatalogueFile(appDir);
        read.grammar =
            std::make_shared<const Grammar>(Grammar::read(appFilePath(appDir, QStringLiteral("css_grammar.txt"))));
        read.sheetWords = CssWords(cssKeywords(read.catalogue));
        return read;
    }))
{}

StartUpFiles::~StartUpFiles() = default; // a reading not taken is waited for by the future

const StartUpFiles::Read &StartUpFiles::read()
{
    // A future's get can be called only once, so its result is moved into m_read and reused from
    // there.
    if (!m_read)
        m_read = m_reading.get();
    return *m_read;
}

QList<StyleEntry> StartUpFiles::catalogue()
{
    return read().catalogue;
}

std::shared_ptr<const Grammar> StartUpFiles::grammar()
{
    return read().grammar;
}

CssWords StartUpFiles::sheetWords()
{
    return read().sheetWords;
}
