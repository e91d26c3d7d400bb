; The Windows installer of Dididororuv Tessaradon, built by scripts/paquet:
;   makensis -DVERSION=5.0.2 -DSOURCE=folder -DICONE=x.ico -DFICHIERS=list.nsh
;            -DSORTIE=setup.exe installateur.nsi
; SOURCE holds what the portable zip holds: the program, its Bibles, help pages,
; language files and LISEZMOI.txt. Everything goes into one folder of Program
; Files; the Start-menu shortcut starts the program in that folder, where it
; finds its Bibles. The uninstaller removes the preferences key only when the
; user says so (a silent uninstall keeps it).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define NOM "Dididororuv Tessaradon"
!define PROGRAMME "Tessaradon-Dididororuv.exe"
!define CLE_DESINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaradon-Dididororuv"
!define CLE_PREFERENCES "Software\Tessaradon\Dididororuv"

Name "${NOM} ${VERSION}"
OutFile "${SORTIE}"
InstallDir "$PROGRAMFILES64\${NOM}"
InstallDirRegKey HKLM "${CLE_DESINSTALLATION}" "InstallLocation"
BrandingText "${NOM} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "${NOM}"
VIAddVersionKey /LANG=1036 "CompanyName" "Tessaradon"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de ${NOM}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "© Tessaradon"

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAMME}"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LISEZMOI.txt"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
    SetRegView 64
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section "Programme"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}/*.*"
    WriteUninstaller "$INSTDIR\Desinstaller.exe"
    ; The shortcut's working folder is the output path: the program's folder.
    CreateShortCut "$SMPROGRAMS\${NOM}.lnk" "$INSTDIR\${PROGRAMME}" "" "$INSTDIR\${PROGRAMME}" 0

    WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayName" "${NOM}"
    WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${CLE_DESINSTALLATION}" "Publisher" "Tessaradon"
    WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayIcon" "$INSTDIR\${PROGRAMME}"
    WriteRegStr HKLM "${CLE_DESINSTALLATION}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${CLE_DESINSTALLATION}" "UninstallString" '"$INSTDIR\Desinstaller.exe"'
    WriteRegStr HKLM "${CLE_DESINSTALLATION}" "QuietUninstallString" '"$INSTDIR\Desinstaller.exe" /S'
    WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "NoModify" 1
    WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${NOM}.lnk"
    ; What the installer put there (FICHIERS: one Delete line per file).
    !include "${FICHIERS}"
    Delete "$INSTDIR\Desinstaller.exe"
    ; Preferences: the registry key of the current user, or the INI file beside
    ; the program. Kept unless the user asks; a silent uninstall keeps them.
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
        "Effacer aussi vos préférences (options, historique des recherches) ?" /SD IDNO IDNO garde
    DeleteRegKey HKCU "${CLE_PREFERENCES}"
    DeleteRegKey /ifempty HKCU "Software\Tessaradon"
    Delete "$INSTDIR\Tessaradon-Dididororuv.ini"
garde:
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${CLE_DESINSTALLATION}"
SectionEnd
