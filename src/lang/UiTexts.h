#pragma once

#include <QString>

// The program's own texts that no language file carries (accessible names,
// notes): Czech for "cs", English for any other interface language.
enum class UiText {
    PropertyDescription,
    CssProperties,
    Element,
    FilePath,
    StyleSheet,
    ChooseColour,
    ChooseFile,
    AboutProgram,
    PropertyHelp,
    AboutPages,
    MakerSite,
    MoreSystemInfo,
    Licence,
    LicenceMissing,
    LicenceUnreadable,
    // The style sheet's messages and dialogs: %1 the path, %2 the reason or line.
    SheetUnsavedBeforeOpen,
    SheetUnsavedBeforeClose,
    SheetUnreadable,
    SheetNotText,
    SheetInvalidUtf8,
    SheetUnwritable,
    SheetOpenFilter,
    SheetSaveFilter,
    ValueFileFilter,
    // The sheet editor's find and go-to-line bar.
    FindLabel,
    FindName,
    GoToLineLabel,
    GoToLineName,
    FindNotFound,
};

QString uiText(UiText id, const QString &language);
