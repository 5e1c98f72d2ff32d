#pragma once

#include <chrono>
#include <cstdint>

namespace boots {

/// Milliseconds since 1970.
using DateTime = std::int64_t;

/// The device's date and time, which its owner may set forward or back.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime now() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    }
};

}  // namespace boots
