#pragma once

#include <QObject>
#include <QString>

class PreviewView;

// Watches a preview view for the tests: counts the pages it finished loading
// and reads back what it shows (waiting for the engine's answer).
class PreviewProbe : public QObject
{
public:
    explicit PreviewProbe(PreviewView *view);

    int loads() const { return m_loads; }
    bool lastLoadOk() const { return m_lastOk; }
    void clearLoads() { m_loads = 0; }
    // Empty when the view did not answer within ten seconds.
    QString text();
    QString html();

private:
    PreviewView *m_view;
    int m_loads = 0;
    bool m_lastOk = false;
};
