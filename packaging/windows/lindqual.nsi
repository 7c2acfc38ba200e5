; Lindqual's installer for Windows, for the user who runs it: no administrator needed. It installs
; the download's folder into the user's programs, adds "Lindqual" to the Start menu (and, when
; asked on the last page, to the desktop), both starting in the user's Documents, and the folder
; to the user's PATH, so that lindqual-cli runs from any console, and registers an uninstaller
; that removes exactly that. In Spanish, in English when the system is not Spanish; /S installs
; and uninstalls without a page.
;
;   makensis -DVERSION=... -DSTAGE=folder -DLISTS=folder.nsh -DICON=lindqual.ico
;            -DPUBLISHER=... -DOUTFILE=setup.exe lindqual.nsi
; A 64-bit installer for the 64-bit program (and for wine without its 32-bit half).
Target amd64-unicode
!include MUI2.nsh
!include LogicLib.nsh
!include WinMessages.nsh
!include StrFunc.nsh
!include FileFunc.nsh
!include "${LISTS}"
${StrLoc}
${UnStrRep}

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lindqual"

Name "Lindqual"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Lindqual"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Lindqual"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Instalador de Lindqual"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The program starts where the user keeps files, never in the install folder.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunLindqual
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(DesktopShortcut)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION MakeDesktopShortcut
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH
; The first is the one shown when the system's language is neither.
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "English"
LangString DesktopShortcut ${LANG_SPANISH} "Crear un acceso directo en el &escritorio"
LangString DesktopShortcut ${LANG_ENGLISH} "Create a &desktop shortcut"

Function .onInit
    SetShellVarContext current
FunctionEnd

; A shortcut starts in the folder that is the output folder when it is made.
!macro Shortcut LINK
    SetOutPath "$DOCUMENTS"
    CreateShortcut "${LINK}" "$INSTDIR\lindqual.exe"
!macroend

Function RunLindqual
    SetOutPath "$DOCUMENTS"
    Exec '"$INSTDIR\lindqual.exe"'
FunctionEnd

Function MakeDesktopShortcut
    !insertmacro Shortcut "$DESKTOP\Lindqual.lnk"
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

; Tells running programs (Explorer, new consoles) that the user's environment changed.
!macro EnvironmentChanged
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=1000
!macroend

Section
    !insertmacro LindqualInstall
    WriteUninstaller "$INSTDIR\uninstall.exe"
    !insertmacro Shortcut "$SMPROGRAMS\Lindqual.lnk"

    ; The folder at the end of the user's PATH, once.
    ReadRegStr $0 HKCU "Environment" "Path"
    ${StrLoc} $1 ";$0;" ";$INSTDIR;" ">"
    ${If} $1 == ""
        ${If} $0 == ""
            WriteRegExpandStr HKCU "Environment" "Path" "$INSTDIR"
        ${Else}
            WriteRegExpandStr HKCU "Environment" "Path" "$0;$INSTDIR"
        ${EndIf}
        !insertmacro EnvironmentChanged
    ${EndIf}

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Lindqual"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lindqual.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    !insertmacro LindqualRemove
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The per-user programs folder too, when the install made it and nothing else is in it.
    RMDir "$LOCALAPPDATA\Programs"
    Delete "$SMPROGRAMS\Lindqual.lnk"
    Delete "$DESKTOP\Lindqual.lnk"

    ; The folder out of the user's PATH; the value goes when nothing else is left in it.
    ReadRegStr $0 HKCU "Environment" "Path"
    ${UnStrRep} $0 ";$0;" ";$INSTDIR;" ";"
    StrCpy $0 $0 "" 1
    StrCpy $0 $0 -1
    ${If} $0 == ""
        DeleteRegValue HKCU "Environment" "Path"
    ${Else}
        WriteRegExpandStr HKCU "Environment" "Path" "$0"
    ${EndIf}
    !insertmacro EnvironmentChanged

    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
