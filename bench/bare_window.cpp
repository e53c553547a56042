// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// A bare Qt window of a given size: the floor for the program's start to shown and idle, and for the
// memory of a shown window. With --text it shows one label, which sets up the fonts.
#include "first_idle.h"

#include "build_config.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    int width = 417;
    int height = 383;
    bool text = false;
    for (int i = 1; i < argc; ++i) {
        if (std::sscanf(argv[i], "--size=%dx%d", &width, &height) == 2)
            continue;
        // One label, so the fonts are set up as in any window that shows text.
        text = text || std::strcmp(argv[i], "--text") == 0;
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(
        QStringLiteral("Orvanta v%1.%2").arg(build::programVersionMajor).arg(build::programVersionMinor));
    window.setFixedSize(width, height);
    if (text) {
        auto *label = new QLabel(QStringLiteral("Создать страницу"), &window);
        label->move(10, 10);
    }
    window.show();
    atFirstPaintAndIdle(window, [&] { reportIdleAndExit(sinceStart); });
    return app.exec();
}
