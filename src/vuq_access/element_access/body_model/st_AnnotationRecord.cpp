/*
 * Turns one text record of an attribute into numbers. A caller checks the attribute type, copies a
 * record into a zeroed buffer and parses it; four of the integers may then be handed on as display
 * values. The parsers return how many values they stored and leave later entries as they were, so
 * the count has to be tested before the values are used.
 */
#include "vuq_access/element_access/body_model/st_AnnotationRecord.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cinttypes>
#include <cstring>

namespace st_annotation {

int CheckType(const char* acName, AX_ELEMENT* pzAttr, int iType, const char* acNotType, int iTypeCode)
{
    if (pzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iActual = 0;
    if (ax_GetAttrType(pzAttr, &iActual) != 0)
        return ax_Fail(acName, iTypeCode, "ax_GetAttrType");
    if (iActual != iType)
        return ax_Fail(acName, 3, acNotType);
    return 0;
}

int Copy(const char* acName, AX_ELEMENT* pzAttr, int iIndex, Record* pzRecord, int iCode)
{
    // The buffer has one byte more than a record, so a copy that fills the whole record still ends
    // in a zero.
    std::memset(pzRecord->ac, 0, sizeof pzRecord->ac);
    if (pzAttr == nullptr || ax_CopyAttrData(pzAttr, iIndex, pzRecord->ac) != 0)
        return ax_Fail(acName, iCode, "ax_CopyAttrData");
    return 0;
}

int ParseIntegers(const char* acText, int nMax, int32_t* aiValue)
{
    int nRead = 0;
    const char* pc = acText;
    while (nRead < nMax) {
        int32_t iValue = 0;
        int nUsed = 0;
        // The width separates fields that touch: "1234567800000012" gives 12345678, then 12.
        // Blanks skipped before a number are counted by %n too, so pc lands right behind the
        // field.
        if (mog_sscanf(pc, "%8" SCNd32 "%n", &iValue, &nUsed) != 1)
            break;
        aiValue[nRead++] = iValue;
        pc += nUsed;
    }
    return nRead;
}

int ParseReals(const char* acText, int nMax, double* adValue)
{
    int nRead = 0;
    const char* pc = acText;
    while (nRead < nMax) {
        double dValue = 0.0;
        int nUsed = 0;
        if (mog_sscanf(pc, "%lf%n", &dValue, &nUsed) != 1)
            break;
        adValue[nRead++] = dValue;
        pc += nUsed;
    }
    return nRead;
}

void HandOutDisplay(const int32_t* ai, int* piLayer, int* piDisplay, int* piPick, int* piColor)
{
    if (piLayer != nullptr)
        *piLayer = ai[0];
    if (piDisplay != nullptr)
        *piDisplay = ai[1];
    if (piPick != nullptr)
        *piPick = ai[2];
    if (piColor != nullptr)
        *piColor = ai[3];
}

} // namespace st_annotation
