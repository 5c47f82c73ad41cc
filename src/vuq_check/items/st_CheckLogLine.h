// The format of a check log line: the catalogue's message when it takes the
// same values as the item's built-in text, else the built-in text.
#ifndef ST_CHECK_LOG_LINE_H
#define ST_CHECK_LOG_LINE_H

#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_utility/ax_MessageFormat.h"

#include <cstdint>
#include <cstring>

struct CkLogFormat {
    char acText[AX_MESSAGE_FORMAT_SIZE];
};

// iKeepNewLine 0: the catalogue's text ends before its first line end.
inline void st_GetLogLineFormat(int32_t iNumber, const char* acBuiltIn, CkLogFormat* pzFormat,
                                int iKeepNewLine = 1)
{
    if (ax_GetMessageFormat(iNumber, iKeepNewLine, acBuiltIn, pzFormat->acText) == 0)
        return;
    std::strncpy(pzFormat->acText, acBuiltIn, sizeof pzFormat->acText - 1);
    pzFormat->acText[sizeof pzFormat->acText - 1] = '\0';
}

// The identification text of an element for forms 1 and 2 of a log line;
// "" when it has none or it cannot be read (the line is still written).
inline void st_GetLogIdentification(AX_ELEMENT* pzElement, char* acText)
{
    acText[0] = '\0';
    if (ax_GetIdentification(pzElement, acText) != 0)
        acText[0] = '\0';
}

#endif
