/*
 * Tests whether a surface is flat within a loose tolerance but not within a tight one, and stores
 * and finds such surfaces through type 15 attributes. The test and the marking are separate calls:
 * the test changes nothing, and the marking does not repeat the test. The queries start from the
 * attributes of a body, resolve each to its trimmed surface and, for the face query, go on to the
 * faces of that surface. Results are gathered in vectors and handed to the caller in one last
 * step, so a failure on the way hands out no partial array.
 */
#include "vuq_element/heal_helper/ax_HandleSurfaceAlmostPlane.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_AttributeArray.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/element_ops/brep_records/st_MarkAttribute.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/nfApNfPl.h"
#include "nurbs/zb/zb_types.h"

#include <algorithm>
#include <vector>

namespace {

// Both the bounded and the infinite plane count as exact planes.
bool st_IsPlaneForm(int iType)
{
    return iType == NF_TYPE_PLANE || iType == NF_TYPE_INFINITE_PLANE;
}

// The marked trimmed surfaces in mark order; 0 or the code of the failure.
int st_MarkedTSurs(const char* acName, AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pv)
{
    st_ElementArray zAttr;
    if (ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_TYPE_SURFACE_ALMOST_PLANE, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    for (int i = 0; i < zAttr.Size(); ++i) {
        // Empty entries of the list are passed over, not treated as unresolvable marks.
        if (zAttr[i] == nullptr)
            continue;
        AX_ELEMENT* pzTSur = nullptr;
        // One mark that cannot be resolved ends the search with 12. The vector may hold earlier
        // surfaces by then, but both callers return without using it.
        if (ax_GetInfoSurfaceAlmostPlane(zAttr[i], &pzTSur) != 0)
            return ax_Fail(acName, 12, "ax_GetInfoSurfaceAlmostPlane");
        // Nothing is filtered here: a surface carrying two marks appears twice in the vector.
        pv->push_back(pzTSur);
    }
    return 0;
}

} // namespace

int ax_CheckSurfaceAlmostPlane(const double adTol[3], double dTol1, double dTol2, AX_ELEMENT* pzTSur, int* pbAlmost)
{
    static const char* const acName = "ax_CheckSurfaceAlmostPlane";
    if (adTol == nullptr || pzTSur == nullptr || pbAlmost == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbAlmost = 0;
    NF_SURFACE* pzSrf = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSrf) != 0 || pzSrf == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzSrf, &iType) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfType");
    // An exact plane is settled by its type, with the result still 0, before the tolerance tests
    // are run.
    if (st_IsPlaneForm(iType))
        return 0;
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    int bPlane = 0;
    if (nfApNfPl(&zTol, dTol1, pzSrf, &bPlane, nullptr) != 0)
        return ax_Fail(acName, 13, "nfApNfPl");
    // Flat within the tighter tolerance already: nothing to mark.
    if (bPlane == 1)
        return 0;
    // bPlane is reused: from here it holds the answer for dTol2.
    if (nfApNfPl(&zTol, dTol2, pzSrf, &bPlane, nullptr) != 0)
        return ax_Fail(acName, 14, "nfApNfPl");
    *pbAlmost = bPlane == 1 ? 1 : 0;
    return 0;
}

int ax_MarkSurfaceAlmostPlane(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "ax_MarkSurfaceAlmostPlane";
    if (pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzAttr = nullptr;
    // The three codes stand for the body, the largest id and the creation, in the order of the
    // steps; attachment is left to this method.
    const vuq::st_NewMarkStep eStep = vuq::st_NewMark(pzTSur, AX_ATTR_TYPE_SURFACE_ALMOST_PLANE, true, &pzAttr);
    if (eStep != vuq::st_NewMarkStep::None)
        return vuq::st_FailNewMark(acName, eStep, 11, 12, 13);
    if (ax_AttachAttribute(pzTSur, pzAttr) != 0) {
        ax_Fail(acName, 14, "ax_AttachAttribute");
        ax_delatr(&pzAttr);
        return 14;
    }
    return 0;
}

// Goes from the attribute back to the surface it marks, the reverse of ax_MarkSurfaceAlmostPlane.
// The output stays null until number and type have been checked.
int ax_GetInfoSurfaceAlmostPlane(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "ax_GetInfoSurfaceAlmostPlane";
    if (pzAttr == nullptr || ppzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzTSur = nullptr;
    std::vector<AX_ELEMENT*> vElement;
    std::vector<int> vType;
    // Exactly one element is asked for, so index 0 of both vectors is valid once this step has
    // succeeded.
    const vuq::st_MarkStep eStep =
        vuq::st_ReadMarkElements(pzAttr, AX_ATTR_TYPE_SURFACE_ALMOST_PLANE, 1, &vElement, &vType);
    if (eStep != vuq::st_MarkStep::None)
        return vuq::st_FailMarkRead(acName, eStep, {11, 12, 21, 22, 23, "invalid num of elements"});
    if (vType[0] != AX_TYPE_TSUR)
        return ax_Fail(acName, 24, "invalid element type");
    *ppzTSur = vElement[0];
    return 0;
}

int ax_GetAllSurfaceAlmostPlaneAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    static const char* const acName = "ax_GetAllSurfaceAlmostPlaneAttrInBody";
    if (pzBody == nullptr || pnAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnAttr = 0;
    st_ElementArray zAttr;
    if (ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_TYPE_SURFACE_ALMOST_PLANE, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    // The count handed out covers the entries that are not null, which can be fewer than
    // zAttr.Size().
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < zAttr.Size(); ++i)
        if (zAttr[i] != nullptr)
            v.push_back(zAttr[i]);
    return vuq::st_HandOutAttributes(acName, v, pnAttr, papzAttr);
}

int ax_GetAllSurfaceAlmostPlaneInBody(AX_ELEMENT* pzBody, int* pnTSur, AX_ELEMENT*** papzTSur)
{
    static const char* const acName = "ax_GetAllSurfaceAlmostPlaneInBody";
    if (pzBody == nullptr || pnTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnTSur = 0;
    std::vector<AX_ELEMENT*> v;
    // The helper has reported its failure under this method's name, so the code is passed on
    // without a second report.
    const int iRc = st_MarkedTSurs(acName, pzBody, &v);
    if (iRc != 0)
        return iRc;
    return vuq::st_HandOutAttributes(acName, v, pnTSur, papzTSur);
}

int ax_GetAllSurfaceAlmostPlaneFaceInBody(AX_ELEMENT* pzBody, int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "ax_GetAllSurfaceAlmostPlaneFaceInBody";
    if (pzBody == nullptr || pnFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnFace = 0;
    std::vector<AX_ELEMENT*> vTSur;
    const int iRc = st_MarkedTSurs(acName, pzBody, &vTSur);
    if (iRc != 0)
        return iRc;
    std::vector<AX_ELEMENT*> vFace;
    // A surface can have several faces, and a surface marked twice comes up twice here.
    for (AX_ELEMENT* pzTSur : vTSur) {
        st_ElementArray zFace;
        if (ax_GetTSurAllFace(pzTSur, zFace.Count(), zFace.Out()) != 0)
            return ax_Fail(acName, 13, "ax_GetTSurAllFace");
        // The linear search keeps the order in which faces are first met. If a surface with faces
        // A and B is listed twice, the result is still A, B.
        for (int i = 0; i < zFace.Size(); ++i)
            if (std::find(vFace.begin(), vFace.end(), zFace[i]) == vFace.end())
                vFace.push_back(zFace[i]);
    }
    return vuq::st_HandOutAttributes(acName, vFace, pnFace, papzFace);
}
