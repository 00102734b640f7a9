/*
 * Parses ini text into trimmed lines plus a list of section headers, and answers look-ups against
 * them. LoadFromStream reads the stream's remaining bytes and hands them to LoadFromText, which
 * rebuilds Lines and Sections. Each header records the index of its own line, so ReadString scans
 * only the lines between that header and the next. ReadInteger reads through ReadString and then
 * the local number parsers, and ReadSections strips the brackets from the stored headers. Before
 * any load, ReadString and ReadInteger return their defaults and ReadSections yields nothing.
 */
#include "skin/data/WinSkinIni.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "skin/data/SkinText.h"

namespace skin {

namespace {

// Needs at least two characters so a lone "[" is not a header; "[]" counts and gives an empty
// section name.
bool IsSectionHeader(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Every character of digits must be a hex digit, in either case; empty input, any other character,
// or a value past 0xFFFFFFFF gives nullopt. Example: "1F" gives 1*16 + 15 = 31.
std::optional<uint32_t> HexValue(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char c : digits) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // Accumulating in 64 bits lets the check below run after each digit before anything wraps;
        // "100000000" exceeds the 32-bit range on its ninth digit and fails.
        value = value * 16 + static_cast<uint64_t>(digit);
        if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

// Takes at most one leading sign and then only decimal digits, with no blanks; a bare sign or
// empty text gives nullopt.
std::optional<int32_t> DecimalValue(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The limit is 2147483648 for negatives and 2147483647 otherwise, so "-2147483648" parses
    // while "2147483648" fails.
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

// Decimal with an optional sign, or "$" and hexadecimal digits (their 32-bit
// pattern, so "$FFFFFFFF" is -1); anything else gives def.
int32_t ToIntegerOr(std::string_view text, int32_t def) {
    // A lone "$" hands HexValue an empty string, which fails and gives def.
    if (!text.empty() && text.front() == '$') {
        const std::optional<uint32_t> value = HexValue(text.substr(1));
        return value ? static_cast<int32_t>(*value) : def;
    }
    return DecimalValue(text).value_or(def);
}

} // namespace

void TQuickIni::LoadFromStream(toolkit::TStream* stream) {
    if (stream == nullptr) return;
    // Reads from the current position, not the start; a position past the end gives a negative
    // remainder, which is clamped to zero and loads empty text, clearing the parser.
    const int64_t remaining = stream->Size() - stream->Position();
    std::string text(static_cast<size_t>(std::max<int64_t>(remaining, 0)), '\0');
    if (!text.empty())
        text.resize(static_cast<size_t>(stream->Read(text.data(), static_cast<int32_t>(text.size()))));
    LoadFromText(text);
}

// Dropped lines never enter Lines, so they do not shift any LineIndex. Headers are kept in Lines
// as well as in Sections.
void TQuickIni::LoadFromText(std::string_view text) {
    Lines.clear();
    Sections.clear();
    for (const std::string_view rawLine : SplitLines(text)) {
        const std::string_view line = TrimBlanks(rawLine);
        if (line.empty() || line.front() == ';') continue;
        if (IsSectionHeader(line))
            Sections.push_back({std::string(line), static_cast<int32_t>(Lines.size())});
        Lines.emplace_back(line);
    }
}

std::string TQuickIni::ReadString(const std::string& section, const std::string& key,
                                  const std::string& def) const {
    // An empty key returns def at once, so a line such as "=x" can never match.
    if (Lines.empty() || key.empty()) return def;
    // Only the first header that matches is searched; its lines run to the next header.
    const std::string header = "[" + section + "]";
    const auto found = std::find_if(Sections.begin(), Sections.end(), [&header](const TSectionHeader& s) {
        return EqualsIgnoreAsciiCase(s.Text, header);
    });
    if (found == Sections.end()) return def;
    const auto first = static_cast<size_t>(found->LineIndex) + 1;
    const size_t last =
        found + 1 != Sections.end() ? static_cast<size_t>((found + 1)->LineIndex) : Lines.size();

    // Keys are compared case-insensitively after trimming; values keep their case.
    const std::string wanted = LowerAscii(key);
    for (size_t i = first; i < last; ++i) {
        const std::string_view line = Lines[i];
        // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c"; lines without '='
        // are skipped.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        if (LowerAscii(TrimBlanks(line.substr(0, equals))) != wanted) continue;
        // The first line with the key decides, even when its value is empty.
        const std::string_view value = TrimBlanks(line.substr(equals + 1));
        return value.empty() ? def : std::string(value);
    }
    return def;
}

int32_t TQuickIni::ReadInteger(const std::string& section, const std::string& key, int32_t def) const {
    std::string text = ReadString(section, key, "");
    // Rewriting "0x" to "$" sends both forms through the hex path. The size check leaves a bare
    // "0x" alone; it then fails as decimal and gives def.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.replace(0, 2, "$");
    return ToIntegerOr(text, def);
}

void TQuickIni::ReadSections(std::vector<std::string>& out) const {
    out.clear();
    for (const TSectionHeader& section : Sections) {
        // Every stored header has at least two characters, so this strips exactly the brackets; "[
        // a ]" yields "a" after trimming.
        const std::string_view inner = std::string_view(section.Text).substr(1, section.Text.size() - 2);
        out.emplace_back(TrimBlanks(inner));
    }
}

} // namespace skin
