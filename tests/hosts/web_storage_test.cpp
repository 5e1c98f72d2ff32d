#include "hosts/web/web_devices.h"

#include <gtest/gtest.h>

namespace {

int pageOutcome = 0;  ///< what the page answers the next time a record is set aside

}  // namespace

// The page's side of the records, played here by the test.
extern "C" {
char* pageRead(const char*) {
    return nullptr;
}
bool pageWrite(const char*, const char*) {
    return false;
}
int pageSetAside(const char*) {
    return pageOutcome;
}
}

namespace boots {

TEST(WebStorage, AnOutcomeThatTheGameDoesNotKnowCountsAsRefused) {
    for (const auto& [code, outcome] : {std::pair{0, SetAside::Kept},
                                        {1, SetAside::NoRoom},
                                        {2, SetAside::Refused},
                                        {3, SetAside::Refused},
                                        {-1, SetAside::Refused}}) {
        pageOutcome = code;
        EXPECT_EQ(WebStorage().setAside("Save"), outcome) << code;
    }
}

}  // namespace boots
