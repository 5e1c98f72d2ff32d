#include "data/database.h"

namespace boots {

Database loadDatabase(const Assets&) {
    return {};
}

}  // namespace boots
