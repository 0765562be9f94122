/*
 * Tests the web preview in four ways. The engine library must stay unloaded until the style tab is
 * first shown. mayNavigate must let the main frame leave its page only for program loads and links
 * to a fragment of the same page. A real view must stay on its page and draw no other document in
 * a frame. An unusable library must be reported in place of the view while composing goes on.
 * ViewFixture builds a PreviewView straight from the library in a bare window and uses a
 * PreviewProbe to count loads and read the page text. Loaded libraries are read from
 * /proc/self/maps, so these tests need Linux.
 */
#include "Controls.h"
#include "FakePlatform.h"
#include "PreviewProbe.h"
#include "app/frmMainCss.h"
#include "preview/view/NavigationPolicy.h"
#include "preview/view/PreviewLibrary.h"
#include "preview/view/PreviewView.h"
#include "preview/view/PreviewViewLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

namespace {

// The shared libraries mapped into this process whose path holds the text.
bool libraryLoaded(const QString &nameFragment)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    // This is a substring match over the whole map, so a fragment also matches longer names; for
    // example, libQt6WebEngine matches libQt6WebEngineCore.
    return QString::fromLocal8Bit(maps.readAll()).contains(nameFragment);
}

void clickTab(frmMainCss &window, int index)
{
    auto *tabs = child<QTabBar>(window, "TabStrip1");
    // Clicks the centre of the tab's rectangle, as a user would, rather than setting the index
    // from code.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

int pixelsLike(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts when each channel differs by less than 16, so qRgb(10, 240, 5) counts
            // as green; alpha is ignored.
            if (qAbs(qRed(p) - qRed(colour)) < 16 && qAbs(qGreen(p) - qGreen(colour)) < 16 &&
                qAbs(qBlue(p) - qBlue(colour)) < 16)
                ++count;
        }
    }
    return count;
}

// A preview view of the real engine in a window of its own, over a folder of pages.
struct ViewFixture
{
    // Members are destroyed in reverse order, so the probe goes first, then the window, then the
    // platform.
    FakePlatform platform;
    QWidget window;
    PreviewView *view = nullptr;
    std::unique_ptr<PreviewProbe> probe;

    ViewFixture()
    {
        window.resize(640, 480);
        // The view is built directly from the library in the platform's libraryDir, inside the
        // fixture's plain window.
        view = createPreviewView(previewLibraryPath(platform.libraryDir), &window);
        view->widget()->setGeometry(0, 0, 640, 480);
        probe = std::make_unique<PreviewProbe>(view);
        window.show();
        // An unexposed window only triggers a warning; later checks then fail on their own.
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("preview window not exposed");
    }
    QString path(const QString &name) const { return QDir(platform.appDir()).filePath(name); }
    QString write(const QString &name, const QByteArray &html)
    {
        // Files go into the platform's app folder next to the page, so relative references in the
        // page resolve to them.
        platform.writeFile(name, html);
        return path(name);
    }
    // Shows a page and waits until it has loaded and settled.
    bool show(const QString &page)
    {
        // Reset the count first, so that a load from an earlier page cannot end the wait.
        probe->clearLoads();
        view->showFile(page);
        // Wait up to 20 seconds for the probe to see a load.
        if (!QTest::qWaitFor([this] { return probe->loads() > 0; }, 20000))
            return false;
        QTest::qWait(500); // a refresh or frame the page asks for would start now
        return true;
    }
    // Mouse events go to the focus proxy when the view has one, and otherwise to its widget.
    QWidget *input() const { return view->widget()->focusProxy() ? view->widget()->focusProxy() : view->widget(); }
};

} // namespace

class TestPreviewView : public QObject
{
    Q_OBJECT
private slots:
    // First: the process must not have loaded the engine yet.
    void startingTheWindowLeavesTheEngineUnloaded();
    void navigationPolicy_data();
    void navigationPolicy();
    void viewStaysOnThePage_data();
    void viewStaysOnThePage();
    void linkMayScrollWithinThePage();
    void onlyThePageAndItsPicturesAreLoaded();
    void unusableEngineIsReportedAndTheWindowWorksOn_data();
    void unusableEngineIsReportedAndTheWindowWorksOn();
};

