// The date and time formatting of ax_GetDateAndTimeNumbers and
// ax_GetDateTimeString for a given broken-down time, so that a fixed moment
// can be checked.
#ifndef AX_DATE_TIME_TEXT_H
#define AX_DATE_TIME_TEXT_H

#include <cstddef>
#include <ctime>

void st_GetDateAndTimeNumbers(const struct tm& zTime, int* piDate, int* piTime);
// Bounded by nSize, the NUL included.
void st_FormatDateTimeString(const struct tm& zTime, char* acText, size_t nSize);

#endif
