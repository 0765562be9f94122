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
};

QString uiText(UiText id, const QString &language);
