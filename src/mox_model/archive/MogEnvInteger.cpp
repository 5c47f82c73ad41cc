/*
 * Reads an environment variable as an integer, taking an unset one as 0.
 */
#include "mox_model/archive/MogEnvInteger.h"

#include "mox_utility/base/KxuLocale.h"

#include <cstdlib>

namespace mox {

int32_t MogReadEnvInteger(const char* acName)
{
    const char* acValue = std::getenv(acName);
    return acValue != nullptr ? mog_atoi(acValue) : 0;
}

} // namespace mox
