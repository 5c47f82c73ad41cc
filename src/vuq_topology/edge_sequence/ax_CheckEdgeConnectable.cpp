/*
 * Decides whether two edges that meet at a vertex can become one, and builds the joined curve. The
 * main check runs from cheap refusals to costly geometry: permission to change the vertex,
 * degenerate curves, lengths, the faces around the edges, and the directions at the vertex. These
 * choose between two ways of joining: putting the curves end to end, or stretching the longer one
 * over the shorter. Both need the copies from the alignment step, where the first curve ends and
 * the second starts at the vertex. A result of 0 with the type still at none means that the edges
 * cannot be joined, while other results report a refusal or a failed step. Curves under
 * construction are held by unique_ptr, and the joined one is released to the caller only at the
 * end.
 */
#include "vuq_topology/edge_sequence/ax_CheckEdgeConnectable.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_access/element_access/geometry_topology/ax_gtfueg.h"
#include "vuq_element/factory/ax_CheckEdgesG1Connected.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/ax_GetTSurDegenInfo.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/ax_chkpar.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/check/gm_CalcCurvatureRadiusDifference.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfUvParallel.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_ApproximateConnectedCurve.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/ftCvPtF6.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_elevate.h"
#include "nurbs/nw/nw_join.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char* const NAME = "ax_CheckEdgeConnectable2";

// The free function takes the address of the pointer, which the by-value parameter provides.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// An array from ax_calloc, freed on every way out.
template <class T>
struct CallocArray {
    // Callers pass the address of this member straight to a function that allocates the array; the
    // elements it lists are not owned. Each object can be filled once only, since a second fill
    // would lose the first block.
    T* p = nullptr;
    CallocArray() = default;
    CallocArray(const CallocArray&) = delete;
    CallocArray& operator=(const CallocArray&) = delete;
    ~CallocArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// A boundary flag of -1 is undetermined and 0 names no side; any other value counts as real.
bool IsReal(int iFlag) { return iFlag != -1 && iFlag != 0; }

// -1 for an id that cannot be read, its record taken off again.
int32_t IdOf(AX_ELEMENT* p)
{
    // The id is wanted only for the text of an error message, so a failure to read it must not add
    // a record of its own.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    int32_t i = -1;
    if (ax_getidx(p, &i) != 0) {
        erClearTo(nKeep);
        i = -1;
    }
    return i;
}

// The seam lines of the face's surface: the iso curve at the start of
// each closed direction.
int st_GetFaceSeamCurve(const double adTol[3], AX_ELEMENT* pzFace, std::vector<CurvePtr>* pv)
{
    static const char* const NAME_SEAM = "st_GetFaceSeamCurve";
    pv->clear();
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME_SEAM, 11, "ax_GetFaceTSur");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_SEAM, 12, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME_SEAM, 13, "gm_CheckNbfOpnCls");
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(NAME_SEAM, 14, "gm_GetSurfParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Both 1 and 2 count as closed. A surface closed only in u gives one curve, one closed both
    // ways gives two, and an open one leaves the list empty.
    if (iU == 1 || iU == 2) {
        NW_CURVE* pz = nullptr;
        // Kind 1 fixes u at its start and kind 2, below, fixes v; each call gets both start
        // values.
        if (nfNbsUvv(&zTol, 1, u0, v0, pzSurface, &pz) != 0 || pz == nullptr)
            return ax_Fail(NAME_SEAM, 21, "nfNbsUvv");
        pv->emplace_back(pz);
    }
    if (iV == 1 || iV == 2) {
        NW_CURVE* pz = nullptr;
        if (nfNbsUvv(&zTol, 2, u0, v0, pzSurface, &pz) != 0 || pz == nullptr)
            return ax_Fail(NAME_SEAM, 22, "nfNbsUvv");
        pv->emplace_back(pz);
    }
    return 0;
}

} // namespace

// Compares the vertex with the pole points recorded for the face's surface. A surface without
// poles returns early with 0, before the vertex or the tolerances are read.
int st_CheckVertexIsOnPole(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, int* pbOnPole)
{
    static const char* const NAME_POLE = "st_CheckVertexIsOnPole";
    if (pbOnPole == nullptr)
        return ax_Fail(NAME_POLE, 1, "NULL Pointer");
    *pbOnPole = 0;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME_POLE, 11, "ax_GetFaceTSur");
    AX_DEGEN_INFO zInfo{};
    if (ax_GetTSurDegenInfo(pzTSur, &zInfo) != 0)
        return ax_Fail(NAME_POLE, 12, "ax_GetTSurDegenInfo");
    if (zInfo.nPole <= 0)
        return 0;
    double p[3];
    if (ax_GetVertexGeometry(pzVertex, p) != 0)
        return ax_Fail(NAME_POLE, 13, "ax_GetVertexGeometry");
    double d6 = 0.0, d0 = 0.0;
    if (ax_GetTolByIndex(6, &d6) != 0)
        return ax_Fail(NAME_POLE, 14, "ax_GetModelTolerance");
    if (ax_GetTolByIndex(0, &d0) != 0)
        return ax_Fail(NAME_POLE, 15, "ax_GetModelTolerance");
    // The larger of tolerances 6 and 0 decides, and the test against it is strict: a vertex
    // exactly at the limit is not on the pole.
    const double dLimit = std::max(d6, d0);
    // The bound of 4 keeps the index inside the pole table even if the count is larger.
    for (int i = 0; i < zInfo.nPole && i < 4; ++i)
        if (std::hypot(std::hypot(p[0] - zInfo.adPole[i][0], p[1] - zInfo.adPole[i][1]), p[2] - zInfo.adPole[i][2]) <
            dLimit)
            *pbOnPole = 1;
    return 0;
}

