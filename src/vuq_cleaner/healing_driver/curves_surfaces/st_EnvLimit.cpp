/*
 * Reads one environment variable as an integer, trimming blanks by hand because std::from_chars
 * skips none and the number must fill the remaining text.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/st_EnvLimit.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

int st_GetEnvIntLimit(const char* acName, int iDefault, int iMin, int iMax)
{
    const char* ac = acName != nullptr ? std::getenv(acName) : nullptr;
    if (ac == nullptr)
        return iDefault;
    while (*ac == ' ' || *ac == '\t')
        ++ac;
    const char* acEnd = ac + std::strlen(ac);
    while (acEnd > ac && (acEnd[-1] == ' ' || acEnd[-1] == '\t' || acEnd[-1] == '\n'))
        --acEnd;
    long long l = 0;
    const auto z = std::from_chars(ac, acEnd, l);
    // More digits than long long holds still clamp by sign, so -99999999999999999999 gives iMin,
    // while 12abc or blank text gets iDefault below.
    if (z.ec == std::errc::result_out_of_range)
        return *ac == '-' ? iMin : iMax;
    if (z.ec != std::errc() || z.ptr != acEnd)
        return iDefault;
    if (l < iMin)
        return iMin;
    if (l > iMax)
        return iMax;
    return static_cast<int>(l);
}
