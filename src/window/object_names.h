// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"

// The object names of the window and its controls, by what each control is. They are the controls'
// own names, which the program's documentation and tests use, and stay as they are.
namespace objectName {

// The window itself and what lies directly on it.
inline constexpr char window[] = "Form1";
inline constexpr char tabs[] = "tab4";
inline constexpr char createButton[] = "Command1";
inline constexpr char backColourCode[] = "txtHEX";
inline constexpr char textColourCode[] = "txtHEX2";

// The frames of the five tabs.
inline constexpr char filesFrame[] = "f1";
inline constexpr char settingsFrame[] = "f2";
inline constexpr char scriptsFrame[] = "f3";
inline constexpr char textsFrame[] = "f4";
inline constexpr char aboutFrame[] = "f6";

// The Files tab.
inline constexpr char driveList[] = "Drive1";
inline constexpr char folderList[] = "Dir1";
inline constexpr char fileTypeFrame[] = "Frame6";
inline constexpr char graphicsButton[] = "Option1";
inline constexpr char archivesButton[] = "Option2";
inline constexpr char htmlButton[] = "Option3";
inline constexpr char mediaButton[] = "Option4";
inline constexpr char pdfDocButton[] = "Option5";
inline constexpr char textButton[] = "Option6";
inline constexpr char fileList[] = "File1";
inline constexpr char selectAllButton[] = "Command2";
inline constexpr char clearAllButton[] = "Command3";
inline constexpr char filesRuleDark[] = "Line4";
inline constexpr char filesRuleLight[] = "Line3";
inline constexpr char openWhenDone[] = "Check15";

// The Settings tab.
inline constexpr char customImageSize[] = "Check1";
inline constexpr char imageWidth[] = "Text3";
inline constexpr char imageSizeTimes[] = "Label5";
inline constexpr char imageHeight[] = "Text4";
inline constexpr char namesAsLinks[] = "Check2";
inline constexpr char linksInNewWindow[] = "Check6";
inline constexpr char backgroundImage[] = "Check3";
inline constexpr char backgroundSound[] = "Check10";
inline constexpr char insertDate[] = "Check5";
inline constexpr char backColourLabel[] = "Label7";
inline constexpr char backColourSwatch[] = "picColor";
inline constexpr char textColourLabel[] = "Label8";
inline constexpr char textColourSwatch[] = "PicColor2";

// The Java-Scripts tab.
inline constexpr char wavyTitle[] = "Check8";
inline constexpr char shadowTitle[] = "Check7";
inline constexpr char colorChooser[] = "Check4";
inline constexpr char fixedStatus[] = "Check13";
inline constexpr char scrollingStatus[] = "Check9";
inline constexpr char blockRightClick[] = "Check12";
inline constexpr char openAlert[] = "Check11";
inline constexpr char closeAlert[] = "Check14";

// The Text tab: each box with the label above it.
inline constexpr char fileNameLabel[] = "Label1";
inline constexpr char fileName[] = "Text2";
inline constexpr char pageTitleLabel[] = "Label2";
inline constexpr char pageTitle[] = "Text1";
inline constexpr char statusTextLabel[] = "Label3";
inline constexpr char statusText[] = "Text7";
inline constexpr char rightClickTextLabel[] = "Label16";
inline constexpr char rightClickText[] = "Text10";
inline constexpr char openMessageLabel[] = "Label9";
inline constexpr char openMessage[] = "Text5";
inline constexpr char closeMessageLabel[] = "Label10";
inline constexpr char closeMessage[] = "Text6";

// The About tab.
inline constexpr char programIcon[] = "Image1";
inline constexpr char versionLabel[] = "Label15";
inline constexpr char aboutTopRuleDark[] = "Line10";
inline constexpr char aboutTopRuleLight[] = "Line9";
inline constexpr char description[] = "Label13";
inline constexpr char advertisersNote[] = "Label17";
inline constexpr char rightsLine[] = "Label4";
inline constexpr char makerLine[] = "Label14";
inline constexpr char webLink[] = "Label12";
inline constexpr char mailLink[] = "Label11";
inline constexpr char termsLine[] = "Label6";
inline constexpr char aboutBottomRuleDark[] = "Line2";
inline constexpr char aboutBottomRuleLight[] = "Line1";

// The option button of a file type.
constexpr const char *fileTypeButton(FileType type)
{
    switch (type) {
    case FileType::Graphics:
        return graphicsButton;
    case FileType::Archives:
        return archivesButton;
    case FileType::Html:
        return htmlButton;
    case FileType::Media:
        return mediaButton;
    case FileType::PdfDoc:
        return pdfDocButton;
    case FileType::Text:
        return textButton;
    }
    return graphicsButton;
}

} // namespace objectName