namespace {

// The corners of the surface at which its u and v directions are parallel
// or anti-parallel within dAngleDeg, or one of them vanishes; corners on a
// degenerate side are not listed: the surface check of parallel
// directions without its pole sides.
int st_GetUvParallelCorners(const double /*adTol*/[3], double dAngleDeg, NF_SURFACE* pzSurface,
                            std::vector<std::array<double, 2>>* pv)
{
    pv->clear();
    int n = 0;
    // Room for four (u, v) pairs, one for each corner of the parameter rectangle; corner i uses
    // entries 2 * i and 2 * i + 1.
    double adParams[8];
    if (const int iRc = gm_CheckNbfUvParallel(dAngleDeg, pzSurface, 0, &n, adParams, nullptr))
        return iRc;
    for (int i = 0; i < n; ++i)
        pv->push_back({adParams[2 * i], adParams[2 * i + 1]});
    return 0;
}

// Whether the vertex lies, on one of its faces, within the fitting
// tolerance of a corner where the surface's u and v directions are
// parallel.
int st_VertexIsNearCornerUvParallel(const double adTol[3], AX_ELEMENT* pzVertex, int* pbNear)
{
    static const char* const NAME_UVPAR = "st_VertexIsNearCornerUvParallel";
    if (pbNear == nullptr)
        return ax_Fail(NAME_UVPAR, 11, "NULL pointer");
    *pbNear = 0;
    double dAngle = 0.0;
    if (ax_GetTolByIndex(3, &dAngle) != 0)
        return ax_Fail(NAME_UVPAR, 11, "ax_GetTolByIndex");
    int nFace = 0;
    CallocArray<AX_ELEMENT*> zFace;
    if (ax_GetVertexAllFace(pzVertex, &nFace, &zFace.p) != 0)
        return ax_Fail(NAME_UVPAR, 12, "ax_GetVertexAllFace");
    double p[3];
    if (ax_GetVertexGeometry(pzVertex, p) != 0)
        return ax_Fail(NAME_UVPAR, 20, "ax_GetVertexGeometry");
    // Every face at the vertex is examined, not only those shared by the two edges, and the first
    // corner close enough settles the answer.
    for (int i = 0; i < nFace && zFace.p != nullptr; ++i) {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(zFace.p[i], &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME_UVPAR, 12, "ax_GetFaceSurfGeometryPtr");
        std::vector<std::array<double, 2>> vCorner;
        if (st_GetUvParallelCorners(adTol, dAngle, pzSurface, &vCorner) != 0)
            return ax_Fail(NAME_UVPAR, 21, "gm_CheckNbfUvParallel");
        for (const auto& uv : vCorner) {
            double q[3];
            // The corners are known as parameters and the vertex as a point in space, so each
            // corner is evaluated on the surface before the distance is taken.
            if (ax_sfvect(adTol, 0, uv[0], uv[1], pzSurface, q, nullptr, nullptr) != 0)
                return ax_Fail(NAME_UVPAR, 25, "ax_sfvect");
            if (std::hypot(std::hypot(p[0] - q[0], p[1] - q[1]), p[2] - q[2]) < adTol[2]) {
                *pbNear = 1;
                return 0;
            }
        }
    }
    return 0;
}

} // namespace

