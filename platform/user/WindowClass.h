#pragma once
// Registered window classes. Names are looked up without regard to case;
// each class also has an atom. A class stays alive while windows of it exist
// (UnregisterClass fails until they are gone).
#include <memory>
#include <string>
#include <vector>

#include "platform/user/User.h"

namespace win::user {

class WindowClass {
  public:
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::string menuName;
    int windowExtraBytes = 0;
    std::vector<BYTE> extraBytes; // cbClsExtra
    int windowCount = 0;
};

class ClassRegistry {
  public:
    // Fails (null) when a class of that name exists.
    std::shared_ptr<WindowClass> Add(const WNDCLASSEX& wc);
    // A name or an atom (MAKEINTATOM); null when unknown.
    std::shared_ptr<WindowClass> Find(LPCSTR nameOrAtom) const;
    bool Remove(LPCSTR nameOrAtom);
    // Removes every class not registered with CS_GLOBALCLASS.
    void RemoveLocal() {
        std::erase_if(classes_, [](const auto& c) { return (c->style & CS_GLOBALCLASS) == 0; });
    }

  private:
    std::vector<std::shared_ptr<WindowClass>> classes_;
    ATOM nextAtom_ = 0xC000;
};

// Compares two names as the class and property tables do: ASCII letters
// without regard to case, other bytes exactly.
bool SameNameNoCase(std::string_view a, std::string_view b);

} // namespace win::user
