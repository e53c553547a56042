// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"
#include "support/option_button.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/colour_swatch.h"
#include "window/object_names.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include <utility>

// The controls of a window by what they are, each found by its object name; a control that is not
// there stops the test.
class WindowControls
{
public:
    virtual ~WindowControls() = default;

    // Both the name and the type must match: a control that has the name but is not a T counts as
    // missing. The default T of QWidget takes a control of whatever kind, for tests that need only
    // its presence or geometry.
    template <typename T = QWidget> T *control(const QString &name) const
    {
        // The search covers all descendants of the root, not just its direct children, so a
        // control is found however deep in tabs and frames it lies. The root must already exist:
        // in WindowFixture that holds only once the constructor has made the window.
        T *found = searchRoot()->template findChild<T *>(name);
        // qFatal ends the whole test program, so callers use the returned pointer without a null
        // check.
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    template <typename T = QWidget> T *control(const char *name) const
    {
        return control<T>(QString::fromLatin1(name));
    }

    // Each accessor searches again when called and keeps nothing, so it finds the control the
    // window has at that moment. The window keeps ownership, and a pointer held by a test is good
    // only as long as that control lives.
    QTabWidget *tabs() const { return control<QTabWidget>(objectName::tabs); }
    QPushButton *createButton() const { return control<QPushButton>(objectName::createButton); }
    QLineEdit *backColourCode() const { return control<QLineEdit>(objectName::backColourCode); }
    QLineEdit *textColourCode() const { return control<QLineEdit>(objectName::textColourCode); }

    DriveList *driveList() const { return control<DriveList>(objectName::driveList); }
    // Setting a path here only starts the reading; the file list follows through the event loop. A
    // test lets the lists settle before it looks at files(), as WindowFixture::open() does.
    FolderList *folders() const { return control<FolderList>(objectName::folderList); }
    FileList *files() const { return control<FileList>(objectName::fileList); }
    QRadioButton *fileTypeButton(FileType type) const
    {
        return control<QRadioButton>(objectName::fileTypeButton(type));
    }
    QPushButton *selectAllButton() const { return control<QPushButton>(objectName::selectAllButton); }
    QPushButton *clearAllButton() const { return control<QPushButton>(objectName::clearAllButton); }
    QCheckBox *openWhenDone() const { return control<QCheckBox>(objectName::openWhenDone); }

    QCheckBox *customImageSize() const { return control<QCheckBox>(objectName::customImageSize); }
    QLineEdit *imageWidth() const { return control<QLineEdit>(objectName::imageWidth); }
    QLineEdit *imageHeight() const { return control<QLineEdit>(objectName::imageHeight); }
    QCheckBox *namesAsLinks() const { return control<QCheckBox>(objectName::namesAsLinks); }
    QCheckBox *linksInNewWindow() const { return control<QCheckBox>(objectName::linksInNewWindow); }
    // The window builds this control at its first idle moment, so asking for it before the event
    // loop has run would stop the test. WindowFixture settles in its constructor for that reason
    // among others.
    QCheckBox *backgroundImage() const { return control<QCheckBox>(objectName::backgroundImage); }
    QCheckBox *backgroundSound() const { return control<QCheckBox>(objectName::backgroundSound); }
    QCheckBox *insertDate() const { return control<QCheckBox>(objectName::insertDate); }
    // The swatches are not buttons, so switchOf() and button() cannot return them;
    // WindowFixture::mouseClick() is the way to press one. The colour codes beside them are
    // ordinary text boxes, which textOf() does reach.
    ColourSwatch *backColourSwatch() const { return control<ColourSwatch>(objectName::backColourSwatch); }
    ColourSwatch *textColourSwatch() const { return control<ColourSwatch>(objectName::textColourSwatch); }

    QCheckBox *wavyTitle() const { return control<QCheckBox>(objectName::wavyTitle); }
    QCheckBox *shadowTitle() const { return control<QCheckBox>(objectName::shadowTitle); }
    QCheckBox *colorChooser() const { return control<QCheckBox>(objectName::colorChooser); }
    QCheckBox *fixedStatus() const { return control<QCheckBox>(objectName::fixedStatus); }
    QCheckBox *scrollingStatus() const { return control<QCheckBox>(objectName::scrollingStatus); }
    QCheckBox *blockRightClick() const { return control<QCheckBox>(objectName::blockRightClick); }
    QCheckBox *openAlert() const { return control<QCheckBox>(objectName::openAlert); }
    QCheckBox *closeAlert() const { return control<QCheckBox>(objectName::closeAlert); }

    QLineEdit *fileName() const { return control<QLineEdit>(objectName::fileName); }
    QLineEdit *pageTitle() const { return control<QLineEdit>(objectName::pageTitle); }
    QLineEdit *statusText() const { return control<QLineEdit>(objectName::statusText); }
    QLineEdit *rightClickText() const { return control<QLineEdit>(objectName::rightClickText); }
    QLineEdit *openMessage() const { return control<QLineEdit>(objectName::openMessage); }
    QLineEdit *closeMessage() const { return control<QLineEdit>(objectName::closeMessage); }

    QFrame *aboutFrame() const { return control<QFrame>(objectName::aboutFrame); }
    QLabel *programIcon() const { return control<QLabel>(objectName::programIcon); }
    QLabel *versionLabel() const { return control<QLabel>(objectName::versionLabel); }
    QLabel *description() const { return control<QLabel>(objectName::description); }
    QLabel *advertisersNote() const { return control<QLabel>(objectName::advertisersNote); }
    QLabel *webLink() const { return control<QLabel>(objectName::webLink); }
    QLabel *mailLink() const { return control<QLabel>(objectName::mailLink); }

    // The check box and the text box that hold a field of the page options, paired here on their own
    // and not taken from the window, so a test sees the window bind a field to the wrong control.
    QCheckBox *switchOf(bool PageOptions::*field) const
    {
        using Box = QCheckBox *(WindowControls::*)() const;
        // Each row pairs a pointer to a data member with a pointer to an accessor, so building the
        // table looks up no control. A switch added to PageOptions needs a row here, or asking for
        // it ends the test program.
        const std::pair<bool PageOptions::*, Box> boxes[] = {
            {&PageOptions::customImageSize, &WindowControls::customImageSize},
            {&PageOptions::namesAsLinks, &WindowControls::namesAsLinks},
            {&PageOptions::useBackgroundImage, &WindowControls::backgroundImage},
            {&PageOptions::colorChooser, &WindowControls::colorChooser},
            {&PageOptions::insertDate, &WindowControls::insertDate},
            {&PageOptions::linksInNewWindow, &WindowControls::linksInNewWindow},
            {&PageOptions::shadowTitle, &WindowControls::shadowTitle},
            {&PageOptions::wavyTitle, &WindowControls::wavyTitle},
            {&PageOptions::scrollingStatus, &WindowControls::scrollingStatus},
            {&PageOptions::useBackgroundSound, &WindowControls::backgroundSound},
            {&PageOptions::openAlert, &WindowControls::openAlert},
            {&PageOptions::blockRightClick, &WindowControls::blockRightClick},
            {&PageOptions::fixedStatus, &WindowControls::fixedStatus},
            {&PageOptions::closeAlert, &WindowControls::closeAlert},
            {&PageOptions::openWhenDone, &WindowControls::openWhenDone},
        };
        // Pointers to members are equal only when they name the same member, so the values of the
        // switches play no part and no PageOptions object is needed.
        for (const auto &[held, box] : boxes) {
            // Only the matching accessor is called. A control missing elsewhere in the window
            // therefore does not stop a test that asks for this one.
            if (held == field)
                return (this->*box)();
        }
        // qFatal does not return, which is why no return statement follows.
        qFatal("no check box holds that switch");
    }
    QLineEdit *textOf(QString PageOptions::*field) const
    {
        // Calling through a null member pointer would be undefined, so a text without a box has to
        // stop here, before the call below.
        const TextBox box = textBoxOf(field);
        if (!box)
            qFatal("no text box holds that text");
        return (this->*box)();
    }
    // The accessor of the text box that holds a text of the page options; nullptr for the texts that
    // no box holds (the folder, the names of the chosen picture and sound).
    using TextBox = QLineEdit *(WindowControls::*)() const;
    // Static, and returning the accessor instead of the control, so that a test can ask whether a
    // text has a box at all without a window and without ending the program.
    static TextBox textBoxOf(QString PageOptions::*field)
    {
        // The image width and height are texts in the options as well, so their boxes belong here
        // and not in a table of numbers.
        const std::pair<QString PageOptions::*, TextBox> boxes[] = {
            {&PageOptions::fileName, &WindowControls::fileName},
            {&PageOptions::pageTitle, &WindowControls::pageTitle},
            {&PageOptions::statusText, &WindowControls::statusText},
            {&PageOptions::rightClickText, &WindowControls::rightClickText},
            {&PageOptions::openMessage, &WindowControls::openMessage},
            {&PageOptions::closeMessage, &WindowControls::closeMessage},
            {&PageOptions::imageWidth, &WindowControls::imageWidth},
            {&PageOptions::imageHeight, &WindowControls::imageHeight},
            {&PageOptions::backColorHex, &WindowControls::backColourCode},
            {&PageOptions::textColorHex, &WindowControls::textColourCode},
        };
        // For &PageOptions::imageWidth the first six rows differ and the seventh matches, which
        // gives &WindowControls::imageWidth.
        for (const auto &[held, box] : boxes) {
            if (held == field)
                return box;
        }
        // A text without a box is an ordinary answer here; textOf() is the one that treats it as
        // fatal.
        return nullptr;
    }
    // The button of a table of cases.
    QAbstractButton *button(const OptionButton &wanted) const
    {
        // A null member pointer in box marks a file type button, and fileType is read only in that
        // case. The test is sound for the first member of PageOptions too, since a pointer to a
        // real member never equals null.
        if (wanted.box)
            return switchOf(wanted.box);
        return fileTypeButton(wanted.fileType);
    }

protected:
    // The window whose controls these are.
    virtual QWidget *searchRoot() const = 0;
};
