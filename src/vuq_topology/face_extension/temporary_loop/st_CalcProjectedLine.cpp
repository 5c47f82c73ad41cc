/*
 * Builds the curve that joins two points on a surface, either by projecting the straight 3D
 * segment or by tracing a straight segment in parameter space. The vertex-level entry reads the
 * points and the surface, tries an intersection curve first if asked, and otherwise leaves the
 * choice to the point-level function, whose result it fits or copies into the caller's slot. The
 * point-level function prefers the projection and turns to the UV segment when the 3D one strays
 * far, leaves the surface or crosses a seam. Both the UV route and the test for straying adjust
 * seam parameters before they use a UV middle or segment. Curves pass through raw slots, so each
 * step either hands its curve on or frees it.
 */
#include "vuq_topology/face_extension/temporary_loop/st_CalcProjectedLine.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/query/surface/gm_IsPointOnSeam.h"
#include "vuq_geometry/interface/utility/gm_ProjectPntOntoSrf.h"
#include "vuq_intersect/shell_extension/int_ConnectTrimmingVertices.h"
#include "vuq_intersect/shell_extension/int_ShellExtUtilities.h"
#include "vuq_topology/face_extension/temporary_loop/ax_ConnectTrimmingVertices.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/range_gap/ax_CalculateCurveFromUV.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Lets a unique_ptr release a curve through nwFreNbs, which wants the address of the pointer; the
// parameter p serves as that slot.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// The straight segment between two points (a UV segment with z = 0).
NW_CURVE* st_Line(const double adTol[3], const double a[3], const double b[3])
{
    // The three tolerances are repacked in their given order, since the nurbs call takes a record
    // and not an array.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pz = nullptr;
    // A zero return with no curve counts as failure too, so callers need only test for null.
    if (nwCvLnNb(&zTol, 0, a, b, &pz) != 0 || pz == nullptr) {
        nwFreNbs(&pz);
        return nullptr;
    }
    return pz;
}

// Takes ownership of pzCurve and frees what the slot held; a null pzCurve just empties the slot.
// pzCurve must not be the curve already in the slot, or the slot would be left pointing at freed
// memory.
void st_Store(NW_CURVE** ppzSlot, NW_CURVE* pzCurve)
{
    nwFreNbs(ppzSlot);
    *ppzSlot = pzCurve;
}

// Plain Euclidean distance, in model units.
double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The angle between two normals in radians.
double st_Angle(const double a[3], const double b[3])
{
    const double dA = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double dB = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    // A normal without length has no direction; the answer 0 makes it count as not turned.
    if (dA <= 0.0 || dB <= 0.0)
        return 0.0;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos gives NaN and a
    // later comparison would quietly be false; hence the clamp on the next line.
    const double c = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (dA * dB);
    return std::acos(std::max(-1.0, std::min(1.0, c)));
}

// The projections of both points onto the surface, adjusted at seams.
void st_ProjectEnds(const double adTol[3], double dLimit, NF_SURFACE* pzSurface, const double adP1[3],
                    const double adP2[3], const double* adHint1, const double* adHint2, double adUv1[2],
                    double adUv2[2])
{
    // The hints may be null. Failures are raised and not returned, so this helper has to run
    // inside a KXU_GUARD_RC body.
    if (gm_ProjectPntOntoSrf(adTol, dLimit, pzSurface, adP1, adHint1, nullptr, adUv1, nullptr, nullptr) != 0 ||
        gm_ProjectPntOntoSrf(adTol, dLimit, pzSurface, adP2, adHint2, nullptr, adUv2, nullptr, nullptr) != 0)
        AX_RAISE("gm_ProjectPntOntoSrf");
    if (st_ModifyParamsOnSeam(adTol, pzSurface, adP1, adP2, adUv1, adUv2) != 0)
        AX_RAISE("st_ModifyParamsOnSeam");
}

