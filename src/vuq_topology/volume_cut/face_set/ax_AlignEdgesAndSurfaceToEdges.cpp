/*
 * Moves edges of faces onto given target edges and bends the surrounding edges and surfaces after
 * them. Connecting edges are collapsed first; then consecutive pairs on one face form a group, and
 * each pair stores samples of its moving curve with the matching target points. These samples act
 * as a displacement field that fades linearly with distance, applied first to neighbouring edges
 * and later to the surface. The order of steps matters: sampling and edge moving need the moving
 * edges as they were, which the merge replaces by the targets, while the stored samples still
 * serve the surface afterwards.
 */
#include "vuq_topology/volume_cut/face_set/ax_AlignEdgesAndSurfaceToEdges.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/spline/gm_InterpolateCurvesByCubicSpline.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_trmsrf.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/construction/nw_interp.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const char* const NAME = "ax_AlignEdgesAndSurfaceToEdges";

using P3 = std::array<double, 3>;

// Owns an array handed out by a C-style call and releases it on return or raise. Copying is
// deleted because two owners would free the same memory.
template <class T>
struct CArray {
    T* p = nullptr;
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    ~CArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

double st_Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The five vectors run in parallel: entry i of each belongs to the same sample. iLargest is the
// index of the widest gap and stays -1 until the pair is sampled. Both curves are private copies,
// turned to run the same way, so the edges' own curves are not altered by the alignment.
struct Pair {
    AX_ELEMENT* pzMoving = nullptr;
    int bSameDir = 1;
    AX_ELEMENT* pzTarget = nullptr;
    CurvePtr pzMovingCurve;
    CurvePtr pzTargetCurve;
    std::vector<double> vMovingParam;
    std::vector<P3> vMovingPoint;
    std::vector<double> vTargetParam;
    std::vector<P3> vTargetPoint;
    std::vector<double> vGap;
    int iLargest = -1;
};

// Consecutive pairs whose moving edges lie on one face. iReference indexes vPair, not the full
// pair list, and dDecay is the distance from a sample at which its displacement has faded to zero.
struct Group {
    AX_ELEMENT* pzFace = nullptr;
    std::vector<Pair*> vPair;
    int iReference = -1;
    double dDecay = 0;
};

// Owns the pairs; the groups point into them.
struct Work {
    std::vector<std::unique_ptr<Pair>> vPair;
    std::vector<Group> vGroup;
};

// Wraps the access calls that return a count and an array. The result is a separate vector, so
// callers can change the model while walking through it. The C array is released even when the
// call fails and this raises.
std::vector<AX_ELEMENT*> st_Array(int (*pf)(AX_ELEMENT*, int*, AX_ELEMENT***), AX_ELEMENT* pz, const char* acName)
{
    int n = 0;
    CArray<AX_ELEMENT*> z;
    if (pf(pz, &n, &z.p) != 0)
        KTP_RAISE(1, acName);
    return std::vector<AX_ELEMENT*>(z.p, z.p + (z.p != nullptr ? n : 0));
}

// Follows the edge's first uv-curve, so an edge shared by two faces yields the face of whichever
// uv-curve comes first.
AX_ELEMENT* st_FaceOfEdge(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT *pzUvc = nullptr, *pzLoop = nullptr, *pzFace = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0 || pzUvc == nullptr)
        KTP_RAISE(1, "ax_GetEdgeFirstUvc");
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        KTP_RAISE(1, "ax_GetUvcLoop");
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        KTP_RAISE(1, "ax_GetLoopFace");
    return pzFace;
}

void st_ClassifyFreeEdgesByFace(Work* pzWork)
{
    for (const std::unique_ptr<Pair>& p : pzWork->vPair) {
        AX_ELEMENT* pzFace = st_FaceOfEdge(p->pzMoving);
        // Compares with the last group only, so the input order decides: pairs on faces F, F, G
        // give two groups, but F, G, F gives three. Later steps treat adjacent groups as
        // neighbours along the edge chain.
        if (pzWork->vGroup.empty() || pzWork->vGroup.back().pzFace != pzFace) {
            pzWork->vGroup.emplace_back();
            pzWork->vGroup.back().pzFace = pzFace;
        }
        pzWork->vGroup.back().vPair.push_back(p.get());
    }
}

