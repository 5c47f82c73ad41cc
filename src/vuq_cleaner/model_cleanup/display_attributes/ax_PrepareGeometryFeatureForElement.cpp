/*
 * Finds or makes the feature group that stands for one element. The element's feature is completed
 * first, and only then are its parent groups read, because completing may create the group.
 * Several parents are merged into one, a single parent of an edge is split if it has other
 * children, and any other single parent is returned unchanged. Both helpers build on st_Children
 * and st_CopyFeatureGroup, and set the output only when they succeed.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_PrepareGeometryFeatureForElement.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_FeatureGroupOps.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleFeatureGroup.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"

#include <algorithm>
#include <vector>

namespace {

// Copies the children into a vector that is cleared first, so it is empty after a failure as well
// as for a childless group. Callers must look at the return code to tell the two apart.
int st_Children(AX_ELEMENT* pzGroup, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    pv->clear();
    if (const int iRc = ax_GetFeatureGroupChildren(pzGroup, &n, nullptr, z.Out()))
        return iRc;
    // The null test covers a count that comes back without an array.
    for (int i = 0; i < n && z.Get() != nullptr; ++i)
        pv->push_back(z[static_cast<size_t>(i)]);
    return 0;
}

// The body that holds a vertex, edge, trimmed surface or volume.
AX_ELEMENT* st_BodyOf(AX_ELEMENT* pzElement, char cType)
{
    AX_ELEMENT* pzBody = nullptr;
    AX_ELEMENT* pzVertex = nullptr;
    // Getter codes are not reported, and a type outside these cases yields a null body, which is
    // passed on to st_CompleteGeometryFeatureForElement as it is.
    switch (cType) {
    case AX_TYPE_VERTEX:
        ax_GetVertexBody(pzElement, &pzBody);
        break;
    case AX_TYPE_EDGE:
        // The edge's body is reached through its start vertex.
        if (ax_GetEdgeStartVertex(pzElement, &pzVertex) == 0)
            ax_GetVertexBody(pzVertex, &pzBody);
        break;
    case AX_TYPE_TSUR: {
        // A trimmed surface has no body link: the comp rep that holds it
        // tells, whichever body is current.
        _AX_BODY* pzHolder = nullptr;
        if (ax_GetElementBody(pzElement, &pzHolder) == 0)
            pzBody = reinterpret_cast<AX_ELEMENT*>(pzHolder);
        break;
    }
    case AX_TYPE_VOLUME:
        ax_GetVolBody(pzElement, &pzBody);
        break;
    default:
        break;
    }
    return pzBody;
}

int st_SeparateFeatureGroupPerElement(AX_ELEMENT* pzElement, AX_ELEMENT* pzParent, AX_ELEMENT** ppzGroup)
{
    static const char* const acName = "st_SeparateFeatureGroupPerElement";
    std::vector<AX_ELEMENT*> vChild;
    if (const int iRc = st_Children(pzParent, &vChild))
        return st_StepFail(acName, 1, iRc, "ax_GetFeatureGroupChildren");
    // The parent was looked up from pzElement, so a lone child is taken to be that element and the
    // group needs no split.
    if (vChild.size() == 1) {
        *ppzGroup = pzParent;
        return 0;
    }
    // Checked before anything is copied, so a mismatch leaves the groups as they were. An empty
    // child list also ends here.
    if (std::find(vChild.begin(), vChild.end(), pzElement) == vChild.end())
        return ax_Fail(acName, 10, "Invalid input. pzElem is not found.");
    AX_ELEMENT* pzCopy = nullptr;
    // For a parent with children a, b and c and the element b, the copy holds only b and the
    // parent keeps a and c. The element leaves the parent last, so a failure in either copying
    // step leaves it in its old group.
    if (const int iRc = st_CopyFeatureGroup(pzParent, {pzElement}, &pzCopy))
        return st_StepFail(acName, 20, iRc, "st_CopyFeatureGroupWithNewChildren");
    if (const int iRc = ax_CopyRelationsOfAttribute(pzParent, pzCopy))
        return st_StepFail(acName, 31, iRc, "ax_CopyRelationsOfAttribute");
    if (const int iRc = ax_SeparateAttribute(pzElement, pzParent, nullptr))
        return st_StepFail(acName, 32, iRc, "ax_SeparateAttribute");
    *ppzGroup = pzCopy;
    return 0;
}

// Needs a non-empty vParent, since its first entry is the template for a new group; the caller
// comes here only with two or more.
int st_UnifyFeatureGroupForElement(AX_ELEMENT* pzElement, const std::vector<AX_ELEMENT*>& vParent,
                                   AX_ELEMENT** ppzGroup)
{
    static const char* const acName = "st_UnifyFeatureGroupForElement";
    AX_ELEMENT* pzTarget = nullptr;
    for (AX_ELEMENT* pzParent : vParent) {
        std::vector<AX_ELEMENT*> vChild;
        // A group that already holds just this element is reused, the first such one winning. A
        // group whose children cannot be read is passed over.
        if (st_Children(pzParent, &vChild) == 0 && vChild.size() == 1 && vChild[0] == pzElement) {
            pzTarget = pzParent;
            break;
        }
    }
    if (pzTarget == nullptr) {
        if (const int iRc = st_CopyFeatureGroup(vParent[0], {pzElement}, &pzTarget))
            return st_StepFail(acName, 20, iRc, "st_CopyFeatureGroupWithNewChildren");
    }
    // With parents P {e, f} and Q {e}, Q is the target and P is left with f. With P {e, f} and Q
    // {e, g}, a new group is the target, so e is taken out of both P and Q. A failure on one
    // parent is only a warning: the others are still handled and the function returns 0, though e
    // may then remain in that parent.
    for (AX_ELEMENT* pzOther : vParent) {
        if (pzOther == pzTarget)
            continue;
        // Relations are copied before the element is detached; if that fails, the old group keeps
        // the element.
        if (const int iRc = ax_CopyRelationsOfAttribute(pzOther, pzTarget)) {
            ax_Warn(acName, 31, "ax_CopyRelationsOfAttribute");
            static_cast<void>(iRc);
            continue;
        }
        if (ax_SeparateAttribute(pzElement, pzOther, nullptr) != 0) {
            ax_Warn(acName, 32, "ax_SeparateAttribute");
            continue;
        }
        std::vector<AX_ELEMENT*> vLeft;
        // The return code matters here: a failed read also leaves vLeft empty, and without the
        // test a group still in use could be deleted. pzOther is the loop's own copy, so vParent
        // keeps the old pointer, which is not used again.
        if (st_Children(pzOther, &vLeft) == 0 && vLeft.empty() && ax_delatr(&pzOther) != 0)
            ax_Warn(acName, 33, "ax_delatr");
    }
    *ppzGroup = pzTarget;
    return 0;
}

}  // namespace

int ax_PrepareGeometryFeatureForElement(AX_ELEMENT* pzElement, AX_ELEMENT** ppzGroup)
{
    static const char* const acName = "ax_PrepareGeometryFeatureForElement";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzElement == nullptr || ppzGroup == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppzGroup = nullptr;
        char cType = 0;
        if (const int iRc = ax_GetElementType(pzElement, &cType))
            return st_StepFail(acName, 11, iRc, "ax_GetElementType");
        if (const int iRc = st_CompleteGeometryFeatureForElement(st_BodyOf(pzElement, cType), cType, pzElement))
            return st_StepFail(acName, 12, iRc, "st_CompleteGeometryFeatureForElement");
        std::vector<AX_ELEMENT*> vParent;
        if (const int iRc = st_ParentFeatureGroups(pzElement, &vParent))
            return st_StepFail(acName, 21, iRc, "ax_GetElementParentFeatureGroup");
        if (vParent.empty())
            return ax_Fail(acName, 22, "nFeature < 1");
        // Tested before the edge case because the merged group already has the element as its only
        // child and needs no further split.
        if (vParent.size() > 1) {
            if (const int iRc = st_UnifyFeatureGroupForElement(pzElement, vParent, ppzGroup))
                return st_StepFail(acName, 40, iRc, "st_UnifyFeatureGroupForElement");
            return 0;
        }
        // Only edges are split off; another type with one parent gets that group even when it has
        // more children.
        if (cType == AX_TYPE_EDGE) {
            if (const int iRc = st_SeparateFeatureGroupPerElement(pzElement, vParent[0], ppzGroup))
                return st_StepFail(acName, 30, iRc, "st_SeparateFeatureGroupPerElement");
            return 0;
        }
        *ppzGroup = vParent[0];
        return 0;
    });
}
