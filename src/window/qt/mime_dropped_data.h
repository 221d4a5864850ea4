#pragma once

#include "store/dropped_data.h"

class QMimeData;

namespace brennik {

// Data dropped from another program, as the store sees it: the file list is the data's
// local file URLs (text/uri-list on Linux, the file manager's list on Windows), each
// path in the system's own notation.
class MimeDroppedData final : public DroppedData {
public:
    explicit MimeDroppedData(const QMimeData& data);

    bool OffersFileList() const override;
    std::vector<std::u16string> FilePaths() const override;

private:
    const QMimeData& data_;
};

}  // namespace brennik
