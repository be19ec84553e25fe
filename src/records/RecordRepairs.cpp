/*
 * Reads typed values out of stored records, puts a usable value in place of an unusable one, and
 * notes each such change for the player. The readers correct a value in the same way when no
 * repairs object is given; only the note is left out. Notes gather in a list of limited length
 * beside a full count, and describe joins them into one text.
 */
#include "records/RecordRepairs.h"

#include <algorithm>
#include <limits>

#include "Text.h"
#include "utils/Helper.h"

namespace tessaly {

namespace {

// Long enough for any number and a short text; a longer value is no help to the player.
constexpr size_t SHOWN_LENGTH = 40;

// Cut at a character's start, never inside one.
std::string shortened(std::string text) {
    if (text.size() <= SHOWN_LENGTH) return text;
    // Leaves three bytes for the dots, so the result is at most 40 bytes. If a two-byte UTF-8
    // character fills bytes 36 and 37, the cut steps back from 37 to 36 and drops it whole.
    size_t end = SHOWN_LENGTH - 3;
    while (end > 0 && (uint8_t(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

}  // namespace

std::string RecordRepairs::shown(const nlohmann::json& value) {
    // Writes the value on one line. The replace handler matters for damaged text: by default dump
    // throws on invalid UTF-8.
    return shortened(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Counts one more; whether it is still one of those listed. The value is shown only then.
bool RecordRepairs::listsNext() { return ++_count <= MOST_KEPT; }

void RecordRepairs::changed(std::string what, std::string detail, const nlohmann::json& was, std::string now) {
    if (listsNext()) _list.push_back({CHANGED, std::move(what), shortened(std::move(detail)), shown(was), std::move(now)});
}

void RecordRepairs::dropped(std::string what, std::string detail, const nlohmann::json& was) {
    if (listsNext()) _list.push_back({DROPPED, std::move(what), shortened(std::move(detail)), shown(was), {}});
}

void RecordRepairs::reset(std::string what, std::string detail, const nlohmann::json& was) {
    if (listsNext()) _list.push_back({RESET, std::move(what), shortened(std::move(detail)), shown(was), {}});
}

bool RecordRepairs::has(const std::string& what) const {
    return std::any_of(_list.begin(), _list.end(), [&](const Repair& r) { return r.what == what; });
}

std::string RecordRepairs::describe() const {
    // Indexed by Repair::kind, so the order must follow the Kind enum.
    static constexpr const char* PHRASES[] = {"repair_changed", "repair_dropped", "repair_reset"};
    std::string text;
    const size_t named = std::min(_list.size(), MOST_NAMED);
    for (size_t i = 0; i < named; ++i) {
        const Repair& r = _list[i];
        // The detail goes where the name has room for it, else after it.
        std::string what = Text::getValue(r.what);
        if (what.find("{0}") != std::string::npos)
            what = Helper::format(what, r.detail);
        else if (!r.detail.empty())
            what += " (" + r.detail + ")";
        if (!text.empty()) text += "; ";
        text += Text::getValue(PHRASES[r.kind], what, r.was, r.now);
    }
    // Works from the full count, not the list: with 70 noted, 64 are listed, 6 are named and this
    // says 64 more. With nothing noted the text stays empty.
    if (_count > named) text += "; " + Text::getValue("repair_more", std::to_string(_count - named));
    return text;
}

int64_t readInteger(const nlohmann::json& object, const char* key, int64_t fallback, int64_t lo, int64_t hi,
                    RecordRepairs* repairs, const char* what, const std::string& detail) {
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    int64_t value = fallback;
    bool kept = false;
    // Must come before the signed branch, since is_number_integer is also true for unsigned
    // values. A number past the int64 range read as signed could turn negative and land on the
    // lower bound instead of the upper.
    if (found->is_number_unsigned()) {
        const uint64_t stored = found->get<uint64_t>();
        const bool fits = stored <= uint64_t(std::numeric_limits<int64_t>::max());
        // With bounds 0 and 18, a stored 25 becomes 18 and is noted, while a stored 18 is kept
        // without a note.
        value = fits ? std::clamp(int64_t(stored), lo, hi) : hi;
        kept = fits && int64_t(stored) == value;
    } else if (found->is_number_integer()) {
        const int64_t stored = found->get<int64_t>();
        value = std::clamp(stored, lo, hi);
        kept = stored == value;
    }
    // A text or a fraction such as 2.5 enters neither branch above, so it arrives here with the
    // fallback, which is not clamped.
    if (!kept && repairs) repairs->changed(what, detail, *found, std::to_string(value));
    return value;
}

bool readBoolean(const nlohmann::json& object, const char* key, bool fallback, RecordRepairs* repairs,
                 const char* what, const std::string& detail) {
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (found->is_boolean()) return found->get<bool>();
    if (repairs) repairs->changed(what, detail, *found, Text::getValue(fallback ? "repair_yes" : "repair_no"));
    return fallback;
}

const nlohmann::json* readSection(const nlohmann::json& object, const char* key, nlohmann::json::value_t kind,
                                  RecordRepairs* repairs, const char* what) {
    auto found = object.find(key);
    if (found == object.end()) return nullptr;
    // The kinds must match exactly. The pointer leads into the caller's JSON, so it is good only
    // while that object lives and the entry stays in place.
    if (found->type() == kind) return &*found;
    if (repairs) repairs->reset(what, {}, *found);
    return nullptr;
}

int64_t bounded(int64_t stored, int64_t lo, int64_t hi, RecordRepairs* repairs, const char* what,
                const std::string& detail) {
    // std::clamp needs lo to be no greater than hi.
    const int64_t value = std::clamp(stored, lo, hi);
    if (value != stored && repairs) repairs->changed(what, detail, stored, std::to_string(value));
    return value;
}

}  // namespace tessaly
