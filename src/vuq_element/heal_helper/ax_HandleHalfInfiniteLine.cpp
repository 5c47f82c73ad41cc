/*
 * Keeps half lines and infinite lines as attributes whose name, origin, direction and display
 * numbers are text properties. The st_ functions do the work for both kinds; the exported ones
 * pass the attribute type for creation and listing and otherwise just forward. After creation,
 * these texts are read through st_ReadText and written through st_WriteText. Color and layer are
 * held twice, in a store of their own and in a slot of the display text: setters update both, and
 * getters fall back to the slot when the own store has nothing.
 */
#include "vuq_element/heal_helper/ax_HandleHalfInfiniteLine.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_HandleAttributeMaterialColor.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The keys are stored with each line, so changing one would make the data of lines already written
// unfindable.
const char* const s_acNameKey = "NAME";
const char* const s_acOriginKey = "ORIGIN";
const char* const s_acDirKey = "DIR";
const char* const s_acDispKey = "DISP";
const char* const s_acColorKey = "$Color";
// The display text holds six integers. Slot 0 repeats the layer and slot 5 the color id; the other
// four are only carried along here.
const int AX_HILINE_DISP_COUNT = 6;
const int AX_HILINE_DISP_LAYER = 0;
const int AX_HILINE_DISP_COLOR = 5;

std::string st_PointText(const double ad[3])
{
    std::string str;
    // 17 significant digits bring a double back unchanged. The longest finite number, such as
    // -1.0000000000000000E-100, has 24 characters, so in a width of 25 a blank always precedes it
    // and st_ReadPoint can split the text.
    mog_sprintf(str, "%25.16E%25.16E%25.16E", ad[0], ad[1], ad[2]);
    return str;
}

std::string st_DispText(const int ai[AX_HILINE_DISP_COUNT])
{
    std::string str;
    // The position in the text is the slot index, and st_ReadDisp reads the numbers back in this
    // order.
    mog_sprintf(str, "%8d%8d%8d%8d%8d%8d", ai[0], ai[1], ai[2], ai[3], ai[4], ai[5]);
    return str;
}

// A direction shorter than model tolerance 1 is zero.
bool st_IsZeroLength(const double ad[3])
{
    // The comparison is strict, so a length equal to the tolerance still counts as a direction. If
    // the tolerance cannot be read the limit is 0, which no length is below.
    double dTol = 0;
    if (ax_GetModelTolerance(ax_GetModel(), 1, &dTol) != 0)
        dTol = 0;
    return std::sqrt(ad[0] * ad[0] + ad[1] * ad[1] + ad[2] * ad[2]) < dTol;
}

// The one text of the key: 0, or the code after its record.
int st_ReadText(const char* acName, AX_ELEMENT* pzLine, const char* acKey, std::string* pstr)
{
    int nText = 0;
    char** aacText = nullptr;
    if (ax_GetAttributeOneProperty(pzLine, acKey, &nText, &aacText) != 0)
        return ax_Fail(acName, AX_HILINE_RC_READ, "ax_GetAttributeOneProperty");
    int iRc = 0;
    // A key with no text and a key with several are refused alike, and pstr then keeps its old
    // content.
    if (nText != 1 || aacText == nullptr || aacText[0] == nullptr)
        iRc = ax_Fail(acName, AX_HILINE_RC_COUNT, "Invalid number of properties set");
    else
        pstr->assign(aacText[0]);
    // The array is released on both paths, which is why the failure waits in iRc instead of being
    // returned at once.
    ax_FreePointerArray(nText, reinterpret_cast<void***>(&aacText));
    return iRc;
}

int st_WriteText(const char* acName, AX_ELEMENT* pzLine, const char* acKey, const std::string& str)
{
    // Replacing leaves a missing key missing: it is added instead.
    int nText = 0;
    char** aacText = nullptr;
    if (ax_GetAttributeOneProperty(pzLine, acKey, &nText, &aacText) != 0)
        return ax_Fail(acName, AX_HILINE_RC_WRITE, "ax_GetAttributeOneProperty");
    // Only the number of texts is of interest here: it decides between replacing and adding.
    ax_FreePointerArray(nText, reinterpret_cast<void***>(&aacText));
    const int iRc = nText > 0 ? ax_ReplaceAttributeProperty(pzLine, acKey, str.c_str())
                              : ax_AddAttributeProperty(pzLine, acKey, str.c_str(), 0);
    // A failed add ends here too and is recorded under the same name.
    if (iRc != 0)
        return ax_Fail(acName, AX_HILINE_RC_WRITE, "ax_ReplaceAttributeProperty");
    return 0;
}

