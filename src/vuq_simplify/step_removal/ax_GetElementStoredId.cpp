/*
 * Reads an element's identification as text and turns its leading decimal number into a 32-bit id,
 * with 0 in the output on failure.
 */
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"

#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

int ax_ParseStoredId(const char* acText, int32_t* piStoredId)
{
    if (piStoredId == nullptr)
        return ax_Fail("ax_ParseStoredId", 99, "piStoredId");
    *piStoredId = 0;
    if (acText == nullptr)
        return -1;
    // Read into long and range-check: a text beyond the 32-bit ids names no
    // element, and must not wrap round onto one.
    const char* pc = acText;
    while (*pc != '\0' && std::isspace(static_cast<unsigned char>(*pc)))
        ++pc;
    if (*pc == '+' || *pc == '-')
        ++pc;
    if (!std::isdigit(static_cast<unsigned char>(*pc)))
        return -1;
    // strtol leaves errno alone on success, so an ERANGE from an earlier call would otherwise
    // reject a good number.
    errno = 0;
    char* pcEnd = nullptr;
    const long lValue = std::strtol(acText, &pcEnd, 10);
    // Where long has 64 bits, 2147483648 parses without ERANGE and only the comparison with
    // INT32_MAX rejects it.
    if (pcEnd == acText || errno == ERANGE || lValue < INT32_MIN || lValue > INT32_MAX)
        return -1;
    *piStoredId = static_cast<int32_t>(lValue);
    return 0;
}

int ax_GetElementStoredId(AX_ELEMENT* pzElement, int32_t* piStoredId)
{
    static const char* const acName = "ax_GetElementStoredId";
    if (piStoredId == nullptr)
        return ax_Fail(acName, 99, "piStoredId");
    *piStoredId = 0;
    char acText[AX_IDENTIFICATION_SIZE + 1] = {};
    const int iRc = ax_GetIdentification(pzElement, acText);
    // A negative code goes back unchanged, so callers can tell a missing identification from a
    // failed reading, which gives 99.
    if (iRc < 0)
        return iRc;
    if (iRc > 0)
        return ax_Fail(acName, 99, "ax_GetIdentification");
    return ax_ParseStoredId(acText, piStoredId);
}
