/*
 * Reads shipped files from one folder, turning a failure to open or read into an AssetError that
 * names the path.
 */
#include "platform/assets.h"

#include <array>
#include <cstdio>
#include <memory>

namespace boots {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The handle closes itself when it goes out of scope, also when `read` throws.
File open(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw AssetError("cannot open " + path);
    return file;
}

}  // namespace

std::string Assets::pathOf(std::string_view name) const {
    return folder + '/' + std::string(name);
}

std::string Assets::read(std::string_view name) const {
    const std::string path = pathOf(name);
    const File file = open(path);

    std::string content;
    std::array<char, 16384> block{};
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), file.get())) {
        content.append(block.data(), size);
    }
    // `fread` returns 0 both at the end and on an error; without this check a broken read would
    // pass for a shorter file.
    if (std::ferror(file.get()) != 0) throw AssetError("cannot read " + path);
    return content;
}

void Assets::checkAllThere() const {
    // Each handle is a temporary, closed before the next file is opened.
    for (const std::string_view name : shippedNames()) open(pathOf(name));
}

}  // namespace boots
