/*
 * Turns the bitmap of a unit type into a PNG in the site at the first request and answers later
 * ones from a map, with one mutex held through lookup, decoding and writing.
 */
#include "site/unit_pictures.h"

#include "battle/army_table.h"
#include "read/file_bytes.h"
#include "site/png_image.h"
#include "site/site_html.h"

namespace skald {

UnitPictures::UnitPictures(SiteWriter& writer, std::string workingFolder)
    : writer_(writer), workingFolder_(std::move(workingFolder)) {}

std::optional<std::string> UnitPictures::Of(const std::string& unitType) {
    const std::lock_guard lock(mutex_);
    const auto known = known_.find(unitType);
    if (known != known_.end()) return known->second;
    std::optional<std::string> picture;
    if (const std::optional<std::string> bmp = UnitPicturePath(unitType)) {
        const FileBytes file = ReadFileBytes(workingFolder_ + "/" + *bmp);
        if (file.status == FileStatus::Read) {
            if (const std::optional<RgbImage> image = DecodeBmp(file.bytes)) {
                picture = "pictures/" + SiteSlug(unitType) + ".png";
                // The path is kept and returned even when the write fails, so a caller learns of
                // that from WriteFailed.
                if (!writer_.Write(*picture, EncodePng(*image))) writeFailed_ = true;
            }
        }
    }
    // A missing or undecodable bitmap is stored as none, which spares reading it again.
    known_.emplace(unitType, picture);
    return picture;
}

bool UnitPictures::WriteFailed() const {
    const std::lock_guard lock(mutex_);
    return writeFailed_;
}

}  // namespace skald
