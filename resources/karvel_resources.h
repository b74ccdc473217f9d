// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The pictures compiled into the program, by their resource paths. Each is an SVG master that
// draws at the size named here and scales cleanly to twice that.
namespace karvel {

// The divider with the names of all quantities; 231 x 236, shown stretched into that area.
inline constexpr char kSchematicPicture[] = ":/karvel/schematic.svg";
// The designer page's small schematics of what it designs, 100 x 120: a divider, and a
// regulator's feedback divider with the reference across R2 or across R1.
inline constexpr char kDesignDividerPicture[] = ":/karvel/design_divider.svg";
inline constexpr char kDesignFeedbackR2Picture[] = ":/karvel/design_feedback_r2.svg";
inline constexpr char kDesignFeedbackR1Picture[] = ":/karvel/design_feedback_r1.svg";
// Button pictures, 16 x 16: a question mark and a letter i, both white on a blue disc.
inline constexpr char kHelpPicture[] = ":/karvel/help.svg";
inline constexpr char kAboutPicture[] = ":/karvel/about.svg";
// The warning sign of the calculation page, 32 x 32.
inline constexpr char kWarningPicture[] = ":/karvel/warning.svg";
// The application icon, designed for 32 x 32, and its redrawing for 16 x 16.
inline constexpr char kAppIconPicture[] = ":/karvel/karvel.svg";
inline constexpr char kAppIcon16Picture[] = ":/karvel/karvel-16.svg";

// A picture at a size in device pixels: the copy rendered during the build when there is one of
// exactly that size, otherwise drawn from its SVG master. Needs a running QGuiApplication.
QPixmap Picture(const QString& resource, QSize pixels);

// The application icon at the sizes that title bars, task bars and the About window ask for:
// 16 x 16 from its own drawing, the larger sizes from the 32 x 32 design. Needs a running
// QGuiApplication.
QIcon AppIcon();

} // namespace karvel