// The faces on both sides allow the two edges to become one: each face of
// one edge holds the other as its neighbour in the loop, the two curves lie
// on the same side of the parameter rectangle, and the vertex sits on no
// seam or pole.
int st_CheckFaceCondition(AX_ELEMENT* pzVertex, AX_ELEMENT* pzE0, AX_ELEMENT* pzE1, int bSense, int iMode,
                          int bNoSeam, int* pbBad)
{
    static const char* const NAME_FACE = "st_CheckFaceCondition";
    // The answer starts as bad and only the last step clears it. An early return of 0 below
    // therefore means that the faces forbid the join, while a nonzero return means that a query
    // failed.
    if (pbBad == nullptr)
        return ax_Fail(NAME_FACE, 20, "NULL output");
    *pbBad = 1;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_FACE, 2, "ax_GetTol");
    int n0 = 0, n1 = 0;
    CallocArray<AX_ELEMENT*> zUvc0, zFace0, zUvc1, zFace1;
    // For each edge the call gives two parallel arrays: entry i of one is a uv-curve of the edge
    // and entry i of the other is the face it belongs to.
    if (ax_gtfueg(pzE0, &n0, &zUvc0.p, &zFace0.p) != 0)
        return ax_Fail(NAME_FACE, 20, "ax_gtfueg");
    if (ax_gtfueg(pzE1, &n1, &zUvc1.p, &zFace1.p) != 0)
        return ax_Fail(NAME_FACE, 21, "ax_gtfueg");
    // Two edges that can merge must be used equally often. Unequal counts are reported as an error
    // with both ids, not as a plain refusal.
    if (n0 != n1) {
        char ac[96];
        std::snprintf(ac, sizeof ac, "Illegal topology !! edge(%" PRId32 ",%" PRId32 ")", IdOf(pzE0), IdOf(pzE1));
        return ax_Fail(NAME_FACE, 22, ac);
    }
    int bCommon = 0;
    // For each use of the first edge, the uses of the second on the same face are searched. bFound
    // records a shared face, bMeet a use that is a direct neighbour in the loop, and bNext a
    // neighbour with an equal flag, which ends the search.
    for (int i = 0; i < n0; ++i) {
        AX_ELEMENT* pzU0 = zUvc0.p[i];
        AX_ELEMENT* pzPrev = nullptr;
        AX_ELEMENT* pzAfter = nullptr;
        bool bFound = false, bMeet = false, bNext = false;
        for (int j = 0; j < n1 && !bNext; ++j) {
            if (zFace1.p[j] != zFace0.p[i])
                continue;
            // The neighbours depend only on the first edge's use, so they are fetched once, at the
            // first use of the second edge on this face.
            if (!bFound) {
                if (ax_GetUvcNextInLoop(pzU0, &pzAfter) != 0)
                    return ax_Fail(NAME_FACE, 25, "ax_GetUvcNextInLoop");
                if (ax_GetUvcPrevInLoop(pzU0, &pzPrev) != 0)
                    return ax_Fail(NAME_FACE, 26, "ax_GetUvcPrevInLoop");
            }
            bFound = true;
            AX_ELEMENT* pzU1 = zUvc1.p[j];
            // A face that runs along a seam uses each piece twice: the use
            // across the seam does not meet this one at the vertex.
            if (pzU1 != pzPrev && pzU1 != pzAfter)
                continue;
            bMeet = true;
            int f0 = 0, f1 = 0;
            if (ax_GetUvcBndFlag(pzU0, &f0) != 0)
                return ax_Fail(NAME_FACE, 27, "ax_GetUvcBndFlag");
            if (ax_GetUvcBndFlag(pzU1, &f1) != 0)
                return ax_Fail(NAME_FACE, 28, "ax_GetUvcBndFlag");
            // Equal flags always end the search, but they count as common only when determined.
            // With bSense set they must also name a side: two flags of 0 then do not count, while
            // two flags of 2 do.
            if (f0 == f1) {
                if (bSense ? IsReal(f0) : f0 != -1)
                    bCommon = 1;
                bNext = true;
                continue;
            }
            // When one edge is of negligible length, differing flags are no obstacle; being
            // neighbours in the loop is enough.
            if (iMode == 1)
                continue;
            // An undetermined flag is decided before the flags are judged;
            // one that cannot be decided stays undetermined.
            if (f0 == -1 || f1 == -1) {
                // Setting the flag may fail and leave error records. The records are dropped,
                // because a flag that stays undetermined is an accepted outcome.
                int32_t nKeep = 0;
                erGetNum(&nKeep);
                if (f0 == -1 && (ax_SetBoundaryFlagToUVCrv(adTol, pzU0) != 0 || ax_GetUvcBndFlag(pzU0, &f0) != 0))
                    f0 = -1;
                if (f1 == -1 && (ax_SetBoundaryFlagToUVCrv(adTol, pzU1) != 0 || ax_GetUvcBndFlag(pzU1, &f1) != 0))
                    f1 = -1;
                erClearTo(nKeep);
                if (f0 == f1)
                    continue;
            }
            // Unequal flags forbid the join when either is 1 to 4 or both are real. So 2 against 0
            // is refused, and 0 against -1 goes on to the next test.
            if ((f0 >= 1 && f0 <= 4) || (f1 >= 1 && f1 <= 4) || (IsReal(f0) && IsReal(f1)))
                return 0;
            // Beside a corner where u and v run parallel the boundary
            // flags of a healed face are not to be trusted.
            int iConversion = 0;
            ax_GetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, &iConversion);
            if (ax_IsCallingProcessHealing(ax_GetModel()) && iConversion == 2) {
                int bNear = 0;
                // A failure of this extra test is only warned about and treated as not near, so it
                // cannot stop the whole check.
                if (int iRc = st_VertexIsNearCornerUvParallel(adTol, pzVertex, &bNear); iRc != 0) {
                    ax_Warn(NAME_FACE, iRc, "st_VertexIsNearCornerUvParallel");
                    bNear = 0;
                }
                // Near such a corner the rule is stricter: a single real flag is enough to refuse.
                if (bNear && (IsReal(f0) || IsReal(f1)))
                    return 0;
            }
        }
        // Each use of the first edge needs a neighbouring use of the second on its own face. One
        // face without it refuses the join, whatever the other faces say.
        if (!bFound || !bMeet)
            return 0;
    }
    // Edges of ordinary length need at least one face with a common flag. The two short-edge
    // modes, 1 and 2, do without it.
    if (bCommon == 0 && iMode == 0)
        return 0;
    // The faces of both edges are visited so that none at either side is missed; k also selects
    // the error codes, 30 and 31 for the first edge and 32 and 33 for the second.
    for (int k = 0; k < 2; ++k) {
        const int n = k == 0 ? n0 : n1;
        AX_ELEMENT** apzFace = k == 0 ? zFace0.p : zFace1.p;
        for (int i = 0; i < n; ++i) {
            if (apzFace[i] == nullptr)
                continue;
            int bOn = 0;
            // The flag switches off the seam test alone; poles always refuse the join.
            if (!bNoSeam) {
                if (ax_CheckVertexIsOnSeam(pzVertex, apzFace[i], &bOn) != 0)
                    return ax_Fail(NAME_FACE, k == 0 ? 30 : 32, "ax_CheckVertexIsOnSeam");
                if (bOn)
                    return 0;
            }
            if (st_CheckVertexIsOnPole(pzVertex, apzFace[i], &bOn) != 0)
                return ax_Fail(NAME_FACE, k == 0 ? 31 : 33, "st_CheckVertexIsOnPole");
            if (bOn)
                return 0;
        }
    }
    *pbBad = 0;
    return 0;
}

