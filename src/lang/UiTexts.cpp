#include "UiTexts.h"

QString uiText(UiText id, const QString &language)
{
    const bool cs = language.startsWith(QLatin1String("cs"));
    const auto pick = [cs](const char *czech, const char *english) {
        return cs ? QString::fromUtf8(czech) : QString::fromUtf8(english);
    };
    switch (id) {
    case UiText::PropertyDescription: return pick("Popis vlastnosti", "Property description");
    case UiText::CssProperties: return pick("Vlastnosti CSS", "CSS properties");
    case UiText::Element: return pick("Element", "Element");
    case UiText::FilePath: return pick("Soubor", "File");
    case UiText::StyleSheet: return pick("Styly", "Style sheet");
    case UiText::ChooseColour: return pick("Vybrat barvu", "Choose a colour");
    case UiText::ChooseFile: return pick("Vybrat soubor", "Choose a file");
    case UiText::AboutProgram: return pick("O programu", "About the program");
    case UiText::PropertyHelp: return pick("Nápověda k vybrané vlastnosti", "Help on the chosen property");
    case UiText::AboutPages:
        return pick("Stránky okna: P program, A autor, S systém, L licence, Z zavřít",
                    "Pages of the window: P program, A author, S system, L licence, Z close");
    case UiText::MakerSite: return pick("Webové stránky autora", "The maker's web site");
    case UiText::MoreSystemInfo: return pick("Více systémových informací", "More system information");
    case UiText::Licence: return pick("Licence", "Licence");
    case UiText::LicenceMissing:
        return pick("Soubor s licencí (licence.txt) nebyl nalezen.", "The licence file (licence.txt) was not found.");
    case UiText::LicenceUnreadable:
        return pick("Soubor s licencí (licence.txt) nelze přečíst.", "The licence file (licence.txt) cannot be read.");
    }
    return {};
}
