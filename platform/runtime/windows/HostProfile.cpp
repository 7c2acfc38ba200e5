#include "runtime/HostProfile.h"

namespace runtime {

const HostProfile& HostProfile::native() {
    return windows();
}

} // namespace runtime
