// SPDX-License-Identifier: MIT
#include "pdf_outline.h"

#include <QFile>
#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>
#include <string>

namespace karvel::helpgen {
namespace {

using Handle = QPDFObjectHandle;

// An outline item, or the outline's root (no entry), with the items directly under it.
struct Node {
    Handle object;
    int level = 0;
    std::vector<std::size_t> children;
};

// Every item is open, so an item's count is the number of all items below it.
int LinkChildren(std::vector<Node>& nodes, std::size_t parent) {
    // A reference into `nodes` is safe here because the recursion only reads and links items and
    // never adds to the vector.
    Node& node = nodes[parent];
    int count = 0;
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        Handle child = nodes[node.children[i]].object;
        child.replaceKey("/Parent", node.object);
        if (i > 0) {
            child.replaceKey("/Prev", nodes[node.children[i - 1]].object);
        }
        if (i + 1 < node.children.size()) {
            child.replaceKey("/Next", nodes[node.children[i + 1]].object);
        }
        // Counts each child plus everything below it. Example: root → A → {B, C}, then D under
        // root. A gets /Count 2, and the root gets 2 + 1 + 1 = 4.
        count += 1 + LinkChildren(nodes, node.children[i]);
    }
    // A leaf gets no /First, /Last or /Count.
    if (!node.children.empty()) {
        node.object.replaceKey("/First", nodes[node.children.front()].object);
        node.object.replaceKey("/Last", nodes[node.children.back()].object);
        node.object.replaceKey("/Count", Handle::newInteger(count));
    }
    return count;
}

Handle MakeItem(QPDF& doc, const OutlineEntry& entry,
                const std::vector<QPDFPageObjectHelper>& pages) {
    // An out-of-range page throws instead of returning. WriteWithOutline catches it, deletes any
    // file at the path and reports this message.
    if (entry.page < 0 || std::size_t(entry.page) >= pages.size()) {
        throw std::runtime_error("the heading \"" + entry.title.toStdString() + "\" is on page " +
                                 std::to_string(entry.page + 1) + " of " +
                                 std::to_string(pages.size()));
    }
    // Items are made indirect so that /Parent, /Prev, /Next, /First and /Last can point at them by
    // reference.
    Handle item = doc.makeIndirectObject(Handle::newDictionary());
    item.replaceKey("/Title", Handle::newUnicodeString(entry.title.toStdString()));
    // Go to the heading's corner and keep the reader's zoom.
    item.replaceKey("/Dest",
                    Handle::newArray({pages[std::size_t(entry.page)].getObjectHandle(),
                                      Handle::newName("/XYZ"), Handle::newReal(entry.left, 2),
                                      Handle::newReal(entry.top, 2), Handle::newNull()}));
    return item;
}

void AddOutline(QPDF& doc, const std::vector<OutlineEntry>& entries) {
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(doc).getAllPages();
    // The root sits at index 0 with level 0. The `open.size() > 1` test below never pops it, so an
    // entry of level 0 or less lands directly under the root.
    std::vector<Node> nodes{{doc.makeIndirectObject(Handle::newDictionary()), 0, {}}};
    nodes.front().object.replaceKey("/Type", Handle::newName("/Outlines"));
    std::vector<std::size_t> open{0}; // the chain of items a new one may go under
    for (const OutlineEntry& entry : entries) {
        // Pops every open item at the same or a deeper level. Example: levels 1, 2, 2, 1 give the
        // first 2 under the first 1, and the second 2 beside it. The last 1 pops both and goes
        // under the root.
        while (open.size() > 1 && nodes[open.back()].level >= entry.level) {
            open.pop_back();
        }
        nodes.push_back({MakeItem(doc, entry, pages), entry.level, {}});
        // Children are stored as indices because push_back may move the nodes, so references or
        // pointers into the vector would not survive.
        nodes[open.back()].children.push_back(nodes.size() - 1);
        open.push_back(nodes.size() - 1);
    }
    LinkChildren(nodes, 0);
    Handle catalogue = doc.getRoot();
    catalogue.replaceKey("/Outlines", nodes.front().object);
    catalogue.replaceKey("/PageMode", Handle::newName("/UseOutlines"));
}

} // namespace

bool WriteWithOutline(const QByteArray& pdf, const std::vector<OutlineEntry>& entries,
                      const QString& path, QString& error) {
    const QByteArray file = QFile::encodeName(path);
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        // Throws if the bytes are not a PDF. The encoded path only names the document in messages.
        doc.processMemoryFile(file.constData(), pdf.constData(), std::size_t(pdf.size()));
        AddOutline(doc, entries);
        QPDFWriter writer(doc, file.constData());
        // The file's identifier follows from its contents, so that the same guide gives the same
        // bytes.
        writer.setDeterministicID(true);
        writer.write();
    } catch (const std::exception& failure) {
        // Removes whatever the writer may have left partly written.
        QFile::remove(path);
        error =
            QStringLiteral("cannot write %1: %2").arg(path, QString::fromStdString(failure.what()));
        return false;
    }
    return true;
}

} // namespace karvel::helpgen
