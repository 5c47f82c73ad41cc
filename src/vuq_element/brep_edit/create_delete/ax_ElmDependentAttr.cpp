/*
 * Clears an element's attribute uses before the element is deleted and removes those attributes
 * that cannot outlive it. The work runs in three passes whose order matters: the attributes are
 * collected through the uses, then the uses are deleted, then each attribute is tested and perhaps
 * deleted. Once the uses are gone there is no way back from the element to its attributes. A
 * failure ends the run at once, and deletions already made are not undone.
 */
#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"

#include "vuq_element/brep_edit/create_delete/ax_GetElementAttrUseListType.h"
#include "vuq_element/brep_edit/add_copy/ax_IsElmDependentAttr.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatu.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

namespace {

enum : int {
    AX_DEPENDENT_LIST_TYPE = 1,
    AX_DEPENDENT_USES = 2,
    AX_DEPENDENT_USE_ATTRIBUTE = 4,
    AX_DEPENDENT_DELETE_USE = 5,
    AX_DEPENDENT_TEST = 6,
    AX_DEPENDENT_DELETE_ANY = 11,
    AX_DEPENDENT_COUNT_USES = 21,
    AX_DEPENDENT_DELETE_UNUSED = 23,
};

// Copies the list into a vector and frees the array, so callers can delete elements while walking
// the copy. The result is also empty on failure, so piRc must be checked before an empty list is
// taken to mean no entries.
std::vector<AX_ELEMENT*> st_ListOrEmpty(AX_ELEMENT* pzParent, int iListType, int* piRc)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    *piRc = ax_GetAllElement(pzParent, iListType, &n, &apz);
    std::vector<AX_ELEMENT*> v;
    if (*piRc == 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

} // namespace

int ax_ElmDependentAttr(AX_ELEMENT* pzElement)
{
    static const char* const acName = "ax_ElmDependentAttr";
    // A null element skips this step and is refused by the list type lookup below. Failing to
    // remove the mark is only a warning, and the attributes are still handled.
    if (pzElement != nullptr && pzElement->m_eTypeSelf == AX_TYPE_UVCRV && ax_RemoveGapUvcMark(pzElement) != 0)
        ax_Warn(acName, 0, "ax_RemoveGapUvcMark");
    int iListType = 0;
    if (ax_GetElementAttrUseListType(pzElement, &iListType) != 0)
        return ax_Fail(acName, AX_DEPENDENT_LIST_TYPE, "ax_GetElementAttrUseListType");
    int iRc = 0;
    const std::vector<AX_ELEMENT*> vpzUse = st_ListOrEmpty(pzElement, iListType, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, AX_DEPENDENT_USES, "ax_GetAllElement");

    // The attributes, each once, in use order.
    std::vector<AX_ELEMENT*> vpzAttr;
    // The set answers whether an attribute was seen, the vector keeps the order. Without it an
    // attribute used twice by the element would be tested, and perhaps deleted, a second time
    // through a dead handle.
    std::set<AX_ELEMENT*> setSeen;
    for (AX_ELEMENT* pzUse : vpzUse) {
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_GetAtuAttribute(pzUse, &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acName, AX_DEPENDENT_USE_ATTRIBUTE, "ax_GetAtuAttribute");
        if (setSeen.insert(pzAttr).second)
            vpzAttr.push_back(pzAttr);
    }
    // The attributes live on through their owner while their uses go.
    for (AX_ELEMENT* pzUse : vpzUse) {
        if (ax_delatu(pzUse) != 0)
            return ax_Fail(acName, AX_DEPENDENT_DELETE_USE, "ax_delatu");
    }
    for (AX_ELEMENT* pzAttr : vpzAttr) {
        int bDependent = 0, bGoesWithAny = 1;
        if (ax_IsElmDependentAttr2(pzAttr, &bDependent, &bGoesWithAny) != 0)
            return ax_Fail(acName, AX_DEPENDENT_TEST, "ax_IsElmDependentAttr2");
        if (bDependent == 0)
            continue;
        AX_ELEMENT* pzDelete = pzAttr;
        // Such an attribute goes even when other elements still use it, so the remaining uses are
        // not counted.
        if (bGoesWithAny != 0) {
            if (ax_delatr(&pzDelete) != 0)
                return ax_Fail(acName, AX_DEPENDENT_DELETE_ANY, "ax_delatr");
            continue;
        }
        // This element's own uses are already gone, so the list holds only the others. For an
        // attribute on two edges, the first edge to go leaves one entry and the attribute stays;
        // the second leaves none and it is deleted.
        const std::vector<AX_ELEMENT*> vpzLeft = st_ListOrEmpty(pzAttr, AX_LIST_ATTRIBUTE_RELELEM, &iRc);
        if (iRc != 0)
            return ax_Fail(acName, AX_DEPENDENT_COUNT_USES, "ax_GetAllElement");
        if (vpzLeft.empty() && ax_delatr(&pzDelete) != 0)
            return ax_Fail(acName, AX_DEPENDENT_DELETE_UNUSED, "ax_delatr");
    }
    return 0;
}