namespace {

// Takes the curvature of both edges at their common vertex and compares the two.
int st_CheckG2Continuity(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* apzEdge[2], int* pbG2)
{
    static const char* const NAME_G2 = "st_CheckG2Continuity";
    *pbG2 = 0;
    double adK[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
        NW_CURVE* pz = nullptr;
        if (ax_GetEdgeGeometryPtr(apzEdge[i], &pz) != 0 || pz == nullptr)
            return ax_Fail(NAME_G2, 11, "ax_GetEdgeGeometryPtr");
        int bInvalid = 0, iSide = 0;
        if (ax_CheckEdgeVtxConnection(apzEdge[i], pzVertex, &bInvalid, &iSide) != 0)
            return ax_Fail(NAME_G2, 12, "ax_CheckEdgeVtxConnection");
        // An edge that does not connect properly to the vertex gives the answer no, not an error.
        if (bInvalid)
            return 0;
        double t0 = 0.0, t1 = 0.0;
        if (ac_GetNbcParamRange(pz, &t0, &t1) != 0)
            return ax_Fail(NAME_G2, 13, "ac_GetNbcParamRange");
        // Side 1 means that the vertex is at the start of the curve, so the first parameter is
        // used, and otherwise the last. A radius difference of up to 1.95, inclusive, counts as
        // smooth.
        if (gm_CalcNbcCurvatureValue(adTol, pz, iSide == 1 ? t0 : t1, &adK[i]) != 0)
            return ax_Fail(NAME_G2, 14, "gm_CalcNbcCurvature");
    }
    *pbG2 = gm_CalcCurvatureRadiusDifference(adTol[1], adK[0], adK[1], nullptr) <= 1.95 ? 1 : 0;
    return 0;
}

// Copies of both curves of one order, the first ending and the second
// starting at the vertex.
int st_Align2Nbc(const ZB_TOL& zTol, const int32_t aiSide[2], const NW_CURVE* pzC0, const NW_CURVE* pzC1,
                 CurvePtr* pzA0, CurvePtr* pzA1)
{
    static const char* const NAME_ALIGN = "st_Align2Nbc";
    int32_t k0 = 0, k1 = 0;
    if (nwGetInt(pzC0, &k0, nullptr, nullptr) != 0)
        return ax_Fail(NAME_ALIGN, 1, "nwGetInt");
    if (nwGetInt(pzC1, &k1, nullptr, nullptr) != 0)
        return ax_Fail(NAME_ALIGN, 2, "nwGetInt");
    NW_CURVE* p0 = nullptr;
    NW_CURVE* p1 = nullptr;
    if (nwCpyNbs(pzC0, &p0) != 0)
        return ax_Fail(NAME_ALIGN, 3, "nwCpyNbs");
    pzA0->reset(p0);
    if (nwCpyNbs(pzC1, &p1) != 0)
        return ax_Fail(NAME_ALIGN, 4, "nwCpyNbs");
    pzA1->reset(p1);
    // The lower order is raised to the higher: orders 2 and 4 leave both copies at 4. The curves
    // are copied first, so those of the edges keep their own order.
    if (k0 < k1) {
        // The call may replace the curve behind the pointer, so ownership is given up for its
        // duration. It is taken back before the return code is tested, which frees the curve on
        // failure too.
        NW_CURVE* p = pzA0->release();
        const int iRc = nwDupNbs(&zTol, k1, &p);
        pzA0->reset(p);
        if (iRc != 0)
            return ax_Fail(NAME_ALIGN, 6, "nwDupNbs");
    } else if (k1 < k0) {
        NW_CURVE* p = pzA1->release();
        const int iRc = nwDupNbs(&zTol, k0, &p);
        pzA1->reset(p);
        if (iRc != 0)
            return ax_Fail(NAME_ALIGN, 7, "nwDupNbs");
    }
    // Side 1 puts the vertex at the start of the first curve, so it is turned to end there. The
    // second is turned in the opposite case, side 2. With both vertices at side 1, only the first
    // is reversed.
    if (aiSide[0] == 1) {
        NW_CURVE* pr = nullptr;
        if (nwRevNbs(pzA0->get(), &pr) != 0 || pr == nullptr)
            return ax_Fail(NAME_ALIGN, 11, "nwRevNbs");
        pzA0->reset(pr);
    }
    if (aiSide[1] == 2) {
        NW_CURVE* pr = nullptr;
        if (nwRevNbs(pzA1->get(), &pr) != 0 || pr == nullptr)
            return ax_Fail(NAME_ALIGN, 13, "nwRevNbs");
        pzA1->reset(pr);
    }
    return 0;
}

using hx::Cross;
using hx::Dist;

// Two arcs of one circle become the single arc; null when they are not.
CurvePtr st_JoinArcs(const ZB_TOL& zTol, NW_CURVE* pzA0, NW_CURVE* pzA1)
{
    // Only curves of type 3 are tried, and every way out of this function before the end returns
    // null, which sends the caller on to the general join.
    int iT0 = 0, iT1 = 0;
    if (ac_GetNbcType(pzA0, &iT0) != 0 || ac_GetNbcType(pzA1, &iT1) != 0 || iT0 != 3 || iT1 != 3)
        return nullptr;
    const double adTol[3] = {zTol.pnttol, zTol.undflw, zTol.fittol};
    void* pv0 = nullptr;
    void* pv1 = nullptr;
    // The analytic form has to be attached to both curves before their circles can be read. The
    // circle pointers still belong to the curves and are not freed here.
    if (gm_AttachAnalyticCurve(adTol, pzA0) != 0 || gm_AttachAnalyticCurve(adTol, pzA1) != 0 ||
        ac_GetNbcCircle(pzA0, &pv0) != 0 || ac_GetNbcCircle(pzA1, &pv1) != 0 || pv0 == nullptr || pv1 == nullptr)
        return nullptr;
    double o0[3], u0[3], v0[3], r0, b0, e0, o1[3], u1[3], v1[3], r1, b1, e1;
    if (nwGetCir(static_cast<NW_CIRCLE*>(pv0), o0, u0, v0, &r0, &b0, &e0) != 0 ||
        nwGetCir(static_cast<NW_CIRCLE*>(pv1), o1, u1, v1, &r1, &b1, &e1) != 0)
        return nullptr;
    // Circles must agree far more closely than the join tolerance, to a tenth of it, since the two
    // are averaged into one below.
    const double t = zTol.pnttol / 10.0;
    double n0[3], n1[3];
    // Each circle's normal comes from its two axes, so its sign also carries the sense of
    // rotation.
    Cross(u0, v0, n0);
    Cross(u1, v1, n1);
    const double l0 = std::sqrt(hxVecDot(n0, n0)), l1 = std::sqrt(hxVecDot(n1, n1));
    if (l0 <= 0.0 || l1 <= 0.0)
        return nullptr;
    const double dCos = hxVecDot(n0, n1) / (l0 * l1);
    // Rounding can push the cosine slightly above 1; the clamp keeps the square root from
    // receiving a negative number.
    const double dSin = std::sqrt(std::max(0.0, 1.0 - dCos * dCos));
    // The sine times the radius turns the tilt between the planes into a distance at the rim: with
    // a limit of 0.0001 and a radius of 10, the sine may reach 0.00001. A negative cosine means
    // opposite rotation and is refused.
    if (std::fabs(r0 - r1) > t || Dist(o0, o1) > t || dCos < 0.0 || dSin * r0 > t || dSin * r1 > t)
        return nullptr;
    double adEnd0[4], adStart1[4];
    int32_t n = 0;
    if (nwGetInt(pzA0, nullptr, &n, nullptr) != 0 || nwGetXYZW(pzA0, n - 1, adEnd0) != 0 ||
        nwGetXYZW(pzA1, 0, adStart1) != 0)
        return nullptr;
    // The control points come with their weight in the fourth entry, so x, y and z are divided by
    // it to give real positions. The last of one arc and the first of the other must coincide.
    for (int k = 0; k < 3; ++k) {
        adEnd0[k] /= adEnd0[3];
        adStart1[k] /= adStart1[3];
    }
    if (Dist(adEnd0, adStart1) > t)
        return nullptr;
    double oM[3];
    for (int k = 0; k < 3; ++k)
        oM[k] = 0.5 * (o0[k] + o1[k]);
    NW_CIRCLE* pzCircle = nullptr;
    // Keeps the first arc's axes and start and adds the second arc's sweep to its end. Arcs of 0
    // to 90 and 10 to 50 degrees, each about its own axes, give one of 0 to 130.
    if (ac_CreateCircle(oM, u0, v0, 0.5 * (r0 + r1), b0, e0 + (e1 - b1), &pzCircle) != 0 || pzCircle == nullptr)
        return nullptr;
    NW_CURVE* pz = nullptr;
    const int iRc = gm_CnvCircleToNURB(pzCircle, &pz);
    // The circle served only to make the curve, so it is freed whether or not the conversion
    // worked.
    void* pvForm = pzCircle;
    nwFreGeo(&pvForm);
    if (iRc != 0 || pz == nullptr)
        return nullptr;
    return CurvePtr(pz);
}

// Joins two aligned curves in the simplest form that fits. One arc is tried first, then the curves
// are connected, and a pair of straight pieces is replaced by one line if it can be. Other results
// are approximated only on request.
int st_Connect2ContinuousNbc(const ZB_TOL& zTol, NW_CURVE* pzA0, NW_CURVE* pzA1, int bApproximate, CurvePtr* pzOut)
{
    static const char* const NAME_JOIN = "st_Connect2ContinuousNbc";
    int32_t n0 = 0, n1 = 0;
    if (nwGetInt(pzA0, nullptr, &n0, nullptr) != 0)
        return ax_Fail(NAME_JOIN, 1, "nwGetInt");
    if (nwGetInt(pzA1, nullptr, &n1, nullptr) != 0)
        return ax_Fail(NAME_JOIN, 2, "nwGetInt");
    {
        // Most curves are not arcs of one circle, so the errors of this attempt say nothing about
        // the join and are removed.
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        CurvePtr zArc = st_JoinArcs(zTol, pzA0, pzA1);
        erClearTo(nKeep);
        if (zArc) {
            *pzOut = std::move(zArc);
            return 0;
        }
    }
    NW_CURVE* pzJoined = nullptr;
    if (nwConNb1(&zTol, pzA0, pzA1, &pzJoined) != 0 || pzJoined == nullptr)
        return ax_Fail(NAME_JOIN, 15, "nwConNb1");
    CurvePtr zJoined(pzJoined);
    // Two curves of two control points each join into one of three, which are read below as start,
    // middle and end.
    if (n0 == 2 && n1 == 2) {
        // Two straight curves: one line when the middle point lies on the
        // chord, else a polyline reduced where it can be.
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME_JOIN, 20, "ax_GetTol");
        double a[4], m[4], b[4];
        if (nwGetXYZW(zJoined.get(), 0, a) != 0 || nwGetXYZW(zJoined.get(), 1, m) != 0 ||
            nwGetXYZW(zJoined.get(), 2, b) != 0)
            return ax_Fail(NAME_JOIN, 21, "nwGetDbl");
        // Only the first three entries change, so the weight in the fourth stays valid as divisor
        // throughout.
        for (int k = 0; k < 3; ++k)
            a[k] /= a[3], m[k] /= m[3], b[k] /= b[3];
        const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        double adFoot[3], dDist = 0.0;
        const bool bOnChord = hxVecPtL(adTol[1], m, a, d, adFoot, &dDist) == 0 && dDist < adTol[2];
        erClear();
        if (bOnChord) {
            NW_CURVE* pzLine = nullptr;
            if (nwCvLnNb(&zTol, 0, a, b, &pzLine) != 0 || pzLine == nullptr)
                return ax_Fail(NAME_JOIN, 23, "nwCvLnNb");
            *pzOut = CurvePtr(pzLine);
            return 0;
        }
        // A bent polyline is reduced whatever bApproximate says; the flag governs only the general
        // case further down.
        NW_CURVE* pzReduced = nullptr;
        // The code -1 comes back without a record of its own; the caller logs the join as failed.
        if (ax_ApproximateConnectedCurve(zJoined.get(), &pzReduced) != 0 || pzReduced == nullptr)
            return -1;
        *pzOut = CurvePtr(pzReduced);
        return 0;
    }
    if (bApproximate) {
        NW_CURVE* pzApprox = nullptr;
        if (ax_ApproximateConnectedCurve(zJoined.get(), &pzApprox) != 0 || pzApprox == nullptr)
            return ax_Fail(NAME_JOIN, 31, "ax_ApproximateConnectedCurve");
        zJoined.reset(pzApprox);
    }
    *pzOut = std::move(zJoined);
    return 0;
}

} // namespace

