/*
 * Reads the two integer records of a spot weld through ReadIntegers and passes each value to the
 * output the caller supplied. A failed read returns its code before an output is written.
 */
#include "vuq_access/element_access/body_model/ax_GetSpotWeldData.h"

#include "vuq_access/element_access/body_model/st_AnnotationFields.h"

using namespace st_annotation;

int ax_GetSpotWeldDispAttr(AX_ELEMENT* pzAttr, int* piLayer, int* piDisplay, int* piPick, int* piColor)
{
    int32_t ai[4];
    if (const int iRc = ReadIntegers("ax_GetSpotWeldDispAttr", pzAttr, 0, 4, ai, 1))
        return iRc;
    HandOutDisplay(ai, piLayer, piDisplay, piPick, piColor);
    return 0;
}

int ax_GetSpotWeldLineDispAttr(AX_ELEMENT* pzAttr, int* piLineType, int* piLineThickness)
{
    // The line values sit behind the two symbol values, so four integers are read to reach ai[2]
    // and ai[3].
    int32_t ai[4];
    if (const int iRc = ReadIntegers("ax_GetSpotWeldLineDispAttr", pzAttr, 1, 4, ai, 1))
        return iRc;
    if (piLineType != nullptr)
        *piLineType = ai[2];
    if (piLineThickness != nullptr)
        *piLineThickness = ai[3];
    return 0;
}

int ax_GetSpotWeldSymbol(AX_ELEMENT* pzAttr, int* piSubType, int* piCritical)
{
    // Two integers are enough here, so this read does not depend on the line values that follow.
    int32_t ai[2];
    if (const int iRc = ReadIntegers("ax_GetSpotWeldSymbol", pzAttr, 1, 2, ai, 1))
        return iRc;
    if (piSubType != nullptr)
        *piSubType = ai[0];
    if (piCritical != nullptr)
        *piCritical = ai[1];
    return 0;
}
