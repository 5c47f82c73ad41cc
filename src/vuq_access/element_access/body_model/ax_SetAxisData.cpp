/*
 * Writes the records of an axis attribute and the format-3 properties kept beside them. Record 0
 * holds seven integer fields, record 1 the name, record 2 the origin and records 3 to 5 the
 * vectors. Layer and colour live twice, as fields 1 and 5 of record 0 and as properties, so their
 * setters have to write both places. A single field is changed by reading record 0, parsing its
 * seven fields and writing them back, which needs a complete record 0 beforehand. Errors come back
 * either as numbered codes or, from the guarded functions, as 99.
 */
#include "vuq_access/element_access/body_model/ax_SetAxisData.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/element_access/body_model/ax_HandleAttributeMaterialColor.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"
#include "vuq_access/element_access/body_model/st_AnnotationRecord.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cinttypes>
#include <cstring>
#include <string>

using namespace st_annotation;

namespace {

// Handed to CheckType by the setters that insist on an axis, so they report the same text.
const char* const s_acNotAxis = "Not AXIS Type Attribute";

// Each value is right-aligned in 8 columns, so seven values of up to 8 characters make a record of
// 56.
std::string st_FormatFields(const int32_t* ai)
{
    std::string str;
    mog_sprintf(str, "%8" PRId32 "%8" PRId32 "%8" PRId32 "%8" PRId32 "%8" PRId32 "%8" PRId32 "%8" PRId32, ai[0], ai[1],
                ai[2], ai[3], ai[4], ai[5], ai[6]);
    return str;
}

// Sixteen decimals give 17 significant digits, enough to read the same double back. A finite value
// takes at most 24 characters (sign, digits, point and a three-digit exponent), so 25 columns
// leave a blank between neighbours and the triple takes 75.
std::string st_FormatTriple(const double* ad)
{
    std::string str;
    mog_sprintf(str, "%25.16E%25.16E%25.16E", ad[0], ad[1], ad[2]);
    return str;
}

// Field iIndex of record 0 := iValue, the others kept. 10 copy, 11 fewer
// than seven fields, 12 write.
int st_WriteField(const char* acName, AX_ELEMENT* pzAttr, int iIndex, int32_t iValue)
{
    Record zRecord;
    if (const int iRc = Copy(acName, pzAttr, 0, &zRecord, 10))
        return iRc;
    int32_t ai[7];
    // With fewer than seven fields parsed, part of ai would be unset and would be written back as
    // if it were data.
    if (ParseIntegers(zRecord.ac, 7, ai) < 7)
        return ax_Fail(acName, 11, "sscanf");
    // iIndex is not checked here; the caller has already limited it to 0 to 6.
    ai[iIndex] = iValue;
    if (ax_ReplaceAttrData(pzAttr, 0, st_FormatFields(ai).c_str()) != 0)
        return ax_Fail(acName, 12, "ax_ReplaceAttrData");
    return 0;
}

// iCode lets each setter keep its own number for a failed write: 4 for name and origin, 5 for a
// vector, 12 and 13 in ax_SetAxisData.
int st_WriteRecord(const char* acName, AX_ELEMENT* pzAttr, int iRecord, const std::string& strText, int iCode)
{
    if (ax_ReplaceAttrData(pzAttr, iRecord, strText.c_str()) != 0)
        return ax_Fail(acName, iCode, "ax_ReplaceAttrData");
    return 0;
}

} // namespace

// Writes the integer field only. For index 5 the "$Color" property is left alone, so callers that
// change the colour store the property themselves.
int st_SetAxisAttribute(AX_ELEMENT* pzAttr, int iIndex, int iValue)
{
    static const char* const acName = "st_SetAxisAttribute";
    if (const int iRc = CheckType(acName, pzAttr, AXIS, s_acNotAxis))
        return iRc;
    if (iIndex < 0 || iIndex > 6)
        return ax_Fail(acName, 4, "Invalid Subscript");
    // The layer leaves before the range table, because ax_SetAxisLayer takes layers outside 0 to
    // 255 too and decides what field 1 receives.
    if (iIndex == 1) {
        if (ax_SetAxisLayer(pzAttr, iValue) != 0)
            return ax_Fail(acName, 6, "ax_SetAxisLayer");
        return 0;
    }
    // Highest value by field; field 4, for example, takes 5 and refuses 6. The zeros at 1 and 5
    // set no limit: index 1 has already returned, and index 5 skips the test so that -1 (no
    // colour) and other ids pass.
    static const int s_aiHigh[7] = {1, 0, 1, 1, 5, 0, 6};
    if (iIndex != 5 && (iValue < 0 || iValue > s_aiHigh[iIndex]))
        return ax_Fail(acName, 5, "Invalid Input Flag Value");
    return st_WriteField(acName, pzAttr, iIndex, iValue);
}

