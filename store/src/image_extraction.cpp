#include <string>

#include "database.h"
#include "names.h"
#include "text_file.h"
#include "tomevia_store.h"

namespace folivane::store {

bool TomeviaStore::Tomevia_DownloadImages(std::string_view sBuf) {
    static constexpr std::string_view kImgTag = "<img ";
    static constexpr std::string_view kSrc = "src=\"";
    static constexpr std::string_view kJpg = ".jpg";
    if (!aTomeviaFileStream) return true;
    try {
        for (std::size_t tag; (tag = sBuf.find(kImgTag)) != std::string_view::npos;) {
            sBuf.remove_prefix(tag + kImgTag.size());
            // The next double-quoted source, wherever it lies: also beyond this tag.
            if (std::size_t src = sBuf.find(kSrc); src != std::string_view::npos) sBuf.remove_prefix(src + kSrc.size());
            const std::size_t quote = sBuf.find('"');
            const std::string_view S = quote == std::string_view::npos ? std::string_view{} : sBuf.substr(0, quote);
            if (!S.ends_with(kJpg)) continue;

            // A source whose text before ".jpg" is no number ends the scan.
            const std::optional<std::int32_t> number = ParseDecimal(S.substr(0, S.find(kJpg)));
            if (!number) break;
            const auto I = static_cast<std::uint32_t>(*number);
            // No such image, or one of no bytes: nothing to write.
            const std::optional<std::string> image = aTomeviaFileStream->ImageBytes(I);
            if (!image) continue;
            WriteFileBytes(aTomeviaDirectory + std::to_string(I) + ".jpg", *image);
        }
    } catch (...) {
        // An image file that cannot be written ends the scan; those written stay.
    }
    return true;
}

}  // namespace folivane::store
