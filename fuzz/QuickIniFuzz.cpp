// Parses the input as ini text and looks up every key of every section.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "skin/data/WinSkinIni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    skin::TQuickIni ini;
    ini.LoadFromText(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> sections;
    ini.ReadSections(sections);
    for (const std::string& section : sections) {
        for (const std::string& line : ini.Lines) {
            const std::string key = line.substr(0, line.find('='));
            ini.ReadString(section, key, "");
            ini.ReadInteger(section, key, 0);
        }
    }
    return 0;
}