int ax_SetAxisLayer(AX_ELEMENT* pzAttr, int iLayer)
{
    return KXU_GUARD_RC("ax_SetAxisLayer", 99, [&] {
        if (pzAttr == nullptr)
            AX_RAISE("NULL pointer");
        // The record is read before anything changes, so a failure leaves both.
        Record zRecord;
        if (ax_CopyAttrData(pzAttr, 0, zRecord.ac) != 0)
            AX_RAISE("ax_CopyAttrData");
        int32_t ai[7];
        if (ParseIntegers(zRecord.ac, 7, ai) < 7)
            AX_RAISE("ax_sscanf");
        if (ax_SetAttrQOX3Layer(pzAttr, iLayer) != 0)
            AX_RAISE("ax_SetAttrQOX3Layer");
        // The field holds 0 to 255 only, the property the full value. Layer 300 is stored as
        // property 300 and field 0; layer -1 removes the property and also gives field 0.
        ai[1] = (iLayer >= 0 && iLayer < 256) ? iLayer : 0;
        if (ax_ReplaceAttrData(pzAttr, 0, st_FormatFields(ai).c_str()) != 0)
            AX_RAISE("ax_ReplaceAttrData");
        return 0;
    });
}

// Touches the property alone, no record. An empty text is stored as a text; only a null pointer
// removes the property.
int ax_SetAxisLayerText(AX_ELEMENT* pzAttr, const char* acText)
{
    return KXU_GUARD_RC("ax_SetAxisLayerText", 99, [&] {
        if (pzAttr == nullptr)
            AX_RAISE("NULL pointer");
        mox::KxmSmartPtr<mox::KxmAttribute> pzQox3Attr;
        if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0)
            AX_RAISE("ax_GetAttrQox3Attribute");
        KXU_ASSERT(!pzQox3Attr.IsNull());
        const mox::KxmPropertyKey key("$LayerText");
        if (acText == nullptr)
            mox::MogRemoveElementProperty(pzQox3Attr, key);
        else
            mox::MogSetElementTextProperty(pzQox3Attr, key, std::string(acText));
        return 0;
    });
}

// The parameter acName is the name of the axis, so the function's own name for error records is
// acFunction here.
int ax_SetAxisName(AX_ELEMENT* pzAttr, const char* acName)
{
    static const char* const acFunction = "ax_SetAxisName";
    if (const int iRc = CheckType(acFunction, pzAttr, AXIS, s_acNotAxis))
        return iRc;
    if (acName == nullptr)
        return ax_Fail(acFunction, 1, "NULL pointer");
    // strnlen stops at the record length, so a longer text is cut and a full-length one needs no
    // terminator.
    const std::string strName(acName, strnlen(acName, AX_ATTR_RECORD_LENGTH));
    return st_WriteRecord(acFunction, pzAttr, 1, strName, 4);
}

int ax_SetAxisOrigin(AX_ELEMENT* pzAttr, const double adXyz[3])
{
    static const char* const acFunction = "ax_SetAxisOrigin";
    if (const int iRc = CheckType(acFunction, pzAttr, AXIS, s_acNotAxis))
        return iRc;
    if (adXyz == nullptr)
        return ax_Fail(acFunction, 1, "NULL pointer");
    return st_WriteRecord(acFunction, pzAttr, 2, st_FormatTriple(adXyz), 4);
}

// Vector i goes to record 3 + i, so 0 to 2 reach records 3 to 5 and record 2 stays the origin.
int ax_SetAxisVector(AX_ELEMENT* pzAttr, int i, const double adXyz[3])
{
    static const char* const acFunction = "ax_SetAxisVector";
    if (const int iRc = CheckType(acFunction, pzAttr, AXIS, s_acNotAxis))
        return iRc;
    if (i < 0 || i > 2)
        return ax_Fail(acFunction, 4, "Invalid Subscription");
    if (adXyz == nullptr)
        return ax_Fail(acFunction, 1, "NULL pointer");
    return st_WriteRecord(acFunction, pzAttr, 3 + i, st_FormatTriple(adXyz), 5);
}

int ax_SetAxisAttribute(AX_ELEMENT* pzAttr, int iIndex, int iValue)
{
    return KXU_GUARD_RC("ax_SetAxisAttribute", 99, [&] {
        if (pzAttr == nullptr)
            AX_RAISE("NULL pointer");
        // The property goes first, so an id that the colour setter refuses ends the call before
        // field 5 changes.
        if (iIndex == 5 && ax_SetAttributeMaterialColorRgb(pzAttr, mox::KxmPropertyKey("$Color"), iValue) != 0)
            AX_RAISE("ax_SetAttributeMaterialColorRgb");
        if (st_SetAxisAttribute(pzAttr, iIndex, iValue) != 0)
            AX_RAISE("st_SetAxisAttribute");
        return 0;
    });
}

