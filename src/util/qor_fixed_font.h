// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace karvel {

// A face in which every character of a plain-text report takes the same width, so that its
// columns line up, at `pointSize` points. In order of preference:
//   - "Courier New", where the system has it;
//   - the desktop's fixed-width font (QFontDatabase::FixedFont), if it measures monospaced;
//   - fontconfig's "monospace" alias (style hint TypeWriter).
// The desktop's choice is measured because a platform without a theme hands its general,
// proportional font back for FixedFont. The result is monospaced whenever the system has any
// monospaced face for the report's characters (Debian's fonts-dejavu-core has one).
//   FixedPitchFont(10) -> "Courier New" 10 pt, or e.g. "DejaVu Sans Mono" 10 pt
QFont FixedPitchFont(qreal pointSize);

// Whether every character of `sample` advances the pen by the same width in `font`, measured
// with the font's metrics. This, not the face's fixed-pitch flag, is what keeps columns in line:
// some monospaced faces (Noto Sans Mono, for one) do not report themselves as fixed-pitch.
// True for an empty or one-character sample.
//   IsMonospaced(QFont("DejaVu Sans Mono"), "iW0Д") -> true
//   IsMonospaced(QFont("DejaVu Sans"), "iW0Д") -> false
bool IsMonospaced(const QFont& font, const QString& sample);

// The characters a report is written with: digits, both decimal separators, brackets, signs and
// Latin and Cyrillic letters.
QString ReportSample();

} // namespace karvel
