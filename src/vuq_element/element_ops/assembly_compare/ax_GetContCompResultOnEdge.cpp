/*
 * Packs a continuity result into one attribute and unpacks it again, so both sides must agree on
 * the two keys, the order of the three data entries and their text layout. The setter creates the
 * attribute first, links each edge to it through an attached assembly element and an element
 * property, and adds the texts last. The getter goes the other way: type, edges, number of
 * entries, and the texts only if a number is wanted. Both run inside a guard and report through
 * step codes, so a new step needs its own code and place in that order.
 */
#include "vuq_element/element_ops/assembly_compare/ax_GetContCompResultOnEdge.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/element_ops/properties/ax_CreateAssyElement.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

const char* const s_acName = "ax_GetContCompResultOnEdge";

// 0 with the edge (null when the property is absent and not required);
// iCodeCount / iCodeType otherwise.
int st_EdgeOf(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, const char* acKey, bool bRequired, int iCodeCount,
              int iCodeType, AX_ELEMENT** ppzEdge)
{
    *ppzEdge = nullptr;
    int32_t n = 0;
    std::vector<KxmSmartPtr<mox::KxmElement>> apz;
    // An absent optional property ends here with success and a null edge. An absent required one
    // falls through to the count check and fails with iCodeCount.
    const bool bFound = pzAttr->GetElementPropertyAsElement(acKey, &n, &apz);
    if (!bFound && !bRequired)
        return 0;
    if (apz.size() != 1)
        return ax_Fail(s_acName, iCodeCount, "Illegal related element!");
    KxmSmartPtr<mox::KxmBrepEdge> pzEdge;
    // The element exists but is of another kind, which gets a code of its own so that a wrong
    // count and a wrong kind can be told apart.
    if (!apz[0].DynamicCast(pzEdge))
        return ax_Fail(s_acName, iCodeType, "Illegal related element!");
    *ppzEdge = reinterpret_cast<AX_ELEMENT*>(pzEdge.GetObjectHeader());
    return 0;
}

// The data text as a new block, freed on every way out.
struct st_Text {
    char* p = nullptr;
    ~st_Text()
    {
        // The null test matters because the getter may return after filling only some of its three
        // blocks.
        if (p != nullptr)
            ax_free(reinterpret_cast<void**>(&p));
    }
};

} // namespace

int ax_GetContCompResultOnEdge(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge0, AX_ELEMENT** ppzEdge1, int* piResult,
                               double* pdFirst, double* pdSecond, double* pdThird, double* pdFourth)
{
    return KXU_GUARD_RC(s_acName, 99, [&]() -> int {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(s_acName, 11, "ax_GetAttrType");
        if (iType != AX_ATTR_TYPE_CONT_COMP_RESULT)
            return ax_Fail(s_acName, 12, "Illegal attribute type!");
        // The edges sit on the object-model attribute, while the data texts are read through the
        // legacy handle, so both views of the same attribute are needed.
        KxmSmartPtr<mox::KxmAttribute> pzQox3Attr = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        if (pzQox3Attr.IsNull())
            return ax_Fail(s_acName, 30, "ax_GetAttrQox3Attribute");
        AX_ELEMENT* pzEdge0 = nullptr;
        AX_ELEMENT* pzEdge1 = nullptr;
        if (const int iRc = st_EdgeOf(pzQox3Attr, "RKX_CONT_DIFF_EDGE0", true, 31, 32, &pzEdge0))
            return iRc;
        // The second edge is optional: a result on a single edge has no such property and leaves
        // pzEdge1 null.
        if (const int iRc = st_EdgeOf(pzQox3Attr, "RKX_CONT_DIFF_EDGE1", false, 33, 34, &pzEdge1))
            return iRc;
        int nData = 0;
        if (ax_GetAttrDataLen(pzAttr, &nData) != 0)
            return ax_Fail(s_acName, 51, "ax_GetAttrDataLen");
        if (nData != 3)
            return ax_Fail(s_acName, 52, "Illegal attribute data length!");
        // No output is written before this point, so a failure with codes 11 to 52 leaves the
        // caller's variables as they were. With 60 to 62 the edges are already set, but the result
        // and the numbers are not.
        if (ppzEdge0 != nullptr)
            *ppzEdge0 = pzEdge0;
        if (ppzEdge1 != nullptr)
            *ppzEdge1 = pzEdge1;
        // A caller that wants only the edges stops here, so unreadable texts do not make such a
        // call fail.
        if (piResult == nullptr && pdFirst == nullptr && pdSecond == nullptr && pdThird == nullptr &&
            pdFourth == nullptr)
            return 0;
        st_Text azText[3];
        // Entry i fails with 60 + i, the same code as a parse failure of that text below: entry 2
        // gives 62 either way.
        for (int i = 0; i < 3; ++i)
            if (ax_GetAttrData(pzAttr, i, &azText[i].p) != 0 || azText[i].p == nullptr)
                return ax_Fail(s_acName, 60 + i, "ax_GetAttrData");
        int iResult = 0;
        double ad[4] = {0.0, 0.0, 0.0, 0.0};
        // Eleven characters hold the longest 32-bit value, -2147483648.
        if (mog_sscanf(azText[0].p, "%11d", &iResult) != 1)
            return ax_Fail(s_acName, 60, "sscanf");
        // Leading blanks do not count towards the width of 25, and each number stops at the blank
        // padding before the next one. Both must parse.
        if (mog_sscanf(azText[1].p, "%25lf%25lf", &ad[0], &ad[1]) != 2)
            return ax_Fail(s_acName, 61, "sscanf");
        if (mog_sscanf(azText[2].p, "%25lf%25lf", &ad[2], &ad[3]) != 2)
            return ax_Fail(s_acName, 62, "sscanf");
        // The outputs are filled only after all three texts have parsed, so the numbers are never
        // partly updated.
        if (piResult != nullptr)
            *piResult = iResult;
        double* apd[4] = {pdFirst, pdSecond, pdThird, pdFourth};
        for (int i = 0; i < 4; ++i)
            if (apd[i] != nullptr)
                *apd[i] = ad[i];
        return 0;
    });
}