void TestPreviewView::startingTheWindowLeavesTheEngineUnloaded()
{
    FakePlatform platform;
    platform.addFixture("catalogue_small.txt", "css_style.txt");
    frmMainCss window(platform.services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A short pause lets any deferred start-up work run before the libraries are checked.
    QTest::qWait(200);
    QVERIFY(!libraryLoaded("libQt6WebEngine"));
    QVERIFY(!libraryLoaded("veskaro_preview"));
    QVERIFY(!window.findChild<QWidget *>("wbView"));
    // Nor an SVG renderer: the window's pictures are drawn at build time.
    QVERIFY(!libraryLoaded("libQt6Svg"));

    // The first switch to the style tab loads both the preview library and the engine, and puts a
    // visible QWebEngineView named wbView in place.
    clickTab(window, 1);
    QVERIFY(libraryLoaded("veskaro_preview"));
    QVERIFY(libraryLoaded("libQt6WebEngineCore"));
    auto *view = child<QWidget>(window, "wbView");
    QVERIFY(view->inherits("QWebEngineView"));
    QVERIFY(view->isVisible());
    QCOMPARE(view->accessibleName(), QStringLiteral("Náhled"));
}

void TestPreviewView::navigationPolicy_data()
{
    QTest::addColumn<QUrl>("target");
    QTest::addColumn<NavigationCause>("cause");
    QTest::addColumn<bool>("mainFrame");
    QTest::addColumn<bool>("allowed");
    // This is the page mayNavigate treats as the one shown; it is also passed in the test below.
    const QUrl page = QUrl::fromLocalFile("/app/tcss.htm");
    QTest::newRow("window loads a page") << page << NavigationCause::Program << true << true;
    QTest::newRow("window shows a message") << QUrl("data:text/html,x") << NavigationCause::Program << true << true;
    // A link is allowed only to a fragment of the page itself; the bare page, other files and
    // sites are refused.
    QTest::newRow("link to a fragment") << QUrl(page.toString() + "#end") << NavigationCause::Link << true << true;
    QTest::newRow("link to another file")
        << QUrl::fromLocalFile("/etc/passwd") << NavigationCause::Link << true << false;
    QTest::newRow("link to the page itself") << page << NavigationCause::Link << true << false;
    QTest::newRow("link to a site") << QUrl("https://example.org/#end") << NavigationCause::Link << true << false;
    // Navigation with the Other cause, such as a refresh, is refused even to the page itself.
    QTest::newRow("refresh to another file") << QUrl::fromLocalFile("/home") << NavigationCause::Other << true << false;
    QTest::newRow("refresh to the page") << page << NavigationCause::Other << true << false;
    // Nothing is allowed in a subframe, whatever the cause.
    QTest::newRow("a frame of the page") << page << NavigationCause::Program << false << false;
    QTest::newRow("a frame from a link") << QUrl(page.toString() + "#end") << NavigationCause::Link << false << false;
}

void TestPreviewView::navigationPolicy()
{
    QFETCH(QUrl, target);
    QFETCH(NavigationCause, cause);
    QFETCH(bool, mainFrame);
    QFETCH(bool, allowed);
    QCOMPARE(mayNavigate(target, cause, mainFrame, QUrl::fromLocalFile("/app/tcss.htm")), allowed);
}

void TestPreviewView::viewStaysOnThePage_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("click");
    // The refresh fires without a click. The link and the submit button each fill the top 640 by
    // 480 area, so a click at (100, 100) hits them.
    QTest::newRow("refresh") << QByteArray("<meta http-equiv=\"refresh\" content=\"0; url=elsewhere.htm\">") << false;
    QTest::newRow("link") << QByteArray("<a href=\"elsewhere.htm\" style=\"display:block;height:480px\">odkaz</a>")
                          << true;
    QTest::newRow("form") << QByteArray("<form action=\"elsewhere.htm\"><input type=\"submit\" value=\"odeslat\" "
                                        "style=\"width:640px;height:480px\"></form>")
                          << true;
}

void TestPreviewView::viewStaysOnThePage()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, click);
    ViewFixture f;
    f.write("elsewhere.htm", "<p>ELSEWHERE</p>");
    const QString page = f.write("tcss.htm", "<html><body style=\"margin:0\">" + body + "<p>PAGE</p></body></html>");
    QVERIFY(f.show(page));
    if (click) {
        QTest::mouseClick(f.input(), Qt::LeftButton, {}, QPoint(100, 100));
        // Give any navigation time to happen before checking that none did.
        QTest::qWait(1000);
    }
    // Both the URL and the visible text must still be the page's own.
    QCOMPARE(f.view->url(), QUrl::fromLocalFile(page));
    const QString text = f.probe->text();
    QVERIFY2(text.contains("PAGE") && !text.contains("ELSEWHERE"), qPrintable(text));
}

