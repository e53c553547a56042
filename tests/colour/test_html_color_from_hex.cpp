// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "colour/html_color_from_hex.h"

#include <QTest>

// The tests pin down a conversion that takes hex text with red in the last two digits and gives
// either the whole RRGGBB code or one channel, chosen by a mode word. Each _data function fills
// the rows for the test of the same name; the last test computes its expected codes itself.
class TestHtmlColorFromHex : public QObject
{
    Q_OBJECT

private slots:
    void channels_data();
    void channels();
    void modeIgnoresCase_data();
    void modeIgnoresCase();
    void unknownModeGivesEmpty_data();
    void unknownModeGivesEmpty();
    void everyOneDigitValueIsExact();
};

// One row per hex text: the whole code and the three channels.
void TestHtmlColorFromHex::channels_data()
{
    // The normal column is always the red, green and blue columns joined, or empty when they are
    // empty.
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("blue");

    // Missing digits count as zeros on the left, so no digits at all still give a full black code
    // and not an empty result.
    QTest::newRow("empty text is black") << ""
                                         << "000000"
                                         << "00"
                                         << "00"
                                         << "00";
    QTest::newRow("0 black") << "0"
                             << "000000"
                             << "00"
                             << "00"
                             << "00";
    // A single digit is the low half of red: 5 reads as 000005, whose last pair 05 is red.
    QTest::newRow("5 is red 05") << "5"
                                 << "050000"
                                 << "05"
                                 << "00"
                                 << "00";
    QTest::newRow("A is red 0A") << "A"
                                 << "0A0000"
                                 << "0A"
                                 << "00"
                                 << "00";
    QTest::newRow("F is red 0F") << "F"
                                 << "0F0000"
                                 << "0F"
                                 << "00"
                                 << "00";
    QTest::newRow("FF pure red") << "FF"
                                 << "FF0000"
                                 << "FF"
                                 << "00"
                                 << "00";
    // An odd number of digits splits a pair: ABC reads as 000ABC, so red is BC, green is 0A and
    // blue is 00.
    QTest::newRow("ABC red BC green 0A") << "ABC"
                                         << "BC0A00"
                                         << "BC"
                                         << "0A"
                                         << "00";
    QTest::newRow("A0B red 0B green 0A") << "A0B"
                                         << "0B0A00"
                                         << "0B"
                                         << "0A"
                                         << "00";
    QTest::newRow("8000 green 80") << "8000"
                                   << "008000"
                                   << "00"
                                   << "80"
                                   << "00";
    // 12345 reads as 012345, and the pairs come out in reverse order: 45, 23, 01.
    QTest::newRow("12345 three channels") << "12345"
                                          << "452301"
                                          << "45"
                                          << "23"
                                          << "01";
    QTest::newRow("F0000 blue 0F") << "F0000"
                                   << "00000F"
                                   << "00"
                                   << "00"
                                   << "0F";
    QTest::newRow("FF0000 pure blue") << "FF0000"
                                      << "0000FF"
                                      << "00"
                                      << "00"
                                      << "FF";
    // Three different channels show the reversal plainly: C0 stands first in the input and last in
    // the code.
    QTest::newRow("C08040 mixed") << "C08040"
                                  << "4080C0"
                                  << "40"
                                  << "80"
                                  << "C0";
    QTest::newRow("FFFFFF white") << "FFFFFF"
                                  << "FFFFFF"
                                  << "FF"
                                  << "FF"
                                  << "FF";
    // The digits keep their case; only the mode word is compared without regard to it.
    QTest::newRow("lower-case digits copied") << "ff"
                                              << "ff0000"
                                              << "ff"
                                              << "00"
                                              << "00";
    // The text is cut by position and not checked as a number: xyz fills up to 000xyz, which gives
    // yz, 0x and 00.
    QTest::newRow("non-hex characters copied") << "xyz"
                                               << "yz0x00"
                                               << "yz"
                                               << "0x"
                                               << "00";
    // More than six characters give an empty result in every mode, not a code cut down to six.
    QTest::newRow("seven digits give nothing") << "1234567"
                                               << ""
                                               << ""
                                               << ""
                                               << "";
    // A 32-bit -1 printed as hex has eight digits, so it falls under the same rule as seven.
    QTest::newRow("eight digits of a negative value") << "FFFFFFFF"
                                                      << ""
                                                      << ""
                                                      << ""
                                                      << "";
}

