/*
 * Keeps small integer ids on model elements, each stored as text in an attribute related to its
 * element. Setting an id first reads the element's own attribute and draws a new number only when
 * none is found. Reading from an element and searching a body both end in the same attribute
 * parser, which checks the type, the text and the related element. The counter is shared by the
 * whole process, so a reset belongs before a run and not in the middle of one.
 */
#include "vuq_element/conversion/ax_HandleReferenceId.h"

#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>

namespace {

enum : int {
    ST_ATTR_REFERENCE_ID = 30,
    // Ample for any 32-bit id: the longest text is 11 characters plus the terminator.
    ST_ID_TEXT_SIZE = 88,
};

int32_t s_iReferenceId = 0;

// An ax_calloc block freed on every path.
template <class T>
struct StBlock {
    // Filled by the getters through its address. Copying is deleted because two owners would free
    // the same block twice.
    T* p = nullptr;
    StBlock() = default;
    StBlock(const StBlock&) = delete;
    StBlock& operator=(const StBlock&) = delete;
    ~StBlock()
    {
        void* pv = p;
        if (pv != nullptr)
            ax_free(&pv);
    }
};

} // namespace

int ax_ResetReferenceId()
{
    s_iReferenceId = 0;
    return 0;
}

int ax_SetReferenceId(AX_ELEMENT* pzElement, int32_t* piId)
{
    static const char* const acName = "ax_SetReferenceId";
    return KXU_GUARD_RC(acName, 99, [&] {
        int32_t iId = -1;
        if (ax_GetReferenceId(pzElement, &iId) != 0)
            return ax_Fail(acName, 11, "ax_GetReferenceId");
        // Only a positive id counts as present; -1, the value for no attribute, leads on to a new
        // one.
        if (iId > 0) {
            if (piId != nullptr)
                *piId = iId;
            return 0;
        }
        // The number is taken before the attribute exists, so a later failure leaves a gap in the
        // sequence and the number is not given out again.
        const int32_t iNew = ++s_iReferenceId;
        AX_ELEMENT* apzElement[1] = {pzElement};
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CreateAttributeWithRelElm(ST_ATTR_REFERENCE_ID, 1, apzElement, &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acName, 12, "ax_CreateNote");
        char acText[ST_ID_TEXT_SIZE];
        if (mog_sprintf(acText, "%" PRId32, iNew) < 0)
            return ax_Fail(acName, 13, "no memory");
        const char* aacText[1] = {acText};
        if (ax_addatr(pzAttr, 1, aacText) != 0)
            return ax_Fail(acName, 14, "ax_addatr");
        if (piId != nullptr)
            *piId = iNew;
        return 0;
    });
}

int ax_GetReferenceId(AX_ELEMENT* pzElement, int32_t* piId)
{
    static const char* const acName = "ax_GetReferenceId";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (piId == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *piId = -1;
        int n = 0;
        StBlock<AX_ELEMENT*> zAttr;
        if (ax_GetElmRelatedAttribute(pzElement, ST_ATTR_REFERENCE_ID, &n, &zAttr.p) != 0)
            return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
        // Passing null for the element skips the related-element check, so only the type and text
        // of the first attribute are verified here.
        if (n > 0 && ax_GetReferenceIdFromAttr(zAttr.p[0], nullptr, piId) != 0)
            return ax_Fail(acName, 12, "ax_GetReferenceIdFromAttr");
        return 0;
    });
}

int ax_GetReferenceIdFromAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzElement, int32_t* piId)
{
    static const char* const acName = "ax_GetReferenceIdFromAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, 11, "ax_GetAttrType");
        if (iType != ST_ATTR_REFERENCE_ID)
            return ax_Fail(acName, 12, "this is not reference ID attr");
        int nData = 0;
        if (ax_GetAttrDataLen(pzAttr, &nData) != 0)
            return ax_Fail(acName, 13, "ax_GetAttrDataLen");
        // Checked before the read below, which asks for data item 0.
        if (nData <= 0)
            return ax_Fail(acName, 14, "no data");
        if (piId != nullptr) {
            StBlock<char> zText;
            if (ax_GetAttrData(pzAttr, 0, &zText.p) != 0 || zText.p == nullptr)
                return ax_Fail(acName, 15, "ax_GetAttrData");
            int32_t iId = 0;
            if (mog_sscanf(zText.p, "%" SCNd32, &iId) != 1)
                return ax_Fail(acName, 15, "the data string is no id");
            *piId = iId;
        }
        // The id output is already written at this point, so a failure with 21 or 22 can leave
        // *piId changed.
        if (ppzElement != nullptr) {
            int n = 0;
            StBlock<AX_ELEMENT*> zElement;
            if (ax_GetAttrAllElements(pzAttr, &n, &zElement.p) != 0)
                return ax_Fail(acName, 21, "ax_GetAttrAllElements");
            if (n != 1 || zElement.p == nullptr)
                return ax_Fail(acName, 22, "number of related element must be 1");
            *ppzElement = zElement.p[0];
        }
        return 0;
    });
}

int ax_GetBodyReferredElement(AX_ELEMENT* pzBody, int iElementType, int32_t iId, AX_ELEMENT** ppzElement)
{
    static const char* const acName = "ax_GetBodyReferredElement";
    return KXU_GUARD_RC(acName, 99, [&] {
        // A search without a match returns 0 as well, so callers must test the pointer and not
        // just the result.
        if (ppzElement == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppzElement = nullptr;
        int n = 0;
        StBlock<AX_ELEMENT*> zAttr;
        if (ax_GetAllAttributeTypeOwner(pzBody, ST_ATTR_REFERENCE_ID, &n, &zAttr.p) != 0)
            return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
        for (int i = 0; i < n; ++i) {
            AX_ELEMENT* pzElement = nullptr;
            int32_t iAttrId = -1;
            // One unreadable attribute ends the whole search with 12, even if a later one would
            // have matched.
            if (ax_GetReferenceIdFromAttr(zAttr.p[i], &pzElement, &iAttrId) != 0)
                return ax_Fail(acName, 12, "ax_GetReferenceIdFromAttr");
            if (iAttrId != iId)
                continue;
            char cType = static_cast<char>(AX_TYPE_NONE);
            if (ax_GetElementType(pzElement, &cType) != 0)
                return ax_Fail(acName, 13, "ax_GetElementType");
            // Both sides are cut to unsigned char, so codes above 127 compare equal where char is
            // signed: 200 is held as -56 and becomes 200 again.
            if (static_cast<unsigned char>(cType) == static_cast<unsigned char>(iElementType)) {
                *ppzElement = pzElement;
                return 0;
            }
        }
        return 0;
    });
}