// Projects the vertex onto the seam curves built from the face's surface. Faces whose create
// status is not 3, and surfaces without a closed direction, give 0 before any distance is taken.
int ax_CheckVertexIsOnSeam(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, int* pbOnSeam)
{
    static const char* const NAME_SEAM = "ax_CheckVertexIsOnSeam";
    if (pbOnSeam == nullptr)
        return ax_Fail(NAME_SEAM, 1, "NULL Pointer");
    *pbOnSeam = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_SEAM, 2, "ax_GetTol");
    double dOrg = 0.0;
    if (ax_GetModelTolCoincOrg(ax_GetModel(), &dOrg) != 0)
        return ax_Fail(NAME_SEAM, 3, "ax_GetModelTolCoincOrg");
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
        return ax_Fail(NAME_SEAM, 11, "ax_GetFaceCreateStatus");
    if (iStatus != 3)
        return 0;
    std::vector<CurvePtr> vSeam;
    if (st_GetFaceSeamCurve(adTol, pzFace, &vSeam) != 0)
        return ax_Fail(NAME_SEAM, 12, "st_GetFaceSeamCurve");
    if (vSeam.empty())
        return 0;
    double p[3];
    if (ax_GetVertexGeometry(pzVertex, p) != 0)
        return ax_Fail(NAME_SEAM, 13, "ax_GetVertexGeometry");
    for (const CurvePtr& z : vSeam) {
        double dDist = 0.0;
        if (ax_cvprp0(adTol, adTol[2], z.get(), p, nullptr, nullptr, &dDist) != 0)
            return ax_Fail(NAME_SEAM, 21, "ax_cvprp0");
        // The limit is the larger of the fitting tolerance and the model's tolerance read above,
        // and one seam within it is enough.
        if (dDist < std::max(adTol[2], dOrg)) {
            *pbOnSeam = 1;
            break;
        }
    }
    return 0;
}

