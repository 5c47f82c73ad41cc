/*
 * Decides at which of the four sides of a surface (u min, u max, v min, v max) it may be extended
 * for a set of UV curves of one face, and gives the parameter box of those curves. Each curve is
 * evaluated into a record of constant parameters, directions and box, either from its own 2D curve
 * or, on a different surface, from a projection of its edge. The records are merged into one,
 * which then strikes sides from a list that starts with all four. The directions must follow the
 * loop, because the side on which the face lies is read from them.
 */
#include "vuq_simplify/extension_bridge/sp_CheckBoundary4Extension.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_IsIsoparametric2DCurve.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/uv/uvMkPCr2.h"
#include "nurbs/uv/uv_AdjustParamBySurfParamRange.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Change of a parameter along a curve in its loop's direction.
enum : int { DIR_NONE = -2, DIR_BOTH = 0, DIR_INCREASING = 1, DIR_DECREASING = -1 };

// Lets a unique_ptr free a curve on every early return; nwFreNbs gets the address of the local
// copy.
struct StCurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using StCurvePtr = std::unique_ptr<NW_CURVE, StCurveFree>;

// What one curve, or several merged, say about u and v. The defaults mean nothing was seen: no
// parameter constant, no change noticed, outer loop.
struct ST_UVC_EVALUATION {
    int abIso[2] = {0, 0};  // u constant, v constant
    int aiDir[2] = {DIR_NONE, DIR_NONE};  // of u, of v
    int bInner = 0;
    double adBox[4] = {0, 0, 0, 0};  // u min, u max, v min, v max
};

// Compares sizes first, since the array lengths below depend on them, then knots and control
// points number by number within dTol. Surfaces of the same shape but with other knots count as
// different, and the curve is then projected.
int st_TargetNbfIsSame(double dTol, const NF_SURFACE* a, const NF_SURFACE* b)
{
    if (a->uord != b->uord || a->vord != b->vord || a->ucpnt != b->ucpnt || a->vcpnt != b->vcpnt)
        return 0;
    auto near = [dTol](const double* p, const double* q, int n) {
        for (int i = 0; i < n; ++i)
            if (std::fabs(p[i] - q[i]) > dTol)
                return false;
        return true;
    };
    return near(a->uknot, b->uknot, a->uord + a->ucpnt) && near(a->vknot, b->vknot, a->vord + a->vcpnt) &&
                   near(a->cpnt, b->cpnt, 4 * a->ucpnt * a->vcpnt)
               ? 1
               : 0;
}

