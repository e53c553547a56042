// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/files_tab.h"

#include "page/file_types.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/etched_line.h"
#include "window/file_type_buttons.h"
#include "window/object_names.h"
#include "window/twips.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Two columns, at 120 and 1320 twips, of three rows 240 twips apart, measured inside the option
// frame. Text stands under Archives in the left column although it is last in fileTypeButtons.
QRect optionPlace(FileType type)
{
    switch (type) {
    case FileType::Graphics:
        return twipsRect(120, 150, 1095, 255);
    case FileType::Archives:
        return twipsRect(120, 390, 975, 255);
    case FileType::Html:
        return twipsRect(1320, 150, 855, 255);
    case FileType::Media:
        return twipsRect(1320, 390, 855, 255);
    case FileType::PdfDoc:
        return twipsRect(1320, 630, 1095, 255);
    case FileType::Text:
        return twipsRect(120, 630, 1095, 255);
    }
    // Reached only by a value that is none of the enumerators.
    return QRect();
}

} // namespace

FilesTab::FilesTab(QWidget *parent) : TabPage(objectName::filesFrame, parent) {}

// Creates the controls of the tab. The other methods use the pointers and m_options set here, so
// build() has to run before option() and focusOrder().
void FilesTab::build()
{
    QFrame *page = frame();

    m_drives = new DriveList(page);
    m_drives->setObjectName(QLatin1String(objectName::driveList));
    m_drives->setGeometry(twipsRect(120, 240, 2655, 315));

    m_folders = new FolderList(page);
    m_folders->setObjectName(QLatin1String(objectName::folderList));
    m_folders->setGeometry(twipsRect(120, 720, 2655, 2790));

    // Radio buttons with the same parent exclude one another, so this frame makes the six one
    // group as well as drawing the box around them.
    m_optionFrame = new QFrame(page);
    m_optionFrame->setObjectName(QLatin1String(objectName::fileTypeFrame));
    m_optionFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_optionFrame->setGeometry(twipsRect(135, 3480, 2655, 945));

    for (const FileTypeButton &entry : fileTypeButtons) {
        auto *button = new QRadioButton(QString::fromUtf8(entry.caption), m_optionFrame);
        button->setObjectName(QLatin1String(objectName::fileTypeButton(entry.type)));
        button->setGeometry(optionPlace(entry.type));
        // eventFilter() watches these buttons for the focus coming in.
        button->installEventFilter(this);
        m_options.append({entry.type, button});
    }
    // Has to follow the loop, because option() searches m_options. The start value is read from a
    // default PageOptions, so the tab and the record agree on it.
    option(PageOptions{}.fileType).setChecked(true);

    m_files = new FileList(page);
    m_files->setObjectName(QLatin1String(objectName::fileList));
    m_files->setGeometry(twipsRect(2880, 240, 2775, 3210));
    // Set while no folder has been given, so it only prepares the filter for the first one.
    m_files->setPattern(QString::fromLatin1(graphicsStartPattern));

    m_selectAll = new QPushButton(QStringLiteral("Выделить всё"), page);
    m_selectAll->setObjectName(QLatin1String(objectName::selectAllButton));
    m_selectAll->setGeometry(twipsRect(2880, 3600, 1335, 375));
    // Keeps the button from becoming a dialog's default, which Enter would press.
    m_selectAll->setAutoDefault(false);
    connect(m_selectAll, &QPushButton::clicked, m_files, &FileList::markAll);

    m_clearAll = new QPushButton(QStringLiteral("Очистить всё"), page);
    m_clearAll->setObjectName(QLatin1String(objectName::clearAllButton));
    m_clearAll->setGeometry(twipsRect(4320, 3600, 1335, 375));
    m_clearAll->setAutoDefault(false);
    connect(m_clearAll, &QPushButton::clicked, m_files, &FileList::clearAll);

    EtchedLine::placeRule(page, objectName::filesRuleDark, objectName::filesRuleLight, 2880, 5640, 4080);

    // The caption stands on the left and the box at the right end.
    m_openWhenDone = new QCheckBox(QStringLiteral("Открыть файл после создания"), page);
    m_openWhenDone->setObjectName(QLatin1String(objectName::openWhenDone));
    m_openWhenDone->setLayoutDirection(Qt::RightToLeft);
    m_openWhenDone->setGeometry(twipsRect(2850, 4200, 2775, 255));
    // The default of the record again, as for the file type.
    m_openWhenDone->setChecked(PageOptions{}.openWhenDone);
}

QRadioButton &FilesTab::option(FileType type) const
{
    for (const Option &option : m_options) {
        if (option.type == type)
            return *option.button;
    }
    // A type without an entry in fileTypeButtons must not be asked for: getting here is undefined
    // behaviour, and the return below only satisfies the signature.
    Q_UNREACHABLE();
    return *m_options.first().button;
}

// The order in which Tab visits the controls. The create button is passed in by the caller and
// comes between the clear button and the check box; the option buttons follow the order of
// fileTypeButtons.
QList<QWidget *> FilesTab::focusOrder(QWidget *createButton) const
{
    QList<QWidget *> order{m_drives, m_folders, m_files};
    for (const Option &option : m_options)
        order.append(option.button);
    order << m_selectAll << m_clearAll << createButton << m_openWhenDone;
    return order;
}

// Makes Tab and Shift+Tab enter the option group at the checked button, whichever button the focus
// order reaches first.
bool FilesTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        auto *button = qobject_cast<QRadioButton *>(watched);
        // A mouse click brings another focus reason and passes through, so an unchecked button can
        // still be chosen.
        if (button && !button->isChecked() &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            for (const Option &selected : m_options) {
                if (selected.button->isChecked()) {
                    // This sends a new FocusIn to the checked button, which fails the test above,
                    // so the redirection happens once. The reason is handed on, so the button
                    // still sees focus that came by Tab.
                    selected.button->setFocus(reason);
                    // The unchecked button does not handle the event; if no button is checked, it
                    // goes on as usual.
                    return true;
                }
            }
        }
    }
    return TabPage::eventFilter(watched, event);
}
