/*
 * Finds, creates, reads and edits instance-path attributes, which store a colour in two places:
 * the "$Color" property and two fields of the five-number display text. Callers that know just the
 * owner and members reach a path through a search on the last member; callers that hold the path
 * use the colour functions directly. Readers ask "$Color" first and use the display text for what
 * it lacks; writers store "$Color" before the text. Most public functions run in a guard that
 * turns a raise into code 99, but the two display-setting functions let it reach the caller.
 */
#include "vuq_element/element_ops/properties/ax_HandleInstancePath.h"

#include "vuq_element/element_ops/properties/ax_AddInstancePathProperty.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/element_ops/properties/ax_GetInstancePathProperty.h"
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_HandleAttributeMaterialColor.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>
#include <string>

namespace {

// An ax_calloc array handed out by a callee, freed on every way out unless
// passed on.
template <class T>
struct StArray {
    // The count and the pointer go to the callee by address, so both start in a state the
    // destructor can handle when that call fails early.
    int n = 0;
    T* p = nullptr;
    StArray() = default;
    // A copy would hold the same pointer and free the array a second time, so copying and
    // assigning are both ruled out.
    StArray(const StArray&) = delete;
    StArray& operator=(const StArray&) = delete;
    ~StArray()
    {
        // ax_free takes the address of a void pointer, and T** does not convert to void**, so the
        // pointer goes through a local copy.
        void* pv = p;
        if (pv != nullptr)
            ax_free(&pv);
    }
    // Passes ownership to the caller, who then has to release the array with ax_free. Clearing p
    // keeps the destructor from freeing memory the caller now holds.
    T* Detach()
    {
        T* pOut = p;
        p = nullptr;
        return pOut;
    }
};

// The five values of the display property, in stored order.
enum : int { ST_LAYER, ST_DISPLAY, ST_COLOR_ID, ST_TRANSPARENCY, ST_PICK, ST_FIELDS };

// Right-aligns each value in eight columns, so that {4, 1, -1, 0, 2} becomes a text of 40
// characters with "4" in the eighth. A longer value is not cut but widens its column. The order of
// the numbers is the stored order of the ST_ indices.
std::string st_FormatDispAttr(const int32_t ai[ST_FIELDS])
{
    // An int32 takes at most 11 characters, so five of them and the terminator need 56 bytes and
    // fit even when values outgrow their columns.
    char ac[64] = {0};
    std::snprintf(ac, sizeof ac, "%8" PRId32 "%8" PRId32 "%8" PRId32 "%8" PRId32 "%8" PRId32, ai[0], ai[1], ai[2],
                  ai[3], ai[4]);
    return ac;
}

// Succeeds when all five numbers convert; an empty or shorter text gives a smaller count or EOF
// and so false. The array may be partly overwritten by then, which is why the callers leave
// without using it.
bool st_ScanDispAttr(const char* acText, const char* acFormat, int32_t ai[ST_FIELDS])
{
    return std::sscanf(acText, acFormat, &ai[0], &ai[1], &ai[2], &ai[3], &ai[4]) == ST_FIELDS;
}

// The width limits the characters taken for one number; blanks skipped in front of it do not count
// towards the width.
const char* const ST_SCAN_FIXED = "%8" SCNd32 "%8" SCNd32 "%8" SCNd32 "%8" SCNd32 "%8" SCNd32;
// Without a width a number runs on to the first character that cannot belong to it, so the blanks
// between the columns do the separating.
const char* const ST_SCAN_FREE = "%" SCNd32 "%" SCNd32 "%" SCNd32 "%" SCNd32 "%" SCNd32;

// The path among the instance paths attached to the last member that the
// owner and members make; null when there is none. 0; 11; 12.
int st_FindInstancePath(const char* acFn, const char* acCompare, AX_ELEMENT* pzOwner, int nMember,
                        AX_ELEMENT** apzMember, AX_ELEMENT** ppzPath)
{
    *ppzPath = nullptr;
    // The list belongs to this function, while the attributes in it belong to the model. The path
    // returned therefore outlives the array, which is freed on return.
    StArray<AX_ELEMENT*> zAttr;
    if (ax_GetElmRelatedAttribute(apzMember[nMember - 1], AX_ATTR_INSTANCE_PATH, &zAttr.n, &zAttr.p) != 0)
        return ax_Fail(acFn, 11, "ax_GetElmRelatedAttribute");
    // A path is attached to each of its members, so the last member's list holds every candidate,
    // along with longer, shorter or reordered paths that merely include this member. The
    // comparison sorts those out, and the first match ends the search.
    for (int i = 0; i < zAttr.n && zAttr.p != nullptr; ++i) {
        int bIdentical = 0;
        // acCompare is the name logged for a failed comparison; the public callers pass different
        // ones.
        if (ax_IsIdenticalInstancePath(zAttr.p[i], pzOwner, nMember, apzMember, &bIdentical) != 0)
            return ax_Fail(acFn, 12, acCompare);
        if (bIdentical != 0) {
            *ppzPath = zAttr.p[i];
            return 0;
        }
    }
    return 0;
}

// The count must be at least 1 because the search starts from apzMember[nMember - 1]. The array
// pointer is tested here, its entries are not.
bool st_IsBadPathInput(AX_ELEMENT* pzOwner, int nMember, AX_ELEMENT** apzMember)
{
    return pzOwner == nullptr || nMember < 1 || apzMember == nullptr;
}

// Colour id and transparency of the display property (-1 each when it is
// absent). 0; 1 type; 2 not a path; 10 property; 11 does not scan.
int st_GetInstancePathQox2Color(AX_ELEMENT* pzPath, int* piColorId, int* piTransparency)
{
    static const char* const acFn = "st_GetInstancePathQox2Color";
    int iType = 0;
    if (ax_GetAttrType(pzPath, &iType) != 0)
        return ax_Fail(acFn, 1, "ax_GetAttrType");
    // The display text has a meaning on instance paths alone, so another attribute type is refused
    // before its properties are read.
    if (iType != AX_ATTR_INSTANCE_PATH)
        return ax_Fail(acFn, 2, "invalid type");
    // One byte more than the longest value leaves room for the terminator, and the full size is
    // passed so that the callee can bound its copy.
    char acValue[AX_INSTANCE_PATH_VALUE_LENGTH + 1] = {0};
    int bFound = 0;
    if (ax_GetInstancePathProperty(pzPath, AX_PATH_DISP_ATTR, &bFound, acValue, static_cast<int>(sizeof acValue)) != 0)
        return ax_Fail(acFn, 10, "ax_GetInstancePathProperty");
    *piColorId = -1;
    *piTransparency = -1;
    if (bFound == 0)
        return 0;
    // The outputs are already -1 here, so a text that does not scan leaves the caller with "no
    // colour" and a failure code.
    int32_t ai[ST_FIELDS] = {0};
    if (!st_ScanDispAttr(acValue, ST_SCAN_FIXED, ai))
        return ax_Fail(acFn, 11, "sscanf");
    *piColorId = ai[ST_COLOR_ID];
    *piTransparency = ai[ST_TRANSPARENCY];
    return 0;
}

// Writes colour id and transparency into the display property, keeping
// its other values (-1 each for a new one). 0; 1; 2; 10; 11; 12 replacing;
// 13 adding.
int st_SetInstancePathQox2Color(AX_ELEMENT* pzPath, int iColorId, int iTransparency)
{
    static const char* const acFn = "st_SetInstancePathQox2Color";
    int iType = 0;
    if (ax_GetAttrType(pzPath, &iType) != 0)
        return ax_Fail(acFn, 1, "ax_GetAttrType");
    if (iType != AX_ATTR_INSTANCE_PATH)
        return ax_Fail(acFn, 2, "invalid type");
    char acValue[AX_INSTANCE_PATH_VALUE_LENGTH + 1] = {0};
    int bFound = 0;
    if (ax_GetInstancePathProperty(pzPath, AX_PATH_DISP_ATTR, &bFound, acValue, static_cast<int>(sizeof acValue)) != 0)
        return ax_Fail(acFn, 10, "ax_GetInstancePathProperty");
    // These values stand when the path has no display property yet. An existing text overwrites
    // all five, so layer, display and pick survive the change below.
    int32_t ai[ST_FIELDS] = {-1, -1, -1, -1, -1};
    if (bFound != 0 && !st_ScanDispAttr(acValue, ST_SCAN_FIXED, ai))
        return ax_Fail(acFn, 11, "sscanf");
    // Changes two of the five fields: the text for {3, 1, -1, -1, 2} with colour id 1020200 and
    // transparency 75 becomes {3, 1, 1020200, 75, 2}.
    ai[ST_COLOR_ID] = iColorId;
    ai[ST_TRANSPARENCY] = iTransparency;
    const std::string strText = st_FormatDispAttr(ai);
    // Adding a second property of the same name would leave the old one in front, and reads return
    // the first, so an existing one has to be replaced.
    if (bFound != 0) {
        if (ax_ReplaceAttributeProperty(pzPath, AX_PATH_DISP_ATTR, strText.c_str()) != 0)
            return ax_Fail(acFn, 12, "ax_ReplaceAttributeProperty");
    } else if (ax_AddInstancePathProperty(pzPath, AX_PATH_DISP_ATTR, strText.c_str()) != 0) {
        return ax_Fail(acFn, 13, "ax_AddInstancePathProperty");
    }
    return 0;
}

// The legacy colour id of a colour: -1 for one without RGB. Raises.
int st_ColorIdOf(const mox::MogMaterialColor& zColor)
{
    // An alpha-only colour has no red, green and blue to convert, so it gets the "none" id without
    // asking the converter.
    if (zColor.nType == mox::MATERIAL_COLOR_ALPHA)
        return -1;
    int iId = -1;
    if (ax_ConvertMaterialColorToQox2ColorId(zColor, &iId) != 0)
        AX_RAISE("ax_ConvertMaterialColorToQox2ColorId");
    return iId;
}

// Both callers keep plain RGB colours away from here, because those carry no alpha to convert.
// Raises when the conversion fails.
int st_TransparencyOf(const mox::MogMaterialColor& zColor)
{
    int iTransparency = -1;
    if (ax_ConvertMaterialColorToQox2Transparency(zColor, &iTransparency) != 0)
        AX_RAISE("ax_ConvertMaterialColorToQox2Transparency");
    return iTransparency;
}

// "$Color" of the path; false when it has none. Raises.
bool st_GetPathColor(AX_ELEMENT* pzPath, mox::MogMaterialColor* pzColor)
{
    // Absence and failure are kept apart: a missing property comes back as false, an unreadable
    // one raises.
    int bFound = 0;
    if (ax_GetAttributeMaterialColor(pzPath, mox::KxmPropertyKey(AX_PATH_COLOR_KEY), pzColor, &bFound) != 0)
        AX_RAISE("ax_GetAttributeMaterialColor");
    return bFound != 0;
}

} // namespace

