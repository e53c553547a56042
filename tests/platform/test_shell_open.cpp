// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/gui/shell_open.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

// Takes the place of the system's handlers, so nothing is really opened.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// The handlers registered in initTestCase send what ShellOpen opens to m_catcher, and init()
// empties its list before each data row, so a row sees just the addresses of its own call.
class TestShellOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { m_catcher.urls.clear(); }
    void localPathOpensAsFile_data();
    void localPathOpensAsFile();
    void addressOpensAsItself_data();
    void addressOpensAsItself();

private:
    // QDesktopServices keeps a pointer to this object while the handlers are registered, so
    // cleanupTestCase has to unset them before the test object goes.
    UrlCatcher m_catcher;
};

void TestShellOpen::initTestCase()
{
    // The slot is found by its name at run time, so "open" must stay a slot of UrlCatcher that
    // takes a QUrl. The schemes here and in cleanupTestCase must be the same list.
    for (const char *scheme : {"file", "https", "http", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
}

void TestShellOpen::cleanupTestCase()
{
    for (const char *scheme : {"file", "https", "http", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestShellOpen::localPathOpensAsFile_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("page in a folder") << "/tmp/photos/index.html";
    QTest::newRow("page at the root") << "/index.html";
    QTest::newRow("spaces and Cyrillic") << "/tmp/мои фото/index.html";
    // Parsed as an address, this path would end at "/tmp/a", with the rest taken as the fragment;
    // toLocalFile() must give back the whole path.
    QTest::newRow("hash and question mark") << "/tmp/a#b/c?d.html";
    QTest::newRow("percent sign") << "/tmp/100%/index.html";
    QTest::newRow("colon inside the path") << "/tmp/x:y/index.html";
    QTest::newRow("empty page name") << "/tmp/.html";
}

void TestShellOpen::localPathOpensAsFile()
{
    QFETCH(QString, path);
    QVERIFY(ShellOpen(path));
    // The count comes before first(), which needs a list that is not empty; it also fails when one
    // call opens the address twice.
    QCOMPARE(m_catcher.urls.size(), 1);
    const QUrl url = m_catcher.urls.first();
    QCOMPARE(url.scheme(), QStringLiteral("file"));
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), path);
}

void TestShellOpen::addressOpensAsItself_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("scheme");

    QTest::newRow("web address") << "https://kelvane.example/orvanta/"
                                 << "https";
    QTest::newRow("plain http") << "http://kelvane.example/"
                                << "http";
    QTest::newRow("mail with subject") << "mailto:orvanta@kelvane.example?subject=Orvanta v1.2.3"
                                       << "mailto";
}

void TestShellOpen::addressOpensAsItself()
{
    QFETCH(QString, address);
    QFETCH(QString, scheme);
    QVERIFY(ShellOpen(address));
    QCOMPARE(m_catcher.urls.size(), 1);
    const QUrl url = m_catcher.urls.first();
    QCOMPARE(url.scheme(), scheme);
    QCOMPARE(url, QUrl(address, QUrl::TolerantMode));
    // The blank in the mail's subject is encoded inside the QUrl; PrettyDecoded turns it back, so
    // the text can be compared with what was passed in.
    QCOMPARE(url.toString(QUrl::PrettyDecoded), address);
}

QTEST_MAIN(TestShellOpen)
#include "test_shell_open.moc"
