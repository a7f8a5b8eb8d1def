// A site's writer shared by threads: the pages of battles are made on several threads, and the
// unit pictures they ask for are written from there, beside the pages the calling thread
// writes. One write at a time reaches the writer behind.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "site/site_writer.h"

namespace skald {

class LockedWriter : public SiteWriter {
public:
    explicit LockedWriter(SiteWriter& writer) : writer_(writer) {}

    bool Write(const std::string& path, std::string_view bytes) override {
        const std::lock_guard lock(mutex_);
        return writer_.Write(path, bytes);
    }

private:
    std::mutex mutex_;
    SiteWriter& writer_;
};

}  // namespace skald