int ax_CreateInstancePath(int iId, AX_ELEMENT* pzOwner, int nMember, AX_ELEMENT** apzMember, AX_ELEMENT** ppzPath)
{
    static const char* const acFn = "ax_CreateInstancePath";
    return KXU_GUARD_RC(acFn, 99, [&] {
        // Cleared before any check, so the caller sees null after a refused input or a failed
        // search.
        if (ppzPath != nullptr)
            *ppzPath = nullptr;
        // The id matters just for a path that is newly made; a path found below keeps the id it
        // has. With 7 as the owner's largest id, the new path gets 8.
        if (iId < 0) {
            int iMax = 0;
            if (ax_MaxAttrIdOwner(pzOwner, &iMax) != 0)
                return ax_Fail(acFn, 1, "ax_MaxAttrIdOwner");
            iId = iMax + 1;
        }
        if (st_IsBadPathInput(pzOwner, nMember, apzMember)) {
            // The message is logged with code 0, while the caller receives 10.
            ax_ErrorPushHere(acFn, 0, "Invalid input for instance-path");
            return 10;
        }
        AX_ELEMENT* pzPath = nullptr;
        // Searching first is what keeps a path unique: a repeated call with the same owner and
        // members returns the same attribute. The codes 11 and 12 of the search are passed on as
        // they are.
        const int iFound =
            st_FindInstancePath(acFn, "ax_IsIdenticalInstancePath", pzOwner, nMember, apzMember, &pzPath);
        if (iFound != 0)
            return iFound;
        if (pzPath == nullptr) {
            if (ax_CreateAttribute(iId, AX_ATTR_INSTANCE_PATH, pzOwner, &pzPath) != 0 || pzPath == nullptr)
                return ax_Fail(acFn, 3, "ax_CreateAttribute");
            // Handed out before the members are attached, so that after a failure with code 6 the
            // caller still holds the attribute that was made.
            if (ppzPath != nullptr)
                *ppzPath = pzPath;
            // In path order, so that the members read back in that order;
            // a member that has it already or is gone is no failure.
            for (int i = 0; i < nMember; ++i)
                if (ax_AttachAttribute(apzMember[i], pzPath) > 0)
                    return ax_Fail(acFn, 6, "ax_AttachAttribute");
        }
        if (ppzPath != nullptr)
            *ppzPath = pzPath;
        return 0;
    });
}

