#pragma once

#include <QString>

// One record of the property catalogue.
struct StyleEntry
{
    QString Name;        // the property name with its trailing colon, "color:"
    QString IconKey;     // "CSS1", "CSS2" or "CSS3"
    QString Values;      // "text", "color", "url", "kw1;kw2;" or empty
    QString Description;

    bool operator==(const StyleEntry &) const = default;
};
