; SPDX-License-Identifier: MIT
; The Windows installer: a per-user install (no administrator rights) into the user's own
; programs folder, a Start-menu shortcut, a desktop shortcut if asked for, and an uninstaller
; listed in "Programs and Features" with the publisher, version, size, icon and website.
; makensis gets VERSION, PUBLISHER, WEBSITE, FILES and REMOVALS (the install and uninstall lines
; of the packaged folder's files, written by make-installer), ICON, LICENSE and OUTFILE.
; A 64-bit installer for the 64-bit program: it also runs where Wine has no 32-bit side.
;
; Switches besides NSIS's own /S (silent) and /D=FOLDER (last, unquoted):
;   /DESKTOP   also puts a shortcut on the desktop (ticks the box on the components page).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "Quintaro"
!define PROGRAM "quintaro.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quintaro"
!define START_MENU_SHORTCUT "$SMPROGRAMS\${NAME}.lnk"
!define DESKTOP_SHORTCUT "$DESKTOP\${NAME}.lnk"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quintaro"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} ${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT License"

!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "MUI2.nsh"
!include "Sections.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; One box to tick or not: its name says all a description would.
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section "${NAME}" SectionProgram
    SectionIn RO
    SetShellVarContext current
    Call RemovePreviousVersion
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "${START_MENU_SHORTCUT}" "$INSTDIR\${PROGRAM}"
    Call WriteUninstallEntry
SectionEnd

; Not ticked unless asked for: the Start menu already holds the program, and a desktop the user
; keeps tidy stays so. An upgrade keeps the one an earlier install made (see .onInit).
Section /o "Ярлык на рабочем столе" SectionDesktopShortcut
    SetShellVarContext current
    CreateShortcut "${DESKTOP_SHORTCUT}" "$INSTDIR\${PROGRAM}"
SectionEnd

Function .onInit
    SetShellVarContext current
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/DESKTOP" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SectionDesktopShortcut}
    ${EndIf}
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "${DESKTOP_SHORTCUT}"
        !insertmacro SelectSection ${SectionDesktopShortcut}
    ${EndIf}
FunctionEnd

; An earlier install, of this version or another, goes first through its own uninstaller: it
; knows which files it put there, so none the new version no longer ships stays behind, and the
; user's own files in the folder stay. Run in place (_?=) so that it ends before the files come.
Function RemovePreviousVersion
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
    ${OrIfNot} ${FileExists} "$0\${UNINSTALLER}"
        Return
    ${EndIf}
    DetailPrint "Удаление прежней версии из $0"
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
    ; Run in place, it cannot take itself away.
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
FunctionEnd

; What "Programs and Features" shows, the size in KiB of the installed folder as it now is.
Function WriteUninstallEntry
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${WEBSITE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
FunctionEnd

; Only what the installer put there goes: files the user added to the folder stay, and so does
; the folder then.
Section "Uninstall"
    SetShellVarContext current
    Delete "${START_MENU_SHORTCUT}"
    Delete "${DESKTOP_SHORTCUT}"
    !include "${REMOVALS}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    ; The per-user programs folder, if the install made it and nothing else is in it.
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