// Reads and checks just what is asked for: the assembly check needs ppzOwner, and the instance
// check needs both member outputs. Passing null therefore also skips a test, and papzMember
// without pnMember is left unwritten.
int ax_GetInstancePathAllInfo(AX_ELEMENT* pzPath, AX_ELEMENT** ppzOwner, int* pnMember, AX_ELEMENT*** papzMember)
{
    static const char* const acFn = "ax_GetInstancePathAllInfo";
    return KXU_GUARD_RC(acFn, 99, [&] {
        int iType = 0;
        if (ax_GetAttrType(pzPath, &iType) != 0)
            return ax_Fail(acFn, 11, "ax_GetAttrType");
        if (iType != AX_ATTR_INSTANCE_PATH)
            return ax_Fail(acFn, 12, "this is not an instance path attribute");
        AX_ELEMENT* pzOwner = nullptr;
        if (ppzOwner != nullptr) {
            unsigned char ucOwnerType = AX_TYPE_NONE;
            if (ax_GetAttrOwner(pzPath, &ucOwnerType, &pzOwner) != 0)
                return ax_Fail(acFn, 21, "ax_GetAttrOwner");
            if (ucOwnerType != AX_TYPE_ASSEMBLY)
                return ax_Fail(acFn, 22, "Owner must be assembly");
        }
        // Holds the array until everything is checked, so the error returns below free it without
        // further code.
        StArray<AX_ELEMENT*> zMember;
        if (pnMember != nullptr) {
            // Without papzMember the callee gets a null array pointer and just the count is read.
            if (ax_GetAttrAllElements(pzPath, &zMember.n, papzMember != nullptr ? &zMember.p : nullptr) != 0)
                return ax_Fail(acFn, 31, "ax_GetAttrAllElements");
            if (papzMember != nullptr) {
                for (int i = 0; i < zMember.n; ++i) {
                    char cType = 0;
                    // A positive count with a null array is treated as a type that cannot be read.
                    if (zMember.p == nullptr || ax_GetElementType(zMember.p[i], &cType) != 0)
                        return ax_Fail(acFn, 32, "ax_GetElementType");
                    // Plain char may be signed, so the cast keeps a type code above 127 from
                    // comparing as a negative number.
                    if (static_cast<unsigned char>(cType) != AX_TYPE_ASMINST)
                        return ax_Fail(acFn, 33, "all the members should be instance");
                }
            }
        }
        // Outputs only once everything is read.
        if (ppzOwner != nullptr)
            *ppzOwner = pzOwner;
        if (pnMember != nullptr)
            *pnMember = zMember.n;
        // The array leaves its holder at this last step, after the final possible failure, so it
        // has one owner at any time.
        if (pnMember != nullptr && papzMember != nullptr)
            *papzMember = zMember.Detach();
        return 0;
    });
}

