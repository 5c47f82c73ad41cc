/*
 * Reads an element's index, formats it as text and hands that text on to be stored, so a failed
 * read leaves the identification untouched.
 */
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"

#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cinttypes>
#include <cstdio>

int ax_SetIndexAsIdentification(AX_ELEMENT* pzElement)
{
    static const char* const acName = "ax_SetIndexAsIdentification";
    int32_t iIndex = 0;
    if (ax_getidx(pzElement, &iIndex) != 0)
        return ax_Fail(acName, 99, "ax_getidx");
    // The longest int32_t text, -2147483648, takes 11 characters plus the terminator, so snprintf
    // never truncates here.
    char acText[257] = {};
    std::snprintf(acText, sizeof acText, "%" PRId32, iIndex);
    if (ax_CreateIdentification(pzElement, acText) != 0)
        return ax_Fail(acName, 99, "ax_CreateIdentification");
    return 0;
}
