#include "platform/code_page.h"

#include <QTest>

#include <cerrno>
#include <iconv.h>

namespace {

// glibc's own windows-1251 converter, the reference the table is checked against.
class Iconv
{
public:
    Iconv(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // The converted bytes, or nothing when the converter refuses the input.
    bool convert(QByteArray input, QByteArray &output)
    {
        char buffer[16];
        char *in = input.data();
        size_t inLeft = size_t(input.size());
        char *out = buffer;
        size_t outLeft = sizeof buffer;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(m_cd, &in, &inLeft, &out, &outLeft) == size_t(-1))
            return false;
        output = QByteArray(buffer, qsizetype(out - buffer));
        return inLeft == 0;
    }

private:
    iconv_t m_cd;
};

QByteArray utf16le(char16_t unit)
{
    QByteArray bytes;
    bytes.append(char(unit & 0xFF));
    bytes.append(char(unit >> 8));
    return bytes;
}

QByteArray encoded(const QString &text)
{
    QByteArray out;
    platform::appendWindows1251(text, out);
    return out;
}

} // namespace

class TestCodePage : public QObject
{
    Q_OBJECT

private slots:
    void everyByteDecodesAsIconvDoes();
    void everyCharacterEncodesAsIconvDoes();
    void assignedBytesRoundTrip();
    void missingCharactersBecomeReferences_data();
    void missingCharactersBecomeReferences();
};

void TestCodePage::everyByteDecodesAsIconvDoes()
{
    Iconv iconv("UTF-16LE", "WINDOWS-1251");
    QVERIFY(iconv.valid());
    for (int byte = 0; byte < 256; ++byte) {
        QByteArray unit;
        const bool known = iconv.convert(QByteArray(1, char(byte)), unit);
        const char16_t ours = platform::windows1251Char(static_cast<unsigned char>(byte));
        if (!known) {
            // The one unassigned byte: glibc refuses it, we read it as the replacement character.
            QCOMPARE(byte, 0x98);
            QCOMPARE(ours, char16_t(0xFFFD));
            continue;
        }
        QCOMPARE(unit.size(), 2);
        const char16_t reference = char16_t(uchar(unit[0]) | (uchar(unit[1]) << 8));
        QVERIFY2(ours == reference, qPrintable(QStringLiteral("byte %1: ours U+%2, iconv U+%3")
                                                   .arg(byte, 2, 16)
                                                   .arg(int(ours), 4, 16, QLatin1Char('0'))
                                                   .arg(int(reference), 4, 16, QLatin1Char('0'))));
    }
}

// Every UTF-16 code unit outside the surrogates: the byte we write is the one glibc writes, and a
// character glibc cannot write is one we do not claim either.
void TestCodePage::everyCharacterEncodesAsIconvDoes()
{
    Iconv iconv("WINDOWS-1251", "UTF-16LE");
    QVERIFY(iconv.valid());
    int mapped = 0;
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF)
            continue;
        QByteArray byte;
        const bool known = iconv.convert(utf16le(char16_t(unit)), byte);
        const int ours = platform::windows1251Byte(char16_t(unit));
        const int reference = known && byte.size() == 1 ? uchar(byte[0]) : -1;
        QVERIFY2(ours == reference, qPrintable(QStringLiteral("U+%1: ours %2, iconv %3")
                                                   .arg(unit, 4, 16, QLatin1Char('0'))
                                                   .arg(ours)
                                                   .arg(reference)));
        if (ours >= 0)
            ++mapped;
    }
    QCOMPARE(mapped, 255);
    QCOMPARE(platform::windows1251Byte(0xFFFD), -1);
}

void TestCodePage::assignedBytesRoundTrip()
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != 0x98)
            all.append(char(byte));
    }
    const QString text = platform::fromWindows1251(all);
    QCOMPARE(text.size(), all.size());
    QCOMPARE(encoded(text), all);

    QCOMPARE(platform::fromWindows1251("\xC4\xEE\xEA\xF3\xEC\xE5\xED\xF2 \xE3\xEE\xF2\xEE\xE2!"),
             QStringLiteral("Документ готов!"));
    QCOMPARE(encoded(QStringLiteral("Kelvane® Orvanta «ёЁ» №5 €")),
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
    QTest::newRow("non-BMP character is one reference")
        << QString::fromUcs4(U"x\U0001F600y") << QByteArray("x&#128512;y");
    QTest::newRow("two non-BMP characters")
        << QString::fromUcs4(U"\U0001F600\U00010348") << QByteArray("&#128512;&#66376;");
    QTest::newRow("lone high surrogate")
        << QString(QChar(0xD83D)) + QLatin1Char('z') << QByteArray("&#65533;z");
    QTest::newRow("lone low surrogate")
        << QLatin1Char('z') + QString(QChar(0xDE00)) << QByteArray("z&#65533;");
    QTest::newRow("high surrogate at the end")
        << QStringLiteral("ok") + QChar(0xD83D) << QByteArray("ok&#65533;");
    QTest::newRow("replacement character itself") << QString(QChar(0xFFFD)) << QByteArray("&#65533;");
    QTest::newRow("plain ASCII unchanged") << QStringLiteral("<p>&amp;</p>") << QByteArray("<p>&amp;</p>");
}

void TestCodePage::missingCharactersBecomeReferences()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encoded(text), bytes);
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "test_code_page.moc"