// The UV curve's edge projected onto pzTarget, running like the UV curve's
// own 2D curve; -1 (no record) when the edge's curve is not on pzTarget.
int st_CalculateUvInfoOnNbf(const double adTol[3], double dCurveTol, NF_SURFACE* pzTarget, AX_ELEMENT* pzUvc,
                            StCurvePtr* pz2D)
{
    static const char* const acName = "st_CalculateUvInfoOnNbf";
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(acName, 1, "ax_GetUvc3DCurveGeometryPtr");
    NW_CURVE* pzProjected = nullptr;
    double dAccuracy = 0.0;
    int32_t iPole = 0, iSeam = 0;
    const int iRc = uvMkPCr2(0, pzTarget, pz3D, 0, &pzProjected, &dAccuracy, &iPole, &iSeam);
    // Takes over the curve before any test, so that it is freed on each return below.
    StCurvePtr zProjected(pzProjected);
    // A projection that fails or strays farther than dCurveTol is an answer, not an error: -1
    // travels up to the caller of sp_CheckBoundary4Extension.
    if (iRc > 0 || !zProjected || dAccuracy > dCurveTol)
        return -1;
    int iDir = 1;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetUvcInfoInLoop(pzUvc, &iDir, nullptr, &pzFirst, nullptr, nullptr, nullptr) != 0 || pzFirst == nullptr)
        return ax_Fail(acName, 2, "ax_GetUvcInfoInLoop");
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(zProjected.get(), &t0, &t1) != 0)
        return ax_Fail(acName, 3, "gm_GetCurveParamRange");
    double adUv[3] = {0, 0, 0};
    // Evaluates the end where the loop enters the edge, so that the point matches pzFirst, at
    // which the normal of the face's own surface is taken.
    if (ax_gtptvc(adTol, 0, iDir == 1 ? t0 : t1, zProjected.get(), adUv, nullptr, nullptr) != 0)
        return ax_Fail(acName, 4, "ax_gtptvc");
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 5, "ax_GetLoopFace");
    double dGap = 0.0, adVertexUv[2] = {0, 0};
    if (ax_GetVertexSurfGap2(pzFirst, pzFace, &dGap, adVertexUv) != 0)
        return ax_Fail(acName, 6, "ax_GetVertexSurfGap2");
    NF_SURFACE* pzOwn = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzOwn) != 0 || pzOwn == nullptr)
        return ax_Fail(acName, 7, "ax_GetUvcSurfaceGeometryPtr");
    const double adTargetUv[2] = {adUv[0], adUv[1]};
    double adN0[3], adN1[3];
    if (gm_GetVectorsOnSrf(adTol, pzTarget, adTargetUv, nullptr, nullptr, nullptr, adN0) != 0 ||
        gm_GetVectorsOnSrf(adTol, pzOwn, adVertexUv, nullptr, nullptr, nullptr, adN1) != 0)
        return ax_Fail(acName, 8, "gm_GetVectorsOnSrf");
    // Opposite normals mean that u and v of the target are mirrored against the own surface, and
    // the face would lie right of its loop there. Reversing the curve puts it on the left again,
    // as the choice of sides in sp_CheckBoundary4Extension assumes.
    if (adN0[0] * adN1[0] + adN0[1] * adN1[1] + adN0[2] * adN1[2] < 0.0) {
        NW_CURVE* pzReversed = nullptr;
        if (nwRevNbs(zProjected.get(), &pzReversed) != 0 || pzReversed == nullptr)
            return ax_Fail(acName, 9, "nwRevNbs");
        zProjected.reset(pzReversed);
    }
    *pz2D = std::move(zProjected);
    return 0;
}

// Directions of change of u and v along the 2D curve on pzSurface, seen
// in space: a step counts only when it moves the surface point farther
// than dCurveTol.
int st_CheckMonotonousChange(const double adTol[3], double dCurveTol, NW_CURVE* pz2D, NF_SURFACE* pzSurface,
                             int aiDir[2])
{
    static const char* const acName = "st_CheckMonotonousChange";
    aiDir[0] = aiDir[1] = DIR_NONE;
    int nKnot = 0;
    double* adKnot = nullptr;
    if (gm_GetNbcKnots(adTol[1], pz2D, &nKnot, &adKnot) != 0)
        return ax_Fail(acName, 1, "gm_GetNbcKnots");
    std::unique_ptr<double, void (*)(double*)> zKnot(adKnot, [](double* p) { ax_free(reinterpret_cast<void**>(&p)); });
    // A direction needs two samples; the first one only serves as the previous point.
    if (nKnot < 2)
        return ax_Fail(acName, 1, "Illegal curve");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 2, "gm_GetSurfParamRange");
    double adPrev[3] = {0, 0, 0};
    for (int i = 0; i < nKnot; ++i) {
        double adUv[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 0, adKnot[i], pz2D, adUv, nullptr, nullptr) != 0)
            return ax_Fail(acName, 3, "ax_gtptvc");
        if (i > 0) {
            // Keeps a sample slightly outside the parameter range from being evaluated beyond the
            // surface.
            adUv[0] = std::min(std::max(adUv[0], u0), u1);
            adUv[1] = std::min(std::max(adUv[1], v0), v1);
            uvAdjustParamBySurfParamRange(pzSurface, &adUv[0], &adUv[1]);
            double adPoint[3];
            if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adPoint, nullptr, nullptr) != 0)
                return ax_Fail(acName, 4, "ax_sfvect");
            for (int k = 0; k < 2; ++k) {
                if (aiDir[k] == DIR_BOTH)
                    continue;
                // Takes back the step in parameter k alone, so the distance between the two points
                // shows what this parameter contributes. At a pole u may change a lot without
                // moving the point, and such a step is then ignored.
                double adBack[2] = {adUv[0], adUv[1]};
                adBack[k] = adPrev[k];
                double adOther[3];
                if (ax_sfvect(adTol, 0, adBack[0], adBack[1], pzSurface, adOther, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 4, "ax_sfvect");
                const double d = std::sqrt((adPoint[0] - adOther[0]) * (adPoint[0] - adOther[0]) +
                                           (adPoint[1] - adOther[1]) * (adPoint[1] - adOther[1]) +
                                           (adPoint[2] - adOther[2]) * (adPoint[2] - adOther[2]));
                if (d <= dCurveTol)
                    continue;
                // The first step that counts sets the direction, and one the other way makes it
                // DIR_BOTH for good: u going 0, 0.4, 0.2 on a unit-scale plane with tolerance 0.01
                // gives increasing, then both.
                if (adUv[k] - adPrev[k] > 0.0)
                    aiDir[k] = aiDir[k] == DIR_NONE ? DIR_INCREASING : aiDir[k] == DIR_DECREASING ? DIR_BOTH : aiDir[k];
                else
                    aiDir[k] = aiDir[k] == DIR_NONE ? DIR_DECREASING : aiDir[k] == DIR_INCREASING ? DIR_BOTH : aiDir[k];
            }
            // DIR_BOTH is final, so further samples could change nothing.
            if (aiDir[0] == DIR_BOTH && aiDir[1] == DIR_BOTH)
                break;
        }
        adPrev[0] = adUv[0];
        adPrev[1] = adUv[1];
    }
    return 0;
}

