/*
 * Turns the local file URLs of Qt's dropped or pasted data into paths, reading the borrowed
 * QMimeData afresh at every call, so that data must outlive this object.
 */
#include "window/qt/mime_dropped_data.h"

#include <QDir>
#include <QMimeData>
#include <QUrl>

namespace brennik {

MimeDroppedData::MimeDroppedData(const QMimeData& data) : data_(data) {}

bool MimeDroppedData::OffersFileList() const {
    return !FilePaths().empty();
}

std::vector<std::u16string> MimeDroppedData::FilePaths() const {
    std::vector<std::u16string> paths;
    if (!data_.hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data_.urls()) {
        // Other URLs are skipped; web links alone give an empty list.
        if (url.isLocalFile()) {
            paths.push_back(QDir::toNativeSeparators(url.toLocalFile()).toStdU16String());
        }
    }
    return paths;
}

}  // namespace brennik
