/*
 * Marks a vertex, edge or trimmed surface with a type 19 attribute, which can carry a distance as
 * text, and reads the marks back one at a time or for a whole body. Marking checks the element
 * type, creates the attribute, adds the distance as a property and attaches the attribute last.
 * The reader applies the same type check and parses the text again. The body listing calls this
 * reader for each mark without asking for the distance.
 */
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"

#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/element_ops/brep_records/st_MarkAttribute.h"

#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"

#include <vector>

namespace {

// 11 and 12 each stand for two things: body and creation when marking, attribute type and illegal
// type when reading.
enum : int {
    AX_RC_NULL = 1,
    AX_RC_INVALID_TYPE = -1,
    AX_RC_BODY = 11,
    AX_RC_CREATE = 12,
    AX_RC_ATTACH = 13,
    AX_RC_ATTR_TYPE = 11,
    AX_RC_ILLEGAL_TYPE = 12,
    AX_RC_RELATED = 21,
    AX_RC_COUNT = 22,
    AX_RC_ELEMENT_TYPE = 23,
    AX_RC_NOT_MARKABLE = 24,
    AX_RC_PROPERTY = 31,
    AX_RC_PROPERTY_COUNT = 32,
    AX_RC_PROPERTY_DATA = 33,
};

// Shared by the writing and the reading side; marks already stored under this key would lose their
// distance if it changed.
const char* const s_acDistanceKey = "LARGE_MDF_DIST";
// The distance's text buffer, zeroed before it is written.
enum : int { AX_DISTANCE_TEXT_SIZE = 82 };

// Used both when marking and when reading, so a type added here is accepted by both sides at once.
bool st_IsMarkable(int iType)
{
    return iType == AX_TYPE_VERTEX || iType == AX_TYPE_EDGE || iType == AX_TYPE_TSUR;
}

// The texts of an attribute property, freed on every way out.
struct st_Texts {
    int n = 0;
    char** aac = nullptr;
    ~st_Texts() { ax_FreePointerArray(n, reinterpret_cast<void***>(&aac)); }
};

} // namespace

int ax_MarkLargeMdfElm(AX_ELEMENT* pzElement, double dDistance)
{
    static const char* const acName = "ax_MarkLargeMdfElm";
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        return ax_Fail(acName, AX_RC_NULL, "ax_GetElementType");
    // The cast keeps a type byte above 127 from becoming negative where char is signed.
    if (!st_IsMarkable(static_cast<unsigned char>(cType)))
        return ax_Fail(acName, AX_RC_INVALID_TYPE, "Invalid element type");
    AX_ELEMENT* pzAttr = nullptr;
    // The largest-id step and the creation step share code 12.
    if (const int iRc = vuq::st_FailNewMark(acName, vuq::st_NewMark(pzElement, AX_ATTR_LARGE_MODIFIED, false, &pzAttr), AX_RC_BODY,
                                            AX_RC_CREATE, AX_RC_CREATE))
        return iRc;
    // A distance of 0, a negative one or a NaN is not stored; the mark is still made, and the
    // reader then reports -1.
    if (dDistance > 0.0) {
        char acText[AX_DISTANCE_TEXT_SIZE] = {0};
        // 17 significant digits are enough to get the same double back. 0.5 becomes
        // 5.0000000000000000E-01, 22 characters padded with blanks to 25, which fits the buffer
        // with its end zero.
        mog_sprintf(acText, "%25.16E", dDistance);
        if (ax_AddAttributeProperty(pzAttr, s_acDistanceKey, acText, 1) != 0)
            return ax_Fail(acName, AX_RC_CREATE, "ax_AddAttributeProperty");
    }
    // Attached last, so the element gets the mark only once its distance is in place.
    if (ax_AttachAttribute(pzElement, pzAttr) != 0)
        return ax_Fail(acName, AX_RC_ATTACH, "ax_AttachAttribute");
    return 0;
}

int ax_GetInfoLargeMdfElmAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzElement, char* pcElementType, double* pdDistance)
{
    static const char* const acName = "ax_GetInfoLargeMdfElmAttr";
    if (ppzElement == nullptr)
        return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
    // Set before the attribute is read, so -1 also stands after a failure in any later step.
    if (pdDistance != nullptr)
        *pdDistance = -1.0;
    std::vector<AX_ELEMENT*> vpzElement;
    std::vector<int> viType;
    static const vuq::st_MarkReadCodes s_zCodes = {AX_RC_ATTR_TYPE, AX_RC_ILLEGAL_TYPE, AX_RC_RELATED, AX_RC_COUNT,
                                                   AX_RC_ELEMENT_TYPE, "invalid num of elements"};
    if (const int iRc = vuq::st_FailMarkRead(
            acName, vuq::st_ReadMarkElements(pzAttr, AX_ATTR_LARGE_MODIFIED, 1, &vpzElement, &viType), s_zCodes))
        return iRc;
    if (!st_IsMarkable(viType[0]))
        return ax_Fail(acName, AX_RC_NOT_MARKABLE, "invalid element type");
    // The property is read only on request, so codes 31 to 33 cannot occur with a null pdDistance.
    if (pdDistance != nullptr) {
        st_Texts zTexts;
        if (ax_GetAttributeOneProperty(pzAttr, s_acDistanceKey, &zTexts.n, &zTexts.aac) != 0)
            return ax_Fail(acName, AX_RC_PROPERTY, "ax_GetAttributeOneProperty");
        if (zTexts.n > 1)
            return ax_Fail(acName, AX_RC_PROPERTY_COUNT, "Invalid number of properties set");
        // No text at all is no error: the distance stays -1.
        if (zTexts.n == 1) {
            double d = -1.0;
            // The conversion skips the blanks that pad the number. It reads into d, so a text that
            // is no number returns 33 and leaves *pdDistance at -1.
            if (zTexts.aac == nullptr || zTexts.aac[0] == nullptr || mog_sscanf(zTexts.aac[0], "%64lf", &d) != 1)
                return ax_Fail(acName, AX_RC_PROPERTY_DATA, "Invalid data set");
            *pdDistance = d;
        }
    }
    *ppzElement = vpzElement[0];
    if (pcElementType != nullptr)
        *pcElementType = static_cast<char>(viType[0]);
    return 0;
}

int ax_GetAllLargeMdfElmAttrInBody(_AX_BODY* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    const int iRc = ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_LARGE_MODIFIED, pnAttr, papzAttr);
    // The code of the listing call is passed on unchanged, unlike the fixed 11 of
    // ax_GetAllLargeMdfElmInBody.
    if (iRc != 0)
        return ax_Fail("ax_GetAllLargeMdfElmAttrInBody", iRc, "ax_GetAllAttributeTypeOwner");
    return 0;
}

int ax_GetAllLargeMdfElmInBody(_AX_BODY* pzBody, int* pnElement, AX_ELEMENT*** papzElement, char** pacElementType)
{
    static const char* const acName = "ax_GetAllLargeMdfElmInBody";
    if (pnElement == nullptr || papzElement == nullptr)
        return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
    *pnElement = 0;
    *papzElement = nullptr;
    if (pacElementType != nullptr)
        *pacElementType = nullptr;
    st_ElementArray zAttr;
    if (ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_LARGE_MODIFIED, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    // No marks is a success with a count of 0 and null arrays, so the caller has nothing to free.
    if (zAttr.Size() <= 0)
        return 0;
    const size_t nAttr = static_cast<size_t>(zAttr.Size());
    void* pv = nullptr;
    if (ax_calloc(nAttr, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 12, "ax_calloc");
    *papzElement = static_cast<AX_ELEMENT**>(pv);
    if (pacElementType != nullptr) {
        // Cleared so that the null test below judges this allocation and not the pointer left from
        // the first one.
        pv = nullptr;
        if (ax_calloc(nAttr, 1, &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 13, "ax_calloc");
        *pacElementType = static_cast<char*>(pv);
    }
    // The count grows with each finished entry. If the third of five marks cannot be read, the
    // result is 21 with a count of 2, and the first two entries are valid in both arrays. An
    // element with two marks is listed twice.
    for (int i = 0; i < zAttr.Size(); ++i) {
        char cType = 0;
        // The null distance means that a mark whose stored distance cannot be parsed is still
        // listed.
        if (ax_GetInfoLargeMdfElmAttr(zAttr[i], &(*papzElement)[i], &cType, nullptr) != 0)
            return ax_Fail(acName, 21, "ax_GetInfoLargeMdfElmAttr");
        if (pacElementType != nullptr)
            (*pacElementType)[i] = cType;
        *pnElement = i + 1;
    }
    return 0;
}
