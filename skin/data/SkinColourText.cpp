#include "skin/data/SkinColourText.h"

#include <array>
#include <cstdint>
#include <string>

namespace skin {
namespace {

constexpr int64_t kMaxInt32 = 2147483647;

std::string_view Trim(std::string_view text) {
    size_t first = 0;
    while (first < text.size() && static_cast<unsigned char>(text[first]) <= 32)
        ++first;
    size_t last = text.size();
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32)
        --last;
    return text.substr(first, last - first);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Converts a run of decimal digits; false when it does not fit a 32-bit integer.
bool ConvertRun(const std::string& run, int32_t& value) {
    int64_t result = 0;
    for (char c : run) {
        result = result * 10 + (c - '0');
        if (result > kMaxInt32) return false;
    }
    value = static_cast<int32_t>(result);
    return true;
}

class ComponentReader {
  public:
    void Digit(char c) { run_.push_back(c); }

    // A separator closes the current run.
    void Separator() {
        if (run_.empty()) return;
        int32_t value = 0;
        if (!ConvertRun(run_, value)) return; // an oversized run keeps growing
        Store(value);
        run_.clear();
    }

    // The text ended: a pending run counts only as blue.
    void End() {
        int32_t value = 0;
        if (!run_.empty() && count_ == 2 && ConvertRun(run_, value)) Store(value);
    }

    win::COLORREF Colour() const {
        return win::RGB(static_cast<win::BYTE>(parts_[0]), static_cast<win::BYTE>(parts_[1]),
                        static_cast<win::BYTE>(parts_[2]));
    }

  private:
    void Store(int32_t value) {
        if (count_ < 3) parts_[count_++] = value % 256;
    }

    std::string run_;
    std::array<int32_t, 3> parts_{0, 0, 0};
    int count_ = 0;
};

} // namespace

win::COLORREF ColourFromText(std::string_view text, win::COLORREF def) {
    if (text.empty()) return def;
    ComponentReader reader;
    for (char c : Trim(text)) {
        if (IsDigit(c)) {
            reader.Digit(c);
        } else {
            reader.Separator();
        }
    }
    reader.End();
    return reader.Colour();
}

} // namespace skin