int st_ReadPoint(const char* acName, AX_ELEMENT* pzLine, const char* acKey, double ad[3])
{
    std::string str;
    const int iRc = st_ReadText(acName, pzLine, acKey, &str);
    if (iRc != 0)
        return iRc;
    // Parsed into a local array first, so a text with fewer than three numbers leaves the caller's
    // point untouched.
    double a[3] = {0, 0, 0};
    if (mog_sscanf(str.c_str(), "%lf%lf%lf", &a[0], &a[1], &a[2]) != 3)
        return ax_Fail(acName, AX_HILINE_RC_DATA, "Invalid data set");
    std::memcpy(ad, a, sizeof(a));
    return 0;
}

int st_ReadDisp(const char* acName, AX_ELEMENT* pzLine, int ai[AX_HILINE_DISP_COUNT])
{
    std::string str;
    const int iRc = st_ReadText(acName, pzLine, s_acDispKey, &str);
    if (iRc != 0)
        return iRc;
    // Writes straight into ai, so some slots may be filled when the read fails. Both callers pass
    // a local array and drop it in that case.
    if (mog_sscanf(str.c_str(), "%d%d%d%d%d%d", &ai[0], &ai[1], &ai[2], &ai[3], &ai[4], &ai[5]) != AX_HILINE_DISP_COUNT)
        return ax_Fail(acName, AX_HILINE_RC_DATA, "Invalid data set");
    return 0;
}

int st_GetHILineDispAttr(AX_ELEMENT* pzLine, int iIndex, int* piValue)
{
    static const char* const acName = "st_GetHILineDispAttr";
    if (pzLine == nullptr || piValue == nullptr)
        return ax_Fail(acName, AX_HILINE_RC_NULL, "input null pointer");
    // Must come before iIndex addresses the local array: 0 to 5 are valid, 6 is refused.
    if (iIndex < 0 || iIndex >= AX_HILINE_DISP_COUNT)
        return ax_Fail(acName, AX_HILINE_RC_INDEX, "Invalid index");
    int ai[AX_HILINE_DISP_COUNT];
    const int iRc = st_ReadDisp(acName, pzLine, ai);
    if (iRc != 0)
        return iRc;
    *piValue = ai[iIndex];
    return 0;
}

int st_SetHILineDispAttr(AX_ELEMENT* pzLine, int iIndex, int iValue)
{
    static const char* const acName = "st_SetHILineDispAttr";
    if (pzLine == nullptr)
        return ax_Fail(acName, AX_HILINE_RC_NULL, "input null pointer");
    if (iIndex < 0 || iIndex >= AX_HILINE_DISP_COUNT)
        return ax_Fail(acName, AX_HILINE_RC_INDEX, "Invalid index");
    // The slots share one text, so changing one means reading all six, replacing one and writing
    // all back. Setting slot 5 to 7 on a new line turns -1 -1 -1 -1 -1 -1 into -1 -1 -1 -1 -1 7. A
    // line whose text cannot be read can therefore not be set either.
    int ai[AX_HILINE_DISP_COUNT];
    const int iRc = st_ReadDisp(acName, pzLine, ai);
    if (iRc != 0)
        return iRc;
    ai[iIndex] = iValue;
    return st_WriteText(acName, pzLine, s_acDispKey, st_DispText(ai));
}

