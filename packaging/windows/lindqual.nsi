; Lindqual's installer for Windows, for the user who runs it: no administrator needed. It installs
; the download's folder into the user's programs, adds "Lindqual" to the Start menu and the folder
; to the user's PATH, so that lindqual-cli runs from any console, and registers an uninstaller that
; removes exactly that.
;
;   makensis -DVERSION=... -DSTAGE=folder -DLISTS=folder.nsh -DOUTFILE=setup.exe lindqual.nsi
; A 64-bit installer for the 64-bit program (and for wine without its 32-bit half).
Target amd64-unicode
!include LogicLib.nsh
!include WinMessages.nsh
!include StrFunc.nsh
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

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
    SetShellVarContext current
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
    CreateShortcut "$SMPROGRAMS\Lindqual.lnk" "$INSTDIR\lindqual.exe"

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
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Lindqual maintainers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lindqual.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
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