int ax_IsIdenticalInstancePath(AX_ELEMENT* pzPath, AX_ELEMENT* pzOwner, int nMember, AX_ELEMENT** apzMember,
                               int* pbIdentical)
{
    static const char* const acFn = "ax_IsIdenticalInstancePath";
    return KXU_GUARD_RC(acFn, 99, [&] {
        AX_CHECK(pbIdentical != 0);
        *pbIdentical = 0;
        AX_ELEMENT* pzPathOwner = nullptr;
        StArray<AX_ELEMENT*> zMember;
        // Both owner and members are requested, so this call also verifies that the owner is an
        // assembly and that each member is an instance; a path failing that is an error, not a
        // mismatch.
        if (ax_GetInstancePathAllInfo(pzPath, &pzPathOwner, &zMember.n, &zMember.p) != 0)
            return ax_Fail(acFn, 11, "ax_GetInstancePathAllInfo");
        // The count is compared before the members, so the loop stays within both arrays. For (I1,
        // I2) against (I2) it ends here with 2 != 1.
        if (pzPathOwner != pzOwner || zMember.n != nMember)
            return 0;
        // Elements are compared by address, position by position, so (I1, I2) and (I2, I1) differ
        // at the first step.
        for (int i = 0; i < nMember; ++i)
            if (apzMember == nullptr || zMember.p == nullptr || zMember.p[i] != apzMember[i])
                return 0;
        *pbIdentical = 1;
        return 0;
    });
}

