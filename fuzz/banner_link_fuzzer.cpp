// SPDX-License-Identifier: MIT
// Writes arbitrary bytes as the banner link file and reads the link back, then turns it into the
// address a click would open. The link must be one trimmed line within the cap, whatever the file
// holds.
#include "ui/desktop/banner_link.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

using quintaro::ui::kBannerLinkMaxBytes;

// One folder for the whole run, made on first use and removed at exit; each input overwrites the
// same file in it, so a long run leaves nothing behind and costs no file creation per input.
const QTemporaryDir& WorkFolder() {
    static const QTemporaryDir folder;
    return folder;
}

QString LinkFilePath() {
    return WorkFolder().filePath(quintaro::ui::kBannerLinkFileName);
}

bool WriteLinkFile(const QString& path, const std::uint8_t* data, std::size_t size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const auto length = static_cast<qint64>(size);
    return file.write(reinterpret_cast<const char*>(data), length) == length;
}

// Every byte read gives at most one UTF-16 unit, so the cap in bytes bounds the text's length.
bool IsOneTrimmedLine(const QString& link) {
    return link.size() <= kBannerLinkMaxBytes && !link.contains(u'\n') && link == link.trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = LinkFilePath();
    if (!WorkFolder().isValid() || !WriteLinkFile(path, data, size)) {
        __builtin_trap(); // the run itself is broken, not the reader
    }
    const QString link = quintaro::ui::ReadBannerLink(path);
    if (!IsOneTrimmedLine(link)) {
        __builtin_trap();
    }
    // An empty link must open nothing; what a non-empty one becomes is Qt's to decide, and the
    // call is here for the sanitizers to watch.
    const QUrl url = quintaro::ui::LinkUrl(link, WorkFolder().path());
    if (link.isEmpty() && !url.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
