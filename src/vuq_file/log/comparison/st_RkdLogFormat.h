// Number texts of the comparison log, always in the "C" locale.
#ifndef ST_RKD_LOG_FORMAT_H
#define ST_RKD_LOG_FORMAT_H

#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cstdint>
#include <string>

enum : int { AX_RKD_RC_EXCEPTION = 99 };

// "%lf": fixed, six decimals.
inline std::string RkdFmtLf(double d)
{
    std::string str;
    mog_sprintf(str, "%f", d);
    return str;
}
// "%ld" of a 32-bit value.
inline std::string RkdFmtLd(int32_t i)
{
    std::string str;
    mog_sprintf(str, "%" PRId32, i);
    return str;
}
// A difference group: the number taken as unsigned 32 bits.
inline std::string RkdFmtU32(int32_t i)
{
    std::string str;
    mog_sprintf(str, "%" PRIu32, static_cast<uint32_t>(i));
    return str;
}
inline std::string RkdFmtG(double d)
{
    std::string str;
    mog_sprintf(str, "%g", d);
    return str;
}
// Each value "%lf" followed by one blank.
inline std::string RkdFmtLfList(const double* ad, int n)
{
    std::string str;
    for (int i = 0; i < n; ++i)
        str += RkdFmtLf(ad[i]) + " ";
    return str;
}

#endif
