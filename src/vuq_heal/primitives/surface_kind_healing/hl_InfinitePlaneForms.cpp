/*
 * Switches surfaces to the plane form for a while and later writes the infinite-plane form back.
 * Add makes the switch and files a record; Restore works through the records and empties the list.
 * The body must outlive the object, since the destructor runs Restore and searches the body again.
 */
#include "vuq_heal/primitives/surface_kind_healing/hl_InfinitePlaneForms.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"

#include "nurbs/ac/ac_surface.h"

namespace {

constexpr int kFormPlane = 1;
constexpr int kFormInfinitePlane = 8;

} // namespace

// The present form is not checked, so pass only faces on form 8, the form Restore writes.
int HlInfinitePlaneForms::Add(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzTSur = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    Entry z{nullptr, -1, 0};
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr || ax_getidx(pzTSur, &z.iId) != 0 ||
        ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr ||
        ax_GetTSurModifyNum(pzTSur, &z.iModifyNum) != 0)
        return 1;
    if (const int iRc = ac_SetNbfType(pzSurface, kFormPlane))
        return iRc;
    z.pzTSur = pzTSur;
    m_v.push_back(z);
    return 0;
}

void HlInfinitePlaneForms::Restore()
{
    for (const Entry& z : m_v) {
        AX_ELEMENT* pzTSur = nullptr;
        if (m_pzBody == nullptr || ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_TSUR, z.iId, &pzTSur) != 0 ||
            pzTSur != z.pzTSur)
            continue;
        int iNum = 0;
        NF_SURFACE* pzSurface = nullptr;
        int iForm = -1;
        // A surface recorded twice is put back once, because the second record finds form 8
        // instead of 1.
        if (ax_GetTSurModifyNum(pzTSur, &iNum) == 0 && iNum == z.iModifyNum &&
            ax_GetTSurGeometryPtr(pzTSur, &pzSurface) == 0 && pzSurface != nullptr &&
            ac_GetNbfType(pzSurface, &iForm) == 0 && iForm == kFormPlane)
            ac_SetNbfType(pzSurface, kFormInfinitePlane);
    }
    m_v.clear();
}
