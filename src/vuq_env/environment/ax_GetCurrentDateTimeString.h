// The date text of status lines: "%.2d-%s-%d  %.2d:%.2d:%.2d" with the year,
// the English three-letter month, the day of the month (not padded), two
// blanks, and the hour, minute and second of the local time.
#ifndef AX_GET_CURRENT_DATE_TIME_STRING_H
#define AX_GET_CURRENT_DATE_TIME_STRING_H

#include <cstddef>
#include <ctime>

// The text of the local time now into acText (nSize bytes, the NUL
// included; cut to fit). 1 for a null text or no room; 0.
int ax_GetCurrentDateTimeString(char* acText, size_t nSize);
// The text of a given broken-down time.
void ax_FormatCurrentDateTimeString(const struct tm& zTime, char* acText, size_t nSize);

#endif