// Returns either a new line with all four properties or an existing one that has the same id and
// type. Once the null checks are passed, ppzLine is null on every failure.
int st_CreateHILine(int iType, int iId, AX_ELEMENT* pzOwner, const char* acLineName, const double adOrigin[3],
                    const double adDir[3], AX_ELEMENT** ppzLine)
{
    static const char* const acName = "st_CreateHILine";
    if (pzOwner == nullptr || ppzLine == nullptr)
        return ax_Fail(acName, AX_HILINE_RC_NULL, "input null pointer");
    *ppzLine = nullptr;
    char cOwnerType = 0;
    if (ax_GetElementType(pzOwner, &cOwnerType) != 0)
        return ax_Fail(acName, AX_HILINE_RC_OWNER, "ax_GetElementType");
    // Plain char may be signed, so a type code above 127 would compare as negative without the
    // cast.
    if (static_cast<unsigned char>(cOwnerType) == AX_TYPE_MODEL)
        return ax_Fail(acName, AX_HILINE_RC_OWNER, "model is not set as owner");
    // A negative id asks for a new one: if the largest id in the owner is 41, the line gets 42.
    if (iId < 0) {
        int iMax = 0;
        if (ax_MaxAttrIdOwner(pzOwner, &iMax) != 0)
            return ax_Fail(acName, AX_HILINE_RC_ID, "ax_MaxAttrIdOwner");
        iId = iMax + 1;
    } else {
        // A line that already has this id and type is returned as it is. The name, origin and
        // direction of this call are not applied to it, and the direction is not even checked.
        AX_ELEMENT* pzOld = nullptr;
        // A lookup that fails is treated like an unused id, and the creation goes on.
        if (ax_CheckAttrIdInOwner(iId, pzOwner, &pzOld) == 0 && pzOld != nullptr) {
            int iOldType = 0;
            if (ax_GetAttrType(pzOld, &iOldType) != 0)
                return ax_Fail(acName, AX_HILINE_RC_ID, "ax_GetAttrType");
            if (iOldType != iType)
                return ax_Fail(acName, AX_HILINE_RC_ID_USED,
                               iType == AX_ATTR_TYPE_HALF_LINE
                                   ? "id is already used and its attr type is not half line."
                                   : "id is already used and its attr type is not infinite line.");
            *ppzLine = pzOld;
            return 0;
        }
    }
    // Tested before the creation, so a refused direction leaves no attribute behind. A null
    // direction is allowed and becomes (0, 0, 1) below.
    if (adDir != nullptr && st_IsZeroLength(adDir))
        return ax_Fail(acName, AX_HILINE_RC_ZERO_DIRECTION, "direction vector length is zero");
    AX_ELEMENT* pzLine = nullptr;
    if (ax_CreateAttribute(iId, iType, pzOwner, &pzLine) != 0 || pzLine == nullptr)
        return ax_Fail(acName, AX_HILINE_RC_CREATE, "ax_CreateAttribute");
    static const double adZero[3] = {0, 0, 0};
    static const double adUp[3] = {0, 0, 1};
    // A new line has neither layer nor color: the color getter takes a negative number in slot 5
    // as none.
    const int aiDisp[AX_HILINE_DISP_COUNT] = {-1, -1, -1, -1, -1, -1};
    const std::string astr[4] = {acLineName != nullptr ? acLineName : "",
                                 st_PointText(adOrigin != nullptr ? adOrigin : adZero),
                                 st_PointText(adDir != nullptr ? adDir : adUp), st_DispText(aiDisp)};
    // Keys and texts are paired by position, so both arrays must keep the same order. All four are
    // added even for null arguments, because the getters refuse a line that lacks the property
    // they read.
    const char* const aacKey[4] = {s_acNameKey, s_acOriginKey, s_acDirKey, s_acDispKey};
    for (int i = 0; i < 4; ++i) {
        if (ax_AddAttributeProperty(pzLine, aacKey[i], astr[i].c_str(), 0) != 0) {
            // A line with only part of its properties is deleted again, and ppzLine has not been
            // set yet, so the caller never receives an incomplete one.
            ax_Fail(acName, AX_HILINE_RC_PROPERTY, "ax_AddAttributeProperty");
            ax_delatr(&pzLine);
            return AX_HILINE_RC_PROPERTY;
        }
    }
    *ppzLine = pzLine;
    return 0;
}

int st_GetAllHILine(int iType, int* pnLine, AX_ELEMENT*** papzLine)
{
    // The list is chosen by attribute type alone, which is what keeps half lines and infinite
    // lines apart.
    if (ax_GetAllAttributeType(iType, pnLine, papzLine) != 0)
        return ax_Fail("st_GetAllHILine", AX_HILINE_RC_READ, "ax_GetAllAttributeType");
    return 0;
}

