// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace karvel::test {

// Collects what the program hands to the desktop, registered with
// QDesktopServices::setUrlHandler(scheme, &recorder, "record"), instead of letting a test start
// a real viewer, browser or mail program.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void record(const QUrl& url) { urls.append(url); }
};

} // namespace karvel::test
