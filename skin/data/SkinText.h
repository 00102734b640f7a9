#pragma once
// Helpers on the byte texts inside skin files (entry names, ini text). The
// bytes are in the local code page; only ASCII letters and control
// characters are ever interpreted.
#include <string>
#include <string_view>
#include <vector>

namespace skin {

// Splits text into lines. A line ends before CR, LF or the end of the text;
// after it one CR and then one LF are skipped, so CR LF, a lone CR and a
// lone LF each end one line. A NUL byte ends the text. A final line end
// does not start another (empty) line.
std::vector<std::string_view> SplitLines(std::string_view text);
// A to Z become a to z; every other byte stays.
std::string LowerAscii(std::string_view text);
// Removes the bytes 0 to 32 at both ends.
std::string_view TrimBlanks(std::string_view text);
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

} // namespace skin