int st_GetHILineName(AX_ELEMENT* pzLine, char** pacName)
{
    static const char* const acName = "st_GetHILineName";
    if (pzLine == nullptr || pacName == nullptr)
        return ax_Fail(acName, AX_HILINE_RC_NULL, "input null pointer");
    std::string str;
    const int iRc = st_ReadText(acName, pzLine, s_acNameKey, &str);
    if (iRc != 0)
        return iRc;
    void* pv = nullptr;
    // The caller owns this block. The extra byte is for the terminator, so an empty name gives a
    // block of one byte and not null. pacName is written only on success.
    if (ax_calloc(str.size() + 1, 1, &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, AX_HILINE_RC_EXCEPTION, "ax_calloc");
    std::memcpy(pv, str.c_str(), str.size() + 1);
    *pacName = static_cast<char*>(pv);
    return 0;
}

int st_GetHILineOrigin(AX_ELEMENT* pzLine, double adOrigin[3])
{
    if (pzLine == nullptr || adOrigin == nullptr)
        return ax_Fail("st_GetHILineOrigin", AX_HILINE_RC_NULL, "input null pointer");
    return st_ReadPoint("st_GetHILineOrigin", pzLine, s_acOriginKey, adOrigin);
}

int st_GetHILineDirection(AX_ELEMENT* pzLine, double adDir[3])
{
    if (pzLine == nullptr || adDir == nullptr)
        return ax_Fail("st_GetHILineDirection", AX_HILINE_RC_NULL, "input null pointer");
    return st_ReadPoint("st_GetHILineDirection", pzLine, s_acDirKey, adDir);
}

int st_GetHILineData(AX_ELEMENT* pzLine, char** pacName, double adOrigin[3], double adDir[3])
{
    // A null output means that part is not wanted. Reading stops at the first failure, so a name
    // delivered before a failing origin or direction still belongs to the caller. With all three
    // outputs null, pzLine is not looked at.
    int iRc = 0;
    if (pacName != nullptr && (iRc = st_GetHILineName(pzLine, pacName)) != 0)
        return iRc;
    if (adOrigin != nullptr && (iRc = st_GetHILineOrigin(pzLine, adOrigin)) != 0)
        return iRc;
    if (adDir != nullptr && (iRc = st_GetHILineDirection(pzLine, adDir)) != 0)
        return iRc;
    return 0;
}

int st_SetHILineName(AX_ELEMENT* pzLine, const char* acLineName)
{
    // A null name is refused here, whereas creation takes it as an empty one. To clear a name,
    // pass an empty string.
    if (pzLine == nullptr || acLineName == nullptr)
        return ax_Fail("st_SetHILineName", AX_HILINE_RC_NULL, "input null pointer");
    return st_WriteText("st_SetHILineName", pzLine, s_acNameKey, acLineName);
}

int st_SetHILineOrigin(AX_ELEMENT* pzLine, const double adOrigin[3])
{
    if (pzLine == nullptr || adOrigin == nullptr)
        return ax_Fail("st_SetHILineOrigin", AX_HILINE_RC_NULL, "input null pointer");
    return st_WriteText("st_SetHILineOrigin", pzLine, s_acOriginKey, st_PointText(adOrigin));
}

int st_SetHILineDirection(AX_ELEMENT* pzLine, const double adDir[3])
{
    static const char* const acName = "st_SetHILineDirection";
    if (pzLine == nullptr || adDir == nullptr)
        return ax_Fail(acName, AX_HILINE_RC_NULL, "input null pointer");
    // The same test as on creation, made before the write, so a refused direction leaves the
    // stored one in place.
    if (st_IsZeroLength(adDir))
        return ax_Fail(acName, AX_HILINE_RC_ZERO_DIRECTION, "direction vector length is zero");
    return st_WriteText(acName, pzLine, s_acDirKey, st_PointText(adDir));
}

int st_SetHILineData(AX_ELEMENT* pzLine, const char* acLineName, const double adOrigin[3], const double adDir[3])
{
    // Null leaves a part unchanged. The parts are written one after the other and not undone: if
    // the direction is refused as zero, the new name and origin are already stored.
    int iRc = 0;
    if (acLineName != nullptr && (iRc = st_SetHILineName(pzLine, acLineName)) != 0)
        return iRc;
    if (adOrigin != nullptr && (iRc = st_SetHILineOrigin(pzLine, adOrigin)) != 0)
        return iRc;
    if (adDir != nullptr && (iRc = st_SetHILineDirection(pzLine, adDir)) != 0)
        return iRc;
    return 0;
}

// "$Color" when present; false without it.
bool st_ColorProperty(AX_ELEMENT* pzLine, AX_MATERIAL_COLOR* pzColor)
{
    // Raises on failure, so call it only inside KXU_GUARD_RC, as both callers do.
    int bFound = 0;
    if (ax_GetAttributeMaterialColor(pzLine, mox::KxmPropertyKey(s_acColorKey), pzColor, &bFound) != 0)
        AX_RAISE("ax_GetAttributeMaterialColor");
    return bFound == 1;
}

int st_GetHILineDispAttrAndMaterialColor(AX_ELEMENT* pzLine, int iIndex, int* piValue)
{
    static const char* const acName = "st_GetHILineDispAttrAndMaterialColor";
    // For the color slot the color property wins over the number in the display text. Null
    // arguments only skip this branch; the plain getter at the end refuses and records them.
    if (iIndex == AX_HILINE_DISP_COLOR && pzLine != nullptr && piValue != nullptr) {
        int iId = 0;
        // The lambda's return value is the error code alone, so whether a color was found has to
        // leave it through this variable.
        bool bColor = false;
        const int iRc = KXU_GUARD_RC(acName, static_cast<int>(AX_HILINE_RC_EXCEPTION), [&] {
            AX_MATERIAL_COLOR zColor{};
            bColor = st_ColorProperty(pzLine, &zColor);
            if (bColor && ax_ConvertMaterialColorToQox2ColorId(zColor, &iId) != 0)
                AX_RAISE("ax_ConvertMaterialColorToQox2ColorId");
            return 0;
        });
        if (iRc != 0)
            return iRc;
        if (bColor) {
            *piValue = iId;
            return 0;
        }
    }
    // Reached for the other slots, and for slot 5 when the line has no color property.
    return st_GetHILineDispAttr(pzLine, iIndex, piValue);
}

int st_SetHILineDispAttrAndMaterialColor(AX_ELEMENT* pzLine, int iIndex, int iValue)
{
    static const char* const acName = "st_SetHILineDispAttrAndMaterialColor";
    // The property is written as well as the slot, since the getter prefers it and would otherwise
    // go on returning the old color. If this step fails, the slot stays as it was.
    if (iIndex == AX_HILINE_DISP_COLOR && pzLine != nullptr &&
        ax_SetAttributeMaterialColorRgb(pzLine, mox::KxmPropertyKey(s_acColorKey), iValue) != 0)
        return ax_Fail(acName, AX_HILINE_RC_EXCEPTION, "ax_SetAttributeMaterialColorRgb");
    return st_SetHILineDispAttr(pzLine, iIndex, iValue);
}

int st_GetHILineLayer(AX_ELEMENT* pzLine, int* piValue)
{
    return KXU_GUARD_RC("st_GetHILineLayer", static_cast<int>(AX_HILINE_RC_EXCEPTION), [&] {
        AX_CHECK(pzLine != 0);
        AX_CHECK(piValue != 0);
        int iLayer = 0, bValid = 0;
        if (ax_GetAttrQOX3Layer(pzLine, &iLayer, &bValid) != 0)
            AX_RAISE("ax_GetAttrQOX3Layer");
        // Slot 0 is read only when the line has no layer of its own; with bValid 1 the second call
        // is skipped.
        if (bValid != 1 && st_GetHILineDispAttr(pzLine, AX_HILINE_DISP_LAYER, &iLayer) != 0)
            AX_RAISE("st_GetHILineDispAttr");
        *piValue = iLayer;
        // -1 is let through because slot 0 of a new line holds it.
        AX_CHECK((*piValue >= -1) && (*piValue <= (0x7fffffff)));
        return 0;
    });
}

int st_SetHILineLayer(AX_ELEMENT* pzLine, int iValue)
{
    return KXU_GUARD_RC("st_SetHILineLayer", static_cast<int>(AX_HILINE_RC_EXCEPTION), [&] {
        AX_CHECK(pzLine != 0);
        AX_CHECK((iValue >= -1) && (iValue <= (0x7fffffff)));
        // The full number goes here and the getter looks here first. Layer 300 therefore reads
        // back as 300 although slot 0 gets 0; layer 255 is the same in both places, and -1 also
        // puts 0 into the slot.
        if (ax_SetAttrQOX3Layer(pzLine, iValue) != 0)
            AX_RAISE("ax_SetAttrQOX3Layer");
        // Slot 0 holds only layers the legacy format knows.
        if (st_SetHILineDispAttr(pzLine, AX_HILINE_DISP_LAYER, iValue >= 0 && iValue <= 255 ? iValue : 0) != 0)
            AX_RAISE("st_SetHILineDispAttr");
        return 0;
    });
}

int st_GetHILineMaterialColor(AX_ELEMENT* pzLine, AX_MATERIAL_COLOR* pzColor, int* pbFound)
{
    return KXU_GUARD_RC("st_GetHILineMaterialColor", static_cast<int>(AX_HILINE_RC_EXCEPTION), [&] {
        AX_CHECK(pzLine != 0);
        AX_CHECK(pzColor != 0);
        AX_CHECK(pbFound != 0);
        *pbFound = 0;
        // Filled locally, so the caller's color is written only together with pbFound 1.
        AX_MATERIAL_COLOR zColor{};
        if (!st_ColorProperty(pzLine, &zColor)) {
            int iId = -1;
            if (st_GetHILineDispAttr(pzLine, AX_HILINE_DISP_COLOR, &iId) != 0)
                AX_RAISE("st_GetHILineDispAttr");
            // A negative id, as on a new line, means no color: the call succeeds with pbFound 0.
            if (iId < 0)
                return 0;
            if (ax_ConvertQox2ColorIdToMaterialColorRgb(iId, &zColor) != 0)
                AX_RAISE("ax_ConvertQox2ColorIdToMaterialColorRgb");
        }
        *pzColor = zColor;
        *pbFound = 1;
        return 0;
    });
}

int st_GetHILineMaterialColorRgb(AX_ELEMENT* pzLine, double* pdRed, double* pdGreen, double* pdBlue, int* pbFound)
{
    return KXU_GUARD_RC("st_GetHILineMaterialColorRgb", static_cast<int>(AX_HILINE_RC_EXCEPTION), [&] {
        // pzLine has no check here, because the inner getter refuses null and its failure is
        // raised below.
        AX_CHECK(pdRed != 0);
        AX_CHECK(pdGreen != 0);
        AX_CHECK(pdBlue != 0);
        AX_CHECK(pbFound != 0);
        AX_MATERIAL_COLOR zColor{};
        if (st_GetHILineMaterialColor(pzLine, &zColor, pbFound) != 0)
            AX_RAISE("st_GetHILineMaterialColor");
        // Without a color the three components keep what the caller had in them.
        if (*pbFound != 1)
            return 0;
        double adRgb[3] = {0, 0, 0};
        if (ax_ConvertMaterialColorToRgb(zColor, adRgb) != 0)
            AX_RAISE("ax_ConvertMaterialColorToRgb");
        *pdRed = adRgb[0];
        *pdGreen = adRgb[1];
        *pdBlue = adRgb[2];
        return 0;
    });
}

int st_SetHILineMaterialColor(AX_ELEMENT* pzLine, AX_MATERIAL_COLOR zColor)
{
    return KXU_GUARD_RC("st_SetHILineMaterialColor", static_cast<int>(AX_HILINE_RC_EXCEPTION), [&] {
        AX_CHECK(pzLine != 0);
        // The full color is kept in the property, which the getters read first.
        if (ax_SetAttributeMaterialColor(pzLine, mox::KxmPropertyKey(s_acColorKey), &zColor) != 0)
            AX_RAISE("ax_SetAttributeMaterialColor");
        // The slot has room for an id only, so it gets the one the conversion yields for this
        // color. It serves readers of the display text.
        int iId = -1;
        if (ax_ConvertMaterialColorToQox2ColorId(zColor, &iId) != 0)
            AX_RAISE("ax_ConvertMaterialColorToQox2ColorId");
        if (st_SetHILineDispAttr(pzLine, AX_HILINE_DISP_COLOR, iId) != 0)
            AX_RAISE("st_SetHILineDispAttr");
        return 0;
    });
}

int st_RemoveHILineMaterialColor(AX_ELEMENT* pzLine)
{
    return KXU_GUARD_RC("st_RemoveHILineMaterialColor", static_cast<int>(AX_HILINE_RC_EXCEPTION), [&] {
        AX_CHECK(pzLine != 0);
        mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(pzLine);
        AX_CHECK(!pzAttr.IsNull());
        mox::MogRemoveElementProperty(mox::KxmSmartPtr<mox::KxmElement>(pzAttr.Get()),
                                      mox::KxmPropertyKey(s_acColorKey));
        // The slot has to be reset as well: the color getter falls back to it, so an id left there
        // would still give the line a color.
        if (st_SetHILineDispAttr(pzLine, AX_HILINE_DISP_COLOR, -1) != 0)
            AX_RAISE("st_SetHILineDispAttr");
        return 0;
    });
}

} // namespace

