/*
 * Checks web addresses and extends their queries, one character at a time and without regard to
 * locale.
 */
#include "platform/device.h"

#include <fmt/core.h>

#include <algorithm>

namespace boots {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

bool belongsInAddress(char c) {
    return isUnreserved(c) || std::string_view(":/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

}  // namespace

bool isWebAddress(std::string_view address) {
    const auto beginsWith = [address](std::string_view scheme) {
        // The scheme alone is not enough, and it must be in lower case.
        return address.starts_with(scheme) && address.size() > scheme.size();
    };
    return (beginsWith("http://") || beginsWith("https://")) &&
           std::all_of(address.begin(), address.end(), belongsInAddress);
}

std::string withQuery(std::string_view address, std::string_view name, std::string_view value) {
    // The fragment is cut off here and put back at the end, since a query must precede it:
    // `page?a=1#top` with b = "c d" becomes `page?a=1&b=c%20d#top`. The name is written as given.
    const std::string_view page = address.substr(0, address.find('#'));
    std::string result =
        fmt::format("{}{}{}=", page, page.find('?') == std::string_view::npos ? '?' : '&', name);
    for (const char c : value) {
        // The cast keeps bytes above 127 from turning negative.
        result += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result.append(address.substr(page.size()));
}

}  // namespace boots
