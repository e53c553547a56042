// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/form1.h"

#include "build_config.h"
#include "page/file_types.h"
#include "page/page_option_fields.h"
#include "page/page_options.h"
#include "platform/message_boxes.h"
#include "window/about_tab.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_browser.h"
#include "window/browsing/folder_list.h"
#include "window/colour_swatch.h"
#include "window/files_tab.h"
#include "window/form1_run_window.h"
#include "window/generate_page.h"
#include "window/option_interlocks.h"
#include "window/resource_pickers.h"
#include "window/scripts_tab.h"
#include "window/settings_tab.h"
#include "window/text_tab.h"
#include "window/twips.h"
#include "window/window_font.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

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
    setObjectName(QStringLiteral("Form1"));
    setFont(windowFont());
    setWindowTitle(caption());
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/orvanta-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/orvanta-32.png"), QSize(32, 32));
    setWindowIcon(icon);
    setFixedSize(pixelsFromTwips(6255), pixelsFromTwips(5745));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tab4"));
    m_tabs->setGeometry(twipsRect(120, 120, 6015, 5055));
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    m_tabs->setUsesScrollButtons(false);

    // Each tab is built inside the tab control, so its controls measure their captions in the window's font.
    m_filesTab = new FilesTab(m_tabs);
    m_settingsTab = new SettingsTab(m_tabs);
    m_scriptsTab = new ScriptsTab(m_tabs);
    m_textTab = new TextTab(m_tabs);
    m_aboutTab = new AboutTab(m_services.shell, m_tabs);
    m_pages = {m_filesTab, m_settingsTab, m_scriptsTab, m_textTab, m_aboutTab};
    m_tabs->addTab(m_filesTab, QStringLiteral("Файлы "));
    m_tabs->addTab(m_settingsTab, QStringLiteral("Настройки "));
    m_tabs->addTab(m_scriptsTab, QStringLiteral("Java-Scripts "));
    m_tabs->addTab(m_textTab, QStringLiteral("Текст "));
    m_tabs->addTab(m_aboutTab, QStringLiteral("О программе "));

    m_create = new QPushButton(createCaption, this);
    m_create->setObjectName(QStringLiteral("Command1"));
    m_create->setGeometry(twipsRect(120, 5280, 6015, 375));
    m_create->setAutoDefault(false);
    connect(m_create, &QPushButton::clicked, this, &Form1::createPage);

    const PageOptions defaults;
    m_backColourCode = addHiddenCode(this, "txtHEX", defaults.backColorHex, twipsRect(6000, 5880, 1140, 285));
    m_textColourCode =
        addHiddenCode(this, "txtHEX2", defaults.textColorHex, twipsRect(6000, 6240, 1140, 255));
    mapFieldControls();

    FileList &files = m_filesTab->files();
    files.setFolderReader(m_services.folderReader);
    m_filesTab->folders().setFolderReader(m_services.folderReader);
    // The pickers first: the picture's box that its dialog leaves unchecked switches nothing off.
    m_pickers = new ResourcePickers(*m_settingsTab, files, *m_backColourCode, *m_textColourCode,
                                    m_services.fileDialog, m_services.colourDialog, this);
    m_interlocks = new OptionInterlocks(
        *m_filesTab, *m_settingsTab,
        [this](bool PageOptions::*flag) -> QCheckBox & {
            for (const PageOptionField &field : pageOptionFields()) {
                if (field.flag == flag)
                    return *qobject_cast<QCheckBox *>(m_switchControls.value(QLatin1String(field.name)));
            }
            qFatal("no field of the record is that switch");
        },
        this);
    m_browser = new FolderBrowser(m_filesTab->drives(), m_filesTab->folders(), files, m_services.drives,
                                  m_services.messageBoxes, this);
    m_runWindow = std::make_unique<Form1RunWindow>(m_settingsTab->backgroundImage(), files);

    connect(m_tabs, &QTabWidget::currentChanged, this, &Form1::currentTabChanged);
    m_tabs->setCurrentIndex(0);
    currentTabChanged(0);
    m_tabs->setFocus();

    m_browser->start(startFolder);

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Form1::~Form1() = default;

QString Form1::caption()
{
    return QStringLiteral("Orvanta v%1.%2").arg(build::programVersionMajor).arg(build::programVersionMinor);
}

