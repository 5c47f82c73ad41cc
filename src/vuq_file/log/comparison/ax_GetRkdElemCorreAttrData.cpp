/*
 * Decodes the attributes a model comparison leaves behind: correspondence groups, with their type,
 * id and member elements, and face continuity differences, with their edges and values. Both
 * readers follow one pattern: set the outputs to defaults, compare the attribute type, stop with
 * success if it differs or if only the flag was wanted, then read the data. A return of 0
 * therefore does not mean the attribute was of the wanted kind; the flag says that. For groups,
 * the group type read from the name decides whether members are looked up as comp reps or as B-rep
 * elements.
 */
#include "vuq_file/log/comparison/ax_GetRkdElemCorreAttrData.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetContCompResultOnEdge.h"
#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

const char* const s_acName = "ax_GetRkdElemCorreAttrData";

// The array handed out: ax_calloc'ed, freed by ax_free unless released.
struct st_Handles {
    AX_ELEMENT** p = nullptr;
    ~st_Handles()
    {
        if (p != nullptr)
            ax_free(reinterpret_cast<void**>(&p));
    }
};

// The object-model B-rep element behind a legacy handle, null for none.
KxmSmartPtr<mox::KxmElement> st_ElementOf(AX_ELEMENT* pzHandle)
{
    KxmSmartPtr<mox::KxmElement> pz;
    // The type test has to come before the reinterpret_cast, which is valid only for handles that
    // begin with an object header. Other handles give null, which st_ElementMembers reports as 35.
    if (pzHandle == nullptr || !ax_IsObjectHeaderType(pzHandle->m_eTypeSelf))
        return pz;
    KxmSmartPtr<mox::KxmObject> pzObject(reinterpret_cast<mox::KxmObjectHeader*>(pzHandle));
    pzObject.DynamicCast(pz);
    return pz;
}

// The members of a body-level group: its comp rep owner, the comp reps of
// "KRK_CORRE_BODY", or the comp reps of the bodies that use the attribute.
int st_BodyLevelMembers(AX_ELEMENT* pzAttr, const KxmSmartPtr<mox::KxmAttribute>& pzKxmAttr,
                        std::vector<KxmSmartPtr<mox::KxmElement>>& apzMember)
{
    // Tries three sources in order and stops at the first that applies. A group owned by a comp
    // rep has that rep as its single member, whatever its property or users say.
    KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzKxmAttr->GetElementOwner();
    if (pzOwner.IsNull())
        return ax_Fail(s_acName, 10, "KxmElement::GetElementOwner");
    KxmSmartPtr<mox::KxmCompRep> pzRep;
    if (pzOwner.DynamicCast(pzRep)) {
        apzMember.emplace_back(pzRep);
        return 0;
    }
    int32_t nBody = 0;
    std::vector<KxmSmartPtr<mox::KxmElement>> apzBody;
    // An empty property is treated like an absent one and falls through to the bodies that use the
    // attribute.
    if (pzKxmAttr->GetElementPropertyAsElement("KRK_CORRE_BODY", &nBody, &apzBody) && !apzBody.empty()) {
        for (const KxmSmartPtr<mox::KxmElement>& pz : apzBody) {
            KxmSmartPtr<mox::KxmCompRep> pzBodyRep;
            if (!pz.DynamicCast(pzBodyRep))
                return ax_Fail(s_acName, 15, "KRK_CORRE_BODY");
            apzMember.emplace_back(pzBodyRep);
        }
        return 0;
    }
    int nElement = 0;
    st_Handles zElement;
    if (ax_GetAttrAllElements(pzAttr, &nElement, &zElement.p) != 0)
        return ax_Fail(s_acName, 20, "ax_GetAttrAllElements");
    for (int i = 0; i < nElement; ++i) {
        char cType = 0;
        if (ax_GetElementType(zElement.p[i], &cType) != 0)
            return ax_Fail(s_acName, 21, "ax_GetElementType");
        // The cast to _AX_BODY below relies on this test. The conversion to unsigned char keeps
        // type codes above 127 from turning negative where plain char is signed.
        if (static_cast<unsigned char>(cType) != AX_TYPE_BODY)
            return ax_Fail(s_acName, 22, "eType != AX_BODY_TYPE");
        KxmSmartPtr<mox::KxmCompRep> pzBodyRep;
        if (ax_GetBodyQox3CompRep(reinterpret_cast<_AX_BODY*>(zElement.p[i]), &pzBodyRep) != 0)
            return ax_Fail(s_acName, 25, "ax_GetBodyQox3CompRep");
        if (pzBodyRep.IsNull())
            return ax_Fail(s_acName, 26, "pzCompRep.IsNull()");
        apzMember.emplace_back(pzBodyRep);
    }
    // A group that no body uses ends here with success and an empty list.
    return 0;
}