// The type passed here also decides what happens with an id in use: an attribute of this type is
// returned, another one is refused.
int ax_CreateHalfLine(int iId, AX_ELEMENT* pzOwner, const char* acName, const double adOrigin[3], const double adDir[3],
                      AX_ELEMENT** ppzLine)
{
    return st_CreateHILine(AX_ATTR_TYPE_HALF_LINE, iId, pzOwner, acName, adOrigin, adDir, ppzLine);
}

int ax_GetAllHalfLine(int* pnLine, AX_ELEMENT*** papzLine)
{
    return st_GetAllHILine(AX_ATTR_TYPE_HALF_LINE, pnLine, papzLine);
}

// This and the other functions that take a pzLine do not compare its attribute type, so they work
// on an infinite line just as well.
int ax_GetHalfLineData(AX_ELEMENT* pzLine, char** pacName, double adOrigin[3], double adDir[3])
{
    return st_GetHILineData(pzLine, pacName, adOrigin, adDir);
}

int ax_GetHalfLineName(AX_ELEMENT* pzLine, char** pacName)
{
    return st_GetHILineName(pzLine, pacName);
}

int ax_GetHalfLineOrigin(AX_ELEMENT* pzLine, double adOrigin[3])
{
    return st_GetHILineOrigin(pzLine, adOrigin);
}

