/*
 * Reads GD&T frames and the zones that hang on them. A caller usually goes from a frame to its
 * zones, and from a zone to its value, modifier and datums, each step taking a handle the previous
 * one returned. The getters here test arguments and type and choose the failure codes, while the
 * st_annotation helpers parse the records and walk the uses.
 */
#include "vuq_access/element_access/body_model/ax_GetGDTData.h"

#include "vuq_access/element_access/body_model/st_AnnotationFields.h"
#include "vuq_access/element_access/body_model/st_AnnotationUses.h"


using namespace st_annotation;

namespace {

// Shared by the type and name getters. The flag and zone listing getters pass a text without the
// ampersand, so the two spellings are separate messages in the log.
const char* const s_acNotFrame = "Not GD&T Frame Type Attribute";

} // namespace

int ax_GetGDTFrameType(AX_ELEMENT* pzAttr, int* piType)
{
    static const char* const acName = "ax_GetGDTFrameType";
    if (pzAttr == nullptr || piType == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = CheckType(acName, pzAttr, GDT_FRAME, s_acNotFrame))
        return iRc;
    int32_t i = 0;
    // One integer of record 0; the last argument is the code returned when the copy or the parsing
    // fails.
    if (const int iRc = ReadIntegers(acName, pzAttr, 0, 1, &i, 4))
        return iRc;
    *piType = i;
    return 0;
}

int ax_GetGDTFrameFlag(AX_ELEMENT* pzAttr, int* piLayer, int* piDisplay, int* piPick, int* piColor)
{
    static const char* const acName = "ax_GetGDTFrameFlag";
    if (pzAttr == nullptr || piLayer == nullptr || piDisplay == nullptr || piPick == nullptr || piColor == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = CheckType(acName, pzAttr, GDT_FRAME, "Not GDT Frame Type Attribute"))
        return iRc;
    int32_t ai[4];
    // Copy and parse failures give 2 here, the same code as a failed type query, unlike the 4 of
    // ax_GetGDTFrameType.
    if (const int iRc = ReadIntegers(acName, pzAttr, 1, 4, ai, 2))
        return iRc;
    HandOutDisplay(ai, piLayer, piDisplay, piPick, piColor);
    return 0;
}

int ax_GetGDTFrameName(AX_ELEMENT* pzAttr, char* acName)
{
    return ReadName("ax_GetGDTFrameName", pzAttr, GDT_FRAME, s_acNotFrame, 2, acName);
}

int ax_GetGDTFrameAllZone(AX_ELEMENT* pzAttr, int* pnZone, AX_ELEMENT*** pppZone)
{
    static const char* const acName = "ax_GetGDTFrameAllZone";
    if (pzAttr == nullptr || pnZone == nullptr || pppZone == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = CheckType(acName, pzAttr, GDT_FRAME, "Not GDT Frame Type Attribute"))
        return iRc;
    // The walk over the attribute uses keeps only zones; ax_GetGDTZoneAllDatum makes the same call
    // on a zone with DATUM as the filter.
    return CollectAttributesOfType(acName, pzAttr, GDT_ZONE, pnZone, pppZone);
}

int ax_GetGDTZoneData(AX_ELEMENT* pzAttr, double* pdValue, int* piModifier)
{
    static const char* const acName = "ax_GetGDTZoneData";
    if (pzAttr == nullptr || pdValue == nullptr || piModifier == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = CheckType(acName, pzAttr, GDT_ZONE, "Not GDT Zone Type Attribute"))
        return iRc;
    Record zRecord;
    if (const int iRc = Copy(acName, pzAttr, 0, &zRecord, 2))
        return iRc;
    // The value comes from record 0 and the modifier from record 1. Both are held in locals until
    // the second read succeeds, so a zone with a value but no modifier leaves both outputs
    // unchanged.
    double d = 0.0;
    if (ParseReals(zRecord.ac, 1, &d) < 1)
        return ax_Fail(acName, 2, "sscanf read missing");
    int32_t i = 0;
    if (const int iRc = ReadIntegers(acName, pzAttr, 1, 1, &i, 2))
        return iRc;
    *pdValue = d;
    *piModifier = i;
    return 0;
}

int ax_GetGDTZoneAllDatum(AX_ELEMENT* pzAttr, int* pnDatum, AX_ELEMENT*** pppDatum)
{
    static const char* const acName = "ax_GetGDTZoneAllDatum";
    if (pzAttr == nullptr || pnDatum == nullptr || pppDatum == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = CheckType(acName, pzAttr, GDT_ZONE, "Not GDT Zone Type Attribute"))
        return iRc;
    return CollectAttributesOfType(acName, pzAttr, DATUM, pnDatum, pppDatum);
}

int ax_GetGDTAllAssociates(AX_ELEMENT* pzAttr, int* pnElement, char** pacType, AX_ELEMENT*** pppElement)
{
    // No type check is made at this level, and the result of CollectAssociates is returned as it
    // is. The false here is the one setting that differs from the call in ax_GetDatumAllReference.
    return CollectAssociates("ax_GetGDTAllAssociates", pzAttr, false, pnElement, pacType, pppElement);
}