// The members of an element group: the B-rep elements that use it, and
// its failure code and group number (-1 when absent).
int st_ElementMembers(AX_ELEMENT* pzAttr, const KxmSmartPtr<mox::KxmAttribute>& pzKxmAttr, int* piId1, int* piId2,
                      std::vector<KxmSmartPtr<mox::KxmElement>>& apzMember)
{
    int nElement = 0;
    st_Handles zElement;
    if (ax_GetAttrAllElements(pzAttr, &nElement, &zElement.p) != 0)
        return ax_Fail(s_acName, 30, "ax_GetCompElementGroupData");
    int32_t iId1 = -1;
    int32_t iId2 = -1;
    // The reset after a failed read keeps the value at -1 whatever the getter left in the
    // variable.
    if (!pzKxmAttr->GetIntegerProperty("$rkd-comp-fail-elem-code", &iId1))
        iId1 = -1;
    if (!pzKxmAttr->GetIntegerProperty("$rkd-comp-elem-group", &iId2))
        iId2 = -1;
    for (int i = 0; i < nElement; ++i) {
        KxmSmartPtr<mox::KxmElement> pz = st_ElementOf(zElement.p[i]);
        // One user without a B-rep element fails the whole group. The two ids are handed over only
        // after the loop, so they are not set in that case.
        if (pz.IsNull())
            return ax_Fail(s_acName, 35, "KacElementCast::VuqQox2ToKxmBrep");
        apzMember.push_back(pz);
    }
    *piId1 = iId1;
    *piId2 = iId2;
    return 0;
}

} // namespace

