/*
 * Gives surfaces a parameter range that matches their size, taken from the mean lengths of the
 * control polygon, and moves the uv-curves of their faces along with it. The walks go from loaded
 * bodies to the surfaces of each body, where ax_ModifySurfParamByControlNet estimates the range,
 * brings the surface to the unit range and calls ax_ModifySurfParam. That function changes the
 * knots first and then maps the uv-curves face by face and loop by loop. Tolerances and range
 * travel through the walks as addresses cast to int64_t, so they must stay alive until the walk
 * returns.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ModifyParamOfSurfAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_stdsrf.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/construction/nfChgKnt.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <memory>

namespace {

struct st_NbcFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct st_NbfFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};

// The target range. The uv-curves are mapped onto it from [0, 1] x [0, 1].
struct st_Range {
    double u0, u1, v0, v1;
};

int st_ModifyUvcrv(AX_ELEMENT* pzUvc, const st_Range& r)
{
    static const char* const acName = "st_ModifyUvcrv";
    int iStatus = 0;
    if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0)
        return ax_Fail(acName, 1, "ax_GetUvcGeomStatus");
    // Status 0 leaves the uv-curve as it is and counts as success, so the walk over the loop goes
    // on.
    if (iStatus == 0)
        return 0;
    AX_ELEMENT* pzUvg = nullptr;
    if (ax_GetUvcGeom(pzUvc, &pzUvg) != 0 || pzUvg == nullptr)
        return ax_Fail(acName, 2, "ax_GetUvcGeom");
    // The mapping works on a copy, so a zero weight found halfway leaves the stored curve
    // unchanged.
    NW_CURVE* pzCopy = nullptr;
    if (ax_CopyUvgGeometry(pzUvg, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(acName, 3, "ax_CopyUvgGeometry");
    std::unique_ptr<NW_CURVE, st_NbcFree> zCopy(pzCopy);
    int32_t nComp = 0;
    if (nwCalCmpCtp(pzCopy->dim, pzCopy->ratflg, &nComp) != 0 || nComp < 2)
        return ax_Fail(acName, 4, "nwCalCmpCtp");
    // (x, y, w) -> ((x / w (u1 - u0) + u0) w, (y / w (v1 - v0) + v0) w, w).
    for (int32_t i = 0; i < pzCopy->ncpnt; ++i) {
        double* p = pzCopy->cpnt + static_cast<size_t>(i) * nComp;
        // The weight comes last in a rational point: p[2] with three components, p[3] with four.
        // With two components the point has no weight and 1 is used.
        const double w = nComp == 3 ? p[2] : (nComp == 4 ? p[3] : 1.0);
        // Guards the divisions below; the negated form also refuses a NaN weight.
        if (!(std::fabs(w) > 0.0))
            return ax_Fail(acName, 5, "weight 0");
        // Coordinates are stored multiplied by the weight, so they are divided by it, mapped and
        // multiplied again. For the range [0, 10] x [0, 4], the stored point (1, 0.5, 2) is (0.5,
        // 0.25) and becomes (10, 2, 2), that is (5, 1).
        p[0] = (p[0] / w * (r.u1 - r.u0) + r.u0) * w;
        p[1] = (p[1] / w * (r.v1 - r.v0) + r.v0) * w;
    }
    if (ax_UpdateUvgGeometry(pzUvg, zCopy.get()) != 0)
        return ax_Fail(acName, 6, "ax_UpdateUvgGeometry");
    return 0;
}

int st_ModifyUvcOfLoop(AX_ELEMENT* pzUvc, int64_t lRange)
{
    // lRange is the address of zRange in ax_ModifySurfParam, valid only while that function's walk
    // runs.
    return st_ModifyUvcrv(pzUvc, *reinterpret_cast<const st_Range*>(lRange));
}

int st_ModifyllUvcrvInLoop(AX_ELEMENT* pzLoop, int64_t lRange)
{
    if (const int iRc = ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_ModifyUvcOfLoop, 1, lRange))
        return ax_Fail("st_ModifyllUvcrvInLoop", iRc, "st_ModifyUvcrv");
    return 0;
}

int st_ModifyAllUVCrvInFace(AX_ELEMENT* pzFace, int64_t lRange)
{
    if (const int iRc = ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_ModifyllUvcrvInLoop, 1, lRange))
        return ax_Fail("st_ModifyAllUVCrvInFace", iRc, "st_ModifyllUvcrvInLoop");
    // Cleared only after all loops are mapped, so that no gap value taken with the old uv-curves
    // stays on the face.
    if (const int iRc = ax_ClearFaceGapAttr(pzFace))
        return ax_Fail("st_ModifyAllUVCrvInFace", iRc, "ax_ClearFaceGapAttr");
    return 0;
}

// Mean lengths of the control polygon: along u over the rows, along v over
// the columns.
void st_EstimateSurfParamByControlNet(double dWTol, const NF_SURFACE* pz, double* pdU, double* pdV)
{
    auto fPoint = [pz, dWTol](int i, int j, double adP[3]) {
        if (ac_GetNbfCptOrd(dWTol, pz, i, j, adP) != 0)
            adP[0] = adP[1] = adP[2] = 0.0;
    };
    auto fDist = [](const double a[3], const double b[3]) {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    };
    // Sums all rows and divides by their number. Two rows of lengths 10 and 14 give dU = 12, and
    // three columns of length 5 each give dV = 5.
    double dU = 0.0, dV = 0.0;
    for (int j = 0; j < pz->vcpnt; ++j)
        for (int i = 0; i + 1 < pz->ucpnt; ++i) {
            double a[3], b[3];
            fPoint(i, j, a);
            fPoint(i + 1, j, b);
            dU += fDist(a, b);
        }
    for (int i = 0; i < pz->ucpnt; ++i)
        for (int j = 0; j + 1 < pz->vcpnt; ++j) {
            double a[3], b[3];
            fPoint(i, j, a);
            fPoint(i, j + 1, b);
            dV += fDist(a, b);
        }
    *pdU = pz->vcpnt > 0 ? dU / pz->vcpnt : 0.0;
    *pdV = pz->ucpnt > 0 ? dV / pz->ucpnt : 0.0;
}


int st_ModifyParamOfTSur(AX_ELEMENT* pzTSur, int64_t lTol)
{
    return ax_ModifySurfParamByControlNet(reinterpret_cast<const double*>(lTol), pzTSur);
}

int st_ModifyParamOfBody(AX_ELEMENT* pzBody, int64_t lTol)
{
    return ax_ModifyParamOfSurfInBody(reinterpret_cast<const double*>(lTol), pzBody);
}

} // namespace

// Expects a surface whose uv-curves are still on the unit range; on another range the mapping
// would put them in the wrong place. A failing call's own code is passed on, while 2 and 3 stand
// for a null result without an error code.
int ax_ModifySurfParam(const double adTol[3], AX_ELEMENT* pzTSur, double u0, double u1, double v0, double v1)
{
    static const char* const acName = "ax_ModifySurfParam";
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzSurface = nullptr;
    if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return ax_Fail(acName, iRc != 0 ? iRc : 2, "ax_GetTSurSurface");
    NF_SURFACE* pzCopy = nullptr;
    if (const int iRc = ax_CopySurfGeometry(pzSurface, &pzCopy); iRc != 0 || pzCopy == nullptr)
        return ax_Fail(acName, iRc != 0 ? iRc : 3, "ax_CopySurfGeometry");
    std::unique_ptr<NF_SURFACE, st_NbfFree> zCopy(pzCopy);
    if (const int iRc = nfChgKnt(adTol, pzCopy, u0, u1, v0, v1))
        return ax_Fail(acName, iRc, "nfChgKnt");
    // The uv-curves are kept: they are mapped below, not recomputed.
    if (const int iRc = ax_UpdateSurfGeometry2(pzSurface, pzCopy, AX_UV_MODE_KEEP))
        return ax_Fail(acName, iRc, "ax_UpdateSurfGeometry");
    // Lives on this stack frame and is handed on by address, which works because the walk ends
    // before the function returns.
    const st_Range zRange{u0, u1, v0, v1};
    if (const int iRc = ax_DoForAllWithData(pzTSur, AX_LIST_TSUR_FACE, st_ModifyAllUVCrvInFace, 1,
                                            reinterpret_cast<int64_t>(&zRange)))
        return ax_Fail(acName, iRc, "st_ModifyAllUVCrvInFace");
    return 0;
}

int ax_ModifySurfParamByControlNet(const double adTol[3], AX_ELEMENT* pzTSur)
{
    static const char* const acName = "ax_ModifySurfParamByControlNet";
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzSurface = nullptr;
    // A face surface without a surface element is skipped with 0 here, whereas ax_ModifySurfParam
    // reports it as an error.
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return 0;
    NF_SURFACE* pzGeom = nullptr;
    if (const int iRc = ax_GetSurfGeometryPtr(pzSurface, &pzGeom); iRc != 0 || pzGeom == nullptr)
        return ax_Fail(acName, iRc != 0 ? iRc : 2, "ax_GetSurfGeometryPtr");
    // The valid range runs from knot[order - 1] to knot[number of control points]. With order 4
    // and 6 control points these are knots 3 and 6 of the 10.
    const double u0 = pzGeom->uknot[pzGeom->uord - 1], u1 = pzGeom->uknot[pzGeom->ucpnt];
    const double v0 = pzGeom->vknot[pzGeom->vord - 1], v1 = pzGeom->vknot[pzGeom->vcpnt];
    double dU = 0.0, dV = 0.0;
    st_EstimateSurfParamByControlNet(adTol[1], pzGeom, &dU, &dV);
    const double e = adTol[1];
    // The range already starts at 0 and ends at the estimated lengths, so a second run changes
    // nothing.
    if (std::fabs(u0) < e && std::fabs(u1 - dU) < e && std::fabs(v0) < e && std::fabs(v1 - dV) < e)
        return 0;
    // A polygon without length cannot give a range.
    if (!(dU > e) || !(dV > e))
        return 0;
    // Brings the surface to the unit range that ax_ModifySurfParam needs for its mapping. The
    // lengths were taken before, and pzGeom is not read again after this call.
    if (const int iRc = ax_stdsrf(adTol, pzTSur))
        return ax_Fail(acName, iRc, "ax_stdsrf");
    // With both lengths at 1 the unit range is already the wanted one.
    if (std::fabs(dU - 1.0) < e && std::fabs(dV - 1.0) < e)
        return 0;
    if (const int iRc = ax_ModifySurfParam(adTol, pzTSur, 0.0, dU, 0.0, dV))
        return ax_Fail(acName, iRc, "ax_ModifySurfParam");
    return 0;
}

int ax_ModifyParamOfSurfInBody(const double adTol[3], AX_ELEMENT* pzBody)
{
    if (adTol == nullptr || pzBody == nullptr)
        return ax_Fail("ax_ModifyParamOfSurfInBody", 1, "NULL pointer");
    // adTol is passed as an address and turned back into a pointer by st_ModifyParamOfTSur, so the
    // caller's array must outlive the walk.
    return ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_TSUR, st_ModifyParamOfTSur, 0,
                                        reinterpret_cast<int64_t>(adTol), 0, 100);
}

int ax_ModifyParamOfSurfAll(const double adTol[3])
{
    if (adTol == nullptr)
        return ax_Fail("ax_ModifyParamOfSurfAll", 1, "NULL pointer");
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_ModifyParamOfBody, 0,
                                                reinterpret_cast<int64_t>(adTol));
}
