/*
 * Reads the clock, converts it to local time and formats it into the caller's buffer; the
 * formatter is separate, so a fixed time can be turned into text without the clock.
 */
#include "vuq_env/environment/ax_GetCurrentDateTimeString.h"

#include <cstdio>

void ax_FormatCurrentDateTimeString(const struct tm& zTime, char* acText, size_t nSize)
{
    static const char* const aacMonth[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (acText == nullptr || nSize == 0)
        return;
    const char* acMonth = zTime.tm_mon >= 0 && zTime.tm_mon < 12 ? aacMonth[zTime.tm_mon] : "???";
    // For tm_year 124, tm_mon 2, tm_mday 5 and 09:07:03 the text is "2024-Mar-5  09:07:03".
    std::snprintf(acText, nSize, "%.2d-%s-%d  %.2d:%.2d:%.2d", zTime.tm_year + 1900, acMonth, zTime.tm_mday,
                  zTime.tm_hour, zTime.tm_min, zTime.tm_sec);
}

int ax_GetCurrentDateTimeString(char* acText, size_t nSize)
{
    if (acText == nullptr || nSize == 0)
        return 1;
    const std::time_t iNow = std::time(nullptr);
    struct tm zTime = {};
    // The reentrant form writes to the local zTime rather than to storage shared between threads.
    if (localtime_r(&iNow, &zTime) == nullptr) {
        acText[0] = '\0';
        return 1;
    }
    ax_FormatCurrentDateTimeString(zTime, acText, nSize);
    return 0;
}