// Reads the name, resolves the members, then fills the outputs that were asked for; each output
// except pbIsGroup may be null. The array in pppzElement is allocated with ax_calloc and belongs
// to the caller, who frees it with ax_free, as st_GetElemCorreAttrData does.
int ax_GetRkdElemCorreAttrData(AX_ELEMENT* pzAttr, int iAttrType, int* pbIsGroup, int* piId1, int* piId2,
                               int* piGroupType, int* piCorreId, int* pnElement, mox::KxmElement*** pppzElement)
{
    return KXU_GUARD_RC(s_acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        const int eAttrType = iAttrType;
        KXU_ASSERT(eAttrType == AX_COMP_ELEM_GROUP || eAttrType == AX_COMP_ELEM_ATTR_GROUP ||
                   eAttrType == AX_COMP_ELEM_POLY_DIST_GROUP || eAttrType == AX_COMP_PMI_CORRE_GROUP);
        AX_ELEMENT* pAttr = pzAttr;
        int* pbElemCorreAttr = pbIsGroup;
        KXU_ASSERT(pAttr != 0);
        KXU_ASSERT(pbElemCorreAttr != 0);
        KxmSmartPtr<mox::KxmAttribute> pzKxmAttr = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        KXU_ASSERT(!pzKxmAttr.IsNull() && "pzKxmAttr != 0");

        *pbIsGroup = 0;
        // Defaults go in before the first step that can fail, so after an early failure or a type
        // mismatch the caller reads -1, 0 and null, not stale values.
        for (int* pi : {piId1, piId2, piGroupType, piCorreId})
            if (pi != nullptr)
                *pi = -1;
        if (pnElement != nullptr)
            *pnElement = 0;
        if (pppzElement != nullptr)
            *pppzElement = nullptr;

        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(s_acName, 1, "ax_GetAttrType");
        // Another attribute type is an ordinary answer: the result is 0 and *pbIsGroup stays 0.
        if (iType != iAttrType)
            return 0;
        *pbIsGroup = 1;
        if (piGroupType == nullptr && piCorreId == nullptr && pnElement == nullptr && pppzElement == nullptr)
            return 0;

        // The group name: the group's one data text, "group-type corre-id".
        char* acName = nullptr;
        if (ax_GetAttrData(pzAttr, 0, &acName) != 0 || acName == nullptr)
            return ax_Fail(s_acName, 3, "ax_GetBodyGroupName");
        int iElemCorreType = 0;
        int iCorreID = 0;
        // For "3 17" this scans two numbers, group type 3 and id 17. For "3" alone nScanned is 1
        // and the result is -40. The width of 11 is enough for a sign and ten digits. The text is
        // freed before the count is tested, so the failure path has nothing left to release.
        const int nScanned = mog_sscanf(acName, "%11d %11d", &iElemCorreType, &iCorreID);
        ax_free(reinterpret_cast<void**>(&acName));
        if (nScanned != 2)
            return ax_Fail(s_acName, -40, "sscanf");

        int iId1 = -1;
        int iId2 = -1;
        std::vector<KxmSmartPtr<mox::KxmElement>> apzMember;
        // The body-level branch does not receive iId1 and iId2, so they stay -1 for such groups.
        const int iRc = ax_IsRkdBodyLevelGroupType(iElemCorreType)
                            ? st_BodyLevelMembers(pzAttr, pzKxmAttr, apzMember)
                            : st_ElementMembers(pzAttr, pzKxmAttr, &iId1, &iId2, apzMember);
        if (iRc != 0)
            return iRc;

        mox::KxmElement** apzOut = nullptr;
        // An empty group gets no array: the count is 0 and the pointer null. The entries are raw
        // pointers taken from smart pointers that end with this call, so the array itself does not
        // keep the elements alive.
        if (pppzElement != nullptr && !apzMember.empty()) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<int>(apzMember.size()), static_cast<int>(sizeof(mox::KxmElement*)), &pv) != 0 ||
                pv == nullptr)
                KXU_THROW("ax_calloc");
            apzOut = static_cast<mox::KxmElement**>(pv);
            for (size_t i = 0; i < apzMember.size(); ++i)
                apzOut[i] = apzMember[i].Get();
        }
        if (piId1 != nullptr)
            *piId1 = iId1;
        if (piId2 != nullptr)
            *piId2 = iId2;
        if (piGroupType != nullptr)
            *piGroupType = iElemCorreType;
        if (piCorreId != nullptr)
            *piCorreId = iCorreID;
        if (pnElement != nullptr)
            *pnElement = static_cast<int>(apzMember.size());
        if (pppzElement != nullptr)
            *pppzElement = apzOut;
        // Checked last, after the outputs are filled. A name such as "0 5" whose members resolve
        // returns -100 with type 0, id 5 and possibly an allocated array, which the caller still
        // has to free.
        if (iElemCorreType <= 0 || iCorreID <= 0)
            return ax_Fail(s_acName, -100, "iElemCorreType <= 0 || iCorreID <= 0");
        return 0;
    });
}

