// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/window_services.h"

#include <QDir>
#include <QHash>
#include <QString>
#include <QWidget>

#include <memory>

class AboutTab;
class QAbstractButton;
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
// tabs and the classes that hold their rules; every control keeps its own name as its object name.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    // The lists start on startFolder, or on the nearest folder above it that exists.
    explicit Form1(const WindowServices &services, const QString &startFolder = QDir::rootPath(),
                   QWidget *parent = nullptr);
    ~Form1() override;

    // A fresh record filled from the controls, as the create button takes it.
    PageOptions pageOptions() const;

    static QString caption();

private:
    void currentTabChanged(int index);
    void createPage();
    void mapFieldControls();

    WindowServices m_services;
    QTabWidget *m_tabs;
    FilesTab *m_filesTab;
    SettingsTab *m_settingsTab;
    ScriptsTab *m_scriptsTab;
    TextTab *m_textTab;
    AboutTab *m_aboutTab;
    QList<TabPage *> m_pages;
    QPushButton *m_create;
    QLineEdit *m_backColourCode;
    QLineEdit *m_textColourCode;
    FolderBrowser *m_browser;
    OptionInterlocks *m_interlocks;
    ResourcePickers *m_pickers;
    std::unique_ptr<Form1RunWindow> m_runWindow;
    // The box or check box that holds each field of the record, by the field's name.
    QHash<QString, QLineEdit *> m_textControls;
    QHash<QString, QAbstractButton *> m_switchControls;
};
