// The format of a check log line: the catalogue's message when it takes the
// same values as the item's built-in text, else the built-in text.
#ifndef ST_CHECK_LOG_LINE_H
#define ST_CHECK_LOG_LINE_H

#include "vuq_utility/ax_MessageFormat.h"

#include <cstdint>
#include <cstring>

struct CkLogFormat {
    char acText[AX_MESSAGE_FORMAT_SIZE];
};

inline void st_GetLogLineFormat(int32_t iNumber, const char* acBuiltIn, CkLogFormat* pzFormat)
{
    if (ax_GetMessageFormat(iNumber, 1, acBuiltIn, pzFormat->acText) == 0)
        return;
    std::strncpy(pzFormat->acText, acBuiltIn, sizeof pzFormat->acText - 1);
    pzFormat->acText[sizeof pzFormat->acText - 1] = '\0';
}

#endif