int ax_GetHalfLineDirection(AX_ELEMENT* pzLine, double adDir[3])
{
    return st_GetHILineDirection(pzLine, adDir);
}

// Index 5 gives the id converted from the color property when there is one, which need not be the
// number stored in the slot.
int ax_GetHalfLineDispAttr(AX_ELEMENT* pzLine, int iIndex, int* piValue)
{
    return st_GetHILineDispAttrAndMaterialColor(pzLine, iIndex, piValue);
}

// May differ from index 0 of ax_GetHalfLineDispAttr: after layer 300 was set, this returns 300
// while the slot holds 0.
int ax_GetHalfLineLayer(AX_ELEMENT* pzLine, int* piLayer)
{
    return st_GetHILineLayer(pzLine, piLayer);
}

int ax_GetHalfLineMaterialColor(AX_ELEMENT* pzLine, AX_MATERIAL_COLOR* pzColor, int* pbFound)
{
    return st_GetHILineMaterialColor(pzLine, pzColor, pbFound);
}

int ax_GetHalfLineMaterialColorRgb(AX_ELEMENT* pzLine, double* pdRed, double* pdGreen, double* pdBlue, int* pbFound)
{
    return st_GetHILineMaterialColorRgb(pzLine, pdRed, pdGreen, pdBlue, pbFound);
}