// Callers must read the return value and *piType together: only 0 with a type other than none
// means that the edges can be joined. AX_CONNECT_REFUSED is returned as a result, not stored as a
// type.
int ax_CheckEdgeConnectable2(AX_ELEMENT* pzVertex, AX_ELEMENT* apzEdge[2], double dAngleDeg, int bFaceCheck,
                             int bNoSeamCheck, int bBoundarySense, int bShortEdge, int bG2, int bApproximate,
                             int bOneFaceUse, int* piType, int32_t aiSide[2], NW_CURVE** ppzJoined)
{
    // The array pointer is tested before its entries. Once this check has passed, the type is none
    // and any joined output null, so every later exit leaves those values unless the join
    // succeeds.
    if (apzEdge == nullptr || piType == nullptr || apzEdge[0] == nullptr || apzEdge[1] == nullptr ||
        pzVertex == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *piType = AX_CONNECT_NONE;
    if (ppzJoined != nullptr)
        *ppzJoined = nullptr;
    // On request, an edge used by exactly one uv-curve is refused before any geometry is touched.
    if (bOneFaceUse) {
        for (int i = 0; i < 2; ++i) {
            int n = 0;
            if (ax_GetEdgeNumUvc(apzEdge[i], &n) != 0)
                return ax_Fail(NAME, 2, "ax_GetEdgeAllUvc");
            if (n == 1)
                return AX_CONNECT_REFUSED;
        }
    }
    int bForbid = 0;
    if (ax_VertexIsForbidChange(pzVertex, &bForbid) != 0)
        return ax_Fail(NAME, 2, "ax_VertexIsForbidChange");
    if (bForbid == 1)
        return AX_CONNECT_REFUSED;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 3, "ax_GetTol");
    // The library's curve joins read the thread's tolerances.
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return ax_Fail(NAME, 3, "nfSetTol");
    double d0 = 0.0, d5 = 0.0;
    if (ax_GetTolByIndex(0, &d0) != 0)
        return ax_Fail(NAME, 4, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(5, &d5) != 0)
        return ax_Fail(NAME, 5, "ax_GetTolByIndex");
    // Zero or a negative angle asks for the model's own angle tolerance, which replaces the local
    // parameter.
    if (dAngleDeg <= 0.0 && ax_GetTolByIndex(3, &dAngleDeg) != 0)
        return ax_Fail(NAME, 6, "ax_GetTolByIndex");
    // The limit for a short edge never drops below tolerance 5.
    const double dShortLimit = std::max(ax_GetTol4ConnectingShortEdge(ax_GetModel()), d5);
    // A closed edge can be passed as both of its own neighbours; there is nothing to join, so the
    // type stays none.
    if (apzEdge[0] == apzEdge[1])
        return 0;

    AX_ELEMENT* apzCurve[2] = {nullptr, nullptr};
    NW_CURVE* apzNurbs[2] = {nullptr, nullptr};
    int32_t aiVertexSide[2] = {-1, -1};
    double adLength[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
        int iDegen = 0;
        if (ax_GetEdgeCurve(apzEdge[i], &apzCurve[i]) != 0 || apzCurve[i] == nullptr)
            return ax_Fail(NAME, 11, "ax_GetEdgeCurve");
        if (ax_GetCurveDegenFlag(apzCurve[i], &iDegen) != 0)
            return ax_Fail(NAME, 12, "ax_GetCurveDegenFlag");
        if (iDegen == 1)
            return 0;
        if (ax_GetCurveGeometryPtr(apzCurve[i], &apzNurbs[i]) != 0 || apzNurbs[i] == nullptr)
            return ax_Fail(NAME, 13, "ax_GetCurveGeometryPtr");
    }
    for (int i = 0; i < 2; ++i) {
        int bInvalid = 0, iSide = 0;
        // The side tells which end of the edge is the vertex: 1 the start, 2 the end. The
        // alignment relies on it, and the caller gets it back through aiSide.
        if (ax_CheckEdgeVtxConnection(apzEdge[i], pzVertex, &bInvalid, &iSide) != 0)
            return ax_Fail(NAME, 20, "ax_CheckEdgeVtxConnection");
        if (bInvalid)
            return 0;
        aiVertexSide[i] = iSide;
    }
    for (int i = 0; i < 2; ++i)
        if (ax_clcvln(apzCurve[i], &adLength[i]) != 0)
            return ax_Fail(NAME, 21, "ax_clcvln");
    int iMode = 0;
    if (bShortEdge) {
        const double dMin = std::min(adLength[0], adLength[1]);
        // With d0 = 0.01 and a short limit of 0.1, a shorter edge of 0.015 gives mode 1, one of
        // 0.05 gives mode 2 and one of 0.5 gives mode 0. Mode 1 is tested first and wins if both
        // limits apply.
        iMode = dMin < 2.0 * d0 ? 1 : dMin < dShortLimit ? 2 : 0;
    }
    // The length mode must be known before this call, because the face rules are relaxed for short
    // edges.
    if (bFaceCheck) {
        int bBad = 1;
        if (st_CheckFaceCondition(pzVertex, apzEdge[0], apzEdge[1], bBoundarySense, iMode, bNoSeamCheck, &bBad) != 0)
            return ax_Fail(NAME, 22, "st_CheckFaceCondition");
        if (bBad)
            return 0;
    }
    double adPoints[6], adVectors[6];
    if (ax_Get2VectorsFromEdges(adTol, pzVertex, apzEdge[0], apzEdge[1], adPoints, adVectors) != 0)
        return ax_Fail(NAME, 30, "ax_Get2VectorsFromEdges");
    int iParallel = 0;
    if (ax_chkpar(adTol, dAngleDeg, adVectors, adVectors + 3, &iParallel) != 0)
        return ax_Fail(NAME, 31, "ax_chkpar");
    // The vectors of a curve that passes straight through the vertex point opposite ways. A
    // positive product means that the edges fold back on each other, which is refused even for
    // very short edges.
    if (hxVecDot(adVectors, adVectors + 3) > 0.0)
        return 0;
    int iType = AX_CONNECT_NONE;
    // A negligible edge is always stretched over, whatever its direction. Otherwise parallel
    // directions allow an end-to-end join, and a short edge at an angle is still stretched over.
    // An ordinary edge at an angle ends the check.
    if (iMode == 1) {
        iType = AX_CONNECT_STRETCH;
    } else if (iParallel == 1) {
        iType = AX_CONNECT_CONTINUOUS;
        if (bG2) {
            int bSmooth = 0;
            if (int iRc = st_CheckG2Continuity(adTol, pzVertex, apzEdge, &bSmooth); iRc != 0)
                return ax_Fail(NAME, 51, "st_CheckG2Continuity");
            // With parallel directions but unlike curvature, the join is not given up; the longer
            // curve is stretched instead.
            iType = bSmooth ? AX_CONNECT_CONTINUOUS : AX_CONNECT_STRETCH;
        }
    } else if (iMode == 2) {
        iType = AX_CONNECT_STRETCH;
    } else {
        return 0;
    }

    const double dGap = Dist(adPoints, adPoints + 3);
    // The tolerance follows the gap between the two ends at the vertex, so the join accepts curves
    // that do not quite touch: a gap of 0.003 gives 0.006, and no gap gives 0.00001.
    const ZB_TOL zJoin{std::max(2.0 * dGap, 1.0e-5), adTol[1], adTol[2]};
    CurvePtr zA0, zA1;
    if (st_Align2Nbc(zJoin, aiVertexSide, apzNurbs[0], apzNurbs[1], &zA0, &zA1) != 0)
        return ax_Fail(NAME, 40, "st_Align2Nbc");
    CurvePtr zJoined;
    if (iType == AX_CONNECT_CONTINUOUS) {
        if (st_Connect2ContinuousNbc(zJoin, zA0.get(), zA1.get(), bApproximate, &zJoined) != 0 || !zJoined)
            return ax_Fail(NAME, 41, "st_Connect2ContinuousNbc");
    } else {
        // The longer curve reaches over the short one to its far end.
        const bool bFirstLonger = adLength[0] > adLength[1];
        // Edges of equal length make the second one the longer.
        NW_CURVE* pzLonger = bFirstLonger ? zA0.get() : zA1.get();
        NW_CURVE* pzShorter = bFirstLonger ? zA1.get() : zA0.get();
        double adS[3], adE[3];
        if (gm_GetNbcTerminals(adTol, pzShorter, 0, adS, adE, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 42, "gm_GetNbcTerminals");
        // After the alignment the first curve ends and the second starts at the vertex, so the far
        // end of the shorter is its end if it is second and its start if it is first. The longer
        // curve is moved at the matching end, 2 or 1.
        const double* adFar = bFirstLonger ? adE : adS;
        int bAdjusted = 0;
        double dDev = 0.0;
        NW_CURVE* pzNew = nullptr;
        if (ftAdjustCurveToPnt(&zJoin, 0.1 * d0, pzLonger, bFirstLonger ? 2 : 1, 0, adFar, &bAdjusted, &pzNew,
                               &dDev) != 0)
            return ax_Fail(NAME, 43, "ftAdjustCurveToPnt");
        if (bAdjusted && pzNew != nullptr) {
            zJoined.reset(pzNew);
            // The far end of the short edge becomes the end of the new edge
            // exactly, not within the adjustment's tolerance.
            NW_CURVE* pzFitted = nullptr;
            const bool bEnd = bFirstLonger;
            if (ax_ftcvvx(adTol, zJoined.get(), bEnd ? nullptr : adFar, bEnd ? adFar : nullptr, &pzFitted) == 0 &&
                pzFitted != nullptr)
                zJoined.reset(pzFitted);
            else
                ax_Warn(NAME, 43, "ax_ftcvvx");
        } else {
            // Without an adjustment the longer curve is used as it is, but as a copy, because zA0
            // and zA1 free their curves on return.
            if (pzNew != nullptr)
                nwFreNbs(&pzNew);
            NW_CURVE* pzCopy = nullptr;
            if (nwCpyNbs(pzLonger, &pzCopy) != 0 || pzCopy == nullptr)
                return ax_Fail(NAME, 44, "nwCpyNURBS");
            zJoined.reset(pzCopy);
        }
        // An adjustment that deviates by more than tolerance 0 would change the shape too much, so
        // the edges count as not joinable.
        if (dDev > d0)
            return 0;
        ax_NormalizeCurve(zJoined.get());
        int bOn = 0;
        // The short edge disappears in the join, so its curve must lie on the new one within
        // tolerance 0; otherwise its shape would be lost and the join is refused.
        if (gm_CheckOnNbs(adTol, d0, pzShorter, zJoined.get(), &bOn) != 0)
            return ax_Fail(NAME, 44, "gm_CheckOnNbs");
        if (!bOn)
            return 0;
        int iAnalytic = -1;
        // Approximation is limited to curves of type -1 or 0, so a curve of another type keeps its
        // form.
        if (bApproximate && ac_GetNbcType(zJoined.get(), &iAnalytic) == 0 && (iAnalytic == -1 || iAnalytic == 0)) {
            NW_CURVE* pzApprox = nullptr;
            if (ax_ApproximateConnectedCurve(zJoined.get(), &pzApprox) != 0 || pzApprox == nullptr)
                return ax_Fail(NAME, 45, "ax_ApproximateConnectedCurve");
            zJoined.reset(pzApprox);
        }
    }
    *piType = iType;
    // The type and sides are written only after every test has passed, so a refusal on the way
    // leaves aiSide untouched.
    if (aiSide != nullptr) {
        aiSide[0] = aiVertexSide[0];
        aiSide[1] = aiVertexSide[1];
    }
    // Ownership passes to the caller here. Without an output pointer the curve is freed on return
    // and the call serves as a plain check.
    if (ppzJoined != nullptr)
        *ppzJoined = zJoined.release();
    return 0;
}

int ax_CheckEdgeConnectable(AX_ELEMENT* pzVertex, AX_ELEMENT* apzEdge[2], int bFaceCheck, int bBoundarySense,
                            int bShortEdge, int bG2, int bApproximate, int bOneFaceUse, int* piType,
                            int32_t aiSide[2], NW_CURVE** ppzJoined)
{
    // The angle of -1.0 selects the model's angle tolerance, and the 0 after bFaceCheck keeps the
    // seam test on.
    return ax_CheckEdgeConnectable2(pzVertex, apzEdge, -1.0, bFaceCheck, 0, bBoundarySense, bShortEdge, bG2,
                                    bApproximate, bOneFaceUse, piType, aiSide, ppzJoined);
}
