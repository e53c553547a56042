#include "window/form1.h"

#include "build_config.h"

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Orvanta v%1.%2").arg(build::programVersionMajor).arg(build::programVersionMinor));
}
