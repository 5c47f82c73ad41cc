/*
 * Reads the polyline type and display values from record 0 of an attribute. Each read first
 * confirms the polyline type, then copies integers into locals, so a failed copy leaves the
 * caller's outputs alone.
 */
#include "vuq_access/element_access/body_model/ax_GetPolylineData.h"

#include "vuq_access/element_access/body_model/st_AnnotationFields.h"

using namespace st_annotation;

namespace {

const char* const s_acNotPolyline = "Not Polyline Type Attribute";

int st_CheckPolyline(const char* acName, AX_ELEMENT* pzAttr)
{
    // A null attribute is refused here with the code and text of a failed type lookup.
    if (pzAttr == nullptr)
        return ax_Fail(acName, 2, "ax_GetAttrType");
    return CheckType(acName, pzAttr, POLYLINE, s_acNotPolyline);
}

} // namespace

int ax_GetPolylineDispAttr(AX_ELEMENT* pzAttr, int* piLayer, int* piDisplay, int* piPick, int* piColor)
{
    static const char* const acName = "ax_GetPolylineDispAttr";
    if (const int iRc = st_CheckPolyline(acName, pzAttr))
        return iRc;
    int32_t ai[5];
    if (const int iRc = ReadIntegers(acName, pzAttr, 0, 5, ai, 4))
        return iRc;
    // ai[0] is the polyline type, so the display values start one further on.
    HandOutDisplay(ai + 1, piLayer, piDisplay, piPick, piColor);
    return 0;
}

int ax_GetPolylineType2(AX_ELEMENT* pzAttr, int* piType)
{
    static const char* const acName = "ax_GetPolylineType2";
    if (piType == nullptr)
        return ax_Fail(acName, 2, "NULL output");
    if (const int iRc = st_CheckPolyline(acName, pzAttr))
        return iRc;
    int32_t i = 0;
    if (const int iRc = ReadIntegers(acName, pzAttr, 0, 1, &i, 4))
        return iRc;
    *piType = i;
    return 0;
}

int ax_GetPolylineType(AX_ELEMENT* pzAttr, int* piType)
{
    static const char* const acName = "ax_GetPolylineType";
    if (piType == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    // Failures 2, 3 and 4 of the inner getter all become 2 here.
    if (ax_GetPolylineType2(pzAttr, piType) != 0)
        return ax_Fail(acName, 2, "ax_GetPolylineType2");
    return 0;
}
