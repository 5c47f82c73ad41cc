/*
 * Lists the annotations attached to an element and compares two elements by them. Both calls use
 * st_RelatedPmi, which takes the related attributes of the holder type and keeps those that pass
 * the annotation test.
 */
#include "vuq_element/factory/ax_GetElmRelatedPMI.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/st_AttributeArray.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// st_RelatedPmi warns under this name even when it is called for a comparison.
const char* const s_acGetName = "ax_GetElmRelatedPMI";

std::vector<AX_ELEMENT*> st_RelatedPmi(AX_ELEMENT* pzElement)
{
    st_ElementArray zAttr;
    // Without the attribute list there is no answer, so this failure ends the call; a failed test
    // of one attribute below costs only that attribute.
    if (ax_GetElmRelatedAttribute(pzElement, AX_ATTR_TYPE_ANNOTATION_HOLDER, zAttr.Count(), zAttr.Out()) != 0)
        AX_RAISE("ax_GetElmRelatedAttribute");
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < zAttr.Size(); ++i) {
        int32_t bYes = 0;
        if (q3_IsAnnotation(reinterpret_cast<_AX_ATTRIBUTE*>(zAttr[i]), nullptr, &bYes) != 0) {
            ax_Warn(s_acGetName, 0, "q3_IsAnnotation");
            continue;
        }
        if (bYes != 0)
            v.push_back(zAttr[i]);
    }
    return v;
}

} // namespace

int ax_GetElmRelatedPMI(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC(s_acGetName, 99, [&] {
        AX_CHECK(pzElement != nullptr);
        // papzAttr is not checked, since null there asks for the count alone.
        AX_CHECK(pnAttr != nullptr);
        *pnAttr = 0;
        const std::vector<AX_ELEMENT*> v = st_RelatedPmi(pzElement);
        if (vuq::st_HandOutAttributes(s_acGetName, v, pnAttr, papzAttr) != 0)
            AX_RAISE("ax_calloc");
        return 0;
    });
}

int ax_CheckElmsRelatedPMI(AX_ELEMENT* pzElement, AX_ELEMENT* pzOther, int* pbSame)
{
    return KXU_GUARD_RC("ax_CheckElmsRelatedPMI", 99, [&] {
        AX_CHECK(pzElement != nullptr);
        AX_CHECK(pzOther != nullptr);
        AX_CHECK(pbSame != nullptr);
        *pbSame = 0;
        // The answer is already 0 here, so a failed read does not leave a stale 1.
        std::vector<AX_ELEMENT*> v1 = st_RelatedPmi(pzElement);
        std::vector<AX_ELEMENT*> v2 = st_RelatedPmi(pzOther);
        // Related order differs between elements; compare as sets of handles.
        std::sort(v1.begin(), v1.end(), std::less<AX_ELEMENT*>());
        // Once sorted, P, Q and Q, P compare equal, while P against P, Q differs in length and
        // gives 0. std::less orders unrelated pointers reliably, which a plain < does not promise.
        std::sort(v2.begin(), v2.end(), std::less<AX_ELEMENT*>());
        *pbSame = v1 == v2 ? 1 : 0;
        return 0;
    });
}