int ax_SetContCompResultOnEdge(AX_ELEMENT* pzEdge0, AX_ELEMENT* pzEdge1, int iResult, double dFirst, double dSecond,
                               double dThird, double dFourth, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_SetContCompResultOnEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int iMax = 0;
        AX_ELEMENT* pzAttr = nullptr;
        // The id is taken from the current maximum just before creation: with a largest id of 41
        // the new attribute gets 42.
        if (ax_MaxAttrIdModel(&iMax) != 0 ||
            ax_CreateAttribute(iMax + 1, AX_ATTR_TYPE_CONT_COMP_RESULT, ax_GetModel(), &pzAttr) != 0 ||
            pzAttr == nullptr)
            return ax_Fail(acName, 3, "ax_CreateAttribute");
        // An assembly element for the edge in its body, the attribute
        // attached to it, and the edge kept under the key as well.
        const auto fnEdge = [&](AX_ELEMENT* pzEdge, const char* acKey, int iAssyCode, int iAttachCode,
                                int iEdgeCode) -> int {
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
                return ax_Fail(acName, 5, "ax_GetElementBody");
            AX_ELEMENT* pzAssy = nullptr;
            if (ax_CreateAssyElementDirect(-1, reinterpret_cast<AX_ELEMENT*>(ax_GetModel()),
                                           reinterpret_cast<AX_ELEMENT*>(pzBody), pzEdge, &pzAssy) != 0 ||
                pzAssy == nullptr)
                return ax_Fail(acName, iAssyCode, "ax_CreateAssyElementDirect");
            if (ax_AttachAttribute(pzAssy, pzAttr) != 0)
                return ax_Fail(acName, iAttachCode, "ax_AttachAttribute");
            const KxmSmartPtr<mox::KxmAttribute> pzQox3Attr = vuq::KelElementCast::GetQox3Attribute(pzAttr);
            if (pzQox3Attr.IsNull())
                return ax_Fail(acName, 12, "KelElementCast::GetQox3Attribute");
            // The edge handle is the address of the object header, the reverse of the cast in
            // st_EdgeOf, which is why a read returns the very handle that was stored.
            mox::KxmObjectHeader* pzHeader = reinterpret_cast<mox::KxmObjectHeader*>(pzEdge);
            KxmSmartPtr<mox::KxmElement> pzMoxEdge(dynamic_cast<mox::KxmBrepEdge*>(pzHeader->GetObject()));
            if (pzMoxEdge.IsNull())
                return ax_Fail(acName, iEdgeCode, "KxmBrepEdge");
            pzQox3Attr->InsertElementProperty(acKey, pzMoxEdge);
            return 0;
        };
        if (const int iRc = fnEdge(pzEdge0, "RKX_CONT_DIFF_EDGE0", 11, 4, 13))
            return iRc;
        // Without a second edge its key is not written at all, and the getter takes that absence
        // for "no second edge".
        if (pzEdge1 != nullptr)
            if (const int iRc = fnEdge(pzEdge1, "RKX_CONT_DIFF_EDGE1", 12, 5, 14))
                return iRc;
        char aacText[3][88];
        mog_sprintf(aacText[0], "%d", iResult);
        // The sign, 17 digits and a three-digit exponent take at most 24 characters, so a width of
        // 25 leaves at least one blank between the numbers. Two fields and the terminator need 51
        // of the 88 bytes for finite values.
        mog_sprintf(aacText[1], "%25.16E%25.16E", dFirst, dSecond);
        mog_sprintf(aacText[2], "%25.16E%25.16E", dThird, dFourth);
        const char* const aacData[3] = {aacText[0], aacText[1], aacText[2]};
        if (ax_addatr(pzAttr, 3, aacData) != 0)
            return ax_Fail(acName, 6, "ax_addatr");
        // The handle is given out only on full success; after a failure the caller's variable is
        // unchanged.
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}
