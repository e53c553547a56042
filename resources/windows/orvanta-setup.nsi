; SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
; The setup program of Orvanta for 64-bit Windows, in Russian or English by the system's language.
; It installs for the current user, without administrator rights, under %LOCALAPPDATA%\Programs\Orvanta,
; or for all users into Program Files when it runs as administrator or is given /ALLUSERS (/CURRENTUSER
; keeps an administrator's install to the current user). /S installs without a window, /DESKTOP adds the
; desktop shortcut then, and /D=FOLDER, last on the command line, installs elsewhere.
; The uninstaller removes the files of this version one by one, from the list it was built with, and
; every shortcut and registry entry the setup made; what else is in the folder stays.
;
; Built by CMake (target windows_setup) with:
;   makensis -DVERSION=3.0.26 -DVERSION_QUAD=3.0.26.0 -DCOMPANY=... -DCOPYRIGHT=... -DWEB_ADDRESS=...
;            -DICON=orvanta.ico -DINSTALL_FILES=files.nsh -DUNINSTALL_FILES=unfiles.nsh -DOUTFILE=setup.exe
;            orvanta-setup.nsi
; INSTALL_FILES holds the File commands of the installed tree, UNINSTALL_FILES the matching Delete and
; RMDir commands, both written from the same folder.

Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS Win10
RequestExecutionLevel user
; The tests build setups of their own with a faster compressor.
!ifndef COMPRESSOR
    !define COMPRESSOR "/SOLID lzma"
!endif
SetCompressor ${COMPRESSOR}

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT "Orvanta"
!define PROGRAM "orvanta.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; Explorer's context menu on a folder and on the background of an open folder.
!define FOLDER_MENU_KEY "Software\Classes\Directory\shell\${PRODUCT}"
!define BACKGROUND_MENU_KEY "Software\Classes\Directory\Background\shell\${PRODUCT}"
!define MENU_TEXT "Создать HTML-страницу в Orvanta"
; Run with /ALLUSERS by a user who is no administrator: what Windows answers when a program needs
; elevation (ERROR_ELEVATION_REQUIRED).
!define EXIT_NEEDS_ADMIN 740

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: the language of a system that is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString ProgramSection ${LANG_ENGLISH} "${PRODUCT} (Start menu shortcut, folder context menu)"
LangString ProgramSection ${LANG_RUSSIAN} "${PRODUCT} (ярлык в меню «Пуск», контекстное меню папок)"
LangString DesktopSection ${LANG_ENGLISH} "Desktop shortcut"
LangString DesktopSection ${LANG_RUSSIAN} "Ярлык на рабочем столе"
LangString NeedsAdmin ${LANG_ENGLISH} "Installing for all users needs administrator rights. Run the setup program as administrator, or without /ALLUSERS to install for yourself."
LangString NeedsAdmin ${LANG_RUSSIAN} "Для установки для всех пользователей нужны права администратора. Запустите программу установки от имени администратора или без /ALLUSERS, чтобы установить только для себя."
LangString UninstallNeedsAdmin ${LANG_ENGLISH} "${PRODUCT} is installed for all users: removing it needs administrator rights. Run the uninstaller as administrator."
LangString UninstallNeedsAdmin ${LANG_RUSSIAN} "${PRODUCT} установлена для всех пользователей: для её удаления нужны права администратора. Запустите программу удаления от имени администратора."
LangString EarlierFailed ${LANG_ENGLISH} "The earlier installation in $R5 could not be removed. Close ${PRODUCT} and run the setup program again."
LangString EarlierFailed ${LANG_RUSSIAN} "Не удалось удалить прежнюю установку в $R5. Закройте ${PRODUCT} и запустите программу установки снова."

Var AllUsers

; Whether this process has administrator rights (an elevated one, where Windows has UAC).
!macro IsAdmin result
    UserInfo::GetAccountType
    Pop ${result}
!macroend


; An earlier install is removed by its own uninstaller first, which knows the files of its version, so
; that none of them is left behind when this version's files differ.
Function RemoveEarlierInstall
    ReadRegStr $R5 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R5 == ""
    ${OrIfNot} ${FileExists} "$R5\${UNINSTALLER}"
        Return
    ${EndIf}
    ClearErrors
    ExecWait '"$R5\${UNINSTALLER}" /S _?=$R5' $R0
    ${If} ${Errors}
    ${OrIf} $R0 != 0
        MessageBox MB_ICONSTOP "$(EarlierFailed)" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    ; Run in place (_?=), the earlier uninstaller could not remove itself, nor so its folder.
    Delete "$R5\${UNINSTALLER}"
    RMDir "$R5"
FunctionEnd

Section "$(ProgramSection)" ProgramSectionId
    SectionIn RO
    Call RemoveEarlierInstall

    !include "${INSTALL_FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

    WriteRegStr SHCTX "${FOLDER_MENU_KEY}" "" "${MENU_TEXT}"
    WriteRegStr SHCTX "${FOLDER_MENU_KEY}" "Icon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr SHCTX "${FOLDER_MENU_KEY}\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
    WriteRegStr SHCTX "${BACKGROUND_MENU_KEY}" "" "${MENU_TEXT}"
    WriteRegStr SHCTX "${BACKGROUND_MENU_KEY}" "Icon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr SHCTX "${BACKGROUND_MENU_KEY}\command" "" '"$INSTDIR\${PROGRAM}" "%V"'

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${WEB_ADDRESS}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $R0 $R1 $R2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $R0
SectionEnd

Section /o "$(DesktopSection)" DesktopSectionId
    CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
    ; The uninstaller removes the desktop shortcut only where this setup made it.
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "DesktopShortcut" 1
SectionEnd

Function .onInit
    ${GetParameters} $R0
    StrCpy $AllUsers ""
    ClearErrors
    ${GetOptions} $R0 "/ALLUSERS" $R1
    ${IfNot} ${Errors}
        StrCpy $AllUsers 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/CURRENTUSER" $R1
    ${IfNot} ${Errors}
        StrCpy $AllUsers 0
    ${EndIf}
    !insertmacro IsAdmin $R2
    ${If} $AllUsers == ""
        ${If} $R2 == "Admin"
            StrCpy $AllUsers 1
        ${Else}
            StrCpy $AllUsers 0
        ${EndIf}
    ${EndIf}
    ${If} $AllUsers == 1
    ${AndIf} $R2 != "Admin"
        MessageBox MB_ICONSTOP "$(NeedsAdmin)" /SD IDOK
        SetErrorLevel ${EXIT_NEEDS_ADMIN}
        Quit
    ${EndIf}

    ${If} $AllUsers == 1
        SetShellVarContext all
        StrCpy $R3 "$PROGRAMFILES64\${PRODUCT}"
    ${Else}
        SetShellVarContext current
        StrCpy $R3 "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${EndIf}
    ; /D= sets the folder before this function; otherwise an earlier install is replaced where it is.
    ${If} $INSTDIR == ""
        ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR $R3
        ${EndIf}
    ${EndIf}

    ; The desktop shortcut: asked for with /DESKTOP, or kept from the install this one replaces.
    ReadRegDWORD $R4 SHCTX "${UNINSTALL_KEY}" "DesktopShortcut"
    ClearErrors
    ${GetOptions} $R0 "/DESKTOP" $R1
    ${IfNot} ${Errors}
    ${OrIf} $R4 == 1
        SectionSetFlags ${DesktopSectionId} ${SF_SELECTED}
    ${EndIf}
FunctionEnd

Function un.onInit
    ; Installed for all users when the machine's entry names this folder.
    ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R0 == $INSTDIR
        !insertmacro IsAdmin $R1
        ${If} $R1 != "Admin"
            MessageBox MB_ICONSTOP "$(UninstallNeedsAdmin)" /SD IDOK
            SetErrorLevel ${EXIT_NEEDS_ADMIN}
            Quit
        ${EndIf}
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

Section "Uninstall"
    !include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\${UNINSTALLER}"
    ; Only when empty: a page or any other file of the user's in the folder keeps it.
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    ReadRegDWORD $R0 SHCTX "${UNINSTALL_KEY}" "DesktopShortcut"
    ${If} $R0 == 1
        Delete "$DESKTOP\${PRODUCT}.lnk"
    ${EndIf}
    DeleteRegKey SHCTX "${FOLDER_MENU_KEY}"
    DeleteRegKey SHCTX "${BACKGROUND_MENU_KEY}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