// Searches for the path but does not create one, so a query leaves the model unchanged. There is
// no guard here: a colour conversion that fails raises through to the caller, possibly after some
// outputs were written.
int ax_GetInstancePathDispAttr(AX_ELEMENT* pzOwner, int nMember, AX_ELEMENT** apzMember, int* pbFound,
                               int* piLayer, int* piDisplay, int* piColorId, int* piTransparency, int* piPick)
{
    static const char* const acFn = "ax_GetInstancePathDispAttr";
    if (pbFound == nullptr)
        return ax_Fail(acFn, 1, "NULL output");
    *pbFound = 0;
    if (st_IsBadPathInput(pzOwner, nMember, apzMember)) {
        ax_ErrorPushHere(acFn, 0, "Invalid input for instance-path");
        return 10;
    }
    AX_ELEMENT* pzPath = nullptr;
    const int iFound = st_FindInstancePath(acFn, "st_IsIdenticalInstancePath", pzOwner, nMember, apzMember, &pzPath);
    if (iFound != 0)
        return iFound;
    // A missing path is a normal answer: code 0 with *pbFound at 0.
    if (pzPath == nullptr)
        return 0;
    char acValue[AX_INSTANCE_PATH_VALUE_LENGTH + 1] = {0};
    int bFound = 0;
    if (ax_GetInstancePathProperty(pzPath, AX_PATH_DISP_ATTR, &bFound, acValue, static_cast<int>(sizeof acValue)) != 0)
        return ax_Fail(acFn, 21, "ax_GetInstancePathProperty");
    if (bFound != 0) {
        int32_t ai[ST_FIELDS] = {0};
        // Scanned into a local array first, so a malformed text leaves the caller's outputs
        // untouched.
        if (!st_ScanDispAttr(acValue, ST_SCAN_FREE, ai))
            return ax_Fail(acFn, 31, "sscanf");
        *pbFound = 1;
        // The pointers stand in the order of the ST_ indices, which lets one loop copy the values
        // and skip the outputs that are null.
        int* apiOut[ST_FIELDS] = {piLayer, piDisplay, piColorId, piTransparency, piPick};
        for (int i = 0; i < ST_FIELDS; ++i)
            if (apiOut[i] != nullptr)
                *apiOut[i] = ai[i];
    }
    // Stands outside the test for the display property, so "$Color" is consulted even when that
    // property is absent; *pbFound speaks for the display property alone.
    if (piColorId != nullptr || piTransparency != nullptr) {
        mox::MogMaterialColor zColor{};
        if (st_GetPathColor(pzPath, &zColor)) {
            // The colour property wins over the legacy colour fields.
            if (piColorId != nullptr)
                *piColorId = st_ColorIdOf(zColor);
            // A plain RGB colour says nothing about transparency, so the value from the display
            // text stays. With 30 in the text and an RGB "$Color", the caller gets the new colour
            // id and still 30.
            if (piTransparency != nullptr && zColor.nType != mox::MATERIAL_COLOR_RGB)
                *piTransparency = st_TransparencyOf(zColor);
        }
    }
    return 0;
}

