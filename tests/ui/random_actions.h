// SPDX-License-Identifier: MIT
// What the random-action test does to the main window, and the helpers its checks share.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <random>

namespace karvel::test {

// The calculation page's entries, unit menus and report; the selection page's range menus and
// track bars; the designer page's fields, unit menus, lists, box, counter, rows and buttons.
enum class Kind {
    Type,
    Enter,
    Arrow,
    Unit,
    Range,
    Move,
    Report,
    DesignType,
    DesignEnter,
    DesignUnit,
    DesignList,
    DesignThree,
    DesignCount,
    DesignSelect,
    DesignCarry,
    DesignDoubleClick,
    DesignCopy
};

inline bool OnDesignPage(Kind kind) {
    return kind >= Kind::DesignType;
}

struct Action {
    Kind kind;
    int target;   // which field, up-down, label, list, menu, track bar or row
    int option;   // arrow direction, unit, range or item index, key
    QString text; // the typed text
};

inline int Below(std::mt19937_64& random, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

// Texts a user might type: numbers of every size and form, with either separator, and text
// that is no number at all.
inline QString RandomText(std::mt19937_64& random) {
    static const std::array<const char*, 14> odd{"",      " ",   "abc",   "1.2.3", "1,000.5",
                                                 "1 000", "inf", "e5",    "++1",   "1e",
                                                 "-",     ",",   "1e309", "5e-324"};
    if (Below(random, 10) == 0) {
        return QString::fromUtf8(
            odd[static_cast<std::size_t>(Below(random, static_cast<int>(odd.size())))]);
    }
    std::uniform_real_distribution<double> decade(-8, 8);
    const double value = std::pow(10.0, decade(random));
    QString text = QString::number(value, Below(random, 10) < 7 ? 'f' : 'e', Below(random, 10) % 4);
    if (Below(random, 10) == 0) {
        text = QStringLiteral("1e%1").arg(std::uniform_int_distribution<int>(-330, 330)(random));
    }
    if (Below(random, 10) < 3) {
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    if (Below(random, 10) == 0) {
        text.prepend(QLatin1Char('-'));
    }
    return text;
}

// Half a step of the last digit a number text shows ("0.000003" -> 5e-7, "1.5E+20" -> 5e18).
inline double HalfStep(const QString& text, const QString& separator) {
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    const QString mantissa = e < 0 ? text : text.left(e);
    const qsizetype point = mantissa.indexOf(separator);
    const qsizetype decimals = point < 0 ? 0 : mantissa.size() - point - separator.size();
    const int exponent = e < 0 ? 0 : text.mid(e + 1).toInt();
    return 0.5 * std::pow(10.0, static_cast<double>(exponent - decimals));
}

// Relative difference in units of the last place of a double.
inline double Ulps(double a, double b) {
    return std::fabs(a - b) / (std::fabs(b) * 0x1p-52);
}

} // namespace karvel::test
