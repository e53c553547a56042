// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/field_bindings.h"
#include "window/window_services.h"

#include <QDir>
#include <QString>
#include <QWidget>

#include <memory>

class AboutTab;
class FilesTab;
class Form1RunWindow;
class FolderBrowser;
class OptionInterlocks;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ResourcePickers;
class ScriptsTab;
class SettingsTab;
class TabPage;
class TextTab;
struct PageOptions;

// The program's one window: five tabs of options and the button that writes the page. It assembles the
// tabs and the classes that hold their rules; every control keeps its own name as its object name
// (window/object_names.h). Before it first shows it builds only what the first picture holds (the tab
// strip, the Files tab and the button) and sets the lists reading; the other tabs, the rules, the
// window icon and the drive list follow at the first idle moment, or at once when something needs them
// sooner (another tab opened, a click, the create button).
class Form1 : public QWidget
{
    Q_OBJECT

public:
    // The lists start on startFolder, or on the nearest folder above it that exists.
    explicit Form1(const WindowServices &services, const QString &startFolder = QDir::rootPath(),
                   QWidget *parent = nullptr);
    ~Form1() override;

    // A fresh record filled from the controls and the pickers, as the create button takes it (the rest
    // of the window built first, where it is not yet). The folder and the marked files are not in it:
    // the run takes them from the file list.
    PageOptions pageOptions();

    static QString caption();

    // Builds what the window leaves for after its first paint, unless it is built already.
    void buildRest();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void currentTabChanged(int index);
    void createPage();
    void bindFields();

    WindowServices m_services;
    QTabWidget *m_tabs;
    FilesTab *m_filesTab;
    SettingsTab *m_settingsTab;
    ScriptsTab *m_scriptsTab;
    TextTab *m_textTab;
    AboutTab *m_aboutTab;
    QList<TabPage *> m_pages;
    QPushButton *m_createButton;
    QLineEdit *m_backColourCode = nullptr;
    QLineEdit *m_textColourCode = nullptr;
    FolderBrowser *m_browser;
    OptionInterlocks *m_interlocks = nullptr;
    ResourcePickers *m_pickers = nullptr;
    std::unique_ptr<Form1RunWindow> m_runWindow;
    FieldBindings m_fields;
    bool m_restBuilt = false;
};
