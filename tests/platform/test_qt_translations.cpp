// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/qt_translations.h"

#include <QApplication>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

// The program speaks Russian, so Qt's own texts must too: the reasons a failed save gives and the
// buttons of Qt's dialogs.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { platform::installRussianQtTexts(*qApp); }
    void saveFailureReasonIsRussian();
    void dialogButtonsAreRussian();
};

void TestQtTranslations::saveFailureReasonIsRussian()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("index.html")));
    QSaveFile file(dir.filePath(QStringLiteral("index.html")));
    QVERIFY(!file.open(QIODevice::WriteOnly));
    const QString reason = file.errorString();
    QVERIFY2(reason.contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))), qPrintable(reason));
}

void TestQtTranslations::dialogButtonsAreRussian()
{
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QCOMPARE(cancel, QStringLiteral("Отмена"));
}

QTEST_MAIN(TestQtTranslations)
#include "test_qt_translations.moc"