// Stores the colour first and the text second, so a colour that cannot be converted raises before
// the display property is touched. The path itself has been found or made by then and remains.
int ax_SetInstancePathDispAttr(AX_ELEMENT* pzOwner, int nMember, AX_ELEMENT** apzMember, int iLayer, int iDisplay,
                               int iColorId, int iTransparency, int iPick)
{
    static const char* const acFn = "ax_SetInstancePathDispAttr";
    AX_ELEMENT* pzPath = nullptr;
    // The id -1 asks for the next free one should the path be new. Any failure in there, bad input
    // included, comes back as 1.
    if (ax_CreateInstancePath(-1, pzOwner, nMember, apzMember, &pzPath) != 0 || pzPath == nullptr)
        return ax_Fail(acFn, 1, "ax_CreateInstancePath");
    const mox::KxmPropertyKey zKey(AX_PATH_COLOR_KEY);
    // A transparency of 0 or more means the colour has an alpha part, with or without a colour id;
    // a colour id alone is stored as RGB. When both are negative, "$Color" is left as it is.
    if (iTransparency >= 0) {
        mox::MogMaterialColor zColor{};
        // A positive return is the failure. Id -1 with transparency 0 is a valid request and gives
        // an alpha-only, fully opaque colour.
        if (ax_ConvertQox2ColorIdToMaterialColor(iColorId, iTransparency, &zColor) > 0)
            AX_RAISE("ax_ConvertQox2ColorIdToMaterialColor");
        if (ax_SetAttributeMaterialColor(pzPath, zKey, &zColor) != 0)
            AX_RAISE("ax_SetAttributeMaterialColor");
    } else if (iColorId >= 0) {
        if (ax_SetAttributeMaterialColorRgb(pzPath, zKey, iColorId) != 0)
            AX_RAISE("ax_SetAttributeMaterialColorRgb");
    }
    const int32_t ai[ST_FIELDS] = {iLayer, iDisplay, iColorId, iTransparency, iPick};
    const std::string strText = st_FormatDispAttr(ai);
    // The readers take the first display property: a path that has one
    // gets it replaced, since a second one would never be read.
    char acValue[AX_INSTANCE_PATH_VALUE_LENGTH + 1] = {0};
    // The old value is read just to learn whether the property exists; all five numbers are new,
    // so nothing is merged.
    int bFound = 0;
    if (ax_GetInstancePathProperty(pzPath, AX_PATH_DISP_ATTR, &bFound, acValue, static_cast<int>(sizeof acValue)) != 0)
        return ax_Fail(acFn, 2, "ax_GetInstancePathProperty");
    if (bFound != 0) {
        if (ax_ReplaceAttributeProperty(pzPath, AX_PATH_DISP_ATTR, strText.c_str()) != 0)
            return ax_Fail(acFn, 2, "ax_ReplaceAttributeProperty");
    } else if (ax_AddInstancePathProperty(pzPath, AX_PATH_DISP_ATTR, strText.c_str()) != 0) {
        return ax_Fail(acFn, 2, "ax_AddInstancePathProperty");
    }
    return 0;
}

