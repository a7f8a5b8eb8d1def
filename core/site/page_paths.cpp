/*
 * Builds page paths from a folder, the name's SiteSlug and ".html", without leading "../".
 */
#include "site/page_paths.h"

#include "site/site_html.h"

namespace skald {

std::string PlayerPagePath(std::string_view name) {
    return "players/" + SiteSlug(name) + ".html";
}

std::string ClanPagePath(std::string_view tag) {
    return "clans/" + SiteSlug(tag) + ".html";
}

}  // namespace skald