void Form1::mapFieldControls()
{
    m_textControls = {
        {QStringLiteral("fileName"), &m_textTab->fileName()},
        {QStringLiteral("pageTitle"), &m_textTab->pageTitle()},
        {QStringLiteral("statusText"), &m_textTab->statusText()},
        {QStringLiteral("rightClickText"), &m_textTab->rightClickText()},
        {QStringLiteral("openMessage"), &m_textTab->openMessage()},
        {QStringLiteral("closeMessage"), &m_textTab->closeMessage()},
        {QStringLiteral("imageWidth"), &m_settingsTab->imageWidth()},
        {QStringLiteral("imageHeight"), &m_settingsTab->imageHeight()},
        {QStringLiteral("backColorHex"), m_backColourCode},
        {QStringLiteral("textColorHex"), m_textColourCode},
    };
    m_switchControls = {
        {QStringLiteral("customImageSize"), &m_settingsTab->customImageSize()},
        {QStringLiteral("namesAsLinks"), &m_settingsTab->namesAsLinks()},
        {QStringLiteral("useBackgroundImage"), &m_settingsTab->backgroundImage()},
        {QStringLiteral("colorChooser"), &m_scriptsTab->colorChooser()},
        {QStringLiteral("insertDate"), &m_settingsTab->insertDate()},
        {QStringLiteral("linksInNewWindow"), &m_settingsTab->linksInNewWindow()},
        {QStringLiteral("shadowTitle"), &m_scriptsTab->shadowTitle()},
        {QStringLiteral("wavyTitle"), &m_scriptsTab->wavyTitle()},
        {QStringLiteral("scrollingStatus"), &m_scriptsTab->scrollingStatus()},
        {QStringLiteral("useBackgroundSound"), &m_settingsTab->backgroundSound()},
        {QStringLiteral("openAlert"), &m_scriptsTab->openAlert()},
        {QStringLiteral("blockRightClick"), &m_scriptsTab->blockRightClick()},
        {QStringLiteral("fixedStatus"), &m_scriptsTab->fixedStatus()},
        {QStringLiteral("closeAlert"), &m_scriptsTab->closeAlert()},
        {QStringLiteral("openWhenDone"), &m_filesTab->openWhenDone()},
    };
    // A switch of the record that no check box holds would be lost from every page.
    for (const PageOptionField &field : pageOptionFields()) {
        if (field.kind == FieldKind::Switch && !m_switchControls.contains(QLatin1String(field.name)))
            qFatal("no check box holds %s", field.name);
    }
}

PageOptions Form1::pageOptions() const
{
    PageOptions options;
    for (const PageOptionField &field : pageOptionFields()) {
        const QString name = QLatin1String(field.name);
        switch (field.kind) {
        case FieldKind::Text:
            if (const QLineEdit *box = m_textControls.value(name))
                options.*field.text = box->text();
            break;
        case FieldKind::Switch:
            options.*field.flag = m_switchControls.value(name)->isChecked();
            break;
        case FieldKind::FileType:
            for (const FileTypeEntry &entry : fileTypes) {
                if (m_filesTab->option(entry.type).isChecked())
                    options.*field.fileType = entry.type;
            }
            break;
        case FieldKind::List:
            break; // the marked files: the run takes them from the list
        }
    }
    // The fields that no box holds: the lists and the pickers hold them.
    options.folder = m_filesTab->files().folder();
    options.backgroundImagePath = m_pickers->picture().path;
    options.backgroundImageName = m_pickers->picture().name;
    options.backgroundSoundName = m_pickers->sound().name;
    return options;
}

void Form1::currentTabChanged(int index)
{
    const bool about = index == aboutTabIndex;
    m_create->setText(about ? aboutCaption : createCaption);
    m_create->setEnabled(!about);

    // One focus order for the whole window: the tab control first, then the tab in front.
    QWidget *previous = m_tabs;
    if (index >= 0 && index < m_pages.size()) {
        for (QWidget *next : m_pages.at(index)->focusOrder(m_create)) {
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
                .arg(QDir::toNativeSeparators(files.folder())));
        return;
    }
    PageOptions options = pageOptions();
    GeneratePage(options, *m_runWindow,
                 {m_services.messageBoxes, m_services.shell, m_services.clock, *m_services.folderLookups,
                  *m_services.pageStore});
}