int ax_SetHalfLineData(AX_ELEMENT* pzLine, const char* acName, const double adOrigin[3], const double adDir[3])
{
    return st_SetHILineData(pzLine, acName, adOrigin, adDir);
}

int ax_SetHalfLineName(AX_ELEMENT* pzLine, const char* acName)
{
    return st_SetHILineName(pzLine, acName);
}

int ax_SetHalfLineOrigin(AX_ELEMENT* pzLine, const double adOrigin[3])
{
    return st_SetHILineOrigin(pzLine, adOrigin);
}

int ax_SetHalfLineDirection(AX_ELEMENT* pzLine, const double adDir[3])
{
    return st_SetHILineDirection(pzLine, adDir);
}

// Index 0 changes only the slot. A layer set through ax_SetHalfLineLayer is stored apart and still
// wins in ax_GetHalfLineLayer.
int ax_SetHalfLineDispAttr(AX_ELEMENT* pzLine, int iIndex, int iValue)
{
    return st_SetHILineDispAttrAndMaterialColor(pzLine, iIndex, iValue);
}

int ax_SetHalfLineLayer(AX_ELEMENT* pzLine, int iLayer)
{
    return st_SetHILineLayer(pzLine, iLayer);
}

int ax_SetHalfLineMaterialColor(AX_ELEMENT* pzLine, AX_MATERIAL_COLOR zColor)
{
    return st_SetHILineMaterialColor(pzLine, zColor);
}

int ax_RemoveHalfLineMaterialColor(AX_ELEMENT* pzLine)
{
    return st_RemoveHILineMaterialColor(pzLine);
}