// 65 degrees in radians, about 1.134, to compare directly with st_Angle.
constexpr double AX_FAR_ANGLE = 65.0 * 3.14159265358979323846 / 180.0;

} // namespace

// The middle is taken in parameter space, so moving one end across a seam moves it to another part
// of the surface; st_ModifyParamsOnSeam relies on this to rank its trials. Since a distance is
// never negative, callers test for a result below 0 to detect failure.
double st_GetDistAtMidPoint(const double adTol[3], NF_SURFACE* pzSurface, const double adUvA[2],
                            const double adUvB[2], const double* adP)
{
    if (adP == nullptr)
        return 0.0;
    double adS[3] = {0, 0, 0};
    if (ax_sfvect(adTol, 0, 0.5 * (adUvA[0] + adUvB[0]), 0.5 * (adUvA[1] + adUvB[1]), pzSurface, adS, nullptr,
                  nullptr) != 0) {
        ax_ErrorPushHere("st_GetDistAtMidPoint", -1, "ax_sfvect");
        return -1.0;
    }
    return st_Distance(adS, adP);
}

int st_ModifyParamsOnSeam(const double adTol[3], NF_SURFACE* pzSurface, const double adP1[3],
                          const double adP2[3], double adUv1[2], double adUv2[2])
{
    static const char* const NAME = "st_ModifyParamsOnSeam";
    return KXU_GUARD_RC(NAME, 99, [&] {
        int aiClosed[2] = {0, 0};
        if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &aiClosed[0], &aiClosed[1]) != 0)
            AX_RAISE("gm_CheckNbfOpnCls");
        // Either value, 1 or 2, makes a direction count as closed; a surface closed in neither
        // direction leaves both points untouched.
        auto closed = [](int i) { return i == 1 || i == 2; };
        if (!closed(aiClosed[0]) && !closed(aiClosed[1]))
            return 0;
        const double adM[3] = {0.5 * (adP1[0] + adP2[0]), 0.5 * (adP1[1] + adP2[1]), 0.5 * (adP1[2] + adP2[2])};
        double dBest = st_GetDistAtMidPoint(adTol, pzSurface, adUv1, adUv2, adM);
        // Without a starting distance no trial can be ranked, so the parameters stay as given and
        // the call still succeeds, leaving only an entry on the error stack.
        if (dBest < 0.0) {
            ax_ErrorPushHere(NAME, -1, "st_GetDistAtMidPoint");
            return 0;
        }
        double adRange[2][2];
        if (gm_GetSurfParamRange(pzSurface, &adRange[0][0], &adRange[0][1], &adRange[1][0], &adRange[1][1]) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        // Each point keeps its last trial that brought the surface's middle
        // nearer; a trial moves one point and leaves the other as given.
        const double adGiven[2][2] = {{adUv1[0], adUv1[1]}, {adUv2[0], adUv2[1]}};
        double adKept[2][2] = {{adUv1[0], adUv1[1]}, {adUv2[0], adUv2[1]}};
        const double* const apdPoint[2] = {adP1, adP2};
        for (int iDir = 0; iDir < 2; ++iDir) {
            if (!closed(aiClosed[iDir]))
                continue;
            for (int k = 0; k < 2; ++k) {
                int iSide = 0;
                // The seam test uses the given parameters, so a move made in the first direction
                // does not affect it in the second.
                if (gm_IsPointOnSeam(adTol, pzSurface, iDir, adGiven[k], apdPoint[k], &iSide) != 0)
                    AX_RAISE("gm_IsPointOnSeam");
                if (iSide == 0)
                    continue;
                for (double dSeam : adRange[iDir]) {
                    // Starting from the kept values lets a point on seams in both directions hold
                    // its first move while the second direction is tried.
                    double adTrial[2] = {adKept[k][0], adKept[k][1]};
                    adTrial[iDir] = dSeam;
                    const double* adA = k == 0 ? adTrial : adGiven[0];
                    const double* adB = k == 0 ? adGiven[1] : adTrial;
                    const double d = st_GetDistAtMidPoint(adTol, pzSurface, adA, adB, adM);
                    // A trial that cannot be evaluated is dropped; the other seam value still gets
                    // its turn.
                    if (d < 0.0) {
                        ax_ErrorPushHere(NAME, -1, "st_GetDistAtMidPoint");
                        continue;
                    }
                    // The gain must exceed the coincidence tolerance, so ties keep the current
                    // value. With the other point exactly half way round a cylinder, both seam
                    // values give equal distances and nothing moves.
                    if (dBest - d > adTol[2]) {
                        adKept[k][0] = adTrial[0];
                        adKept[k][1] = adTrial[1];
                        dBest = d;
                    }
                }
            }
        }
        // The results are written only here, so an error raised in the search leaves the caller's
        // parameters unchanged.
        adUv1[0] = adKept[0][0];
        adUv1[1] = adKept[0][1];
        adUv2[0] = adKept[1][0];
        adUv2[1] = adKept[1][1];
        return 0;
    });
}

