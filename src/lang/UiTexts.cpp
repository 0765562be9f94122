/*
 * Gives the built-in interface texts, each in Czech or English. uiText picks Czech for any
 * language code that begins with "cs" and English for every other code. It then converts the
 * chosen UTF-8 literal to a QString. Some texts carry %1 and %2 markers for the caller to fill.
 * File filters come as pipe-separated pairs of a description and its patterns. Labels mark their
 * access key with "&".
 */
#include "UiTexts.h"

QString uiText(UiText id, const QString &language)
{
    // The same prefix test as LangError's, so "cs_CZ" also gets Czech.
    const bool cs = language.startsWith(QLatin1String("cs"));
    const auto pick = [cs](const char *czech, const char *english) {
        // The literals hold non-ASCII letters such as "ř", so they are decoded as UTF-8 and not as
        // Latin-1.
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
    case UiText::SheetUnsavedBeforeOpen:
        return pick("Styly nejsou uloženy. Chcete je před otevřením jiného souboru uložit?",
                    "The styles are not saved. Do you want to save them before opening another file?");
    case UiText::SheetUnsavedBeforeClose:
        return pick("Styly nejsou uloženy. Chcete je před zavřením uložit?",
                    "The styles are not saved. Do you want to save them before closing?");
    // %1 is the file and %2 the system's reason; the "\n" puts the reason on a second line.
    case UiText::SheetUnreadable: return pick("Soubor „%1“ nelze přečíst.\n%2", "The file \"%1\" cannot be read.\n%2");
    case UiText::SheetNotText:
        return pick("Soubor „%1“ nelze otevřít: není to textový soubor se styly.\n"
                    "Obsahuje data, která nejsou text (například obrázek nebo program), "
                    "nebo text v kódování, které program nečte.",
                    "The file \"%1\" cannot be opened: it is not a text file of styles.\n"
                    "It holds data that is not text (a picture or a program, for example), "
                    "or text in an encoding the program does not read.");
    case UiText::SheetInvalidUtf8:
        // %1 is the file and %2 the line number of the first invalid bytes.
        return pick("Soubor „%1“ nelze otevřít: je označen jako UTF-8, ale na řádku %2 obsahuje "
                    "bajty, které v UTF-8 nic neznamenají.\nAby se žádný znak nezměnil, soubor "
                    "nebyl otevřen.",
                    "The file \"%1\" cannot be opened: it is marked as UTF-8, but line %2 holds bytes "
                    "that mean nothing in UTF-8.\nSo that no character is changed, the file was not opened.");
    case UiText::SheetUnwritable: return pick("Soubor „%1“ nelze uložit.\n%2", "The file \"%1\" cannot be saved.\n%2");
    case UiText::SheetOpenFilter:
        // Each filter reads description, then patterns, then the next description: "CSS file
        // (.css)" matches "*.css" and "All files (*.*)" matches "*.*". Several patterns in one
        // entry are joined by ";".
        return pick("CSS soubor (.css)|*.css|Všechny soubory (*.*)|*.*", "CSS file (.css)|*.css|All files (*.*)|*.*");
    case UiText::SheetSaveFilter:
        return pick("CSS (*.css)|*.css|Všechny soubory (*.*)|*.*", "CSS (*.css)|*.css|All files (*.*)|*.*");
    // Three pairs: pictures, then sounds, then every file.
    case UiText::ValueFileFilter:
        return pick("Internet obrázky (.gif,.jpg,.png)|*.gif;*.jpg;*.png|Internet zvuky (.aiff,.au,.mid,.mp3,.wav)|"
                    "*.aiff;*.au;*.mid;*.mp3;*.wav|Všechny soubory (*.*)|*.*",
                    "Web pictures (.gif,.jpg,.png)|*.gif;*.jpg;*.png|Web sounds (.aiff,.au,.mid,.mp3,.wav)|"
                    "*.aiff;*.au;*.mid;*.mp3;*.wav|All files (*.*)|*.*");
    // The "&" marks the access key, F in English and N in Czech. The "…Name" texts that follow are
    // the same words without it, for places where no key can be shown.
    case UiText::FindLabel: return pick("&Najít:", "&Find:");
    case UiText::FindName: return pick("Najít", "Find");
    case UiText::GoToLineLabel: return pick("Přejít na řá&dek:", "Go to &line:");
    case UiText::GoToLineName: return pick("Přejít na řádek", "Go to line");
    case UiText::FindNotFound: return pick("Text nebyl nalezen.", "Text not found.");
    }
    // Reached only by a UiText value outside the listed cases, which gives the empty text.
    return {};
}
