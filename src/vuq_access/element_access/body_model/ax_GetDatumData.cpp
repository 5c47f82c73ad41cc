/*
 * Reads a datum attribute's integer fields, its name and the elements it is attached to. The
 * st_annotation helpers do the type check, the parsing and the walk; the code here picks the
 * record, the field count and the failure code.
 */
#include "vuq_access/element_access/body_model/ax_GetDatumData.h"

#include "vuq_access/element_access/body_model/st_AnnotationFields.h"
#include "vuq_access/element_access/body_model/st_AnnotationUses.h"


using namespace st_annotation;

namespace {

const char* const s_acNotDatum = "Not Datum Type Attribute";

} // namespace

int ax_GetDatumFlag(AX_ELEMENT* pzAttr, int* piKind, int* piValue, int* piColor)
{
    static const char* const acName = "ax_GetDatumFlag";
    if (pzAttr == nullptr || piKind == nullptr || piValue == nullptr || piColor == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = CheckType(acName, pzAttr, DATUM, s_acNotDatum))
        return iRc;
    // Parsed into a local array first, so the three outputs stay untouched unless all three fields
    // were read.
    int32_t ai[3];
    if (const int iRc = ReadIntegers(acName, pzAttr, 1, 3, ai, 4))
        return iRc;
    *piKind = ai[0];
    *piValue = ai[1];
    *piColor = ai[2];
    return 0;
}

int ax_GetDatumName(AX_ELEMENT* pzAttr, char* acName)
{
    return ReadName("ax_GetDatumName", pzAttr, DATUM, s_acNotDatum, 0, acName);
}

int ax_GetDatumAllReference(AX_ELEMENT* pzAttr, char* acName, int* pnElement, char** pacType,
                            AX_ELEMENT*** pppElement)
{
    static const char* const acFunction = "ax_GetDatumAllReference";
    // Any failure of the name, whatever its own code, becomes 1 and stops the call before the
    // walk; a null acName skips this step.
    if (acName != nullptr && ax_GetDatumName(pzAttr, acName) != 0)
        return ax_Fail(acFunction, 1, "Error in ax_GetDatumName");
    return CollectAssociates(acFunction, pzAttr, true, pnElement, pacType, pppElement);
}