// Iso flags and directions by boundary flag: 1 to 4, the same for 11 to 14.
bool st_BoundaryFlagTable(int iFlag, ST_UVC_EVALUATION* pz)
{
    const int k = iFlag > 10 ? iFlag - 10 : iFlag;
    // The directions here already follow the loop and are not turned by ax_getdir. Flag 1, with v
    // constant and u rising, ends up leaving only the v min side; 2 leaves v max, 3 u min and 4 u
    // max. Any other value, such as -1, returns false and the curve is measured.
    switch (k) {
    case 1: *pz = {}; pz->abIso[1] = 1; pz->aiDir[0] = DIR_INCREASING; return true;
    case 2: *pz = {}; pz->abIso[1] = 1; pz->aiDir[0] = DIR_DECREASING; return true;
    case 3: *pz = {}; pz->abIso[0] = 1; pz->aiDir[1] = DIR_DECREASING; return true;
    case 4: *pz = {}; pz->abIso[0] = 1; pz->aiDir[1] = DIR_INCREASING; return true;
    default: return false;
    }
}

// Returns 0 with *pzOut filled, -1 when the edge is not on pzTarget, or a positive code; *pzOut is
// written only on success.
int st_EvaluateOneUvc4Extension(const double adTol[3], double dCurveTol, NF_SURFACE* pzTarget, AX_ELEMENT* pzUvc,
                                ST_UVC_EVALUATION* pzOut)
{
    static const char* const acName = "st_EvaluateOneUvc4Extension";
    return KXU_GUARD_RC(acName, 99, [&] {
        ST_UVC_EVALUATION z;
        NF_SURFACE* pzOwn = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzOwn) != 0 || pzOwn == nullptr)
            return ax_Fail(acName, 1, "ax_GetUvcSurfaceGeometryPtr");
        StCurvePtr zBuilt;
        NW_CURVE* pz2D = nullptr;
        // Stays -1 for a projected curve, as the flag refers to the curve's own surface and says
        // nothing about pzTarget.
        int iFlag = -1;
        if (pzOwn != pzTarget && !st_TargetNbfIsSame(adTol[1], pzOwn, pzTarget)) {
            const int iRc = st_CalculateUvInfoOnNbf(adTol, dCurveTol, pzTarget, pzUvc, &zBuilt);
            if (iRc != 0)
                return iRc < 0 ? -1 : ax_Fail(acName, 1, "st_CalculateUvInfoOnNbf");
            pz2D = zBuilt.get();
        } else {
            int iStatus = 0;
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr)
                return ax_Fail(acName, 1, "No UV");
            if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
                return ax_Fail(acName, 1, "ax_GetUvcBndFlag");
        }
        AX_ELEMENT *pzLoop = nullptr, *pzFace = nullptr, *pzOuter = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0 ||
            pzFace == nullptr)
            return ax_Fail(acName, 1, "ax_GetLoopFace");
        ax_GetFaceFirstOuterLoop(pzFace, &pzOuter);
        // An inner loop favours no side, hence DIR_BOTH. When merged with curves of the outer
        // loop, it lifts the limits that their directions would set.
        if (pzLoop != pzOuter) {
            z.bInner = 1;
            z.aiDir[0] = z.aiDir[1] = DIR_BOTH;
        } else if (!st_BoundaryFlagTable(iFlag, &z)) {
            for (int k = 0; k < 2; ++k)
                if (ax_IsIsoparametric2DCurve(adTol, dCurveTol, pz2D, pzTarget, k, &z.abIso[k]) != 0)
                    return ax_Fail(acName, 1, "ax_IsIsoparametric2DCurve");
            if (st_CheckMonotonousChange(adTol, dCurveTol, pz2D, pzTarget, z.aiDir) != 0)
                return ax_Fail(acName, 1, "st_CheckMonotonousChange");
            int iDir = 1;
            if (ax_getdir(pzUvc, &iDir) != 0)
                return ax_Fail(acName, 1, "ax_getdir");
            // The 2D curve runs against the loop, so rising becomes falling. Only 1 and -1 may be
            // negated: DIR_NONE is -2 and would turn into an unknown 2.
            if (iDir == -1)
                for (int& d : z.aiDir)
                    if (d == DIR_INCREASING || d == DIR_DECREASING)
                        d = -d;
        }
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double adMin[3], adMax[3];
        if (nwBoxNbs(&zTol, pz2D, adMin, adMax) != 0)
            return ax_Fail(acName, 1, "nwBoxNbs");
        z.adBox[0] = adMin[0];
        z.adBox[1] = adMax[0];
        z.adBox[2] = adMin[1];
        z.adBox[3] = adMax[1];
        *pzOut = z;
        return 0;
    });
}

} // namespace

