// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>
#include <QStringList>

// The kinds of files the file list shows, one per file-type button of the Files tab.
enum class FileType
{
    Graphics,
    Archives,
    Html,
    Media,
    PdfDoc,
    Text
};

// Every input of one page generation. A fresh record holds the values of a fresh program start.
struct PageOptions
{
    QString folder = QStringLiteral("/");
    QString fileName = QStringLiteral("index");
    QString pageTitle = QStringLiteral("Kelvane® Orvanta");
    QString statusText = QStringLiteral("Kelvane® Orvanta");
    QString rightClickText = QStringLiteral("Kelvane® Orvanta");
    QString openMessage = QStringLiteral("Kelvane® Orvanta");
    QString closeMessage = QStringLiteral("Kelvane® Orvanta");
    QString imageWidth = QStringLiteral("120");
    QString imageHeight = QStringLiteral("90");
    QString backColorHex = QStringLiteral("FFFFFF");
    QString textColorHex = QStringLiteral("000000");
    QString backgroundImagePath;
    QString backgroundImageName;
    QString backgroundSoundName;
    FileType fileType = FileType::Graphics;
    QStringList selectedEntries;

    bool customImageSize = false;
    bool namesAsLinks = false;
    bool useBackgroundImage = false;
    bool colorChooser = false;
    bool insertDate = false;
    bool linksInNewWindow = false;
    bool shadowTitle = false;
    bool wavyTitle = false;
    bool scrollingStatus = false;
    bool useBackgroundSound = false;
    bool openAlert = false;
    bool blockRightClick = false;
    bool fixedStatus = false;
    bool closeAlert = false;
    bool openWhenDone = true;
};
