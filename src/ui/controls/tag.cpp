// SPDX-License-Identifier: MIT
#include "ui/controls/tag.h"

#include <QObject>
#include <QVariant>

namespace karvel {

int Tag(const QObject* object) {
    // An unset property is an invalid QVariant, whose toInt() is 0.
    return object->property("Tag").toInt();
}

void SetTag(QObject* object, int tag) {
    // A name not declared on the class creates a dynamic property.
    object->setProperty("Tag", tag);
}

} // namespace karvel
