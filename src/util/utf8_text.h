// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace karvel {

// The calculation layer's texts are UTF-8 in std::string and std::string_view, Qt's are
// QString; these two carry a text across unchanged, whatever the locale.
// Text("мВ") -> QString "мВ"; Utf8(QStringLiteral("кОм")) -> "кОм" as UTF-8 bytes.
inline QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Utf8(const QString& text) {
    return text.toStdString();
}

} // namespace karvel
