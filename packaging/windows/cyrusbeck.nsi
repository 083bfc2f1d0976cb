; The Windows installer of the three programs, in English and Russian, for the user alone or for
; every user of the machine. tools/package-windows passes the version, the folder to pack (STAGE),
; the list of the files in it for the uninstaller (FILES, an include) and the output:
;   makensis -DVERSION=1.0.0 -DSTAGE=... -DFILES=... -DOUTFILE=... cyrusbeck.nsi
; Silent install for many machines: setup.exe /S (for every user, run as an administrator) or
; setup.exe /S /CurrentUser; /D=C:\Folder (last) chooses the folder.
; A 64-bit installer, as the programs are: it runs where they can, and under a 64-bit Wine alone.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PRODUCT "Cyrus-Beck"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\CyrusBeck"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

Name "$(ProductName)"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Cyrus-Beck line clipping"
VIAddVersionKey /LANG=1033 "FileDescription" "Cyrus-Beck line clipping ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 The Cyrus-Beck maintainers. MIT License."

!define MUI_ICON "${STAGE}\..\cyrusbeck.ico"
!define MUI_UNICON "${STAGE}\..\cyrusbeck.ico"
!define MUI_ABORTWARNING
!define MUI_LANGDLL_ALLLANGUAGES

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\cyrusbeck.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString ProductName ${LANG_ENGLISH} "Cyrus-Beck line clipping"
LangString ProductName ${LANG_RUSSIAN} "Отсечение отрезков (Кирус — Бек)"
LangString MainShortcut ${LANG_ENGLISH} "Line Clipping (Cyrus-Beck)"
LangString MainShortcut ${LANG_RUSSIAN} "Отсечение отрезков (Кирус — Бек)"
LangString StepsShortcut ${LANG_ENGLISH} "Cyrus-Beck Step by Step"
LangString StepsShortcut ${LANG_RUSSIAN} "Алгоритм Кируса — Бека по шагам"

Function .onInit
  !insertmacro MULTIUSER_INIT
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The Start menu's names are the installer's language's: the uninstaller finds them recorded.
  CreateDirectory "$SMPROGRAMS\$(ProductName)"
  CreateShortcut "$SMPROGRAMS\$(ProductName)\$(MainShortcut).lnk" "$INSTDIR\cyrusbeck.exe"
  CreateShortcut "$SMPROGRAMS\$(ProductName)\$(StepsShortcut).lnk" "$INSTDIR\cyrusbeck-steps.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "StartMenuFolder" "$SMPROGRAMS\$(ProductName)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "MainShortcut" "$SMPROGRAMS\$(ProductName)\$(MainShortcut).lnk"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "StepsShortcut" "$SMPROGRAMS\$(ProductName)\$(StepsShortcut).lnk"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "$(ProductName)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Cyrus-Beck maintainers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\cyrusbeck.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Only the files the installer put there go: a folder the user chose keeps whatever else it holds.
; The user's settings (the registry's HKEY_CURRENT_USER\Software\cyrusbeck) stay.
Section Uninstall
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "MainShortcut"
  ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "StepsShortcut"
  ReadRegStr $2 SHCTX "${UNINSTALL_KEY}" "StartMenuFolder"
  ${If} $0 != ""
    Delete "$0"
  ${EndIf}
  ${If} $1 != ""
    Delete "$1"
  ${EndIf}
  ${If} $2 != ""
    RMDir "$2"
  ${EndIf}
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
