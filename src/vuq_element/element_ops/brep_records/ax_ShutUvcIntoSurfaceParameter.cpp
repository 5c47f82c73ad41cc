/*
 * Clamps the two ends of a uv-curve to the parameter rectangle of the surface beneath it. It first
 * gathers the surface's closure flags and range, then copies the curve's control points and knots
 * into local vectors, evaluates the curve at both ends of its parameter interval and corrects the
 * first and last control point where needed. The stored geometry is updated only in the last step,
 * from a newly built curve, so a failure before that leaves it as it was.
 */
#include "vuq_element/element_ops/brep_records/ax_ShutUvcIntoSurfaceParameter.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cstdint>
#include <vector>

namespace {

const int RC_INTERNAL = 99;
const int OPEN_CLOSE_CLOSED = 1;
// The only flag value that exempts a direction from shutting; other values are treated alike, so
// rewriting it to OPEN_CLOSE_CLOSED is enough to switch the exemption off.
const int OPEN_CLOSE_PERIODIC = 2;

// Owns the rebuilt curve and frees it on each way out of the scope. A copy of the holder would
// free the same curve twice, so it must not be copied.
struct st_CurveHolder {
    NW_CURVE* p = nullptr;
    ~st_CurveHolder() { nwFreNbs(&p); }
};

// The homogeneous coordinate c of a control point onto the bound it lies
// beyond, judged by the curve's end point e.
void st_Shut(double dLow, double dHigh, double e, double* adPoint, int c)
{
    // Control points are stored multiplied by their weight in adPoint[3], so the bound is
    // multiplied too. With dHigh 1, e 1.002 and weight 2 the coordinate becomes 2, which is 1
    // after dividing by the weight. An e on a bound or between the bounds changes nothing.
    if (dLow > e)
        adPoint[c] = dLow * adPoint[3];
    else if (dHigh < e)
        adPoint[c] = dHigh * adPoint[3];
}

} // namespace

int ax_ShutUvcIntoSurfaceParameter(int bKeepPeriodic, AX_ELEMENT* pzUvc)
{
    static const char* const acName = "ax_ShutUvcIntoSurfaceParameter";
    // Logs the callee and passes its code on as the result, so iRc must be non-zero or the failure
    // would read as success.
    auto fail = [](int iRc, const char* acCallee) {
        ax_ErrorPushHere(acName, iRc, acCallee);
        return iRc;
    };
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&] {
        AX_ELEMENT* pzUVGeom = nullptr;
        if (const int iRc = ax_GetUvcGeom(pzUvc, &pzUVGeom))
            return fail(iRc, "ax_GetUvcGeom");
        if (pzUVGeom == nullptr)
            return 0;
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ax_GetUvcTSur(pzUvc, &pzTSur))
            return fail(iRc, "ax_GetUvcTSur");
        if (pzTSur == nullptr)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface))
            return fail(iRc, "ax_GetTSurGeometryPtr");
        if (pzSurface == nullptr)
            return 0;
        int aiOpenClose[2] = {0, 0};
        for (int iUV : {0, 1}) {
            if (const int iRc = ac_GetNbfOpnCls(pzSurface, iUV, &aiOpenClose[iUV]))
                return fail(iRc, "ac_GetNbfOpnCls");
            if (bKeepPeriodic == 0 && aiOpenClose[iUV] == OPEN_CLOSE_PERIODIC)
                aiOpenClose[iUV] = OPEN_CLOSE_CLOSED;
        }
        // Neither direction would be shut, so the curve need not be read.
        if (aiOpenClose[0] == OPEN_CLOSE_PERIODIC && aiOpenClose[1] == OPEN_CLOSE_PERIODIC)
            return 0;
        // Laid out as low and high of u, then low and high of v, which the indices 2 * iUV and 2 *
        // iUV + 1 below rely on.
        double adRange[4] = {0, 0, 0, 0};
        if (const int iRc = gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]))
            return fail(iRc, "gm_GetSurfParamRange");
        NW_CURVE* pzCurve = nullptr;
        if (const int iRc = ax_GetUvgGeometryPtr(pzUVGeom, &pzCurve))
            return fail(iRc, "ax_GetUvgGeometryPtr");
        if (pzCurve == nullptr)
            return 0;
        double t0 = 0, t1 = 0;
        if (const int iRc = gm_GetCurveParamRange(pzCurve, &t0, &t1))
            return fail(iRc, "gm_GetCurveParamRange");
        int32_t iOrder = 0, nPoint = 0, nKnot = 0;
        if (const int iRc = nwGetInt(pzCurve, &iOrder, &nPoint, &nKnot))
            return fail(iRc, "nwGetInt");
        // Checked before the counts are used: a negative count cast to size_t would ask for a huge
        // vector, and zero points would put adLast before the start of the data.
        if (nPoint < 1 || nKnot < 1)
            return fail(1, "nwGetInt");
        std::vector<double> vPoint(4 * static_cast<size_t>(nPoint)), vKnot(static_cast<size_t>(nKnot));
        if (const int iRc = nwGetDbl(pzCurve, vPoint.data(), vKnot.data()))
            return fail(iRc, "nwGetDbl");
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetModelCalcTolerances(ax_GetModel(), adTol))
            return fail(iRc, "ax_GetModelCalcTolerances");
        double adP[3] = {0, 0, 0}, adQ[3] = {0, 0, 0};
        // Whether an end lies outside is judged by the curve's points at t0 and t1, which compare
        // directly with the range, and not by the weighted control points.
        if (const int iRc = ax_gtptvc(adTol, 0, t0, pzCurve, adP, nullptr, nullptr))
            return fail(iRc, "ax_gtptvc");
        if (const int iRc = ax_gtptvc(adTol, 0, t1, pzCurve, adQ, nullptr, nullptr))
            return fail(iRc, "ax_gtptvc");
        double* adFirst = vPoint.data();
        // With three points this is offset 8; with a single point adFirst and adLast are the same.
        double* adLast = vPoint.data() + 4 * static_cast<size_t>(nPoint - 1);
        const std::vector<double> vBefore = vPoint;
        for (int iUV : {0, 1}) {
            if (aiOpenClose[iUV] == OPEN_CLOSE_PERIODIC)
                continue;
            // Each direction is shut on its own: over [0, 1] in both, an end at (1.002, 1.003)
            // moves to (1, 1), while one at (1.002, 0.5) keeps its v.
            st_Shut(adRange[2 * iUV], adRange[2 * iUV + 1], adP[iUV], adFirst, iUV);
            st_Shut(adRange[2 * iUV], adRange[2 * iUV + 1], adQ[iUV], adLast, iUV);
        }
        // A curve inside the range stays as it is, with its type and flags.
        if (vPoint == vBefore)
            return 0;
        st_CurveHolder zNew;
        if (const int iRc = nwStNURB(iOrder, nPoint, vPoint.data(), vKnot.data(), &zNew.p))
            return fail(iRc, "nwStNURB");
        if (const int iRc = ax_UpdateUvg2DGeometryInKeeping3D(pzUVGeom, zNew.p))
            return fail(iRc, "ax_UpdateUvg2DGeometryInKeeping3D");
        return 0;
    });
}