// Each raise inside ends as 99 through the guard. A path without a colour is no failure: the
// result is 0 with *pbExists at 0.
int ax_GetInstancePathMaterialColor(AX_ELEMENT* pzPath, mox::MogMaterialColor* pzColor, int* pbExists)
{
    return KXU_GUARD_RC("ax_GetInstancePathMaterialColor", 99, [&] {
        if (pzPath == nullptr || pzColor == nullptr || pbExists == nullptr)
            AX_RAISE("NULL pointer");
        *pbExists = 0;
        if (st_GetPathColor(pzPath, pzColor)) {
            *pbExists = 1;
            return 0;
        }
        int iColorId = -1;
        int iTransparency = -1;
        if (st_GetInstancePathQox2Color(pzPath, &iColorId, &iTransparency) != 0)
            AX_RAISE("st_GetInstancePathQox2Color");
        // Either value is enough for a colour: an id alone gives RGB, and a transparency alone
        // still carries an alpha.
        if (iColorId < 0 && iTransparency < 0)
            return 0;
        mox::MogMaterialColor zColor{};
        // Without a transparency the RGB conversion is used, so that no alpha is made up. Its
        // negative return means there is no colour to report, whereas with a transparency present
        // the result is still handed out.
        const int iRc = iTransparency < 0 ? ax_ConvertQox2ColorIdToMaterialColorRgb(iColorId, &zColor)
                                          : ax_ConvertQox2ColorIdToMaterialColor(iColorId, iTransparency, &zColor);
        if (iRc > 0)
            AX_RAISE(iTransparency < 0 ? "ax_ConvertQox2ColorIdToMaterialColorRgb"
                                       : "ax_ConvertQox2ColorIdToMaterialColor");
        // An id the colour table does not know gives no colour.
        if (iRc < 0 && iTransparency < 0)
            return 0;
        *pzColor = zColor;
        *pbExists = 1;
        return 0;
    });
}

int ax_GetInstancePathMaterialColorRgb(AX_ELEMENT* pzPath, double* pdRed, double* pdGreen, double* pdBlue,
                                       int* pbExists)
{
    return KXU_GUARD_RC("ax_GetInstancePathMaterialColorRgb", 99, [&] {
        if (pzPath == nullptr || pdRed == nullptr || pdGreen == nullptr || pdBlue == nullptr || pbExists == nullptr)
            AX_RAISE("NULL pointer");
        *pbExists = 0;
        mox::MogMaterialColor zColor{};
        // An alpha-only "$Color" has no RGB, so it counts as missing here and the colour id of the
        // display text is tried instead.
        bool bRgb = st_GetPathColor(pzPath, &zColor) && zColor.nType != mox::MATERIAL_COLOR_ALPHA;
        if (!bRgb) {
            int iColorId = -1;
            int iTransparency = -1;
            if (st_GetInstancePathQox2Color(pzPath, &iColorId, &iTransparency) != 0)
                AX_RAISE("st_GetInstancePathQox2Color");
            if (iColorId < 0)
                return 0;
            // Overwrites whatever the first lookup put into zColor. A positive return raises, a
            // negative one means the id yields no colour and leaves *pbExists at 0.
            const int iRc = ax_ConvertQox2ColorIdToMaterialColorRgb(iColorId, &zColor);
            if (iRc > 0)
                AX_RAISE("ax_ConvertQox2ColorIdToMaterialColorRgb");
            if (iRc < 0)
                return 0;
        }
        // Converted into a local array, so the three outputs are written together or not at all.
        double adRgb[3] = {0.0, 0.0, 0.0};
        if (ax_ConvertMaterialColorToRgb(zColor, adRgb) != 0)
            AX_RAISE("ax_ConvertMaterialColorToRgb");
        *pdRed = adRgb[0];
        *pdGreen = adRgb[1];
        *pdBlue = adRgb[2];
        *pbExists = 1;
        return 0;
    });
}

