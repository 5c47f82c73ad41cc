/*
 * Reads an environment variable as an integer and leaves *piColour untouched on failure.
 */
#include "vuq_heal/primitives/surface_fit/st_ReadColourVariable.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

bool st_ReadColourVariable(const char* acName, int* piColour)
{
    const char* ac = std::getenv(acName);
    if (ac == nullptr || *ac == '\0')
        return false;
    char* pcEnd = nullptr;
    errno = 0;
    const long l = std::strtol(ac, &pcEnd, 10);
    // For "12a" strtol stops at the a, so *pcEnd isn't the terminator and the value is refused.
    if (errno != 0 || pcEnd == ac || *pcEnd != '\0' || l < INT32_MIN || l > INT32_MAX)
        return false;
    *piColour = static_cast<int>(l);
    return true;
}
