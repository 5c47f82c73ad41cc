/*
 * Reads axis attributes from their text records. The plain getters check the type, copy a record
 * into a local buffer, parse it and report failures through ax_Fail with their own codes. The
 * getters inside KXU_GUARD_RC raise instead and end in 99; those for colour and layer ask for a
 * separately stored property first and fall back to the integer fields of record 0. ax_GetAxisData
 * combines the plain getters and gives their failures its own numbers.
 */
#include "vuq_access/element_access/body_model/ax_GetAxisData.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/element_access/body_model/ax_HandleAttributeMaterialColor.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_AnnotationRecord.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace st_annotation;

namespace {

const char* const s_acNotAxis = "Not AXIS Type Attribute";
const char* const s_acMissing = "sscanf read missing";

// Reads record iRecord as three reals: 0, the type and copy codes, or
// iMissing for fewer values.
int st_GetTriple(const char* acName, AX_ELEMENT* pzAttr, int iRecord, int iTypeCode, int iCopyCode, int iMissing,
                 double* adXyz)
{
    // The attribute is judged before the output pointer, so a wrong attribute together with a null
    // output reports the attribute's failure.
    if (const int iRc = CheckType(acName, pzAttr, AXIS, s_acNotAxis, iTypeCode))
        return iRc;
    if (adXyz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    Record zRecord;
    if (const int iRc = Copy(acName, pzAttr, iRecord, &zRecord, iCopyCode))
        return iRc;
    // Parsing into a local array leaves the caller's values untouched when fewer than three are
    // read. The copy takes its size from this array, since adXyz is only a pointer.
    double ad[3];
    if (ParseReals(zRecord.ac, 3, ad) < 3)
        return ax_Fail(acName, iMissing, s_acMissing);
    std::memcpy(adXyz, ad, sizeof ad);
    return 0;
}

} // namespace

// Gives the stored number as it is; for the colour field, ax_GetAxisAttribute looks at the
// material colour first.
int st_GetAxisAttribute(AX_ELEMENT* pzAttr, int iIndex, int* piValue)
{
    static const char* const acName = "st_GetAxisAttribute";
    if (const int iRc = CheckType(acName, pzAttr, AXIS, s_acNotAxis))
        return iRc;
    if (piValue == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Keeps the later read inside the seven parsed fields.
    if (iIndex < 0 || iIndex > 6)
        return ax_Fail(acName, 5, "Invalid Subscript");
    Record zRecord;
    if (const int iRc = Copy(acName, pzAttr, 0, &zRecord, 4))
        return iRc;
    // With five fields in the record, index 4 passes because 5 exceeds it, while index 5 fails as
    // missing.
    int32_t ai[7];
    // The index is checked against the fields the record holds.
    if (ParseIntegers(zRecord.ac, 7, ai) <= iIndex)
        return ax_Fail(acName, 6, s_acMissing);
    *piValue = ai[iIndex];
    return 0;
}

int ax_GetAxisAttribute(AX_ELEMENT* pzAttr, int iIndex, int* piValue)
{
    return KXU_GUARD_RC("ax_GetAxisAttribute", 99, [&] {
        if (pzAttr == nullptr || piValue == nullptr)
            AX_RAISE("NULL pointer");
        // A material colour takes precedence over the stored colour field. Once one is found, a
        // failed conversion is an error and does not fall back to the record.
        if (iIndex == 5) {
            AX_MATERIAL_COLOR zColor{};
            int bFound = 0;
            if (ax_GetAttributeMaterialColor(pzAttr, mox::KxmPropertyKey("$Color"), &zColor, &bFound) != 0)
                AX_RAISE("ax_GetAttributeMaterialColor");
            if (bFound) {
                // Converted into a local first, so the output stays unchanged if the conversion
                // fails.
                int iId = -1;
                if (ax_ConvertMaterialColorToQox2ColorId(zColor, &iId) != 0)
                    AX_RAISE("ax_ConvertMaterialColorToQox2ColorId");
                *piValue = iId;
                return 0;
            }
        }
        // Also catches an index outside 0 to 6, which has not been checked up to here.
        if (st_GetAxisAttribute(pzAttr, iIndex, piValue) != 0)
            AX_RAISE("st_GetAxisAttribute");
        return 0;
    });
}

// Layer and colour come straight from record 0, without the property lookups of ax_GetAxisLayer
// and ax_GetAxisAttribute. Outputs are filled step by step: if the second vector fails, the result
// is 13 and the fields, name, origin and first vector requested have already been written.
int ax_GetAxisData(AX_ELEMENT* pzAttr, int* piF0, int* piLayer, int* piF2, int* piF3, int* piF4, int* piColor,
                   int* piF6, char* acName, double adOrigin[3], double adVector0[3], double adVector1[3],
                   double adVector2[3])
{
    static const char* const acFunction = "ax_GetAxisData";
    if (const int iRc = CheckType(acFunction, pzAttr, AXIS, s_acNotAxis))
        return iRc;
    Record zRecord;
    if (const int iRc = Copy(acFunction, pzAttr, 0, &zRecord, 4))
        return iRc;
    int32_t ai[7];
    // All seven fields must be present even if the caller wants only one, unlike in
    // st_GetAxisAttribute.
    if (ParseIntegers(zRecord.ac, 7, ai) < 7)
        return ax_Fail(acFunction, 5, s_acMissing);
    // The order of the pointers is the order of the fields in the record, so the two must change
    // together.
    int* apiOut[7] = {piF0, piLayer, piF2, piF3, piF4, piColor, piF6};
    for (int i = 0; i < 7; ++i)
        if (apiOut[i] != nullptr)
            *apiOut[i] = ai[i];
    if (acName != nullptr && ax_GetAxisName(pzAttr, acName) != 0)
        return ax_Fail(acFunction, 10, "ax_GetAxisName");
    if (adOrigin != nullptr && ax_GetAxisOrigin(pzAttr, adOrigin) != 0)
        return ax_Fail(acFunction, 11, "ax_GetAxisOrigin");
    double* aadVector[3] = {adVector0, adVector1, adVector2};
    for (int i = 0; i < 3; ++i)
        if (aadVector[i] != nullptr && ax_GetAxisVector(pzAttr, i, aadVector[i]) != 0)
            return ax_Fail(acFunction, 12 + i, "ax_GetAxisVector");
    return 0;
}

int ax_GetAxisName(AX_ELEMENT* pzAttr, char* acName)
{
    static const char* const acFunction = "ax_GetAxisName";
    if (const int iRc = CheckType(acFunction, pzAttr, AXIS, s_acNotAxis))
        return iRc;
    if (acName == nullptr)
        return ax_Fail(acFunction, 1, "NULL pointer");
    Record zRecord;
    if (const int iRc = Copy(acFunction, pzAttr, 1, &zRecord, 4))
        return iRc;
    // Copies the text with its terminator only; bytes behind it in the caller's buffer keep their
    // old content.
    std::memcpy(acName, zRecord.ac, std::strlen(zRecord.ac) + 1);
    return 0;
}

int ax_GetAxisOrigin(AX_ELEMENT* pzAttr, double adXyz[3])
{
    // The integers are, in order, the record, the code for a failed type read, the code for a
    // failed copy and the code for too few values.
    return st_GetTriple("ax_GetAxisOrigin", pzAttr, 2, 2, 2, 4, adXyz);
}

int ax_GetAxisVector(AX_ELEMENT* pzAttr, int i, double adXyz[3])
{
    static const char* const acName = "ax_GetAxisVector";
    // A null attribute skips this block and is left to the check in st_GetTriple. For others the
    // type is tested before the subscript is reported, so a wrong attribute with i = 3 fails for
    // its type.
    if (pzAttr != nullptr && (i < 0 || i > 2)) {
        if (const int iRc = CheckType(acName, pzAttr, AXIS, s_acNotAxis))
            return iRc;
        return ax_Fail(acName, 5, "Invalid Subscription");
    }
    // The vectors follow the origin, so i = 2 reads record 5.
    return st_GetTriple(acName, pzAttr, 3 + i, 2, 4, 6, adXyz);
}

int ax_GetAxisLayer(AX_ELEMENT* pzAttr, int* piLayer)
{
    return KXU_GUARD_RC("ax_GetAxisLayer", 99, [&] {
        if (pzAttr == nullptr || piLayer == nullptr)
            AX_RAISE("NULL pointer");
        int iLayer = 0;
        int bFound = 0;
        if (ax_GetAttrQOX3Layer(pzAttr, &iLayer, &bFound) != 0)
            AX_RAISE("ax_GetAttrLayer");
        // Both leading fields are needed although only the second is used; a record with a single
        // integer raises.
        if (!bFound) {
            Record zRecord;
            if (ax_CopyAttrData(pzAttr, 0, zRecord.ac) != 0)
                AX_RAISE("ax_CopyAttrData");
            int32_t ai[2];
            if (ParseIntegers(zRecord.ac, 2, ai) < 2)
                AX_RAISE("ax_sscanf");
            iLayer = ai[1];
        }
        *piLayer = iLayer;
        // -1 is the lowest layer accepted, and the upper bound is the largest 32-bit int. The
        // output is written before this test, so it should be used only when the result is 0.
        KXU_ASSERT((*piLayer >= -1) && (*piLayer <= (0x7fffffff)));
        return 0;
    });
}

int ax_GetAxisLayerText(AX_ELEMENT* pzAttr, char** pacText)
{
    return KXU_GUARD_RC("ax_GetAxisLayerText", 99, [&] {
        if (pzAttr == nullptr || pacText == nullptr)
            AX_RAISE("NULL pointer");
        mox::KxmSmartPtr<mox::KxmAttribute> pzQox3Attr;
        if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0)
            AX_RAISE("ax_GetAttrQox3Attribute");
        KXU_ASSERT(!pzQox3Attr.IsNull());
        std::string strText;
        // A plain return, not a raise: a missing text is an ordinary answer that callers can tell
        // from the 99 of a failure.
        if (!pzQox3Attr->GetTextProperty("$LayerText", &strText))
            return -1;
        void* pv = nullptr;
        // One byte more than the text for the terminator, so "ab" takes 3. The output pointer is
        // set only after the copy.
        if (ax_calloc(strText.size() + 1, 1, &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        std::memcpy(pv, strText.c_str(), strText.size() + 1);
        *pacText = static_cast<char*>(pv);
        return 0;
    });
}

int ax_GetAxisMaterialColor(AX_ELEMENT* pzAttr, AX_MATERIAL_COLOR* pzColor, int* pbFound)
{
    return KXU_GUARD_RC("ax_GetAxisMaterialColor", 99, [&] {
        if (pzAttr == nullptr || pzColor == nullptr || pbFound == nullptr)
            AX_RAISE("NULL pointer");
        // The caller's flag is written only once the outcome is settled, so a raise leaves it as
        // it was.
        int bFound = 0;
        if (ax_GetAttributeMaterialColor(pzAttr, mox::KxmPropertyKey("$Color"), pzColor, &bFound) != 0)
            AX_RAISE("ax_GetAttributeMaterialColor");
        if (bFound) {
            *pbFound = 1;
            return 0;
        }
        int iId = -1;
        if (st_GetAxisAttribute(pzAttr, 5, &iId) != 0)
            AX_RAISE("st_GetAxisAttribute");
        // A negative id means that no colour is set, which is a success with the flag at 0.
        if (iId < 0) {
            *pbFound = 0;
            return 0;
        }
        if (ax_ConvertQox2ColorIdToMaterialColorRgb(iId, pzColor) != 0)
            AX_RAISE("ax_ConvertQox2ColorIdToMaterialColorRgb");
        *pbFound = 1;
        return 0;
    });
}

int ax_GetAxisMaterialColorRgb(AX_ELEMENT* pzAttr, double adRgb[3], int* pbFound)
{
    return KXU_GUARD_RC("ax_GetAxisMaterialColorRgb", 99, [&] {
        if (pzAttr == nullptr || adRgb == nullptr || pbFound == nullptr)
            AX_RAISE("NULL pointer");
        AX_MATERIAL_COLOR zColor{};
        int bFound = 0;
        // Unlike in ax_GetAxisMaterialColor, a failed lookup raises nothing here and leads to the
        // stored id, as does a colour of another kind. The kind is read only after the colour is
        // known to be found.
        if (ax_GetAttributeMaterialColor(pzAttr, mox::KxmPropertyKey("$Color"), &zColor, &bFound) == 0 && bFound &&
            (zColor.nType == mox::MATERIAL_COLOR_RGB || zColor.nType == mox::MATERIAL_COLOR_RGBA)) {
            // Takes the first three values, so the fourth of an RGBA colour is dropped.
            std::copy(zColor.adValue, zColor.adValue + 3, adRgb);
            *pbFound = 1;
            return 0;
        }
        int iId = -1;
        if (st_GetAxisAttribute(pzAttr, 5, &iId) != 0)
            AX_RAISE("st_GetAxisAttribute");
        if (iId < 0) {
            *pbFound = 0;
            return 0;
        }
        // Reuses zColor, replacing whatever the lookup above may have left in it.
        if (ax_ConvertQox2ColorIdToMaterialColorRgb(iId, &zColor) != 0)
            AX_RAISE("ax_ConvertQox2ColorIdToMaterialColorRgb");
        std::copy(zColor.adValue, zColor.adValue + 3, adRgb);
        *pbFound = 1;
        return 0;
    });
}