int ax_GetInstancePathOpacity(AX_ELEMENT* pzPath, double* pdOpacity, int* pbExists)
{
    return KXU_GUARD_RC("ax_GetInstancePathOpacity", 99, [&] {
        if (pzPath == nullptr || pdOpacity == nullptr || pbExists == nullptr)
            AX_RAISE("NULL pointer");
        *pbExists = 0;
        mox::MogMaterialColor zColor{};
        // A plain RGB "$Color" has no alpha, so the opacity then comes from the transparency in
        // the display text.
        if (st_GetPathColor(pzPath, &zColor) && zColor.nType != mox::MATERIAL_COLOR_RGB) {
            double dAlpha = 1.0;
            if (ax_ConvertMaterialColorToAlpha(zColor, &dAlpha) != 0)
                AX_RAISE("ax_ConvertMaterialColorToAlpha");
            *pdOpacity = dAlpha;
            *pbExists = 1;
            return 0;
        }
        int iColorId = -1;
        int iTransparency = -1;
        if (st_GetInstancePathQox2Color(pzPath, &iColorId, &iTransparency) != 0)
            AX_RAISE("st_GetInstancePathQox2Color");
        // A negative transparency means none is stored, which is different from 0, the value for
        // fully opaque. A stored 20 gives (100 - 20) * 0.01 = 0.8.
        if (iTransparency < 0)
            return 0;
        *pdOpacity = (100 - iTransparency) * 0.01;
        *pbExists = 1;
        return 0;
    });
}

int ax_SetInstancePathMaterialColor(AX_ELEMENT* pzPath, const mox::MogMaterialColor* pzColor)
{
    return KXU_GUARD_RC("ax_SetInstancePathMaterialColor", 99, [&] {
        if (pzPath == nullptr || pzColor == nullptr)
            AX_RAISE("NULL pointer");
        // Both legacy values are worked out before anything is written, so a colour that cannot be
        // converted leaves the path unchanged.
        const int iColorId = st_ColorIdOf(*pzColor);
        // For plain RGB the transparency becomes -1, which also clears one left in the text by an
        // earlier colour.
        const int iTransparency = pzColor->nType == mox::MATERIAL_COLOR_RGB ? -1 : st_TransparencyOf(*pzColor);
        if (ax_SetAttributeMaterialColor(pzPath, mox::KxmPropertyKey(AX_PATH_COLOR_KEY), pzColor) != 0)
            AX_RAISE("ax_SetAttributeMaterialColor");
        // Needed after "$Color" because readers fall back to the text for a missing part; an old
        // id or transparency there would otherwise show through.
        if (st_SetInstancePathQox2Color(pzPath, iColorId, iTransparency) != 0)
            AX_RAISE("st_SetInstancePathQox2Color");
        return 0;
    });
}

int ax_RemoveInstancePathMaterialColor(AX_ELEMENT* pzPath)
{
    return KXU_GUARD_RC("ax_RemoveInstancePathMaterialColor", 99, [&] {
        if (pzPath == nullptr)
            AX_RAISE("NULL pointer");
        // The colour id -1 takes the property away, so later lookups report no "$Color".
        if (ax_SetAttributeMaterialColorRgb(pzPath, mox::KxmPropertyKey(AX_PATH_COLOR_KEY), -1) != 0)
            AX_RAISE("ax_SetAttributeMaterialColorRgb");
        // Clears the fallback as well, or the old colour would come back from the text. A path
        // without a display property gets one here, with all five values at -1.
        if (st_SetInstancePathQox2Color(pzPath, -1, -1) != 0)
            AX_RAISE("st_SetInstancePathQox2Color");
        return 0;
    });
}