// Returns 0 with aiSide holding 1 for each side that may be extended, -1 when an edge does not lie
// on pzSurface, or a positive code for an error. The outputs are written at the very end, so any
// other result than 0 leaves them as they were.
int sp_CheckBoundary4Extension(const double adTol[3], double dCurveTol, NF_SURFACE* pzSurface, int nUvc,
                               AX_ELEMENT* const* apzUvc, int aiSide[4], double* pdUMin, double* pdUMax,
                               double* pdVMin, double* pdVMax)
{
    static const char* const acName = "sp_CheckBoundary4Extension";
    if (aiSide == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzSurface != 0 && nUvc >= 0 && (nUvc == 0 || apzUvc != 0));
        // Edge numbers are kept instead of pointers. Each edge is looked up again just before use
        // and skipped if its number no longer leads to one.
        std::vector<int32_t> viEdge;
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            int32_t iId = 0;
            if (ax_GetUvcEdge(apzUvc[i], &pzEdge) != 0 || pzEdge == nullptr || ax_getidx(pzEdge, &iId) != 0)
                return ax_Fail(acName, 11, "ax_GetUvcEdge");
            viEdge.push_back(iId);
        }
        // The face of the first curve stands for all: the other edges are looked up on it, and an
        // edge without a UV curve there is skipped. With nUvc = 0 it stays null and is not used.
        AX_ELEMENT* pzFace = nullptr;
        if (nUvc > 0) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetUvcLoop(apzUvc[0], &pzLoop) != 0 || pzLoop == nullptr)
                return ax_Fail(acName, 12, "ax_GetUvcLoop");
            if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
                return ax_Fail(acName, 13, "ax_GetLoopFace");
        }
        int aiFlag[4] = {1, 1, 1, 1};
        // For each parameter 1 strikes the min side, 2 the max side and 3 both.
        int iUPole = 0, iVPole = 0;
        if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
            return ax_Fail(acName, 21, "gm_CheckNbfPole");
        // A degenerate boundary is never extended.
        if (iUPole == 1 || iUPole == 3)
            aiFlag[0] = 0;
        if (iUPole == 2 || iUPole == 3)
            aiFlag[1] = 0;
        if (iVPole == 1 || iVPole == 3)
            aiFlag[2] = 0;
        if (iVPole == 2 || iVPole == 3)
            aiFlag[3] = 0;
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(acName, 22, "gm_GetSurfParamRange");
        // Starts inside out so that the first curve's box replaces it. If no curve is evaluated it
        // is returned like this, with the minimum at the upper end of the range.
        double adBox[4] = {u1, u0, v1, v0};

        bool bFirst = true;
        ST_UVC_EVALUATION zAll;
        for (int32_t iId : viEdge) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr)
                continue;
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeUvcCorresponding2Face(pzEdge, pzFace, &pzUvc) != 0)
                return ax_Fail(acName, 30, "ax_GetEdgeUvcCorresponding2Face");
            if (pzUvc == nullptr)
                continue;
            ST_UVC_EVALUATION z;
            const int iRc = st_EvaluateOneUvc4Extension(adTol, dCurveTol, pzSurface, pzUvc, &z);
            // One edge off the surface ends the whole check, whatever the others gave.
            if (iRc < 0)
                return -1;
            if (iRc > 0)
                return ax_Fail(acName, 31, "st_EvaluateOneUvc4Extension");
            if (bFirst) {
                zAll = z;
                bFirst = false;
            } else {
                // A parameter stays constant only if it is so along every curve. Directions that
                // disagree become DIR_BOTH, which strikes no side.
                for (int k = 0; k < 2; ++k) {
                    if (zAll.abIso[k] != z.abIso[k])
                        zAll.abIso[k] = 0;
                    // A curve along which a parameter does not change
                    // tells nothing about that parameter's direction.
                    if (zAll.aiDir[k] == DIR_NONE)
                        zAll.aiDir[k] = z.aiDir[k];
                    else if (z.aiDir[k] != DIR_NONE && zAll.aiDir[k] != DIR_BOTH && zAll.aiDir[k] != z.aiDir[k])
                        zAll.aiDir[k] = DIR_BOTH;
                }
                // The merged record counts as inner only while all curves are; a single outer one
                // clears it.
                if (!z.bInner)
                    zAll.bInner = 0;
            }
            adBox[0] = std::min(adBox[0], z.adBox[0]);
            adBox[1] = std::max(adBox[1], z.adBox[1]);
            adBox[2] = std::min(adBox[2], z.adBox[2]);
            adBox[3] = std::max(adBox[3], z.adBox[3]);
        }
        if (!bFirst) {
            if (zAll.bInner) {
                aiFlag[0] = aiFlag[1] = aiFlag[2] = aiFlag[3] = 0;
            } else {
                // A curve of constant u can only bound the surface in u, so both v sides go, and
                // the other way round. For a lone curve with v constant and u rising, u min and u
                // max go here and v max below, which leaves {0, 0, 1, 0}.
                if (zAll.abIso[0])
                    aiFlag[2] = aiFlag[3] = 0;
                else if (zAll.abIso[1])
                    aiFlag[0] = aiFlag[1] = 0;
                // The face lies left of its loop: where v rises along the
                // curves the face is at smaller u, where u rises at larger v.
                if (zAll.aiDir[1] == DIR_INCREASING)
                    aiFlag[0] = 0;
                else if (zAll.aiDir[1] == DIR_DECREASING)
                    aiFlag[1] = 0;
                // Two curves meeting at a corner show the merge: v constant with u rising, and u
                // constant with v rising, leave no common constant but both directions. That
                // strikes u min and v max and gives {0, 1, 1, 0}.
                if (zAll.aiDir[0] == DIR_INCREASING)
                    aiFlag[3] = 0;
                else if (zAll.aiDir[0] == DIR_DECREASING)
                    aiFlag[2] = 0;
            }
        }
        std::copy(aiFlag, aiFlag + 4, aiSide);
        // The box values are optional one by one, unlike aiSide, which is required.
        double* apdOut[4] = {pdUMin, pdUMax, pdVMin, pdVMax};
        for (int k = 0; k < 4; ++k)
            if (apdOut[k] != nullptr)
                *apdOut[k] = adBox[k];
        return 0;
    });
}