// Compares the segment's middle with the surface point at the UV middle of its projected ends, and
// the surface normals at the ends with the one there. Both the distance and the turn must be
// large: a segment far from a flat surface is not bad, as the normals agree.
int st_CheckConnectingLineIsFar(const double adTol[3], const double adP1[3], const double adP2[3],
                                NF_SURFACE* pzSurface, const double* adUv1, const double* adUv2,
                                bool* pbIsBad3DCondition)
{
    return KXU_GUARD_RC("st_CheckConnectingLineIsFar", 99, [&] {
        // A null result pointer ends in return code 99 through the guard.
        KXU_ASSERT(pbIsBad3DCondition != 0);
        *pbIsBad3DCondition = false;
        double D = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &D) != 0)
            AX_RAISE("ax_GetModelTolerance");
        const double adM[3] = {0.5 * (adP1[0] + adP2[0]), 0.5 * (adP1[1] + adP2[1]), 0.5 * (adP1[2] + adP2[2])};
        double adUv[3][2];
        // The seam adjustment in here must come before the averaging below, or the UV middle could
        // land on the far side of a closed surface.
        st_ProjectEnds(adTol, D, pzSurface, adP1, adP2, adUv1, adUv2, adUv[0], adUv[1]);
        adUv[2][0] = 0.5 * (adUv[0][0] + adUv[1][0]);
        adUv[2][1] = 0.5 * (adUv[0][1] + adUv[1][1]);
        double adN[3][3], adSM[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            double adPoint[3];
            // Index 2 is the middle; its surface point is kept for the distance, while the ends
            // need only their normals.
            const int iRc = gm_GetVectorsOnSrf2(adTol, pzSurface, adUv[i], 1, adPoint, nullptr, nullptr, adN[i]);
            if (iRc < 0) {
                // No normal at a pole: nothing tells against the segment.
                erClear();
                return 0;
            }
            if (iRc != 0)
                AX_RAISE("gm_GetVectorsOnSrf2");
            if (i == 2)
                for (int k = 0; k < 3; ++k)
                    adSM[k] = adPoint[k];
        }
        // On a cylinder of radius 1, a segment through the axis has c = 2 and d = 1, above 0.5,
        // and normals 90 degrees apart, so it is bad. A chord over 120 degrees has c = 1.73 and d
        // = 0.5, above 0.43, but its normals turn by only 60 degrees, so it passes.
        const double c = st_Distance(adP1, adP2);
        const double d = st_Distance(adM, adSM);
        *pbIsBad3DCondition =
            d > 0.25 * c && (st_Angle(adN[0], adN[2]) > AX_FAR_ANGLE || st_Angle(adN[1], adN[2]) > AX_FAR_ANGLE);
        return 0;
    });
}