CurvePtr st_Copy(const NW_CURVE* pz, bool bReverse)
{
    NW_CURVE* pzOut = nullptr;
    if ((bReverse ? nwRevNbs(pz, &pzOut) : nwCpyNbs(pz, &pzOut)) != 0 || pzOut == nullptr) {
        nwFreNbs(&pzOut);
        KTP_RAISE(2, bReverse ? "nwRevNbs" : "nwCpyNbs");
    }
    return CurvePtr(pzOut);
}

// Returns the pointer the edge gives out, not a copy. Callers here do not free it and use st_Copy
// before they turn it.
NW_CURVE* st_EdgeCurve(AX_ELEMENT* pzEdge)
{
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        KTP_RAISE(2, "ax_GetEdgeGeometryPtr");
    return pz;
}

void st_Terminals(const double adTol[3], NW_CURVE* pz, P3* pS, P3* pE)
{
    if (gm_GetNbcTerminals(adTol, pz, 0, pS->data(), pE->data(), nullptr, nullptr) != 0)
        KTP_RAISE(2, "gm_GetNbcTerminals");
}

// The moving curve turned to run away from the previous edge or towards
// the next one; the target curve turned to match it.
void st_SetAlignedCurveData(const double adTol[3], Pair* p, AX_ELEMENT* pzRef, bool bRefIsPrev)
{
    // With a previous edge as reference the moving curve has to start at it, with a next edge it
    // has to end at it. So a curve whose end touches the previous edge is reversed. A single pair
    // has no reference and keeps its own direction. If both ends touch the reference, the start
    // counts.
    bool bOwn = true;
    if (pzRef != nullptr) {
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr, *pzRS = nullptr, *pzRE = nullptr;
        if (ax_GetEdgeVertices(p->pzMoving, &pzS, &pzE) != 0 || ax_GetEdgeVertices(pzRef, &pzRS, &pzRE) != 0)
            KTP_RAISE(2, "ax_GetEdgeVertices");
        bool bStartTouches = false;
        if (pzS == pzRS || pzS == pzRE)
            bStartTouches = true;
        else if (!(pzE == pzRS || pzE == pzRE))
            KTP_RAISE(2, "The reference edge is not topologically connected to the edge");
        bOwn = bRefIsPrev == bStartTouches;
    }
    p->bSameDir = bOwn ? 1 : 0;
    p->pzMovingCurve = st_Copy(st_EdgeCurve(p->pzMoving), !bOwn);
    P3 S1, E1, S2, E2;
    NW_CURVE* pzTarget = st_EdgeCurve(p->pzTarget);
    st_Terminals(adTol, p->pzMovingCurve.get(), &S1, &E1);
    st_Terminals(adTol, pzTarget, &S2, &E2);
    // Picks the target direction from the end distances. On a line, with the moving curve from 0
    // to 10 and the target from 10.1 to 0.2, dSS is 10.1, dSE 0.2 and dEE 9.8, so the target is
    // reversed. If dEE is the smallest of the three, the target keeps its direction even where dSE
    // is below dSS.
    const double dSS = st_Dist(S1, S2), dSE = st_Dist(S1, E2), dEE = st_Dist(E1, E2);
    const bool bTargetOwn = dSS <= dSE || (dEE < dSS && dEE < dSE);
    p->pzTargetCurve = st_Copy(pzTarget, !bTargetOwn);
}

// Steps per knot interval: the highest order among the curve and both surface directions. A curve
// of order 4 on a surface of orders 4 and 6 gets 6 steps.
int st_GetNumberOfSamplePoint(NW_CURVE* pzCurve, NF_SURFACE* pzSurface)
{
    int k = 0, ku = 0, kv = 0;
    if (ac_GetNbcOrder(pzCurve, &k) != 0)
        KTP_RAISE(3, "ac_GetNbcOrder");
    if (pzSurface != nullptr && (ac_GetNbfOrder(pzSurface, 0, &ku) != 0 || ac_GetNbfOrder(pzSurface, 1, &kv) != 0))
        KTP_RAISE(3, "ac_GetNbfOrder");
    return std::max({k, ku, kv, 1});
}

