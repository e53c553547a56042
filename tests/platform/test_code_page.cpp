// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/code_page.h"

#include "support/system_code_page.h"
#include "support/windows1251.h"

#include <QTest>

// Checks the Windows-1251 conversion both against the code page of the system the test runs on and
// against fixed examples. The first two tests walk single bytes and single UTF-16 units and
// compare each result with the system's. The other two convert whole strings: one shows that
// assigned bytes survive decoding and encoding, and the data-driven one shows that a character
// without a byte is written as a decimal HTML reference.
class TestCodePage : public QObject
{
    Q_OBJECT

private slots:
    void everyByteDecodesAsTheSystemDoes();
    void everyCharacterEncodesAsTheSystemDoes();
    void assignedBytesRoundTrip();
    void missingCharactersBecomeReferences_data();
    void missingCharactersBecomeReferences();
};

// The one unassigned byte, 0x98: glibc refuses it and Windows reads it as the control character of the
// same number, U+0098; we read it as the replacement character and write U+0098 as a reference.
constexpr unsigned char unassigned = 0x98;

void TestCodePage::everyByteDecodesAsTheSystemDoes()
{
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int byte = 0; byte < 256; ++byte) {
        const std::optional<char16_t> reference = system_code_page::decode(uchar(byte));
        const char16_t ours = platform::windows1251Char(static_cast<unsigned char>(byte));
        if (byte == unassigned) {
            QVERIFY(!reference || *reference == char16_t(unassigned));
            QCOMPARE(ours, char16_t(0xFFFD));
            // The comparison below cannot be used for this byte: the reference may be empty, and
            // U+FFFD would not equal U+0098.
            continue;
        }
        // A failed check returns from the test, so the optional is dereferenced below only when it
        // holds a value.
        QVERIFY2(reference,
                 qPrintable(
                     QStringLiteral("byte %1 refused by %2").arg(byte, 2, 16).arg(system_code_page::name())));
        QVERIFY2(ours == *reference, qPrintable(QStringLiteral("byte %1: ours U+%2, %3 U+%4")
                                                    .arg(byte, 2, 16)
                                                    .arg(int(ours), 4, 16, QLatin1Char('0'))
                                                    .arg(system_code_page::name())
                                                    .arg(int(*reference), 4, 16, QLatin1Char('0'))));
    }
}

// Every UTF-16 code unit outside the surrogates: the byte we write is the one the system writes, and a
// character the system cannot write is one we do not claim either.
void TestCodePage::everyCharacterEncodesAsTheSystemDoes()
{
    int mapped = 0;
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF)
            continue;
        const std::optional<unsigned char> byte = system_code_page::encode(char16_t(unit));
        const int ours = platform::windows1251Byte(char16_t(unit));
        // Both sides are brought to one form, the byte as an int or -1 for none, so 0xFF stays 255
        // and cannot be mistaken for -1. A system that writes U+0098 as 0x98 is counted as having
        // no byte for it.
        const int reference = byte && !(unit == unassigned && *byte == unassigned) ? *byte : -1;
        QVERIFY2(ours == reference, qPrintable(QStringLiteral("U+%1: ours %2, %3 %4")
                                                   .arg(unit, 4, 16, QLatin1Char('0'))
                                                   .arg(ours)
                                                   .arg(system_code_page::name())
                                                   .arg(reference)));
        if (ours >= 0)
            ++mapped;
    }
    // That is 256 bytes less 0x98. A second character sharing a byte, as in a best-fit mapping,
    // would push the count above 255.
    QCOMPARE(mapped, 255);
    QCOMPARE(platform::windows1251Byte(0xFFFD), -1);
}

void TestCodePage::assignedBytesRoundTrip()
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) {
        // 0x98 decodes to U+FFFD, which is written back as the eight bytes "&#65533;", so
        // including it would break the round trip.
        if (byte != 0x98)
            all.append(char(byte));
    }
    const QString text = platform::fromWindows1251(all);
    // Each byte gives one UTF-16 unit. The input starts with byte 0, so a conversion that stopped
    // at a null would show up here.
    QCOMPARE(text.size(), all.size());
    QCOMPARE(windows1251(text), all);

    QCOMPARE(platform::fromWindows1251("\xC4\xEE\xEA\xF3\xEC\xE5\xED\xF2 \xE3\xEE\xF2\xEE\xE2!"),
             QStringLiteral("Документ готов!"));
    // The expected literal is split before the 5 because a hex escape takes every hex digit that
    // follows: "\xB95" would be read as one escape.
    QCOMPARE(windows1251(QStringLiteral("Kelvane® Orvanta «ёЁ» №5 €")),
             QByteArray("Kelvane\xAE Orvanta \xAB\xB8\xA8\xBB \xB9"
                        "5 \x88"));
}

void TestCodePage::missingCharactersBecomeReferences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("CJK character") << QStringLiteral("a日b") << QByteArray("a&#26085;b");
    QTest::newRow("Latin letter with accent") << QStringLiteral("café") << QByteArray("caf&#233;");
    QTest::newRow("Greek next to Cyrillic") << QStringLiteral("Ωя") << QByteArray("&#937;\xFF");
    // U+1F600 is stored as the pair D83D DE00 and must give 128512, not one reference for each
    // half.
    QTest::newRow("non-BMP character is one reference")
        << QString::fromUcs4(U"x\U0001F600y") << QByteArray("x&#128512;y");
    QTest::newRow("two non-BMP characters")
        << QString::fromUcs4(U"\U0001F600\U00010348") << QByteArray("&#128512;&#66376;");
    // Half a pair is no character, so it is written as U+FFFD, which is 65533, and the letter
    // beside it is kept.
    QTest::newRow("lone high surrogate")
        << QString(QChar(0xD83D)) + QLatin1Char('z') << QByteArray("&#65533;z");
    QTest::newRow("lone low surrogate")
        << QLatin1Char('z') + QString(QChar(0xDE00)) << QByteArray("z&#65533;");
    QTest::newRow("high surrogate at the end")
        << QStringLiteral("ok") + QChar(0xD83D) << QByteArray("ok&#65533;");
    QTest::newRow("replacement character itself") << QString(QChar(0xFFFD)) << QByteArray("&#65533;");
    // Only characters without a byte are replaced; markup and ampersands already in the text are
    // not escaped again.
    QTest::newRow("plain ASCII unchanged") << QStringLiteral("<p>&amp;</p>") << QByteArray("<p>&amp;</p>");
}

void TestCodePage::missingCharactersBecomeReferences()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(windows1251(text), bytes);
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "test_code_page.moc"
