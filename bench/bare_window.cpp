// A bare Qt window of a given size: the floor for the program's start to shown and idle, and for the
// memory of a shown window.
#include "first_idle.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    int width = 417;
    int height = 383;
    for (int i = 1; i < argc; ++i) {
        if (std::sscanf(argv[i], "--size=%dx%d", &width, &height) == 2)
            continue;
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Orvanta v3.0"));
    window.setFixedSize(width, height);
    window.show();
    atFirstPaintAndIdle(window, [&] { reportIdleAndExit(sinceStart); });
    return app.exec();
}
