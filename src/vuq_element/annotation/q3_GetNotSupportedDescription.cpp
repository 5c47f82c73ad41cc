/*
 * Forwards the legacy handles to the _AX_ATTRIBUTE overloads; the cast selects the overload, and
 * without it each function would call itself.
 */
#include "vuq_element/annotation/q3_GetNotSupportedDescription.h"

int q3_GetNotSupportedDescription(AX_ELEMENT* pzAn, char** ppcText, int* pnLength, int* pbOK)
{
    return q3_GetNotSupportedDescription(reinterpret_cast<_AX_ATTRIBUTE*>(pzAn), ppcText, pnLength, pbOK);
}

int q3_SetNotSupportedDescription(AX_ELEMENT* pzAn, const char* pVal)
{
    return q3_SetNotSupportedDescription(reinterpret_cast<_AX_ATTRIBUTE*>(pzAn), pVal);
}
