// Runs the program's start-up as main() does, with a message backend that
// prints instead of waiting for a click, so a test can watch it end.
#include "FakePlatform.h"
#include "app/RunMainWindow.h"

#include <QApplication>

#include <cstdio>

namespace {

class PrintingMessages : public RecordingMessages
{
public:
    void inform(QWidget *parent, const QString &title, const QString &text, Icon icon) override
    {
        RecordingMessages::inform(parent, title, text, icon);
        std::printf("%s\n%s\n%d\n", qPrintable(title), qPrintable(text), int(icon));
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    ScriptedDialogs dialogs;
    PrintingMessages messages;
    RecordingLauncher launcher;
    PlatformServices services;
    services.appDir = QString::fromLocal8Bit(argv[1]);
    services.dialogs = &dialogs;
    services.messages = &messages;
    services.launcher = &launcher;
    return runMainWindow(services);
}
