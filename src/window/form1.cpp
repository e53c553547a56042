// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/form1.h"

#include "build_config.h"
#include "listing/shown_name.h"
#include "page/file_types.h"
#include "page/page_option_fields.h"
#include "page/page_options.h"
#include "platform/message_boxes.h"
#include "run/page_text_pipe.h"
#include "window/about_tab.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_browser.h"
#include "window/browsing/folder_list.h"
#include "window/colour_swatch.h"
#include "window/files_tab.h"
#include "window/first_idle.h"
#include "window/form1_run_window.h"
#include "window/generate_page.h"
#include "window/input_event.h"
#include "window/object_names.h"
#include "window/option_interlocks.h"
#include "window/resource_pickers.h"
#include "window/scripts_tab.h"
#include "window/settings_tab.h"
#include "window/tab_control.h"
#include "window/text_tab.h"
#include "window/twips.h"
#include "window/window_font.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include <thread>

static void initResources()
{
    Q_INIT_RESOURCE(orvanta);
}

namespace {

constexpr int aboutTabIndex = 4;

const QString createCaption = QStringLiteral("Создать HTML файл");
const QString aboutCaption = QStringLiteral("Kelvane®  Orvanta");

QLineEdit *addHiddenCode(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(6);
    box->setGeometry(place);
    box->setEnabled(false);
    box->hide();
    return box;
}

} // namespace