// Wraps the call above for AX_COMP_ELEM_GROUP and passes its result code through unchanged. The
// flag is set from the inner call even when that code is not 0.
int st_GetElemCorreAttrData(AX_ELEMENT* pzAttr, bool* pbIsGroup, int* piId1, int* piId2, int* piGroupType,
                            int* piCorreId, std::vector<KxmSmartPtr<mox::KxmElement>>* papzElement)
{
    return KXU_GUARD_RC("st_GetElemCorreAttrData", 1, [&]() -> int {
        KXU_ASSERT(pbIsGroup != nullptr);
        int bIsGroup = 0;
        int nElement = 0;
        mox::KxmElement** apzElement = nullptr;
        const int iRc = ax_GetRkdElemCorreAttrData(pzAttr, AX_COMP_ELEM_GROUP, &bIsGroup, piId1, piId2, piGroupType,
                                                   piCorreId, &nElement, &apzElement);
        *pbIsGroup = bIsGroup != 0;
        // Members are appended without clearing the list first. The smart pointers are built while
        // the array still exists, and the array is then freed whatever iRc is, which covers the
        // -100 case.
        if (papzElement != nullptr)
            for (int i = 0; i < nElement; ++i)
                papzElement->emplace_back(apzElement[i]);
        if (apzElement != nullptr)
            ax_free(reinterpret_cast<void**>(&apzElement));
        return iRc;
    });
}

// Follows the same steps as the group reader, with 0, 0.0 and null as defaults. Each output except
// pbIsContinuity may be null.
int st_GetFaceContinuityAttrData(AX_ELEMENT* pzAttr, bool* pbIsContinuity, AX_ELEMENT** ppzEdge0,
                                 AX_ELEMENT** ppzEdge1, int* piDiffType, double* pdValue1, double* pdValue2,
                                 double* pdValue3, double* pdValue4)
{
    static const char* const acName = "st_GetFaceContinuityAttrData";
    return KXU_GUARD_RC(acName, 1, [&]() -> int {
        AX_ELEMENT* pAttr = pzAttr;
        bool* pbFaceContinuityAttr = pbIsContinuity;
        KXU_ASSERT(pAttr != 0);
        KXU_ASSERT(pbFaceContinuityAttr != 0);
        *pbIsContinuity = false;
        for (AX_ELEMENT** pp : {ppzEdge0, ppzEdge1})
            if (pp != nullptr)
                *pp = nullptr;
        if (piDiffType != nullptr)
            *piDiffType = 0;
        for (double* pd : {pdValue1, pdValue2, pdValue3, pdValue4})
            if (pd != nullptr)
                *pd = 0.0;
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, 10, "ax_GetAttrType");
        if (iType != AX_COMP_CONT_DIFF_ATTR)
            return 0;
        *pbIsContinuity = true;
        if (ppzEdge0 == nullptr && ppzEdge1 == nullptr && piDiffType == nullptr && pdValue1 == nullptr &&
            pdValue2 == nullptr && pdValue3 == nullptr && pdValue4 == nullptr)
            return 0;
        AX_ELEMENT* pzEdge0 = nullptr;
        AX_ELEMENT* pzEdge1 = nullptr;
        int iDiffType = 0;
        // Results land in locals first, so a failure with 20 or 30 leaves the caller's defaults in
        // place, although *pbIsContinuity is already true.
        double ad[4] = {0.0, 0.0, 0.0, 0.0};
        if (ax_GetContCompResultOnEdge(pzAttr, &pzEdge0, &pzEdge1, &iDiffType, &ad[0], &ad[1], &ad[2], &ad[3]) != 0)
            return ax_Fail(acName, 20, "ax_GetContCompResultOnEdge");
        // Only the first edge is required. A null second edge is passed on as it is, so callers
        // have to test it.
        if (pzEdge0 == nullptr)
            return ax_Fail(acName, 30, "ax_GetContCompResultOnEdge() : pzEdge0 == NULL");
        if (ppzEdge0 != nullptr)
            *ppzEdge0 = pzEdge0;
        if (ppzEdge1 != nullptr)
            *ppzEdge1 = pzEdge1;
        if (piDiffType != nullptr)
            *piDiffType = iDiffType;
        // Lines the optional outputs up with ad by index: a caller passing only pdValue3 gets
        // ad[2] and the other three are skipped.
        double* apd[4] = {pdValue1, pdValue2, pdValue3, pdValue4};
        for (int i = 0; i < 4; ++i)
            if (apd[i] != nullptr)
                *apd[i] = ad[i];
        return 0;
    });
}
