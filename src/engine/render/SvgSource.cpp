#include <librsvg/rsvg.h>

#include <mutex>
#include <optional>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/render/SpriteSource.h"
#include "engine/text/FontUse.h"
#include "engine/text/TextLanguage.h"

namespace engine {

namespace {

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};

// Owns one reference.
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

constexpr std::string_view kRootTag = "<svg";

std::string EscapeXml(const std::string& text) {
    char* valid = g_utf8_make_valid(text.c_str(), -1);
    char* escaped = g_markup_escape_text(valid, -1);
    std::string result = escaped;
    g_free(escaped);
    g_free(valid);
    return result;
}

// The root element's attributes; the rest of the file is not parsed.
MarkupParameters RootAttributes(std::string_view text) {
    const std::size_t start = text.find(kRootTag);
    const std::size_t end = text.find('>', start);
    if (end == std::string_view::npos) throw AssetError("no <svg> element");
    std::string tag(text.substr(start, end - start));
    tag += tag.ends_with('/') ? ">" : "/>";

    pugi::xml_document document;
    if (const auto result = document.load_string(tag.c_str()); !result) throw AssetError(result.description());
    MarkupParameters attributes;
    for (const auto& attribute : document.first_child().attributes()) attributes[attribute.name()] = attribute.value();
    return attributes;
}

std::string FillPlaceholders(const std::string& text, const MarkupParameters& parameters) {
    MarkupParameters values = parameters;
    for (const std::string& pair : Split(RootAttributes(text)["data-defaults"], ";")) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) continue;
        const std::string name(Trim(pair.substr(0, equals)));
        if (!values.contains(name)) values[name] = Substitute(pair.substr(equals + 1), values);
    }
    for (auto& [name, value] : values) value = EscapeXml(value);
    return Substitute(text, values);
}

// Words, or a part of another file that may hold some: librsvg then lays text out with Pango.
bool MayDrawText(std::string_view text) {
    if (text.find("<text") != std::string_view::npos) return true;
    constexpr std::string_view kReference = "href";
    constexpr std::string_view kSpace = " \t\r\n";
    for (std::size_t at = text.find(kReference); at != std::string_view::npos; at = text.find(kReference, at + 1)) {
        std::size_t next = text.find_first_not_of(kSpace, at + kReference.size());
        if (next == std::string_view::npos || text[next] != '=') continue;
        next = text.find_first_not_of(kSpace, next + 1);
        if (next == std::string_view::npos || next + 1 >= text.size() || text[next + 1] != '#') return true;
    }
    return false;
}

template <int N>
glm::vec<N, float> ParseNumbers(const std::string& text, std::string_view what) {
    const std::vector<std::string> words = Words(text);
    glm::vec<N, float> numbers(0);
    for (int i = 0; i < N; ++i) {
        const std::optional<float> number = words.size() == N ? ParseFloat(words[i]) : std::nullopt;
        if (!number || *number < 0) throw AssetError(Format("'{0}' is not a {1}", text, what));
        numbers[i] = *number;
    }
    return numbers;
}

class SvgSource : public SpriteSource {
public:
    SvgSource(std::filesystem::path file, std::string text)
        : file_(std::move(file)), text_(std::move(text)), drawsText_(MayDrawText(text_)) {
        MarkupParameters root = RootAttributes(text_);
        pageSize_ = ParseNumbers<2>(root["width"] + " " + root["height"], "width and height");
        if (pageSize_.x == 0 || pageSize_.y == 0) throw AssetError("the picture has no area");
        if (root.contains("data-border")) border_ = ParseNumbers<4>(root["data-border"], "border");
        if (root["data-trim"] != "x") area_ = Page();
        if (!root.contains("xml:lang")) {
            text_.insert(text_.find(kRootTag) + kRootTag.size(), Format(" xml:lang='{0}'", EscapeXml(TextLanguage())));
        }
    }

    Vec2 Size() const override { return Area().Size(); }
    Vec4 Border() const override { return border_; }

private:
    Bitmap Rasterise(PixelSize size) const override { return Render(Area(), size); }

    Rect Page() const { return Rect::FromCorners({0, 0}, pageSize_); }

    // The main thread measures while the raster workers draw, so the first to ask measures for both.
    const Rect& Area() const {
        std::call_once(measured_, [this] {
            if (!area_) area_ = InkedColumns();
        });
        return *area_;
    }

    // Found from a rough rendering, since the document's geometry leaves out shadows and glows.
    Rect InkedColumns() const {
        constexpr float kUnitsPerSample = 4;
        const Bitmap rough = Render(Page(), glm::ceil(pageSize_ / kUnitsPerSample));
        int left = rough.size.x;
        int right = 0;
        for (std::size_t i = 0; i < rough.pixels.size(); ++i) {
            if (rough.pixels[i] == 0) continue;
            const int x = static_cast<int>(i % rough.size.x);
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
        if (left >= right) return Page();
        const float step = pageSize_.x / rough.size.x;
        return {left * step, 0, (right - left) * step, pageSize_.y};
    }

    // A broken file is logged and leaves the bitmap empty, so that the rest of the frame is still drawn.
    Bitmap Render(const Rect& area, PixelSize size) const {
        GError* error = nullptr;
        Bitmap bitmap = Draw(area, size, &error);
        if (error) {
            LogError("{0}: {1}", file_.string(), Trim(error->message));
            g_error_free(error);
        }
        return bitmap;
    }

    // Pictures without words draw while text is laid out elsewhere. Those with words hold the font libraries until
    // librsvg has let go of all that it made; the log is written after, so that no lock is taken inside this one.
    Bitmap Draw(const Rect& area, PixelSize size, GError** error) const {
        std::optional<FontUse> use;
        if (drawsText_) use.emplace();
        const GObjectPtr<GFile> base(g_file_new_for_path(file_.c_str()));
        const GObjectPtr<GInputStream> stream(
            g_memory_input_stream_new_from_data(text_.data(), std::ssize(text_), nullptr));
        const GObjectPtr<RsvgHandle> handle(
            rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, error));
        return Bitmap::Draw(size, [&](cairo_t* context) {
            if (!handle) return;
            cairo_scale(context, size.x / area.width, size.y / area.height);
            cairo_translate(context, -area.x, -area.y);
            const RsvgRectangle viewport{0, 0, pageSize_.x, pageSize_.y};
            rsvg_handle_render_document(handle.get(), context, &viewport, error);
        });
    }

    std::filesystem::path file_;
    std::string text_;
    bool drawsText_;
    Vec2 pageSize_{0};
    Vec4 border_{0};
    // The part of the page that is the sprite; a trimmed one is measured when first asked for.
    mutable std::optional<Rect> area_;
    mutable std::once_flag measured_;
};

}  // namespace

std::shared_ptr<SpriteSource> MakeSvgSource(const std::filesystem::path& file, const std::string& text,
                                            const MarkupParameters& parameters) {
    try {
        return std::make_shared<SvgSource>(std::filesystem::absolute(file), FillPlaceholders(text, parameters));
    } catch (const AssetError& error) {
        throw AssetError(Format("{0}: {1}", file.string(), error.what()));
    }
}

}  // namespace engine