void st_StoreEdgeEdgeGap(const double adTol[3], Pair* p, NF_SURFACE* pzSurface)
{
    int nKnot = 0;
    CArray<double> zKnot;
    if (gm_GetNbcKnots(adTol[1], p->pzMovingCurve.get(), &nKnot, &zKnot.p) != 0 || zKnot.p == nullptr || nKnot < 2)
        KTP_RAISE(3, "gm_GetNbcKnots");
    const int n = st_GetNumberOfSamplePoint(p->pzMovingCurve.get(), pzSurface);
    // Divides each knot interval into n steps. Knots 0, 1, 3 with n = 2 give 0, 0.5, 1, 2, 3. The
    // last step takes the knot itself, so rounding cannot push a sample past the end of the curve.
    std::vector<double> vT{zKnot.p[0]};
    for (int i = 0; i + 1 < nKnot; ++i) {
        const double h = (zKnot.p[i + 1] - zKnot.p[i]) / n;
        for (int j = 1; j <= n; ++j)
            vT.push_back(j == n ? zKnot.p[i + 1] : zKnot.p[i] + j * h);
    }
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    if (gm_GetCurveParamRange(p->pzMovingCurve.get(), &a0, &a1) != 0 ||
        gm_GetCurveParamRange(p->pzTargetCurve.get(), &b0, &b1) != 0 || !(a1 > a0))
        KTP_RAISE(3, "gm_GetCurveParamRange");
    for (double t : vT) {
        // Points correspond by relative parameter, not by closest distance: t = 1 in the range 0
        // to 4 maps to 12.5 in the range 10 to 20. This works only because both curves were turned
        // to the same direction before.
        const double s = b0 + (t - a0) / (a1 - a0) * (b1 - b0);
        P3 A, B;
        if (ax_gtptvc(adTol, 0, t, p->pzMovingCurve.get(), A.data(), nullptr, nullptr) != 0 ||
            ax_gtptvc(adTol, 0, s, p->pzTargetCurve.get(), B.data(), nullptr, nullptr) != 0)
            KTP_RAISE(3, "ax_gtptvc");
        p->vMovingParam.push_back(t);
        p->vMovingPoint.push_back(A);
        p->vTargetParam.push_back(s);
        p->vTargetPoint.push_back(B);
        p->vGap.push_back(st_Dist(A, B));
    }
    p->iLargest = static_cast<int>(std::max_element(p->vGap.begin(), p->vGap.end()) - p->vGap.begin());
}

