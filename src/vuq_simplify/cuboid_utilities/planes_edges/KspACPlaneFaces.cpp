/*
 * Builds a face on a plane normal to a coordinate axis. One function gives the plane's directions,
 * and the other turns them step by step into a plane record, a NURBS surface, the elements over it
 * and at last the face. Each step needs the result of the one before, and a failure in any of them
 * raises.
 */
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlaneFaces.h"

#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdgesCommon.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

namespace KspACPlanes {

namespace {

// Frees the record when the scope is left, which also covers the exits through a raise.
struct PlaneForm {
    NF_PLANE* p = nullptr;
    ~PlaneForm() { nfFreGeo(reinterpret_cast<void**>(&p)); }
};

struct Nurbs {
    NF_SURFACE* p = nullptr;
    ~Nurbs() { nfFreNbf(&p); }
};

} // namespace

void PlaneFrame(int eAxis, int iSign, double adU[3], double adV[3], double adN[3])
{
    if (eAxis < 0 || eAxis > 2)
        AX_RAISE("Internal error");
    for (int k = 0; k < 3; ++k)
        adU[k] = adV[k] = adN[k] = 0.0;
    // The cyclic order keeps U x V = N: axis 0 with sign 1 gives U = y, V = z, N = x. For a sign
    // other than 1, V and N flip together, and y x -z = -x still holds.
    adU[(eAxis + 1) % 3] = 1.0;
    adV[(eAxis + 2) % 3] = iSign == 1 ? 1.0 : -1.0;
    adN[eAxis] = iSign == 1 ? 1.0 : -1.0;
}

AX_ELEMENT* NewPlaneFace(_AX_BODY* pzBody, const double adOrigin[3], const double adU[3], const double adV[3],
                         const double adN[3], double dHalfU, double dHalfV, AX_ELEMENT* pzSkeleton)
{
    PlaneForm zPlane;
    // The ranges are symmetric, so adOrigin is the middle of the plane patch, not a corner.
    if (ac_CreatePlane(adOrigin, adU, adV, adN, -dHalfU, dHalfU, -dHalfV, dHalfV, &zPlane.p) != 0 ||
        zPlane.p == nullptr)
        AX_RAISE("ac_CreatePlane");
    Nurbs zSurface;
    if (gm_CnvPlaneToNURB(zPlane.p, &zSurface.p) != 0 || zSurface.p == nullptr)
        AX_RAISE("gm_CnvPlaneToNURB");
    AX_ELEMENT* pzSurf = nullptr;
    if (ax_cresrf(0, 0, 0, -1, 0, zSurface.p, &pzSurf) != 0 || pzSurf == nullptr)
        AX_RAISE("ax_cresrf");
    int iTSurId = 0;
    // The new element takes the id one above the largest reported, so this query must come
    // directly before the creation.
    Must(ax_mxtsid2(&iTSurId), "ax_mxtsid2");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_cretsr(iTSurId + 1, pzSurf, &pzTSur) != 0 || pzTSur == nullptr)
        AX_RAISE("ax_cretsr");
    AX_ELEMENT* pzFace = nullptr;
    // With a skeleton the face is copied onto the new surface, and pzBody is not used. Only a face
    // made from nothing needs a fresh id from the body.
    if (pzSkeleton != nullptr) {
        if (ax_CopyFaceSkeleton(pzSkeleton, pzTSur, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_CopyFaceSkeleton");
        return pzFace;
    }
    int32_t iFaceId = 0;
    Must(ax_GetBodyMaxElementIndex(pzBody, 6, &iFaceId), "ax_GetBodyMaxElementIndex");
    if (ax_addfac2(nullptr, pzTSur, iFaceId + 1, 0, 0, 1, 1, 0, -1, &pzFace) != 0 || pzFace == nullptr)
        AX_RAISE("ax_addfac2");
    return pzFace;
}

} // namespace KspACPlanes
