// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The field table of PageOptions and its JSON: every field written is read back, a misspelt key or a
// value of the wrong kind is named in the error.
#include "page/page_option_fields.h"
#include "page/page_options_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// Fills a PageOptions, writes it as a JSON object and reads that into a fresh one, then gives the
// reader bad input row by row and looks fields up by name. QTest pairs badInputIsNamed with the
// slot of the same name ending in _data and runs it once for each row. The tests share no state:
// each makes the options and the error it needs.
class TestPageOptionsJson : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryField();
    void badInputIsNamed_data();
    void badInputIsNamed();
    void longOptionNames();
};

void TestPageOptionsJson::roundTripKeepsEveryField()
{
    PageOptions options;
    options.folder = QStringLiteral("/photos");
    options.pageTitle = QStringLiteral("Фото «лето»");
    options.backgroundSoundName = QStringLiteral("a.mid");
    options.fileType = FileType::PdfDoc;
    options.selectedEntries = {QStringLiteral("b.pdf"), QStringLiteral("a.doc")};
    options.wavyTitle = true;
    options.openWhenDone = false;
    const QJsonObject written = pageOptionsToJson(options);
    // Only seven members are set above, yet the count of keys must match the whole field table, so
    // options left at their defaults have to be written too.
    QCOMPARE(written.size(), pageOptionFields().size());
    QCOMPARE(written.value(QStringLiteral("fileType")).toString(), QStringLiteral("PdfDoc"));

    PageOptions read;
    PageOptionsJsonError error;
    QVERIFY(readPageOptionsJson(written, read, error));
    QCOMPARE(error.reason, PageOptionsJsonError::None);
    QCOMPARE(pageOptionsToJson(read), written);
    // The order of the list matters: b.pdf stands before a.doc on purpose of this comparison. A
    // writer that sorted the names would still pass the JSON comparison above, as both objects
    // would hold the sorted list, and fail here.
    QCOMPARE(read.selectedEntries, options.selectedEntries);
    QCOMPARE(read.openWhenDone, false);
}

void TestPageOptionsJson::badInputIsNamed_data()
{
    QTest::addColumn<QByteArray>("json");
    // The enum travels as an int, so it needs no metatype declaration; the test casts error.reason
    // to match.
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("message");
    QTest::newRow("misspelt key") << QByteArray(R"({"pageTitel": "x"})")
                                  << int(PageOptionsJsonError::UnknownKey)
                                  << QStringLiteral("unknown key \"pageTitel\"");
    QTest::newRow("switch as text") << QByteArray(R"({"insertDate": "yes"})")
                                    << int(PageOptionsJsonError::WrongKind)
                                    << QStringLiteral("key \"insertDate\" needs true or false");
    // An unknown name is reported as a wrong kind although the value is text. The message lists
    // the accepted names in order, so a change to that list has to be made here too.
    QTest::newRow("no such file type")
        << QByteArray(R"({"fileType": "Photos"})") << int(PageOptionsJsonError::WrongKind)
        << QStringLiteral("key \"fileType\" needs one of \"Graphics\", \"Archives\", "
                          "\"Html\", \"Media\", \"PdfDoc\", \"Text\"");
    // One number among the texts is enough to refuse the list, and the message names the key, not
    // the element.
    QTest::newRow("list of numbers") << QByteArray(R"({"selectedEntries": ["a.jpg", 1]})")
                                     << int(PageOptionsJsonError::WrongKind)
                                     << QStringLiteral("key \"selectedEntries\" needs a list of texts");
    // A bare 120 is not converted to "120".
    QTest::newRow("text as number") << QByteArray(R"({"imageWidth": 120})")
                                    << int(PageOptionsJsonError::WrongKind)
                                    << QStringLiteral("key \"imageWidth\" needs text");
}

void TestPageOptionsJson::badInputIsNamed()
{
    QFETCH(QByteArray, json);
    QFETCH(int, reason);
    QFETCH(QString, message);
    PageOptions options;
    PageOptionsJsonError error;
    // A row needs well-formed JSON with an object at the top: for anything else QJsonDocument
    // gives an empty object, and the bad key would never reach the reader.
    QVERIFY(!readPageOptionsJson(QJsonDocument::fromJson(json).object(), options, error));
    QCOMPARE(int(error.reason), reason);
    QCOMPARE(error.message(), message);

    // A key the caller takes itself is no error.
    QVERIFY(readPageOptionsJson(QJsonObject{{QStringLiteral("longDate"), QStringLiteral("1 мая")}}, options,
                                error, {QStringLiteral("longDate")}));
}

void TestPageOptionsJson::longOptionNames()
{
    const PageOptionField *field = findPageOptionField(u"backColorHex");
    QVERIFY(field);
    QCOMPARE(field->longOptionName(), QStringLiteral("back-color-hex"));
    // Comparing pointers shows that both lookups give the same entry of the table, not an equal
    // copy.
    QCOMPARE(findPageOptionFieldByLongOption(u"back-color-hex"), field);
    QCOMPARE(findPageOptionFieldByLongOption(u"open-when-done")->flag, &PageOptions::openWhenDone);
    QCOMPARE(findPageOptionFieldByLongOption(u"selected-entries")->kind, FieldKind::List);
    // The lookup takes the dashed form alone; the key as the JSON spells it finds nothing.
    QVERIFY(!findPageOptionFieldByLongOption(u"backColorHex"));
}

QTEST_GUILESS_MAIN(TestPageOptionsJson)
#include "test_page_options_json.moc"