int st_StoreDisplacementOfEdgeGroups(const double adTol[3], Work* pzWork)
{
    return KTP_STEP_GUARD("st_StoreDisplacementOfEdgeGroups", [&] {
        // Has to come first, since the loops below run over the groups it makes.
        st_ClassifyFreeEdgesByFace(pzWork);
        const size_t nAll = pzWork->vPair.size();
        size_t iAll = 0;
        for (Group& g : pzWork->vGroup) {
            // A failure here is logged and the group is still processed. Trimming is skipped when
            // the uv-curves could not be made.
            if (ax_CreateUVCurveOnFace(adTol, adTol[2], g.pzFace) != 0)
                ax_Warn("st_StoreDisplacementOfEdgeGroups", 0, "ax_CreateUVCurveOnFace");
            else if (ax_trmsrf(g.pzFace) != 0)
                ax_Warn("st_StoreDisplacementOfEdgeGroups", 0, "ax_trmsrf");
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(g.pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                KTP_RAISE(4, "ax_GetFaceSurfGeometryPtr");
            for (Pair* p : g.vPair) {
                // The first pair takes the next moving edge as reference,
                // every other pair the previous one.
                AX_ELEMENT* pzRef = nullptr;
                // iAll counts across groups, so the first pair of a later group takes the last
                // moving edge of the group before it, on another face, as its reference.
                // Consecutive moving edges must therefore share a vertex, or
                // st_SetAlignedCurveData raises.
                const bool bRefIsPrev = iAll > 0;
                if (iAll > 0)
                    pzRef = pzWork->vPair[iAll - 1]->pzMoving;
                else if (nAll > 1)
                    pzRef = pzWork->vPair[1]->pzMoving;
                st_SetAlignedCurveData(adTol, p, pzRef, bRefIsPrev);
                st_StoreEdgeEdgeGap(adTol, p, pzSurface);
                ++iAll;
            }
            // The pair whose worst gap is the smallest of the group.
            for (size_t i = 0; i < g.vPair.size(); ++i) {
                const Pair* p = g.vPair[i];
                if (g.iReference < 0 || p->vGap[p->iLargest] < g.vPair[g.iReference]->vGap[g.vPair[g.iReference]->iLargest])
                    g.iReference = static_cast<int>(i);
            }
        }
        return 0;
    });
}

int st_CalcGradientFactorOfDisplacement(const double adTol[3], Work* pzWork, double dRange)
{
    return KTP_STEP_GUARD("st_CalcGradientFactorOfDisplacement", [&] {
        for (Group& g : pzWork->vGroup) {
            const Pair* p = g.vPair[g.iReference];
            const P3& X = p->vMovingPoint[p->iLargest];
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(g.pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                KTP_RAISE(1, "ax_GetFaceSurfGeometryPtr");
            double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
            if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
                KTP_RAISE(2, "gm_GetSurfParamRange");
            // Finds the surface corner farthest from the worst sample of the reference pair, using
            // the full parameter range rather than the trimmed face.
            double f = 0;
            for (const std::array<double, 2>& uv :
                 {std::array<double, 2>{u0, v0}, {u0, v1}, {u1, v0}, {u1, v1}}) {
                P3 C;
                if (ax_sfvect(adTol, 0, uv[0], uv[1], pzSurface, C.data(), nullptr, nullptr) != 0)
                    KTP_RAISE(3, "ax_sfvect");
                f = std::max(f, st_Dist(X, C));
            }
            // dRange can shorten the fade distance but not lengthen it. With the farthest corner
            // at 80, a dRange of 30 gives 30, while 200 or 0 gives 80.
            g.dDecay = dRange > 0.0 && dRange < f ? dRange : f;
            // The fade distance is a divisor in st_MoveOnePassingPoint, so a value below the
            // tolerance stops the whole operation here.
            if (adTol[1] > g.dDecay)
                KTP_RAISE(-1, "Too small surface?");
        }
        return 0;
    });
}

// The point moved by the nearest sample's gap, faded with its distance.
P3 st_MoveOnePassingPoint(const Group& g, const P3& P, double* pdMove)
{
    const Pair* pBest = nullptr;
    size_t iBest = 0;
    double b = 0;
    // Looks through the samples of all pairs in the group. The strict comparison keeps the first
    // one found when two are equally near.
    for (const Pair* p : g.vPair)
        for (size_t i = 0; i < p->vMovingPoint.size(); ++i) {
            const double d = st_Dist(P, p->vMovingPoint[i]);
            if (pBest == nullptr || d < b) {
                pBest = p, iBest = i, b = d;
            }
        }
    if (pBest == nullptr) {
        *pdMove = 0;
        return P;
    }
    // With dDecay 10, the nearest sample 4 away and a gap of 0.5, the weight is 0.6 and the point
    // moves by 0.3. At or beyond dDecay the weight is 0 and the point stays.
    const double w = std::max(0.0, 1.0 - b / g.dDecay);
    P3 Q;
    double d2 = 0;
    for (int k = 0; k < 3; ++k) {
        const double D = w * (pBest->vTargetPoint[iBest][k] - pBest->vMovingPoint[iBest][k]);
        Q[k] = P[k] + D;
        d2 += D * D;
    }
    *pdMove = std::sqrt(d2);
    return Q;
}

double st_MovePassingPoints(const Group& g, std::vector<P3>* pv)
{
    // The start value -1 is also the result for an empty list, which callers then treat as a move
    // below tolerance. Otherwise the result is the largest single move, and the points are changed
    // in place.
    double dMax = -1;
    for (P3& P : *pv) {
        double d = 0;
        P = st_MoveOnePassingPoint(g, P, &d);
        dMax = std::max(dMax, d);
    }
    return dMax;
}

// Parameters follow the chord lengths, scaled to 0 to 1: steps of length 1 and 3 give 0, 0.25, 1.
// Points without enough total length raise, which avoids a division by zero, and the last value is
// set to exactly 1 against rounding.
std::vector<double> st_ParameterizePoints(double dTol, const std::vector<P3>& v)
{
    std::vector<double> vT(v.size(), 0.0);
    for (size_t i = 1; i < v.size(); ++i)
        vT[i] = vT[i - 1] + st_Dist(v[i - 1], v[i]);
    const double dTotal = v.empty() ? 0.0 : vT.back();
    if (!(dTotal > dTol))
        KTP_RAISE(5, "no length");
    for (double& t : vT)
        t /= dTotal;
    vT.back() = 1.0;
    return vT;
}

CurvePtr st_InterpolatePointsByCurve(const double adTol[3], int iOrder, const std::vector<P3>& v)
{
    NW_CURVE* pz = nullptr;
    // Low orders are kept, with 2 as the minimum, so a straight edge of order 2 is not turned into
    // a cubic. Any order above 3 is refitted as a cubic spline, whatever the order was, through
    // points given in homogeneous form with weight 1.
    if (iOrder <= 3) {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        std::vector<double> vXyz;
        for (const P3& P : v)
            vXyz.insert(vXyz.end(), P.begin(), P.end());
        if (nwCvInterp(&zTol, std::max(2, iOrder), static_cast<int32_t>(v.size()), vXyz.data(), &pz) != 0 ||
            pz == nullptr)
            KTP_RAISE(5, "nwCvInterp");
        return CurvePtr(pz);
    }
    const std::vector<double> vT = st_ParameterizePoints(adTol[1], v);
    std::vector<double> vH;
    for (const P3& P : v)
        vH.insert(vH.end(), {P[0], P[1], P[2], 1.0});
    if (gm_InterpolatePointByCubicSpline(static_cast<int>(v.size()), vH.data(), vT.data(), &pz) != 0 || pz == nullptr)
        KTP_RAISE(5, "gm_InterpolatePointByCubicSpline");
    return CurvePtr(pz);
}

std::vector<P3> st_SampleEdge(const double adTol[3], NW_CURVE* pzCurve)
{
    int n = 0;
    CArray<double> zT;
    if (gm_SamplePointsOnCurve(adTol[1], pzCurve, 2, &n, &zT.p) != 0 || zT.p == nullptr)
        KTP_RAISE(6, "gm_SamplePointsOnCurve");
    std::vector<P3> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        if (ax_gtptvc(adTol, 0, zT.p[i], pzCurve, v[i].data(), nullptr, nullptr) != 0)
            KTP_RAISE(6, "ax_gtptvc");
    return v;
}

// 1 a moving edge of the current group or an edge shared with the previous
// group's face; -1 one shared with the next group's face; 0 otherwise.
int st_CheckEdgeProcessType(AX_ELEMENT* pzEdge, const Group* pPrev, const Group& g, const Group* pNext)
{
    // Kind 1 is moved by neither pass. The group's own moving edges are replaced at the merge, and
    // an edge shared with the previous group's face was already handled when that group was
    // current.
    for (const Pair* p : g.vPair)
        if (p->pzMoving == pzEdge)
            return 1;
    for (AX_ELEMENT* pzFace : st_Array(ax_GetEdgeAllFace, pzEdge, "ax_GetEdgeAllFace")) {
        if (pzFace == g.pzFace)
            continue;
        if (pPrev != nullptr && pzFace == pPrev->pzFace)
            return 1;
        if (pNext != nullptr && pzFace == pNext->pzFace)
            return -1;
    }
    return 0;
}

// 0 moved, -1 nothing to move.
int st_MoveEdgeGeometry(const double adTol[3], AX_ELEMENT* pzUvc, const Group* pPrev, const Group& g,
                        const Group* pNext, int iPass)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        KTP_RAISE(6, "ax_GetUvcEdge");
    const int iKind = st_CheckEdgeProcessType(pzEdge, pPrev, g, pNext);
    // Pass 0 takes the edges that belong to this group alone, pass 1 those shared with the next
    // group. Kind -1 arises only when pNext is set, so pass 1 can use it without a test.
    if (!((iPass == 0 && iKind == 0) || (iPass == 1 && iKind == -1)))
        return -1;
    NW_CURVE* pzCurve = st_EdgeCurve(pzEdge);
    int iOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        KTP_RAISE(6, "ac_GetNbcOrder");
    std::vector<P3> v = st_SampleEdge(adTol, pzCurve);
    if (iPass == 0) {
        if (st_MovePassingPoints(g, &v) < adTol[2])
            return -1;
    } else {
        // Both groups' fields are applied to the same original points and then averaged, so that
        // the shared edge follows both faces. Shifts of 0.4 and 0.2 along one direction give 0.3.
        // The edge stays as it is only when both shifts are below tolerance.
        std::vector<P3> w = v;
        const double d1 = st_MovePassingPoints(g, &v), d2 = st_MovePassingPoints(*pNext, &w);
        if (d1 < adTol[2] && d2 < adTol[2])
            return -1;
        for (size_t i = 0; i < v.size(); ++i)
            for (int k = 0; k < 3; ++k)
                v[i][k] = 0.5 * (v[i][k] + w[i][k]);
    }
    CurvePtr pzNew = st_InterpolatePointsByCurve(adTol, iOrder, v);
    if (ax_ReplaceEdgeGeometry(pzEdge, pzNew.get()) != 0)
        KTP_RAISE(6, "ax_ReplaceEdgeGeometry");
    return 0;
}

std::vector<AX_ELEMENT*> st_FaceUvcs(AX_ELEMENT* pzFace)
{
    std::vector<AX_ELEMENT*> vAll;
    for (AX_ELEMENT* pzLoop : st_Array(ax_GetFaceAllLoop, pzFace, "ax_GetFaceAllLoop")) {
        const std::vector<AX_ELEMENT*> v = st_Array(ax_GetLoopAllUVc, pzLoop, "ax_GetLoopAllUVc");
        vAll.insert(vAll.end(), v.begin(), v.end());
    }
    return vAll;
}

int st_MoveRelatedEdges(Work* pzWork)
{
    static const char* const acName = "st_MoveRelatedEdges";
    return KTP_STEP_GUARD(acName, [&] {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            KTP_RAISE(1, "ax_GetTol");
        const size_t n = pzWork->vGroup.size();
        for (size_t i = 0; i < n; ++i) {
            const Group* pPrev = i > 0 ? &pzWork->vGroup[i - 1] : nullptr;
            const Group* pNext = i + 1 < n ? &pzWork->vGroup[i + 1] : nullptr;
            const Group& g = pzWork->vGroup[i];
            for (int iPass = 0; iPass < 2; ++iPass)
                for (AX_ELEMENT* pzUvc : st_FaceUvcs(g.pzFace)) {
                    // A uv-curve whose edge cannot be moved is logged and
                    // skipped.
                    const int iRc = KTP_STEP_GUARD("st_MoveEdgeGeometry", [&] {
                        return st_MoveEdgeGeometry(adTol, pzUvc, pPrev, g, pNext, iPass);
                    });
                    // The result -1 means nothing to move and is not logged; positive codes are
                    // failures that cost just this edge.
                    if (iRc > 0)
                        ax_Warn(acName, iRc, "st_MoveEdgeGeometry");
                }
        }
        return 0;
    });
}

// The start point of the uv-curve's edge curve in loop direction, and its
// end point.
void st_EndsInLoop(const double adTol[3], AX_ELEMENT* pzUvc, P3* pS, P3* pE, AX_ELEMENT** ppzEdge)
{
    int iDir = 1;
    NW_CURVE* pz = nullptr;
    if (ax_GetUvcEdge(pzUvc, ppzEdge) != 0 || *ppzEdge == nullptr || ax_getdir(pzUvc, &iDir) != 0)
        KTP_RAISE(2, "ax_GetUvcEdge");
    if (ax_GetEdgeGeometryPtr(*ppzEdge, &pz) != 0 || pz == nullptr)
        KTP_RAISE(2, "ax_GetEdgeGeometryPtr");
    P3 S, E;
    // The ends are read from the curve rather than from the vertices, because the curves may have
    // moved while the vertices have not yet followed.
    st_Terminals(adTol, pz, &S, &E);
    *pS = iDir == -1 ? E : S;
    *pE = iDir == -1 ? S : E;
}

int st_MergeEdgesTopologically(const double adTol[3], Work* pzWork)
{
    static const char* const acName = "st_MergeEdgesTopologically";
    return KTP_STEP_GUARD(acName, [&] {
        for (Group& g : pzWork->vGroup) {
            std::vector<AX_ELEMENT*> vMerged;
            for (Pair* p : g.vPair) {
                AX_ELEMENT* pzRemoved = p->pzMoving;
                // The target edge survives and takes the place of the moving one. A pair that
                // already names the same edge twice needs no merge. pzMoving is then set to the
                // target, so it does not keep pointing at the removed edge.
                if (pzRemoved != p->pzTarget && ax_mrgedg(p->pzTarget, &pzRemoved) != 0)
                    KTP_RAISE(1, "ax_mrgedg");
                p->pzMoving = p->pzTarget;
                vMerged.push_back(p->pzTarget);
            }
            auto merged = [&](AX_ELEMENT* pz) { return std::find(vMerged.begin(), vMerged.end(), pz) != vMerged.end(); };
            for (AX_ELEMENT* pzLoop : st_Array(ax_GetFaceAllLoop, g.pzFace, "ax_GetFaceAllLoop")) {
                const std::vector<AX_ELEMENT*> vUvc = st_Array(ax_GetLoopAllUVc, pzLoop, "ax_GetLoopAllUVc");
                for (size_t i = 0; i < vUvc.size(); ++i) {
                    const int iRc = KTP_STEP_GUARD("st_SetVertexGeometryToCurveTerminal", [&] {
                        AX_ELEMENT* U = vUvc[i];
                        // The curve before U in the loop. Adding the size before subtracting 1
                        // avoids unsigned wraparound: i = 0 of 4 gives 3. In a loop of one curve,
                        // V is U itself.
                        AX_ELEMENT* V = vUvc[(i + vUvc.size() - 1) % vUvc.size()];
                        AX_ELEMENT *pzEdgeU = nullptr, *pzEdgeV = nullptr, *pzVertex = nullptr;
                        P3 SU, EU, SV, EV;
                        st_EndsInLoop(adTol, U, &SU, &EU, &pzEdgeU);
                        st_EndsInLoop(adTol, V, &SV, &EV, &pzEdgeV);
                        if (ax_GetUvcInfoInLoop(U, nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr) != 0 ||
                            pzVertex == nullptr)
                            KTP_RAISE(3, "ax_GetUvcInfoInLoop");
                        const bool bU = merged(pzEdgeU), bV = merged(pzEdgeV);
                        P3 X;
                        // The vertex goes to the end of the merged edge when exactly one neighbour
                        // was merged, since that edge holds the target position. Otherwise it
                        // takes the midpoint: ends at x = 1.0 and 1.2 give 1.1.
                        for (int k = 0; k < 3; ++k)
                            X[k] = bU && !bV ? SU[k] : (bV && !bU ? EV[k] : 0.5 * (SU[k] + EV[k]));
                        if (ax_ReplaceVertexGeometry(pzVertex, X.data()) != 0)
                            KTP_RAISE(4, "ax_ReplaceVertexGeometry");
                        return 0;
                    });
                    // A vertex that cannot be placed is logged and the loop goes on, whereas a
                    // failed merge above ends the step.
                    if (iRc != 0)
                        ax_Warn(acName, iRc, "st_SetVertexGeometryToCurveTerminal");
                }
            }
        }
        return 0;
    });
}

int st_MoveRelatedSurface(const double adTol[3], Work* pzWork)
{
    return KTP_STEP_GUARD("st_MoveRalatedSurface", [&] {
        for (const Group& g : pzWork->vGroup) {
            AX_ELEMENT *pzTSur = nullptr, *pzSurf = nullptr;
            NF_SURFACE* pzGeom = nullptr;
            if (ax_GetFaceTSur(g.pzFace, &pzTSur) != 0 || pzTSur == nullptr ||
                ax_GetTSurSurface(pzTSur, &pzSurf) != 0 || pzSurf == nullptr ||
                ax_GetSurfGeometryPtr(pzSurf, &pzGeom) != 0 || pzGeom == nullptr)
                KTP_RAISE(1, "ax_GetSurfGeometryPtr");
            int ku = 0, kv = 0;
            if (ac_GetNbfOrder(pzGeom, 0, &ku) != 0 || ac_GetNbfOrder(pzGeom, 1, &kv) != 0)
                KTP_RAISE(2, "ac_GetNbfOrder");
            int32_t nU = 0, nV = 0;
            CArray<double> zU, zV;
            if (gm_SamplePointsOnSurface(adTol[1], pzGeom, ku, kv, &nU, &zU.p, &nV, &zV.p) != 0 || zU.p == nullptr ||
                zV.p == nullptr)
                KTP_RAISE(3, "gm_SamplePointsOnSurface");
            std::vector<P3> vGrid;
            // The grid is stored row by row with u running fastest, so point (i, j) sits at j * nU
            // + i, the index used when the rows are read back.
            for (int32_t j = 0; j < nV; ++j)
                for (int32_t i = 0; i < nU; ++i) {
                    P3 P;
                    if (ax_sfvect(adTol, 0, zU.p[i], zV.p[j], pzGeom, P.data(), nullptr, nullptr) != 0)
                        KTP_RAISE(4, "ax_sfvect");
                    vGrid.push_back(P);
                }
            // A surface that would move less than the tolerance keeps its present geometry and is
            // not refitted.
            if (st_MovePassingPoints(g, &vGrid) < adTol[2])
                continue;
            std::vector<CurvePtr> vRow;
            std::vector<NW_CURVE*> vRowPtr;
            // Refits in two stages: a cubic through each u row, then a surface through those row
            // curves across v. Reusing the sampled values zU and zV as parameters keeps the moved
            // points at their former parameter positions.
            for (int32_t j = 0; j < nV; ++j) {
                std::vector<double> vH;
                for (int32_t i = 0; i < nU; ++i) {
                    const P3& P = vGrid[static_cast<size_t>(j) * nU + i];
                    vH.insert(vH.end(), {P[0], P[1], P[2], 1.0});
                }
                NW_CURVE* pz = nullptr;
                if (gm_InterpolatePointByCubicSpline(nU, vH.data(), zU.p, &pz) != 0 || pz == nullptr)
                    KTP_RAISE(5, "gm_InterpolatePointByCubicSpline");
                // vRow owns the curves, and vRowPtr lists the same pointers for the interpolation
                // call, so vRow must outlive that call.
                vRow.emplace_back(pz);
                vRowPtr.push_back(pz);
            }
            grh::SurfaceHolder zNew;
            if (gm_InterpolateCurvesByCubicSpline(nV, vRowPtr.data(), zV.p, &zNew.p) != 0 || zNew.p == nullptr)
                KTP_RAISE(6, "gm_InterpolateCurvesByCubicSpline");
            if (ax_ReplaceSurfaceGeometry(pzSurf, zNew.p) != 0)
                KTP_RAISE(7, "ax_ReplaceSurfaceGeometry");
        }
        return 0;
    });
}

} // namespace

