#include "platform/assets.h"

#include <array>
#include <cstdio>
#include <memory>

namespace boots {

std::string Assets::pathOf(std::string_view name) const {
    return folder + '/' + std::string(name);
}

std::string Assets::read(std::string_view name) const {
    const std::string path = pathOf(name);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw AssetError("cannot open " + path);

    std::string content;
    std::array<char, 16384> block{};
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), file.get())) {
        content.append(block.data(), size);
    }
    if (std::ferror(file.get()) != 0) throw AssetError("cannot read " + path);
    return content;
}

}  // namespace boots