// Every row is asked in all four modes, so the channels and the whole code can't drift apart.
void TestHtmlColorFromHex::channels()
{
    QFETCH(QString, hex);
    QFETCH(QString, normal);
    QFETCH(QString, red);
    QFETCH(QString, green);
    QFETCH(QString, blue);

    QCOMPARE(HtmlColorFromHex(hex, QStringLiteral("NORMAL")), normal);
    QCOMPARE(HtmlColorFromHex(hex, QStringLiteral("red")), red);
    QCOMPARE(HtmlColorFromHex(hex, QStringLiteral("green")), green);
    QCOMPARE(HtmlColorFromHex(hex, QStringLiteral("blue")), blue);
}

// The input is C08040 throughout. Its channels 40, 80 and C0 all differ, so a mode that picked the
// wrong channel could not pass.
void TestHtmlColorFromHex::modeIgnoresCase_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("expected");

    QTest::newRow("normal") << "normal"
                            << "4080C0";
    QTest::newRow("Normal") << "Normal"
                            << "4080C0";
    QTest::newRow("NORMAL") << "NORMAL"
                            << "4080C0";
    QTest::newRow("RED") << "RED"
                         << "40";
    QTest::newRow("Green") << "Green"
                           << "80";
    QTest::newRow("Blue") << "Blue"
                          << "C0";
    QTest::newRow("bLuE") << "bLuE"
                          << "C0";
}

void TestHtmlColorFromHex::modeIgnoresCase()
{
    QFETCH(QString, mode);
    QFETCH(QString, expected);
    QCOMPARE(HtmlColorFromHex(QStringLiteral("C08040"), mode), expected);
}

// An unknown mode is no error and does not fall back to normal. The padded and the shortened word
// show that the mode is neither trimmed nor matched by its beginning.
void TestHtmlColorFromHex::unknownModeGivesEmpty_data()
{
    QTest::addColumn<QString>("mode");

    QTest::newRow("empty mode") << "";
    QTest::newRow("other word") << "alpha";
    QTest::newRow("padded word") << " red";
    QTest::newRow("prefix") << "norm";
}

void TestHtmlColorFromHex::unknownModeGivesEmpty()
{
    QFETCH(QString, mode);
    // The inputs range from empty to six digits, because filling up with zeros must not produce a
    // code when the mode is unknown. Empty text matters most here, as it gives black in a known
    // mode.
    for (const char *hex : {"", "5", "FF", "ABC", "8000", "12345", "C08040"}) {
        const QString result = HtmlColorFromHex(QString::fromLatin1(hex), mode);
        QVERIFY2(result.isEmpty(),
                 qPrintable(QStringLiteral("hex %1 gave %2").arg(QLatin1String(hex), result)));
    }
}

// Colour values from 0 to FFFFFF, as a colour dialog returns them, come out as their exact RRGGBB code;
// the one-digit values 1 to F are the ones an older conversion turned into black.
void TestHtmlColorFromHex::everyOneDigitValueIsExact()
{
    QList<quint32> values;
    // Runs through every value of red twice, with green at 0 and then at 1, so the step from two
    // digits to three is covered as well as the one-digit values.
    for (quint32 value = 0; value <= 0x1FF; ++value)
        values.append(value);
    // Adding 0x10101 raises each channel by one, with carries: 0x000200, 0x010301, 0x020402 and so
    // on. This samples the whole range in 255 values instead of some sixteen million.
    for (quint32 value = 0x200; value <= 0xFFFFFF; value += 0x10101)
        values.append(value);
    // The steps end at 0xFF00FE, so white has to be added by hand.
    values.append(0xFFFFFF);
    for (const quint32 value : values) {
        // The number is printed without leading zeros, so 5 goes in as "5" and the conversion has
        // to supply the rest.
        const QString hex = QString::number(value, 16).toUpper();
        // The expected code is built from the number by shifts, independent of the text: 0xC08040
        // gives red 40, green 80 and blue C0.
        const quint32 red = value & 0xFF;
        const quint32 green = (value >> 8) & 0xFF;
        const quint32 blue = (value >> 16) & 0xFF;
        // Each channel is filled to two digits, so 5 gives 050000. arg writes hex in lower case,
        // hence toUpper, to match the upper-case input whose digits are copied.
        const QString exact = QStringLiteral("%1%2%3")
                                  .arg(red, 2, 16, QLatin1Char('0'))
                                  .arg(green, 2, 16, QLatin1Char('0'))
                                  .arg(blue, 2, 16, QLatin1Char('0'))
                                  .toUpper();
        QCOMPARE(HtmlColorFromHex(hex, QStringLiteral("normal")), exact);
    }
}

// The conversion works on strings alone, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestHtmlColorFromHex)
#include "test_html_color_from_hex.moc"
