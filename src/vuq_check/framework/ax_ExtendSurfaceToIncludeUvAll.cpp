/*
 * Enlarges a trimmed surface whose faces have UV curves reaching outside its parameter range. A
 * box starts as the surface's own range and is widened by nested list walks from the faces through
 * their loops to the UV curves. If it ends up beyond the range by more than the parameter
 * tolerance, an extended surface is made, stored and then re-parametrised, in that order. The body
 * and model entries apply the same step through further walks.
 */
#include "vuq_check/framework/ax_ExtendSurfaceToIncludeUvAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_stdsrf.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>

namespace {

// u minimum, u maximum, v minimum, v maximum.
struct UvBox {
    // The same order as the outputs of gm_GetSurfParamRange and the limits given to
    // gm_TrimSurfaceExtended, so the values pass through without reordering.
    double adValue[4];
};

// The list walks carry one integer of user data, so the box travels as its address. It lives on
// the stack of the function that starts the walk and is valid only during it.
int64_t DataOf(UvBox* pzBox)
{
    return reinterpret_cast<int64_t>(pzBox);
}

UvBox* BoxOf(int64_t lData)
{
    return reinterpret_cast<UvBox*>(lData);
}

// Grows the box by the UV curve's parameter-space box; a UV curve without
// one adds nothing.
int st_ScanAllUvc(AX_ELEMENT* pzUvc, UvBox* pzBox)
{
    static const char* const NAME = "st_ScanAllUvc";
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 11, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus == 0 || pz2D == nullptr)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
    if (nwBoxNbs(&zTol, pz2D, adMin, adMax) != 0)
        return ax_Fail(NAME, 21, "nwBoxNbs");
    // The curve lies in parameter space, so its x is u and its y is v; the third coordinate is
    // ignored. Minimum and maximum can only widen the box.
    double* ad = pzBox->adValue;
    ad[0] = std::min(ad[0], adMin[0]);
    ad[1] = std::max(ad[1], adMax[0]);
    ad[2] = std::min(ad[2], adMin[1]);
    ad[3] = std::max(ad[3], adMax[1]);
    return 0;
}

int st_ScanAllUvcInLoop(AX_ELEMENT* pzUvc, int64_t lData)
{
    return st_ScanAllUvc(pzUvc, BoxOf(lData));
}

int st_ScanAllUvcInFaceLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_ScanAllUvcInLoop, 0, lData);
}

// Outer level of the nested walks. The box's address is handed on unchanged to loops and UV
// curves, so all faces of the surface widen the same box.
int st_ScanAllUvcInFace(AX_ELEMENT* pzFace, int64_t lData)
{
    return ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_ScanAllUvcInFaceLoop, 0, lData);
}

// Frees the extended surface on every way out.
struct SurfaceRecord {
    NF_SURFACE* pz = nullptr;
    ~SurfaceRecord()
    {
        if (pz != nullptr)
            nfFreNbf(&pz);
    }
};

} // namespace

int ax_ExtendSurfaceToIncludeUv(AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "ax_ExtendSurfaceToIncludeUv";
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetTSurGeometryPtr");
    double dU0 = 0, dU1 = 0, dV0 = 0, dV1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &dU0, &dU1, &dV0, &dV1) != 0)
        return ax_Fail(NAME, 12, "gm_GetSurfParamRange");
    // Starting from the surface's own range guarantees that the box contains it, so the later trim
    // to the box can extend the surface but not cut it.
    UvBox zBox{{dU0, dU1, dV0, dV1}};
    if (ax_DoForAllWithData(pzTSur, AX_LIST_TSUR_FACE, st_ScanAllUvcInFace, 0, DataOf(&zBox)) != 0)
        return ax_Fail(NAME, 21, "ax_DoForAllWithData");

    const double m = adTol[1];
    const double* ad = zBox.adValue;
    // Any one side beyond the margin is enough. With a u range of 0 to 0.5 and curves reaching 1,
    // the maximum exceeds 0.5 + m and the surface is extended to 1.
    if (!(dU0 - m > ad[0] || ad[1] > dU1 + m || dV0 - m > ad[2] || ad[3] > dV1 + m))
        return 0;

    SurfaceRecord zNew;
    const int iRc = gm_TrimSurfaceExtended(adTol, pzSurface, ad[0], ad[1], ad[2], ad[3], &zNew.pz);
    if (iRc != 0) {
        // A surface that cannot be extended is logged and left as it was. Returning 0 keeps the
        // body walk from counting it as a failure.
        ax_ErrorClear(NAME, iRc, "gm_TrimSurfaceExtended", __FILE__, __LINE__);
        return 0;
    }
    if (zNew.pz == nullptr)
        return 0;
    AX_ELEMENT* pzSurfaceElement = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurfaceElement) != 0 || pzSurfaceElement == nullptr)
        return ax_Fail(NAME, 35, "ax_GetTSurSurface");
    // The UV curves stay as they are, for the re-parametrisation to map.
    if (ax_UpdateSurfGeometry2(pzSurfaceElement, zNew.pz, AX_UV_MODE_KEEP) != 0)
        return ax_Fail(NAME, 36, "ax_UpdateSurfGeometry");
    // Must follow the update, because it works on the geometry stored in the trimmed surface and
    // maps the kept UV curves along with it.
    if (ax_stdsrf(adTol, pzTSur) != 0)
        return ax_Fail(NAME, 37, "ax_stdsrf");
    return 0;
}

int ax_ExtendSurfaceToIncludeUvInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_TSUR, ax_ExtendSurfaceToIncludeUv, 0, 0, 100);
}

int ax_ExtendSurfaceToIncludeUvAll()
{
    return ax_DoForAll(ax_GetModel(), AX_LIST_MODEL_BODY, ax_ExtendSurfaceToIncludeUvInBody, 0);
}