int ax_AlignEdgesAndSurfaceToEdges(const double adTol[3], int nPair, AX_ELEMENT** apzMoving, AX_ELEMENT** apzTarget,
                                   int nConnect1, AX_ELEMENT** apzConnect1, int nConnect2, AX_ELEMENT** apzConnect2,
                                   double dRange)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (adTol == nullptr || apzMoving == nullptr || apzTarget == nullptr || nPair < 1)
            KTP_RAISE(-1, "NULL pointer input");
        if (nConnect1 < 0 || nConnect2 < 0)
            KTP_RAISE(-2, "This case is not supported so far");
        if ((nConnect1 > 0 && apzConnect1 == nullptr) || (nConnect2 > 0 && apzConnect2 == nullptr))
            KTP_RAISE(-1, "NULL pointer input");
        // A null array passed with count 0 is accepted and gives an empty list. The elements are
        // copied so that the removal calls, which receive the address of the loop variable, leave
        // the caller's arrays unchanged.
        const std::vector<AX_ELEMENT*> v1(apzConnect1, apzConnect1 + nConnect1);
        const std::vector<AX_ELEMENT*> v2(apzConnect2, apzConnect2 + nConnect2);
        for (AX_ELEMENT* pz : v1)
            if (ax_RemoveEdgeAndMergeVertex(0, &pz) != 0)
                KTP_RAISE(11, "ax_RemoveEdgeAndMergeVertex");
        for (AX_ELEMENT* pz : v2)
            if (ax_RemoveEdgeAndMergeVertex(0, &pz) != 0)
                KTP_RAISE(12, "ax_RemoveEdgeAndMergeVertex");
        Work zWork;
        for (int i = 0; i < nPair; ++i) {
            if (apzMoving[i] == nullptr || apzTarget[i] == nullptr)
                KTP_RAISE(-1, "NULL pointer input");
            zWork.vPair.push_back(std::make_unique<Pair>());
            zWork.vPair.back()->pzMoving = apzMoving[i];
            zWork.vPair.back()->pzTarget = apzTarget[i];
        }
        if (st_StoreDisplacementOfEdgeGroups(adTol, &zWork) != 0)
            KTP_RAISE(21, "st_StoreDisplacementOfEdgeGroups");
        if (st_CalcGradientFactorOfDisplacement(adTol, &zWork, dRange) != 0)
            KTP_RAISE(22, "st_CalcGradientFactorOfDisplacement");
        // Has to run before the merge: it recognises moving edges by pzMoving, which the merge
        // overwrites with the targets.
        if (st_MoveRelatedEdges(&zWork) != 0)
            KTP_RAISE(23, "st_MoveRelatedEdges");
        if (st_MergeEdgesTopologically(adTol, &zWork) != 0)
            KTP_RAISE(24, "st_MergeEdgesTopologically");
        // Works from the points stored at the start, so the displacement is still known although
        // the moving edges have been merged.
        if (st_MoveRelatedSurface(adTol, &zWork) != 0)
            KTP_RAISE(25, "st_MoveRalatedSurface");
        return 0;
    });
}