int ax_SetAxisData(AX_ELEMENT* pzAttr, int iF0, int iLayer, int iF2, int iF3, int iF4, int iColor, int iF6,
                   const char* acName, const double adOrigin[3], const double adVector0[3], const double adVector1[3],
                   const double adVector2[3])
{
    static const char* const acFunction = "ax_SetAxisData";
    if (const int iRc = CheckType(acFunction, pzAttr, AXIS, s_acNotAxis))
        return iRc;
    // Both ends count as inside: fnIn(5, 5) holds, fnIn(6, 5) does not.
    auto fnIn = [](int i, int iHigh) { return i >= 0 && i <= iHigh; };
    if (!fnIn(iF0, 1) || !fnIn(iF2, 1) || !fnIn(iF3, 1) || !fnIn(iF4, 5) || !fnIn(iF6, 6))
        return ax_Fail(acFunction, 5, "Invalid Input Flag Value");
    // Field 1 starts as 0 and gets its value from ax_SetAxisLayer below. That function parses
    // record 0 again, so this record has to be written before it is called.
    const int32_t ai[7] = {iF0, 0, iF2, iF3, iF4, iColor, iF6};
    if (ax_ReplaceAttrData(pzAttr, 0, st_FormatFields(ai).c_str()) != 0)
        return ax_Fail(acFunction, 10, "ax_ReplaceAttrData");
    if (ax_SetAxisLayer(pzAttr, iLayer) != 0)
        return ax_Fail(acFunction, 11, "ax_SetAxisLayer");
    // Field 5 already went out with record 0; what remains is the property.
    if (ax_SetAttributeMaterialColorRgb(pzAttr, mox::KxmPropertyKey("$Color"), iColor) != 0)
        return ax_Fail(acFunction, 11, "ax_SetAttributeMaterialColorRgb");
    // A null name leaves record 1 as it was. The failed write has already been reported with 12 by
    // st_WriteRecord, so the code is just returned.
    if (acName != nullptr &&
        st_WriteRecord(acFunction, pzAttr, 1, std::string(acName, strnlen(acName, AX_ATTR_RECORD_LENGTH)), 12) != 0)
        return 12;
    // The order is that of the records: entry i goes to record 2 + i, and a null entry leaves its
    // record unchanged.
    const double* aadTriple[4] = {adOrigin, adVector0, adVector1, adVector2};
    for (int i = 0; i < 4; ++i)
        if (aadTriple[i] != nullptr && st_WriteRecord(acFunction, pzAttr, 2 + i, st_FormatTriple(aadTriple[i]), 13) != 0)
            return 13;
    return 0;
}

int ax_SetAxisMaterialColor(AX_ELEMENT* pzAttr, const AX_MATERIAL_COLOR* pzColor)
{
    return KXU_GUARD_RC("ax_SetAxisMaterialColor", 99, [&] {
        if (pzAttr == nullptr || pzColor == nullptr)
            AX_RAISE("NULL pointer");
        // The id is had before anything is written.
        int iId = -1;
        if (ax_ConvertMaterialColorToQox2ColorId(*pzColor, &iId) != 0)
            AX_RAISE("ax_ConvertMaterialColorToQox2ColorId");
        if (ax_SetAttributeMaterialColor(pzAttr, mox::KxmPropertyKey("$Color"), pzColor) != 0)
            AX_RAISE("ax_SetAttributeMaterialColor");
        // The inner setter is used on purpose: ax_SetAxisAttribute would replace the exact colour
        // just stored by the one its id stands for.
        if (st_SetAxisAttribute(pzAttr, 5, iId) != 0)
            AX_RAISE("st_SetAxisAttribute");
        return 0;
    });
}

int ax_RemoveAxisMaterialColor(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("ax_RemoveAxisMaterialColor", 99, [&] {
        if (pzAttr == nullptr)
            AX_RAISE("NULL pointer");
        if (ax_SetAttributeMaterialColorRgb(pzAttr, mox::KxmPropertyKey("$Color"), -1) != 0)
            AX_RAISE("ax_SetAttributeMaterialColorRgb");
        // Field 5 has no range test, so -1 is accepted as the mark for no colour.
        if (st_SetAxisAttribute(pzAttr, 5, -1) != 0)
            AX_RAISE("st_SetAxisAttribute");
        return 0;
    });
}
