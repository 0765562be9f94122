/*
 * Order statistics of timing lists, read from a sorted copy of the list; an empty list gives 0.
 */
#pragma once

#include <QList>

#include <algorithm>

// Order statistics of a list of timings.
inline double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // Rounds p*(n-1) to the nearest index: with four values and p 0.5 this is 2.0, the third
    // smallest.
    const auto index = qsizetype(p * double(values.size() - 1) + 0.5);
    return values.at(std::clamp<qsizetype>(index, 0, values.size() - 1));
}

inline double median(const QList<double> &values)
{
    return percentile(values, 0.5);
}