int st_CalculateProjectedLine(const double adTol[3], const double adP1[3], const double adP2[3],
                              NF_SURFACE* pzSurface, const double* adUv1, const double* adUv2, int iMode,
                              NW_CURVE** ppzCurve)
{
    static const char* const NAME = "st_CalculateProjectedLine";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (ppzCurve == nullptr)
            return ax_Fail(NAME, 1, "NULL input");
        // The old curve goes before any work is done, so it is lost even when the call fails.
        st_Store(ppzCurve, nullptr);

        // ST_CONNECT_CURVE_DATA has no branch of its own here; passed directly, it acts like
        // ST_CONNECT_PROJECTED.
        bool bUvSegment = iMode == ST_CONNECT_UV;
        // While the calling process is healing, the guarded mode skips this check and goes
        // straight to the projection.
        if (iMode == ST_CONNECT_GUARDED && !ax_IsCallingProcessHealing(ax_GetModel())) {
            bool bBad = false;
            // A failed check is only a warning and counts as not bad; the projected curve still
            // has to pass the tests further down.
            if (st_CheckConnectingLineIsFar(adTol, adP1, adP2, pzSurface, adUv1, adUv2, &bBad) != 0) {
                ax_Warn(NAME, 0, "st_CheckConnectingLineIsFar");
                bBad = false;
            }
            bUvSegment = bBad;
        }
        if (!bUvSegment) {
            CurvePtr pzLine(st_Line(adTol, adP1, adP2));
            if (!pzLine)
                return ax_Fail(NAME, 11, "nwCvLnNb");
            NW_CURVE* pzProjected = nullptr;
            if (gm_ProjectCrvOntoSrf(adTol, pzLine.get(), pzSurface, adUv1, &pzProjected) != 0 ||
                pzProjected == nullptr) {
                // Frees any partial output, so that the slot can take the copy of the plain
                // segment in guarded mode.
                nwFreNbs(&pzProjected);
                if (iMode != ST_CONNECT_GUARDED)
                    return ax_Fail(NAME, 12, "gm_ProjectCrvOntoSrf");
                if (nwCpyNbs(pzLine.get(), &pzProjected) != 0 || pzProjected == nullptr)
                    return ax_Fail(NAME, 14, "nwCpyNbs");
            }
            // The curve is stored before it is tested, so the slot can hold a curve when code 13
            // is returned. Callers must free the slot on failure too.
            st_Store(ppzCurve, pzProjected);
            int bOnSurf = 0;
            if (gm_CheckCurveOnSurf(adTol, *ppzCurve, pzSurface, adUv1, &bOnSurf, nullptr) != 0)
                return ax_Fail(NAME, 13, "gm_CheckCurveOnSurf");
            // A curve off the surface, including a copied plain segment, falls through to the UV
            // segment, as does one that crosses a seam.
            if (bOnSurf) {
                bool bCrossing = false;
                // If the seam test itself fails, the curve is accepted, as it has already passed
                // the on-surface test.
                if (ax_IsCurveCrossingSeamOfNbf(adTol, pzSurface, *ppzCurve, &bCrossing) != 0) {
                    ax_Warn(NAME, 0, "ax_IsCurveCrossingSeamOfNbf");
                    return 0;
                }
                if (!bCrossing)
                    return 0;
            }
        }

        // The straight segment in UV space, traced on the surface.
        st_Store(ppzCurve, nullptr);
        double D = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &D) != 0)
            return ax_Fail(NAME, 21, "ax_GetModelTolerance");
        // The third value stays 0, because st_Line reads 3D points while the projection fills just
        // u and v.
        double adUvA[3] = {0, 0, 0}, adUvB[3] = {0, 0, 0};
        if (gm_ProjectPntOntoSrf(adTol, D, pzSurface, adP1, adUv1, nullptr, adUvA, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 31, "gm_ProjectPntOntoSrf");
        if (gm_ProjectPntOntoSrf(adTol, D, pzSurface, adP2, adUv2, nullptr, adUvB, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 32, "gm_ProjectPntOntoSrf");
        // Has to precede the UV line: an end left at the wrong seam value would send the curve the
        // long way round.
        if (st_ModifyParamsOnSeam(adTol, pzSurface, adP1, adP2, adUvA, adUvB) != 0)
            return ax_Fail(NAME, 33, "st_ModifyParamsOnSeam");
        CurvePtr pzUvLine(st_Line(adTol, adUvA, adUvB));
        if (!pzUvLine)
            return ax_Fail(NAME, 41, "nwCvLnNb");
        NW_CURVE* pz3D = nullptr;
        if (ax_CalculateCurveFromUV(adTol, -1.0, pzSurface, pzUvLine.get(), &pz3D, nullptr, nullptr) != 0 ||
            pz3D == nullptr) {
            nwFreNbs(&pz3D);
            return ax_Fail(NAME, 51, "ax_CalculateCurveFromUV");
        }
        st_Store(ppzCurve, pz3D);
        return 0;
    });
}