// Infinite lines share storage format and code with half lines, so a change in an st_ function
// affects both. An id taken by a half line of the same owner is refused here.
int ax_CreateInfiniteLine(int iId, AX_ELEMENT* pzOwner, const char* acName, const double adOrigin[3],
                          const double adDir[3], AX_ELEMENT** ppzLine)
{
    return st_CreateHILine(AX_ATTR_TYPE_INFINITE_LINE, iId, pzOwner, acName, adOrigin, adDir, ppzLine);
}

int ax_GetAllInfiniteLine(int* pnLine, AX_ELEMENT*** papzLine)
{
    return st_GetAllHILine(AX_ATTR_TYPE_INFINITE_LINE, pnLine, papzLine);
}

// Accepts null for parts that are not wanted, unlike the getters for a single part.
int ax_GetInfiniteLineData(AX_ELEMENT* pzLine, char** pacName, double adOrigin[3], double adDir[3])
{
    return st_GetHILineData(pzLine, pacName, adOrigin, adDir);
}

int ax_GetInfiniteLineName(AX_ELEMENT* pzLine, char** pacName)
{
    return st_GetHILineName(pzLine, pacName);
}

int ax_GetInfiniteLineOrigin(AX_ELEMENT* pzLine, double adOrigin[3])
{
    return st_GetHILineOrigin(pzLine, adOrigin);
}

int ax_GetInfiniteLineDirection(AX_ELEMENT* pzLine, double adDir[3])
{
    return st_GetHILineDirection(pzLine, adDir);
}

int ax_GetInfiniteLineDispAttr(AX_ELEMENT* pzLine, int iIndex, int* piValue)
{
    return st_GetHILineDispAttrAndMaterialColor(pzLine, iIndex, piValue);
}

int ax_GetInfiniteLineLayer(AX_ELEMENT* pzLine, int* piLayer)
{
    return st_GetHILineLayer(pzLine, piLayer);
}

int ax_GetInfiniteLineMaterialColor(AX_ELEMENT* pzLine, AX_MATERIAL_COLOR* pzColor, int* pbFound)
{
    return st_GetHILineMaterialColor(pzLine, pzColor, pbFound);
}

// Return code 0 also covers a line without color, so test pbFound before using the components.
int ax_GetInfiniteLineMaterialColorRgb(AX_ELEMENT* pzLine, double* pdRed, double* pdGreen, double* pdBlue, int* pbFound)
{
    return st_GetHILineMaterialColorRgb(pzLine, pdRed, pdGreen, pdBlue, pbFound);
}

int ax_SetInfiniteLineData(AX_ELEMENT* pzLine, const char* acName, const double adOrigin[3], const double adDir[3])
{
    return st_SetHILineData(pzLine, acName, adOrigin, adDir);
}

int ax_SetInfiniteLineName(AX_ELEMENT* pzLine, const char* acName)
{
    return st_SetHILineName(pzLine, acName);
}

int ax_SetInfiniteLineOrigin(AX_ELEMENT* pzLine, const double adOrigin[3])
{
    return st_SetHILineOrigin(pzLine, adOrigin);
}

int ax_SetInfiniteLineDirection(AX_ELEMENT* pzLine, const double adDir[3])
{
    return st_SetHILineDirection(pzLine, adDir);
}

int ax_SetInfiniteLineDispAttr(AX_ELEMENT* pzLine, int iIndex, int iValue)
{
    return st_SetHILineDispAttrAndMaterialColor(pzLine, iIndex, iValue);
}

// Values below -1 are refused before anything is written.
int ax_SetInfiniteLineLayer(AX_ELEMENT* pzLine, int iLayer)
{
    return st_SetHILineLayer(pzLine, iLayer);
}

// Afterwards index 5 of ax_GetInfiniteLineDispAttr gives the id converted from this color.
int ax_SetInfiniteLineMaterialColor(AX_ELEMENT* pzLine, AX_MATERIAL_COLOR zColor)
{
    return st_SetHILineMaterialColor(pzLine, zColor);
}

// Afterwards the color getters report nothing found, and index 5 of ax_GetInfiniteLineDispAttr
// gives -1.
int ax_RemoveInfiniteLineMaterialColor(AX_ELEMENT* pzLine)
{
    return st_RemoveHILineMaterialColor(pzLine);
}