Form1::Form1(const WindowServices &services, const QString &startFolder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(services)
{
    initResources();
    setObjectName(QLatin1String(objectName::window));
    setFont(windowFont());
    setWindowTitle(caption());
    setFixedSize(pixelsFromTwips(6255), pixelsFromTwips(5745));

    m_tabs = new TabControl(this);
    m_tabs->setObjectName(QLatin1String(objectName::tabs));
    m_tabs->setGeometry(twipsRect(120, 120, 6015, 5055));
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    m_tabs->setUsesScrollButtons(false);

    // Each tab is made inside the tab control, so its controls measure their captions in the window's
    // font; all five are there for the tab strip, the Files tab alone with its controls.
    m_filesTab = new FilesTab(m_tabs);
    m_settingsTab = new SettingsTab(m_tabs);
    m_scriptsTab = new ScriptsTab(m_tabs);
    m_textTab = new TextTab(m_tabs);
    m_aboutTab = new AboutTab(m_services.shell, m_tabs);
    m_pages = {m_filesTab, m_settingsTab, m_scriptsTab, m_textTab, m_aboutTab};
    m_filesTab->build();
    m_tabs->addTab(m_filesTab, QStringLiteral("Файлы "));
    m_tabs->addTab(m_settingsTab, QStringLiteral("Настройки "));
    m_tabs->addTab(m_scriptsTab, QStringLiteral("Java-Scripts "));
    m_tabs->addTab(m_textTab, QStringLiteral("Текст "));
    m_tabs->addTab(m_aboutTab, QStringLiteral("О программе "));

    m_createButton = new QPushButton(createCaption, this);
    m_createButton->setObjectName(QLatin1String(objectName::createButton));
    m_createButton->setGeometry(twipsRect(120, 5280, 6015, 375));
    m_createButton->setAutoDefault(false);
    connect(m_createButton, &QPushButton::clicked, this, &Form1::createPage);

    FileList &files = m_filesTab->files();
    files.setFolderReader(m_services.folderReader);
    m_filesTab->folders().setFolderReader(m_services.folderReader);
    m_browser = new FolderBrowser(m_filesTab->drives(), m_filesTab->folders(), files, m_services.drives,
                                  m_services.messageBoxes, this);

    connect(m_tabs, &QTabWidget::currentChanged, this, &Form1::currentTabChanged);
    m_tabs->setCurrentIndex(0);
    currentTabChanged(0);
    m_tabs->setFocus();

    // The lists show the folder as being read at once; the reads' threads start with the rest, once
    // the window has shown its first picture, so that neither they nor the reads stand in its way.
    m_browser->holdReads();
    m_browser->openFolder(startFolder);

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // A click or a key before the rest is built builds it first: the rules must be there to answer.
    qApp->installEventFilter(this);
    atFirstIdle(*this, [this] { buildRest(); });
}

void Form1::buildRest()
{
    if (m_restBuilt)
        return;
    m_restBuilt = true;
    qApp->removeEventFilter(this);
    m_browser->releaseReads();
    // On a thread that ends after it: a spare thread left from it would be the first that the run's
    // text wakes, and it woke later and held up the window's thread meanwhile.
    std::thread(run::PageTextPipe::prepareBlocks).detach();
    m_settingsTab->build();
    m_scriptsTab->build();
    m_textTab->build();
    m_aboutTab->build();
    // The colour codes are never shown, so their text boxes wait here too.
    const PageOptions defaults;
    m_backColourCode = addHiddenCode(this, objectName::backColourCode, defaults.backColorHex,
                                     twipsRect(6000, 5880, 1140, 285));
    m_textColourCode = addHiddenCode(this, objectName::textColourCode, defaults.textColorHex,
                                     twipsRect(6000, 6240, 1140, 255));
    bindFields();

    FileList &files = m_filesTab->files();
    // The pickers first: the picture's box that its dialog leaves unchecked switches nothing off.
    m_pickers = new ResourcePickers(*m_settingsTab, files, *m_backColourCode, *m_textColourCode,
                                    m_services.fileDialog, m_services.colourDialog, this);
    m_interlocks = new OptionInterlocks(*m_filesTab, *m_settingsTab, m_fields, this);
    m_runWindow = std::make_unique<Form1RunWindow>(*this, m_settingsTab->backgroundImage(), files);

    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/orvanta-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/orvanta-32.png"), QSize(32, 32));
    setWindowIcon(icon);
    m_browser->showDrives();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (isInputTo(*this, watched, event))
        buildRest();
    return QWidget::eventFilter(watched, event);
}

Form1::~Form1() = default;

QString Form1::caption()
{
    return QStringLiteral("Orvanta v%1.%2").arg(build::programVersionMajor).arg(build::programVersionMinor);
}

void Form1::bindFields()
{
    m_fields.bindText(&PageOptions::fileName, m_textTab->fileName());
    m_fields.bindText(&PageOptions::pageTitle, m_textTab->pageTitle());
    m_fields.bindText(&PageOptions::statusText, m_textTab->statusText());
    m_fields.bindText(&PageOptions::rightClickText, m_textTab->rightClickText());
    m_fields.bindText(&PageOptions::openMessage, m_textTab->openMessage());
    m_fields.bindText(&PageOptions::closeMessage, m_textTab->closeMessage());
    m_fields.bindText(&PageOptions::imageWidth, m_settingsTab->imageWidth());
    m_fields.bindText(&PageOptions::imageHeight, m_settingsTab->imageHeight());
    m_fields.bindText(&PageOptions::backColorHex, *m_backColourCode);
    m_fields.bindText(&PageOptions::textColorHex, *m_textColourCode);
    FieldBindings::FileTypeButtons fileTypeButtons;
    for (const FileTypeEntry &entry : fileTypes)
        fileTypeButtons.append({entry.type, &m_filesTab->option(entry.type)});
    m_fields.bindFileType(&PageOptions::fileType, fileTypeButtons);
    m_fields.bindSwitch(&PageOptions::customImageSize, m_settingsTab->customImageSize());
    m_fields.bindSwitch(&PageOptions::namesAsLinks, m_settingsTab->namesAsLinks());
    m_fields.bindSwitch(&PageOptions::useBackgroundImage, m_settingsTab->backgroundImage());
    m_fields.bindSwitch(&PageOptions::colorChooser, m_scriptsTab->colorChooser());
    m_fields.bindSwitch(&PageOptions::insertDate, m_settingsTab->insertDate());
    m_fields.bindSwitch(&PageOptions::linksInNewWindow, m_settingsTab->linksInNewWindow());
    m_fields.bindSwitch(&PageOptions::shadowTitle, m_scriptsTab->shadowTitle());
    m_fields.bindSwitch(&PageOptions::wavyTitle, m_scriptsTab->wavyTitle());
    m_fields.bindSwitch(&PageOptions::scrollingStatus, m_scriptsTab->scrollingStatus());
    m_fields.bindSwitch(&PageOptions::useBackgroundSound, m_settingsTab->backgroundSound());
    m_fields.bindSwitch(&PageOptions::openAlert, m_scriptsTab->openAlert());
    m_fields.bindSwitch(&PageOptions::blockRightClick, m_scriptsTab->blockRightClick());
    m_fields.bindSwitch(&PageOptions::fixedStatus, m_scriptsTab->fixedStatus());
    m_fields.bindSwitch(&PageOptions::closeAlert, m_scriptsTab->closeAlert());
    m_fields.bindSwitch(&PageOptions::openWhenDone, m_filesTab->openWhenDone());
    // The pickers hold the chosen picture and sound; the run takes the folder and the marked files
    // from the file list when it starts.
    m_fields.holdElsewhere(&PageOptions::backgroundImagePath);
    m_fields.holdElsewhere(&PageOptions::backgroundImageName);
    m_fields.holdElsewhere(&PageOptions::backgroundSoundName);
    m_fields.holdElsewhere(&PageOptions::folder);
    m_fields.holdElsewhere(&PageOptions::selectedEntries);
    // A field of the record that nothing holds would be lost from every page.
    const QStringList problems = m_fields.problems();
    if (!problems.isEmpty())
        qFatal("the window's controls do not hold the page options: %s",
               qPrintable(problems.join(QStringLiteral("; "))));
}

PageOptions Form1::pageOptions()
{
    buildRest();
    PageOptions options;
    m_fields.fill(options);
    options.backgroundImagePath = m_pickers->picture().path;
    options.backgroundImageName = m_pickers->picture().name;
    options.backgroundSoundName = m_pickers->sound().name;
    return options;
}

void Form1::currentTabChanged(int index)
{
    // A tab opened before the rest is built shows complete all the same.
    if (index != 0)
        buildRest();
    const bool about = index == aboutTabIndex;
    m_createButton->setText(about ? aboutCaption : createCaption);
    m_createButton->setEnabled(!about);

    // One focus order for the whole window: the tab control first, then the tab in front.
    QWidget *previous = m_tabs;
    if (index >= 0 && index < m_pages.size()) {
        for (QWidget *next : m_pages.at(index)->focusOrder(m_createButton)) {
            QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }
}

void Form1::createPage()
{
    const FileList &files = m_filesTab->files();
    // The run takes what the list shows and never waits for a read; while none of the folder's files
    // are in yet, a page would list none of them.
    if (!files.isFolderRead()) {
        m_services.messageBoxes.warning(
            QString::fromLatin1(build::programTitle),
            QStringLiteral("Папка «%1» ещё читается. Подождите, пока список файлов заполнится.")
                .arg(listing::shownName(QDir::toNativeSeparators(files.folder()))));
        return;
    }
    PageOptions options = pageOptions();
    GeneratePage(options, *m_runWindow,
                 {m_services.messageBoxes, m_services.shell, m_services.clock, m_services.folderLookups,
                  *m_services.pageStore});
}