// Works on local curves and fills the caller's slot only on success, so a failure leaves the curve
// already there in place.
int st_CalcProjectedLine(const double adTol[3], double dDist, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex1,
                         AX_ELEMENT* pzVertex2, int iMode, QVector* pzCurveData, const double* adUv1,
                         const double* adUv2, NW_CURVE** ppzCurve)
{
    static const char* const NAME = "st_CalcProjectedLine";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (ppzCurve == nullptr)
            return ax_Fail(NAME, 1, "NULL input");
        double adP1[3], adP2[3];
        if (ax_GetVertexGeometry(pzVertex1, adP1) != 0)
            return ax_Fail(NAME, 11, "ax_GetVertexGeometry");
        if (ax_GetVertexGeometry(pzVertex2, adP2) != 0)
            return ax_Fail(NAME, 12, "ax_GetVertexGeometry");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 13, "ax_GetFaceSurfGeometryPtr");

        // Set only when mode 3 falls back; a caller asking for the guarded mode directly gets a
        // copy without end fitting.
        bool bFit = false;
        if (iMode == ST_CONNECT_CURVE_DATA) {
            if (pzCurveData != nullptr) {
                NW_CURVE* pzOut = nullptr;
                // Success without a curve is treated like an error: any output is freed and the
                // fallback below takes over.
                if (int_ConnectTrimmingVertices(adTol, dDist, pzFace, pzVertex1, pzVertex2, pzCurveData, &pzOut) ==
                        0 &&
                    pzOut != nullptr) {
                    st_Store(ppzCurve, pzOut);
                    return 0;
                }
                nwFreNbs(&pzOut);
            }
            iMode = ST_CONNECT_GUARDED;
            bFit = true;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(NAME, 21, "ax_GetFaceSurfGeometryPtr");
        }
        NW_CURVE* pzK = nullptr;
        if (st_CalculateProjectedLine(adTol, adP1, adP2, pzSurface, adUv1, adUv2, iMode, &pzK) != 0) {
            // Needed because the call can fail with a curve already stored in pzK.
            nwFreNbs(&pzK);
            return ax_Fail(NAME, 31, "st_CalculateProjectedLine");
        }
        // From here the intermediate curve frees itself on every return; the fit and the copy each
        // deliver a separate curve for the caller.
        CurvePtr pzKept(pzK);
        NW_CURVE* pzOut = nullptr;
        if (bFit) {
            if (int_FitCrvIfNeed(adTol, dDist, pzKept.get(), adP1, adP2, &pzOut) != 0 || pzOut == nullptr) {
                nwFreNbs(&pzOut);
                return ax_Fail(NAME, 32, "int_FitCrvIfNeed");
            }
        } else if (nwCpyNbs(pzKept.get(), &pzOut) != 0 || pzOut == nullptr) {
            nwFreNbs(&pzOut);
            return ax_Fail(NAME, 33, "nwCpyNbs");
        }
        st_Store(ppzCurve, pzOut);
        return 0;
    });
}
