#include "graphics/AtlasPacker.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/PngEncoder.h"

namespace tessaly {

namespace {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The smallest rectangle holding every pixel that is not fully transparent; a wholly transparent
// picture keeps one (transparent) pixel so that every sub-texture has an area.
Rect opaqueBounds(const platform::Image& image) {
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

// Bottom-left skyline packing into a bin of fixed width and open height.
class Skyline {
public:
    explicit Skyline(int width) : _width(width), _nodes{{0, 0, width}} {}

    // Top-left corner of the lowest place for a w x h slot (leftmost among equals), or none.
    std::optional<std::pair<int, int>> insert(int w, int h) {
        int bestTop = std::numeric_limits<int>::max(), bestIndex = -1, bestY = 0;
        for (size_t i = 0; i < _nodes.size(); ++i) {
            int x = _nodes[i].x;
            if (x + w > _width) break;
            int y = 0;
            for (size_t j = i; j < _nodes.size() && _nodes[j].x < x + w; ++j) y = std::max(y, _nodes[j].y);
            if (y + h < bestTop) bestTop = y + h, bestIndex = static_cast<int>(i), bestY = y;
        }
        if (bestIndex < 0) return std::nullopt;
        int x = _nodes[bestIndex].x;
        place(bestIndex, x, bestY + h, w);
        return std::make_pair(x, bestY);
    }

private:
    struct Node {
        int x, y, width;
    };

    void place(int index, int x, int top, int w) {
        _nodes.insert(_nodes.begin() + index, Node{x, top, w});
        // Cut the nodes now covered by the new one.
        for (size_t i = index + 1; i < _nodes.size();) {
            Node& n = _nodes[i];
            int end = x + w;
            if (n.x >= end) break;
            int cut = std::min(end - n.x, n.width);
            n.x += cut;
            n.width -= cut;
            if (n.width == 0)
                _nodes.erase(_nodes.begin() + i);
            else
                break;
        }
        for (size_t i = 0; i + 1 < _nodes.size();) {
            if (_nodes[i].y == _nodes[i + 1].y) {
                _nodes[i].width += _nodes[i + 1].width;
                _nodes.erase(_nodes.begin() + i + 1);
            } else {
                ++i;
            }
        }
    }

    int _width;
    std::vector<Node> _nodes;
};

struct Layout {
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> positions;  // by the index of the trimmed picture
};

// Places the slots in a bin `width` wide; padding goes right of and below every picture, and the
// bin is widened by one padding so that pictures may touch its right edge.
std::optional<Layout> layOut(int width, const std::vector<Rect>& trims, const std::vector<size_t>& order) {
    Skyline skyline(width + AtlasPacker::PADDING);
    Layout layout{width, 0, std::vector<std::pair<int, int>>(trims.size())};
    int used = 0;
    for (size_t i : order) {
        auto at = skyline.insert(trims[i].width + AtlasPacker::PADDING, trims[i].height + AtlasPacker::PADDING);
        if (!at) return std::nullopt;
        layout.positions[i] = *at;
        used = std::max(used, at->second + trims[i].height);
    }
    // As tall as the pictures need and no taller: rows of padding up to a power of two would
    // hold memory for nothing, and GL takes any size.
    layout.height = std::max(used, 1);
    if (layout.height > AtlasPacker::MAX_SIZE) return std::nullopt;
    return layout;
}

std::vector<uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AtlasPackError("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw AtlasPackError("cannot write " + path.string());
}

// Repeats the picture's outermost pixels one pixel into its padding, so filtered sampling at its
// edge meets its own colour rather than the clear gap.
void extrude(platform::Image& image, int x, int y, int w, int h) {
    auto pixel = [&](int px, int py) { return &image.rgba[(static_cast<size_t>(py) * image.width + px) * 4]; };
    auto copy = [&](int fromX, int fromY, int toX, int toY) {
        if (toX < 0 || toY < 0 || toX >= image.width || toY >= image.height) return;
        std::memcpy(pixel(toX, toY), pixel(fromX, fromY), 4);
    };
    for (int row = y; row < y + h; ++row) {
        copy(x, row, x - 1, row);
        copy(x + w - 1, row, x + w, row);
    }
    for (int col = x - 1; col <= x + w; ++col) {
        int from = std::clamp(col, x, x + w - 1);
        copy(from, y, col, y - 1);
        copy(from, y + h - 1, col, y + h);
    }
}

std::string lowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

PackedAtlas AtlasPacker::pack(std::vector<PackSource> sources) {
    if (sources.empty()) throw AtlasPackError("nothing to pack");
    std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (size_t i = 1; i < sources.size(); ++i)
        if (sources[i].name == sources[i - 1].name) throw AtlasPackError("two pictures named " + sources[i].name);

    std::vector<Rect> trims;
    int widest = 0;
    for (const auto& source : sources) {
        trims.push_back(opaqueBounds(source.image));
        widest = std::max(widest, trims.back().width);
    }
    // Tallest first, then widest, then by name, so equal inputs always land in the same places.
    std::vector<size_t> order(sources.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (trims[a].height != trims[b].height) return trims[a].height > trims[b].height;
        return trims[a].width > trims[b].width;
    });

    std::optional<Layout> best;
    for (int width = nextPowerOfTwo(widest); width <= MAX_SIZE; width *= 2) {
        auto layout = layOut(width, trims, order);
        if (!layout) continue;
        // Weighed at the power-of-two heights the layouts were always chosen by: a layout that
        // only saves unused rows would trade sides of at most 2048 for long narrow ones.
        auto area = [](const Layout& l) { return static_cast<long long>(l.width) * nextPowerOfTwo(l.height); };
        auto side = [](const Layout& l) { return std::max(l.width, nextPowerOfTwo(l.height)); };
        if (!best || area(*layout) < area(*best) || (area(*layout) == area(*best) && side(*layout) < side(*best)))
            best = std::move(layout);
    }
    if (!best)
        throw AtlasPackError("the pictures do not fit in " + std::to_string(MAX_SIZE) + " x " +
                             std::to_string(MAX_SIZE));

    PackedAtlas atlas;
    atlas.image = {best->width, best->height, std::vector<uint8_t>(static_cast<size_t>(best->width) * best->height * 4)};
    for (size_t i = 0; i < sources.size(); ++i) {
        const platform::Image& picture = sources[i].image;
        const Rect& trim = trims[i];
        auto [x, y] = best->positions[i];
        for (int row = 0; row < trim.height; ++row)
            std::memcpy(&atlas.image.rgba[(static_cast<size_t>(y + row) * best->width + x) * 4],
                        &picture.rgba[(static_cast<size_t>(trim.y + row) * picture.width + trim.x) * 4],
                        static_cast<size_t>(trim.width) * 4);
        extrude(atlas.image, x, y, trim.width, trim.height);
        PackedSubTexture sub{sources[i].name, x, y, trim.width, trim.height};
        sub.trimmed = trim.width != picture.width || trim.height != picture.height;
        if (sub.trimmed) {
            sub.frameX = -trim.x;
            sub.frameY = -trim.y;
            sub.frameWidth = picture.width;
            sub.frameHeight = picture.height;
        }
        atlas.subTextures.push_back(std::move(sub));
    }
    return atlas;
}

std::string PackedAtlas::descriptor(const std::string& imagePath) const {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    auto root = document.append_child("TextureAtlas");
    root.append_attribute("imagePath") = imagePath.c_str();
    for (const auto& sub : subTextures) {
        auto node = root.append_child("SubTexture");
        node.append_attribute("name") = sub.name.c_str();
        node.append_attribute("x") = sub.x;
        node.append_attribute("y") = sub.y;
        node.append_attribute("width") = sub.width;
        node.append_attribute("height") = sub.height;
        if (!sub.trimmed) continue;
        node.append_attribute("frameX") = sub.frameX;
        node.append_attribute("frameY") = sub.frameY;
        node.append_attribute("frameWidth") = sub.frameWidth;
        node.append_attribute("frameHeight") = sub.frameHeight;
    }
    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

void AtlasPacker::packDirectory(const std::filesystem::path& inputDir, const std::filesystem::path& outputPng,
                                const std::filesystem::path& outputXml) {
    std::vector<PackSource> sources;
    std::error_code error;
    std::filesystem::directory_iterator entries(inputDir, error);
    if (error) throw AtlasPackError("cannot list " + inputDir.string() + ": " + error.message());
    for (const auto& entry : entries) {
        if (!entry.is_regular_file() || lowerCase(entry.path().extension().string()) != ".png") continue;
        std::vector<uint8_t> bytes = readFile(entry.path());
        try {
            sources.push_back({entry.path().stem().string(), platform::decodePng(bytes.data(), bytes.size())});
        } catch (const platform::ImageDecodeError& e) {
            throw AtlasPackError(entry.path().string() + ": " + e.what());
        }
    }
    if (sources.empty()) throw AtlasPackError("no PNG pictures in " + inputDir.string());
    PackedAtlas atlas = pack(std::move(sources));
    std::vector<uint8_t> png = platform::encodePng(atlas.image);
    std::string xml = atlas.descriptor(outputPng.filename().string());
    writeFile(outputPng, png.data(), png.size());
    writeFile(outputXml, xml.data(), xml.size());
}

}  // namespace tessaly
