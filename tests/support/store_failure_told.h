// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "support/recording_window.h"

#include <QTest>

// What the page run tells when it could not store the page at target: the busy pointer up and down
// again, one warning that names the page and gives the system's reason on its second line, and nothing
// opened. A caller looks at QTest::currentTestFailed() after it.
inline void checkStoreFailureTold(const RecordingWindow &window, const QString &target)
{
    QCOMPARE(window.events(), (QStringList{QStringLiteral("busy"), QStringLiteral("normal")}));
    const QList<FakeMessageBoxes::Box> &boxes = window.boxes().boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, QStringLiteral("warning"));
    QCOMPARE(boxes[0].title, QStringLiteral("Orvanta"));
    const QStringList text = boxes[0].text.split(QLatin1Char('\n'));
    QCOMPARE(text.size(), 2);
    QCOMPARE(text[0], QStringLiteral("Не удалось сохранить страницу «%1».").arg(target));
    QVERIFY2(!text[1].trimmed().isEmpty(), "the system's reason is missing");
    QVERIFY(window.fakeShell().opened().isEmpty());
}
