#pragma once

#include <string>
#include <string_view>

namespace boots {

/// An http or https address with nothing in it that a browser's launcher could take for more.
bool isWebAddress(std::string_view address);

/// The address with `name=value` added to its query, the value encoded.
std::string withQuery(std::string_view address, std::string_view name, std::string_view value);

class Device {
public:
    virtual ~Device() = default;

    /// While this is on and the game is in front, the screen neither dims nor sleeps. A page asks for it on
    /// arrival, and has it again whenever the game comes back.
    void keepAwake(bool awake) {
        isAwakeWanted = awake;
        holdAwake(isAwakeWanted && isInFront);
    }

    /// Away (the focus lost, the window minimised or hidden), the game keeps nothing awake: nobody may come
    /// back for hours.
    void focusChanged(bool hasFocus) {
        isInFront = hasFocus;
        holdAwake(isAwakeWanted && isInFront);
    }

    /// Opens a web address in a new window of the browser. Anything else is refused.
    bool openLink(const std::string& address) {
        if (!isWebAddress(address)) return false;
        openBrowser(address);
        return true;
    }

private:
    virtual void holdAwake(bool awake) = 0;
    virtual void openBrowser(const std::string& address) = 0;

    bool isAwakeWanted = false;
    bool isInFront = true;
};

}  // namespace boots