void TestPreviewView::linkMayScrollWithinThePage()
{
    ViewFixture f;
    const QString page = f.write("tcss.htm", "<html><body style=\"margin:0\">"
                                             "<a href=\"#end\" style=\"display:block;height:480px\">dolů</a>"
                                             "<div style=\"height:2000px\"></div><p id=\"end\">END</p></body></html>");
    QVERIFY(f.show(page));
    QTest::mouseClick(f.input(), Qt::LeftButton, {}, QPoint(100, 100));
    // The fragment change is allowed, and the URL without the fragment is still the page.
    QTRY_COMPARE_WITH_TIMEOUT(f.view->url().fragment(), QStringLiteral("end"), 10000);
    QCOMPARE(f.view->url().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(page));
}

void TestPreviewView::onlyThePageAndItsPicturesAreLoaded()
{
    ViewFixture f;
    // Each 100 by 100 div gives 10000 pixels, the blue one tiled from this 40 by 40 picture, so
    // the 5000 threshold leaves a margin.
    QImage blue(40, 40, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    QVERIFY(blue.save(f.path("picture.png")));
    f.write("secret.htm", "<html><body style=\"background:#ff0000\">SECRET</body></html>");
    const QString page = f.write(
        "tcss.htm", "<html><body style=\"margin:0\">"
                    "<div style=\"width:100px;height:100px;background:#00ff00\"></div>"
                    "<div style=\"width:100px;height:100px;background-image:url('picture.png')\"></div>"
                    "<iframe src=\"secret.htm\" style=\"width:200px;height:100px;border:0\"></iframe>"
                    "<object data=\"secret.htm\" type=\"text/html\" style=\"width:200px;height:100px\"></object>"
                    "</body></html>");
    QVERIFY(f.show(page));
    QTest::qWait(500);
    QImage shot;
    // The page itself and the picture it names are drawn...
    QTRY_VERIFY_WITH_TIMEOUT((shot = f.view->widget()->grab().toImage(),
                              pixelsLike(shot, qRgb(0, 255, 0)) > 5000 && pixelsLike(shot, qRgb(0, 0, 255)) > 5000),
                             10000);
    // ...but no other document in a frame.
    QCOMPARE(pixelsLike(shot, qRgb(255, 0, 0)), 0);
}

void TestPreviewView::unusableEngineIsReportedAndTheWindowWorksOn_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("reason");
    // A missing file and a file that is not a library must produce different reasons in the
    // message.
    QTest::newRow("library missing") << false << QStringLiteral("nebyla nalezena");
    QTest::newRow("not a library") << true << QStringLiteral("nelze načíst");
}

void TestPreviewView::unusableEngineIsReportedAndTheWindowWorksOn()
{
    QFETCH(bool, fileExists);
    QFETCH(QString, reason);
    FakePlatform platform;
    platform.addFixture("catalogue_small.txt", "css_style.txt");
    // Point the library folder at a lib folder under the app folder, so only what is written below
    // can be found there.
    platform.libraryDir = QDir(platform.appDir()).filePath("lib");
    const QString library = previewLibraryPath(platform.libraryDir);
    if (fileExists)
        QVERIFY(platform.writeFile("lib/" + QFileInfo(library).fileName(), "not a library"));
    frmMainCss window(platform.services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickTab(window, 1);

    // In place of the view, wbView is now a visible label that names the reason and the library
    // path.
    auto *message = qobject_cast<QLabel *>(child<QWidget>(window, "wbView"));
    QVERIFY(message);
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().startsWith(QStringLiteral("Náhled nelze zobrazit")), qPrintable(message->text()));
    QVERIFY2(message->text().contains(reason), qPrintable(message->text()));
    QVERIFY(message->text().contains(library));

    // Composing goes on without the preview.
    auto *lvCss = child<QTableWidget>(window, "lvCss");
    // Select the first catalogue row, give it a value and add it; the value must reach txtEdit.
    QTest::mouseClick(lvCss->viewport(), Qt::LeftButton, {}, lvCss->visualItemRect(lvCss->item(0, 0)).center());
    child<QLineEdit>(window, "txtValue")->setText("10px");
    QTest::mouseClick(child<QPushButton>(window, "cmdValue"), Qt::LeftButton);
    QVERIFY(child<QPlainTextEdit>(window, "txtEdit")->toPlainText().contains("10px"));
    // Preview still writes tcss.htm into the app folder, even though nothing can show it.
    QTest::mouseClick(child<QPushButton>(window, "cmdViewWeb"), Qt::LeftButton);
    QVERIFY(QFile::exists(QDir(platform.appDir()).filePath("tcss.htm")));
    QVERIFY(message->isVisible());
    // Switching back to the file tab still works.
    clickTab(window, 0);
    QVERIFY(child<QWidget>(window, "picFile")->isVisible());
}

QTEST_MAIN(TestPreviewView)
#include "tst_previewview.moc"
