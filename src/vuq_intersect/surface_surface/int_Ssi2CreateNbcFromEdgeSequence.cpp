/*
 * Turns one chain of graph edges into a NURBS curve along the intersection of two surfaces. The
 * chain becomes vertices and then nodes, points with their parameters on both surfaces, which are
 * thinned, moved onto the intersection by Newton's method and refined. A cubic fitted through them
 * is the first choice; if the fit gives up, the recomputation is tried from the nodes' polyline,
 * from polylines sampled on the surfaces, and from parameter chords mapped onto them. If nothing
 * works, the nearer approximation is returned and flagged as inexact. Newton and fit helpers
 * report failure by value, so the next attempt can follow.
 */
#include "vuq_intersect/surface_surface/int_Ssi2CreateNbcFromEdgeSequence.h"

#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/recalculation/int_ReCalcIntSplSpl.h"
#include "vuq_intersect/recalculation/int_RecalcCubic.h"
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace vuq;

namespace {

using Point = std::array<double, 3>;
using PointList = std::vector<Point>;
using VertexList = std::vector<KitSsi2VertexPtr>;

// 2 pi / 3: a step turning further than this from its piece's chord
// splits the piece.
const double c_dStripAngle = 2.0943951023931953;

// The base polyline of the recomputation stays within this share of the
// recomputation's limit of modification of the intersection.
const double c_dBaseReach = 0.05;
// Newton steps for a point of both surfaces; halvings of a chord.
const int c_nMaxNewtonStep = 30;
// Sixteen halvings cut one chord into at most 65536 pieces, which bounds the work where the middle
// never comes within reach.
const int c_nMaxRefineDepth = 16;
// The fitted cubic keeps within this share of the intersection tolerance;
// passes of added points, and the most points, before the recomputation
// takes over.
const double c_dFitShare = 0.2;
// A pass adds at most one point per span, so the spans at most double. Two nodes can grow to 2049
// by the twelfth pass; the point limit below takes effect only for chains that start with more
// than ten nodes.
const int c_nMaxFitPass = 12;
const int c_nMaxFitPoint = 20000;

// The result is written while the inputs are still being read, so c must not be the same array as
// a or b.
void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// Makes the vector a unit one and answers its old length (0: left as it was).
double st_Unit(double a[3])
{
    const double d = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    if (d > 0.0)
        for (int c = 0; c < 3; ++c)
            a[c] /= d;
    return d;
}

double st_Dist(const Point& a, const Point& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Walks the chain into its vertices, one more than there are edges. Edges may be stored either way
// round: (1, 0), (1, 2) gives 0, 1, 2. A closed chain has its start vertex again at the end. An
// edge that does not meet the vertex reached so far is an error, not a gap to be bridged.
void st_GetVerticesFromEdgeSequence(const KitSsi2EdgeList& vpzEdge, VertexList* pvpzVertex)
{
    KXU_GUARD("st_GetVerticesFromEdgeSequence", [&] {
        KXU_ASSERT(!vpzEdge.empty());
        pvpzVertex->clear();
        pvpzVertex->reserve(vpzEdge.size() + 1);
        for (const KitSsi2EdgePtr& pzEdge : vpzEdge)
            KXU_ASSERT(!pzEdge.IsNull());
        const KitSsi2VertexPtr a = vpzEdge[0]->GetVertex(0), b = vpzEdge[0]->GetVertex(1);
        if (vpzEdge.size() == 1) {
            pvpzVertex->push_back(a);
            pvpzVertex->push_back(b);
            return;
        }
        // The second edge tells which end of the first one the chain leaves.
        const KitSsi2EdgePtr& pzSecond = vpzEdge[1];
        // When the second edge joins the same two vertices, both ends match and a is taken as the
        // shared one: (0, 1), (1, 0) runs 1, 0, 1.
        if (!a.IsNull() && pzSecond->GetVertexIndex(a) >= 0) {
            pvpzVertex->push_back(b);
            pvpzVertex->push_back(a);
        } else {
            if (b.IsNull() || pzSecond->GetVertexIndex(b) < 0)
                KXU_THROW("inconsistent sequence");
            pvpzVertex->push_back(a);
            pvpzVertex->push_back(b);
        }
        for (size_t i = 1; i < vpzEdge.size(); ++i) {
            const int iVtx = vpzEdge[i]->GetVertexIndex(pvpzVertex->back());
            if (iVtx < 0)
                KXU_THROW("iVtx < 2");
            pvpzVertex->push_back(vpzEdge[i]->GetVertex(1 - iVtx));
        }
        // A detached edge has no vertices to follow.
        for (const KitSsi2VertexPtr& pzVertex : *pvpzVertex)
            KXU_ASSERT(!pzVertex.IsNull());
    });
}

// A point of the chain with its parameters on both surfaces (bRefUv false:
// only the divided surface's are known).
struct Node {
    Point p;
    double adUvDiv[2];
    // Zeros while bRefUv is false, so they must not be read before st_MoveNodeOntoIntersection has
    // filled them by a projection.
    double adUvRef[2];
    bool bRefUv;
};
using NodeList = std::vector<Node>;

// The chain's points: the vertices' feet on the reference surface, thinned
// where they crowd, and for a single chord that bulges on the divided
// surface the surface point at its parameter midpoint.
void st_GetNodesFromEdgeSequence(const KitSsi2Option& zOption, const KitSsi2EdgeList& vpzEdge,
                                 NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf, NodeList* pvzNode)
{
    static const char* const acName = "st_GetPointsFromEdgeSequence";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pvzNode);
        pvzNode->clear();
        VertexList vpzVertex;
        st_GetVerticesFromEdgeSequence(vpzEdge, &vpzVertex);
        const size_t nPoint = vpzVertex.size();
        KXU_ASSERT(nPoint > 1);
        if (nPoint > 2) {
            VertexList vpzKept{vpzVertex[0]};
            Point zLast = CalcVertexCoordOnRefNbf(vpzVertex[0], pzRefSurf);
            for (size_t i = 1; i < nPoint; ++i) {
                const Point zPoint = CalcVertexCoordOnRefNbf(vpzVertex[i], pzRefSurf);
                // The distance is taken from the last vertex kept, not from the one just before,
                // so many tiny steps still yield a point once they add up to the tolerance.
                if (st_Dist(zPoint, zLast) >= zOption.m_adTol[0]) {
                    vpzKept.push_back(vpzVertex[i]);
                    zLast = zPoint;
                }
            }
            // If all points fall together only the first was kept; the full list then stays,
            // because the code below needs two ends.
            if (vpzKept.size() >= 2)
                vpzVertex.swap(vpzKept);
        }
        // Counted after the thinning, so a chain of several edges cut down to two vertices is
        // tested for a bulge as well. A bulge makes three nodes of the two, the middle one lying
        // on the divided surface only.
        const bool bChord = vpzVertex.size() == 2;
        for (size_t i = 0; i < vpzVertex.size(); ++i) {
            const KitSsi2VertexPtr& pzVtx = vpzVertex[i];
            const Node zNode{CalcVertexCoordOnRefNbf(pzVtx, pzRefSurf),
                             {pzVtx->m_adUvDiv[0], pzVtx->m_adUvDiv[1]},
                             {pzVtx->m_adUvRef[0], pzVtx->m_adUvRef[1]},
                             true};
            if (bChord && i > 0) {
                // A single chord that bulges on the divided surface gets
                // the surface point at its parameter midpoint.
                const double adMid[2] = {0.5 * (vpzVertex[0]->m_adUvDiv[0] + pzVtx->m_adUvDiv[0]),
                                         0.5 * (vpzVertex[0]->m_adUvDiv[1] + pzVtx->m_adUvDiv[1])};
                Point zMid{};
                ST_KIT_SSI2_CALL(acName, "nfSfVect",
                                 nfSfVect(pzDivSurf, adMid[0], adMid[1], 0, zMid.data(), nullptr, nullptr));
                double dParam = 0.0, dDist = 0.0;
                const Point zStart = pvzNode->back().p;
                if (hxVecPointToLineSegment(zOption.m_adTol[1], zMid.data(), zStart.data(), zNode.p.data(), &dParam,
                                            &dDist, nullptr) == 0 &&
                    dDist > zOption.m_dTol)
                    pvzNode->push_back(Node{zMid, {adMid[0], adMid[1]}, {0.0, 0.0}, false});
            }
            pvzNode->push_back(zNode);
        }
    });
}

double st_CalcPolylineLength(const PointList& vzPoint)
{
    double dLength = 0.0;
    for (size_t i = 1; i < vzPoint.size(); ++i)
        dLength += st_Dist(vzPoint[i - 1], vzPoint[i]);
    return dLength;
}

// Tells whether the points from iCurr to iNext may be replaced by one chord: no step longer than
// the length tolerance may turn more than dAngle from it. For 0, 10, 5 along a line the chord
// points forward and the second step back, a turn of 180 degrees, so 2 is no good end for 0.
// Neighbouring points are good by definition, and so is a chord too short to have a direction.
bool st_IsGoodEndPointOfSegment(const KitSsi2Option& zOption, double dAngle, const PointList& vzPoint, size_t iCurr,
                                size_t iNext)
{
    return KXU_GUARD("st_IsGoodEndPointOfSegment", [&] {
        KXU_ASSERT(iCurr < iNext);
        KXU_ASSERT(iNext < vzPoint.size());
        if (iNext == iCurr + 1)
            return true;
        const Point& p0 = vzPoint[iCurr];
        const Point& p1 = vzPoint[iNext];
        const double adChord[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
        if (st_Dist(p0, p1) < zOption.m_adTol[0])
            return true;
        for (size_t j = iCurr; j < iNext; ++j) {
            if (st_Dist(vzPoint[j], vzPoint[j + 1]) < zOption.m_adTol[0])
                continue;
            const double adStep[3] = {vzPoint[j + 1][0] - vzPoint[j][0], vzPoint[j + 1][1] - vzPoint[j][1],
                                      vzPoint[j + 1][2] - vzPoint[j][2]};
            if (hxVecAng(zOption.m_adTol[1], adStep, adChord) > dAngle)
                return false;
        }
        return true;
    });
}

// Answers true and leaves *piNextMod alone when iNext is good as it is. Otherwise it answers false
// and sets an earlier end, at least iCurr + 1 and below iNext, so the caller moves on with each
// call.
bool st_GetModifiedEndPointOfSegment(const KitSsi2Option& zOption, double dAngle, const PointList& vzPoint,
                                     size_t iCurr, size_t iNext, size_t* piNextMod)
{
    return KXU_GUARD("st_GetModifiedEndPointOfSegment", [&] {
        KXU_ASSERT(piNextMod);
        KXU_ASSERT(iCurr < iNext);
        KXU_ASSERT(iNext < vzPoint.size());
        if (st_IsGoodEndPointOfSegment(zOption, dAngle, vzPoint, iCurr, iNext))
            return true;
        // (iCurr, iCurr + 1) is always good, (iCurr, iNext) is not.
        size_t lo = iCurr + 1, hi = iNext;
        // lo stays good and hi stays bad. Goodness may change more than once along the points, so
        // the result is a good end whose successor is bad, not necessarily the farthest good one.
        // For iCurr 0 and iNext 8 the first index tried is 4.
        while (hi - lo > 1) {
            const size_t mid = (lo + hi) / 2;
            if (st_IsGoodEndPointOfSegment(zOption, dAngle, vzPoint, iCurr, mid))
                lo = mid;
            else
                hi = mid;
        }
        *piNextMod = lo;
        return false;
    });
}

// Douglas-Peucker with an explicit stack; a kept piece is shortened until
// no long step of it turns more than dAngle from its chord.
PointList st_StripPolyline(const KitSsi2Option& zOption, double dMin, double dAngle, const PointList& vzPoint)
{
    return KXU_GUARD("st_StripPolyline", [&] {
        const size_t n = vzPoint.size();
        if (n < 3)
            return vzPoint;
        // viKept ends with the start of the current piece, the top of viStack is its end, and s is
        // the first point not yet dealt with. With dMin 1, the points (0, 0), (1, 0.5), (2, 0)
        // leave the two ends, while (1, 5) in the middle is kept.
        std::vector<size_t> viKept{0}, viStack{n - 1};
        size_t s = 1;
        while (!viStack.empty()) {
            const size_t e = viStack.back();
            double dBest = -1.0;
            size_t b = 0;
            bool bFound = false;
            for (size_t j = s; j < e; ++j) {
                double dParam = 0.0, d = 0.0;
                if (hxVecPointToLineSegment(zOption.m_adTol[1], vzPoint[j].data(), vzPoint[viKept.back()].data(),
                                            vzPoint[e].data(), &dParam, &d, nullptr) != 0) {
                    KxuErrorLog::ErrorClear("st_StripPolyline", 0, "hxVecPointToLineSegment", __FILE__, __LINE__);
                    continue;
                }
                if (d < dMin)
                    continue;
                // A later point must be farther by more than the tolerance to replace the best
                // one, so between near-equal distances the earlier point wins and rounding does
                // not decide.
                if (d - zOption.m_adTol[1] > dBest) {
                    dBest = d;
                    b = j;
                    bFound = true;
                }
            }
            if (!bFound) {
                size_t c = e;
                if (dAngle > 0.0) {
                    size_t m = e;
                    // The push here and the pop below cancel out, so e stays on the stack and the
                    // next turn runs from m to e. For a piece 0 to 8 shortened to 5, 5 is kept and
                    // 5 to 8 follows. With s already past e, that rest is checked for its angle
                    // only.
                    if (!st_GetModifiedEndPointOfSegment(zOption, dAngle, vzPoint, viKept.back(), e, &m) && m != e) {
                        c = m;
                        viStack.push_back(m);
                    }
                }
                viKept.push_back(c);
                viStack.pop_back();
                s = e + 1;
            } else if (s < b) {
                // The farthest point becomes the end of a shorter piece. If it is s itself,
                // nothing lies between it and the last kept point, and it is kept at once.
                viStack.push_back(b);
            } else {
                viKept.push_back(s);
                ++s;
            }
        }
        PointList vzOut;
        vzOut.reserve(viKept.size());
        for (size_t i : viKept)
            vzOut.push_back(vzPoint[i]);
        return vzOut;
    });
}

// An order 2 curve with the points as control points of weight 1 and the chord length, scaled to 0
// to 1, as parameter. Points at 0, 3 and 10 on a line give the knots 0, 0, 0.3, 1, 1, that is n +
// 2 of them. The caller owns the curve.
NW_CURVE* st_MakePolylineNbc(double dTol, const PointList& vzPoint)
{
    static const char* const acName = "st_MakePolylineNbc";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(1 < vzPoint.size());
        const size_t n = vzPoint.size();
        std::vector<double> vdCpnt, vdKnot = {0.0, 0.0};
        vdCpnt.reserve(4 * n);
        for (const Point& p : vzPoint)
            vdCpnt.insert(vdCpnt.end(), {p[0], p[1], p[2], 1.0});
        const double dLength = st_CalcPolylineLength(vzPoint);
        // A polyline shorter than dTol is not divided by its length, which may be zero.
        const double dDiv = dLength < dTol ? 1.0 : dLength;
        double dSum = 0.0;
        for (size_t i = 1; i < n; ++i) {
            dSum += st_Dist(vzPoint[i - 1], vzPoint[i]);
            vdKnot.push_back(dSum / dDiv);
        }
        vdKnot.push_back(1.0);
        // The last running sum is set to exactly 1: rounding may leave it slightly off, and for a
        // polyline shorter than dTol it is not scaled at all.
        vdKnot[n] = 1.0;
        NW_CURVE* pzCurve = nullptr;
        ST_KIT_SSI2_CALL(acName, "nwStNURB2",
                         nwStNURB(2, static_cast<int32_t>(n), vdCpnt.data(), vdKnot.data(), &pzCurve));
        return pzCurve;
    });
}

// The number of steps per parameter chord: the higher degree of the two directions, doubled where
// the surface is rational, and at least 2. Order 4 gives 3, or 6 if rational; a bilinear surface
// gives 2. A direction whose order cannot be read is left out, and one whose rational flag cannot
// be read counts as not rational.
int st_GetMaxDivCountFromNbf(const NF_SURFACE* pzSurface)
{
    static const char* const acName = "st_GetMaxDivCountFromNbf";
    return KXU_GUARD(acName, [&] {
        int nCount = 2;
        for (int iUV = 0; iUV < 2; ++iUV) {
            int iOrder = 0, bRational = 0;
            if (const int iRc = ac_GetNbfOrder(pzSurface, iUV, &iOrder)) {
                KxuErrorLog::ErrorClear(acName, iRc, "ac_GetNbfOrder", __FILE__, __LINE__);
                continue;
            }
            if (const int iRc = ac_GetNbfRational(pzSurface, iUV, &bRational)) {
                KxuErrorLog::ErrorClear(acName, iRc, "ac_GetNbfRational", __FILE__, __LINE__);
                bRational = 0;
            }
            const int nDir = (iOrder - 1) * (bRational != 0 ? 2 : 1);
            nCount = std::max(nCount, nDir);
        }
        return nCount;
    });
}

// Samples the chain on one surface, k steps along each straight line in its parameters, then
// strips the points and makes a polyline of them. Null means that it failed, and the caller goes
// on to its next attempt.
NW_CURVE* st_GetPolylineNbcFromEdgeSequenceUvPolyline(const KitSsi2Option& zOption, const KitSsi2EdgeList& vpzEdge,
                                                      NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf, bool bOnRef)
{
    static const char* const acName = "st_GetPolylineNbcFromEdgeSequenceUvPolyline";
    NW_CURVE* pzResult = nullptr;
    KXU_GUARD_CLEAR(acName, acName, [&] {
        KXU_ASSERT(!vpzEdge.empty());
        VertexList vpzVertex;
        st_GetVerticesFromEdgeSequence(vpzEdge, &vpzVertex);
        NF_SURFACE* pzSurf = bOnRef ? pzRefSurf : pzDivSurf;
        const auto Uv = [bOnRef](const KitSsi2VertexPtr& pzVtx) {
            return bOnRef ? pzVtx->m_adUvRef : pzVtx->m_adUvDiv;
        };
        const int k = st_GetMaxDivCountFromNbf(pzSurf);
        PointList vzPoint;
        Point zPoint{};
        const double* p = Uv(vpzVertex[0]);
        ST_KIT_SSI2_CALL(acName, "nfSfVect", nfSfVect(pzSurf, p[0], p[1], 0, zPoint.data(), nullptr, nullptr));
        vzPoint.push_back(zPoint);
        bool bAddLast = true;
        for (size_t iVtx = 1; iVtx < vpzVertex.size(); ++iVtx) {
            const double* q = Uv(vpzVertex[iVtx]);
            for (int i = 1; i <= k; ++i) {
                // The last step takes the vertex's own parameters, so rounding in the mean cannot
                // move the point off the vertex or past the end of the range.
                const double u = i == k ? q[0] : (i * q[0] + (k - i) * p[0]) / k;
                const double v = i == k ? q[1] : (i * q[1] + (k - i) * p[1]) / k;
                const int iRc = nfSfVect(pzSurf, u, v, 0, zPoint.data(), nullptr, nullptr);
                if (iRc != 0) {
                    KxuErrorLog::ErrorClear(acName, iRc, "nfSfVect", __FILE__, __LINE__);
                    // A sample that fails within a chord is just left out. A failed vertex is
                    // remembered until a later one succeeds, so in the end bAddLast tells about
                    // the last vertex alone, without which the polyline would stop short.
                    if (i == k)
                        bAddLast = false;
                    continue;
                }
                if (i == k)
                    bAddLast = true;
                vzPoint.push_back(zPoint);
            }
            p = q;
        }
        KXU_ASSERT(bAddLast);
        const PointList vzStripped = st_StripPolyline(zOption, zOption.m_dTol, c_dStripAngle, vzPoint);
        pzResult = st_MakePolylineNbc(zOption.m_adTol[1], vzStripped);
    });
    return pzResult;
}

// How far the two ends of the curve are from the intersection: the largest of four distances, two
// for each end. Only positive codes of the projection count as failures.
int st_CalcTerminalGap(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                       double* pdGap)
{
    static const char* const acName = "st_CalcTerminalGap";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pdGap);
        *pdGap = 0.0;
        Point aEnd[2];
        ST_KIT_SSI2_CALL(acName, "gm_GetNbcTerminals",
                         gm_GetNbcTerminals(adTol, pzCurve, 0, aEnd[0].data(), aEnd[1].data(), nullptr, nullptr));
        double dGap = 0.0;
        for (const Point& zEnd : aEnd) {
            double adFoot[3], u = 0.0, v = 0.0, d1 = 0.0, d2 = 0.0;
            int iRc = nfSfPrp0(pzSurf1, zEnd.data(), adFoot, &u, &v, &d1, nullptr);
            if (iRc > 0)
                st_RaiseCall(acName, iRc, "nfSfPrp0", __FILE__, __LINE__);
            double adFoot2[3];
            // Starts from the foot on pzSurf1, not from the curve's end, so d2 tells how far apart
            // the surfaces are at that place.
            iRc = nfSfPrp0(pzSurf2, adFoot, adFoot2, &u, &v, &d2, nullptr);
            if (iRc > 0)
                st_RaiseCall(acName, iRc, "nfSfPrp0", __FILE__, __LINE__);
            dGap = std::max(dGap, std::max(d1, d2));
        }
        *pdGap = dGap;
        return 0;
    });
}

// Recomputes the intersection near pzBase with the tolerances adH, and hands the new curve to the
// caller, or null. pzBase stays with the caller, and adH is not changed, as the loosening is done
// on a copy.
NW_CURVE* st_RecalcIntersectionFromBaseNbc(const KitSsi2Option& zOption, const double adH[3], NW_CURVE* pzBase,
                                           NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf)
{
    static const char* const acName = "st_RecalcIntersectionFromBaseNbc";
    return KXU_GUARD(acName, [&] {
        double adT[3] = {adH[0], adH[1], adH[2]};
        if (zOption.m_dTol > adH[2]) {
            // End points may stay as far off as the base curve's own, never
            // beyond the intersection tolerance.
            double dGap = 0.0;
            if (const int iRc = st_CalcTerminalGap(adH, pzBase, pzDivSurf, pzRefSurf, &dGap)) {
                ax_ErrorClear(acName, iRc, "st_CalcTerminalGap", __FILE__, __LINE__);
            } else if (dGap > adH[2]) {
                // With adH[2] 0.001, m_dTol 0.01 and a gap of 0.004, f is 4 and both distance
                // tolerances grow fourfold; a gap of 0.05 is capped, so f is 10. adT[1] is not a
                // distance in space and stays.
                const double f = std::min(dGap, zOption.m_dTol) / adH[2];
                adT[0] *= f;
                adT[2] *= f;
            }
        }
        na::CurveHolder zNew;
        const int iRc = int_ReCalcIntSplSpl3(adT, 10000.0 * zOption.m_dTol, pzBase, pzDivSurf, pzRefSurf, nullptr,
                                             nullptr, 0, 1, 0, 1, zNew.Out(), nullptr);
        // 0 and -400 both bring a usable curve. A positive code is logged and cleared, and
        // whatever curve came with it is passed on, possibly null. The remaining negative codes
        // give null, so callers have to test the pointer.
        if (iRc == 0 || iRc == -400)
            return zNew.Release();
        if (iRc > 0) {
            KxuErrorLog::ErrorClear(acName, iRc, "int_ReCalcIntSplSpl3", __FILE__, __LINE__);
            return zNew.Release();
        }
        return static_cast<NW_CURVE*>(nullptr);
    });
}

// A gap that cannot be measured is raised as an error here, whereas st_IsAcceptedOnSpiral takes
// the same failure as a rejection and goes on.
double st_MaxGap(const KitSsi2Option& zOption, const char* acName, NW_CURVE* pzCurve, NF_SURFACE* pzSurf)
{
    double dGap = 0.0;
    ST_KIT_SSI2_CALL(acName, "gm_CheckCurveSurfMaxGap",
                     gm_CheckCurveSurfMaxGap(zOption.m_adTol, pzCurve, pzSurf, nullptr, &dGap, nullptr, nullptr));
    return dGap;
}

// On a spiral surface a recomputed curve may run off; it must stay within
// the intersection tolerance of both surfaces.
bool st_IsAcceptedOnSpiral(const KitSsi2Option& zOption, NW_CURVE* pzCurve, NF_SURFACE* pzDivSurf,
                           NF_SURFACE* pzRefSurf)
{
    static const char* const acName = "int_Ssi2CreateNbcFromEdgeSequence";
    for (NF_SURFACE* pzSurf : {pzRefSurf, pzDivSurf}) {
        double dGap = 0.0;
        const int iRc =
            gm_CheckCurveSurfMaxGap(zOption.m_adTol, pzCurve, pzSurf, nullptr, &dGap, nullptr, nullptr);
        if (iRc != 0) {
            ax_ErrorClear(acName, iRc, "gm_CheckCurveSurfMaxGap", __FILE__, __LINE__);
            return false;
        }
        if (dGap > zOption.m_dTol)
            return false;
    }
    return true;
}

// The chain's chords in the surface's parameters mapped onto it and joined.
NW_CURVE* st_MakeUvChordCurve(const double adH[3], const VertexList& vpzVertex, NF_SURFACE* pzSurf, bool bOnRef)
{
    // Each pair of neighbouring vertices makes a line (u, v, 0), which is mapped onto the surface
    // and joined to the curve so far. Two vertices are needed; with fewer there is no piece and
    // the answer is null. The holders keep the pieces owned when a call in between raises an
    // error.
    static const char* const acName = "int_Ssi2CreateNbcFromEdgeSequence";
    na::CurveHolder zJoined;
    for (size_t i = 1; i < vpzVertex.size(); ++i) {
        const double* p = bOnRef ? vpzVertex[i - 1]->m_adUvRef : vpzVertex[i - 1]->m_adUvDiv;
        const double* q = bOnRef ? vpzVertex[i]->m_adUvRef : vpzVertex[i]->m_adUvDiv;
        const double adStart[3] = {p[0], p[1], 0.0}, adEnd[3] = {q[0], q[1], 0.0};
        na::CurveHolder zLine, zPiece;
        ST_KIT_SSI2_CALL(acName, "gm_CreateLineNbc", gm_CreateLineNbc(adStart, adEnd, zLine.Out()));
        ST_KIT_SSI2_CALL(acName, "ax_CalculateUV3DGeometryFromUV",
                         ax_CalculateUV3DGeometryFromUV(adH, zLine.Get(), pzSurf, zPiece.Out()));
        if (zPiece.Get() == nullptr)
            st_RaiseCall(acName, 0, "ax_CalculateUV3DGeometryFromUV", __FILE__, __LINE__);
        if (zJoined.Get() == nullptr) {
            zJoined.Reset(zPiece.Release());
            continue;
        }
        na::CurveHolder zNext;
        ST_KIT_SSI2_CALL(acName, "gm_ForceToConnect2Nbs",
                         gm_ForceToConnect2Nbs(adH, zJoined.Get(), zPiece.Get(), zNext.Out()));
        if (zNext.Get() == nullptr)
            st_RaiseCall(acName, 0, "gm_ForceToConnect2Nbs", __FILE__, __LINE__);
        zJoined.Reset(zNext.Release());
    }
    return zJoined.Release();
}

// The point of both surfaces in the plane through adC across adT (or, with
// iFixParam 0 to 3, where that parameter of adUv, u and v of the divided
// then of the reference surface, is dFixValue), by Newton's method on (u,
// v) of both from the given start; false when the iteration does not
// settle. The surfaces' closed directions wrap.
bool st_IntersectionPointInPlane(const KitSsi2Option& zOption, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                                 const double adC[3], const double adT[3], double adUv[4], Point* pzPoint,
                                 int iFixParam = -1, double dFixValue = 0.0)
{
    // adUv holds u, v of the divided and then of the reference surface. It is changed even when
    // the answer is false, so callers pass a copy of their node's parameters.
    NF_SURFACE* apzSurf[2] = {pzDivSurf, pzRefSurf};
    double aadRange[2][4];
    bool aabClosed[2][2];
    for (int k = 0; k < 2; ++k) {
        KitSsi2Util::GetSurfParamRange(apzSurf[k], aadRange[k]);
        for (int d = 0; d < 2; ++d) {
            int iFlag = 0;
            // A direction whose state cannot be read counts as open and is clamped, not wrapped.
            aabClosed[k][d] = ac_GetNbfOpnCls(apzSurf[k], d, &iFlag) == 0 && (iFlag == 1 || iFlag == 2);
        }
    }
    const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
    // Far below the tolerances, so that errors measured against the found point are those of the
    // curve and not of the iteration. Tolerances of 1e-3 and 1e-6 give 1e-9.
    const double dGoal = 1e-3 * std::min(zOption.m_dTol, zOption.m_adTol[0]);
    for (int iIter = 0; iIter < c_nMaxNewtonStep; ++iIter) {
        double aadS[2][3], aadSu[2][3], aadSv[2][3];
        for (int k = 0; k < 2; ++k)
            if (nfGtPtVc(&zTol, 3, adUv[2 * k], adUv[2 * k + 1], apzSurf[k], aadS[k], aadSu[k], aadSv[k]) != 0) {
                erClear();
                return false;
            }
        double adF[4];
        for (int j = 0; j < 3; ++j)
            adF[j] = aadS[0][j] - aadS[1][j];
        // That the two surface points coincide gives three equations for four unknowns, which
        // leaves the whole curve as solution. The fourth picks one point on it: the signed
        // distance from the plane, or the difference from the fixed parameter.
        adF[3] = iFixParam >= 0 ? adUv[iFixParam] - dFixValue
                                : (aadS[0][0] - adC[0]) * adT[0] + (aadS[0][1] - adC[1]) * adT[1] +
                                      (aadS[0][2] - adC[2]) * adT[2];
        const double dGap = std::sqrt(adF[0] * adF[0] + adF[1] * adF[1] + adF[2] * adF[2]);
        if (dGap < dGoal && std::fabs(adF[3]) < (iFixParam >= 0 ? zOption.m_adTol[1] : zOption.m_adTol[0])) {
            for (int j = 0; j < 3; ++j)
                (*pzPoint)[j] = 0.5 * (aadS[0][j] + aadS[1][j]);
            return true;
        }
        // J dx = -F with J rows (S1u, S1v, -S2u, -S2v) and (T.S1u, T.S1v, 0, 0).
        double aadA[4][5];
        for (int j = 0; j < 3; ++j) {
            aadA[j][0] = aadSu[0][j];
            aadA[j][1] = aadSv[0][j];
            aadA[j][2] = -aadSu[1][j];
            aadA[j][3] = -aadSv[1][j];
            aadA[j][4] = -adF[j];
        }
        aadA[3][0] = aadSu[0][0] * adT[0] + aadSu[0][1] * adT[1] + aadSu[0][2] * adT[2];
        aadA[3][1] = aadSv[0][0] * adT[0] + aadSv[0][1] * adT[1] + aadSv[0][2] * adT[2];
        aadA[3][2] = 0.0;
        aadA[3][3] = 0.0;
        // With a fixed parameter the fourth equation is adUv[iFixParam] = dFixValue, so its
        // derivatives are a single 1 in that column. This replaces the plane's row set above.
        if (iFixParam >= 0)
            for (int c = 0; c < 4; ++c)
                aadA[3][c] = c == iFixParam ? 1.0 : 0.0;
        aadA[3][4] = -adF[3];
        double dScale = 0.0;
        for (const auto& adRow : aadA)
            for (int c = 0; c < 4; ++c)
                dScale = std::max(dScale, std::fabs(adRow[c]));
        if (!(dScale > 0.0))
            return false;
        // Gaussian elimination with row exchange. Where the surfaces touch, all four tangent
        // vectors lie in one plane, the first three rows depend on each other and a pivot
        // vanishes; the answer is then false instead of a wild step.
        for (int c = 0; c < 4; ++c) {
            int iPivot = c;
            for (int r = c + 1; r < 4; ++r)
                if (std::fabs(aadA[r][c]) > std::fabs(aadA[iPivot][c]))
                    iPivot = r;
            if (std::fabs(aadA[iPivot][c]) < 1e-14 * dScale)
                return false;
            if (iPivot != c)
                for (int q = 0; q < 5; ++q)
                    std::swap(aadA[c][q], aadA[iPivot][q]);
            for (int r = c + 1; r < 4; ++r) {
                const double f = aadA[r][c] / aadA[c][c];
                for (int q = c; q < 5; ++q)
                    aadA[r][q] -= f * aadA[c][q];
            }
        }
        double adDx[4];
        for (int c = 3; c >= 0; --c) {
            double d = aadA[c][4];
            for (int q = c + 1; q < 4; ++q)
                d -= aadA[c][q] * adDx[q];
            adDx[c] = d / aadA[c][c];
        }
        // No step longer than a quarter of a parameter range.
        double dDamp = 1.0;
        // All four steps shrink by the same factor, so the direction of the Newton step is kept.
        // On a range of 0 to 1, a step of 0.5 gives the factor 0.5 and none of the four goes
        // farther than its quarter.
        for (int k = 0; k < 2; ++k)
            for (int d = 0; d < 2; ++d) {
                const double dLimit = 0.25 * (aadRange[k][2 + d] - aadRange[k][d]);
                const double dStep = std::fabs(adDx[2 * k + d]);
                if (dStep > dLimit && dLimit > 0.0)
                    dDamp = std::min(dDamp, dLimit / dStep);
            }
        for (int k = 0; k < 2; ++k)
            for (int d = 0; d < 2; ++d) {
                double& x = adUv[2 * k + d];
                x += dDamp * adDx[2 * k + d];
                const double lo = aadRange[k][d], hi = aadRange[k][2 + d];
                // In a closed direction with range 0 to 1 a value of 1.1 becomes 0.1 and the
                // iteration crosses the seam; in an open one it stops at 1.
                if (aabClosed[k][d] && hi > lo) {
                    while (x < lo)
                        x += hi - lo;
                    while (x > hi)
                        x -= hi - lo;
                } else {
                    x = std::min(hi, std::max(lo, x));
                }
                if (!std::isfinite(x))
                    return false;
            }
    }
    return false;
}

// The start (u, v) of a point between two nodes on one surface: their
// mean, or the first node's where the two lie on either side of a seam.
void st_StartUv(const double* a, const double* b, const double adRange[4], double adOut[2])
{
    // On a closed range of 0 to 1, 0.95 and 0.05 lie close together across the seam, but their
    // mean 0.5 is on the far side. They differ by at least half the range, so 0.95 is taken; 0.2
    // and 0.4 give 0.3.
    for (int d = 0; d < 2; ++d) {
        const double dSpan = adRange[2 + d] - adRange[d];
        adOut[d] = std::fabs(a[d] - b[d]) < 0.5 * dSpan ? 0.5 * (a[d] + b[d]) : a[d];
    }
}

// A node moved onto the intersection across the chord of its neighbours
// (from the foot on the reference surface of one that lies on the divided
// surface only, the bulge of a single chord); false when it cannot be.
bool st_MoveNodeOntoIntersection(const KitSsi2Option& zOption, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                                 const Node& zPrev, const Node& zNext, Node* pzNode, bool bEnd = false)
{
    double adFoot[3], dDist = 0.0;
    int iStatus = 0;
    // A node known on the divided surface only needs a start on the reference surface as well. The
    // projection writes into the node even if a later step fails, so callers pass a copy and drop
    // it on false.
    if (!pzNode->bRefUv &&
        nfSfPrp0(pzRefSurf, pzNode->p.data(), adFoot, &pzNode->adUvRef[0], &pzNode->adUvRef[1], &dDist,
                 &iStatus) > 0) {
        erClear();
        return false;
    }
    double adT[3] = {zNext.p[0] - zPrev.p[0], zNext.p[1] - zPrev.p[1], zNext.p[2] - zPrev.p[2]};
    const double dLen = std::sqrt(adT[0] * adT[0] + adT[1] * adT[1] + adT[2] * adT[2]);
    // The chord's direction is the normal of the plane searched in; neighbours that coincide give
    // none.
    if (!(dLen > zOption.m_adTol[0]))
        return false;
    for (double& d : adT)
        d /= dLen;
    double adUv[4] = {pzNode->adUvDiv[0], pzNode->adUvDiv[1], pzNode->adUvRef[0], pzNode->adUvRef[1]};
    // A chain's end on a border of either surface stays on that border.
    int iFix = -1;
    double dFix = 0.0;
    if (bEnd && pzNode->bRefUv) {
        NF_SURFACE* apzSurf[2] = {pzDivSurf, pzRefSurf};
        for (int k = 0; k < 2 && iFix < 0; ++k) {
            double adRange[4];
            KitSsi2Util::GetSurfParamRange(apzSurf[k], adRange);
            // iFix counts as adUv does: the reference surface's u on its lower bound gives 2 and
            // that bound. The first border found wins, the divided surface's before the reference
            // surface's, so an end in a corner is held on one border and free along it.
            for (int d = 0; d < 2 && iFix < 0; ++d)
                for (const double dBound : {adRange[d], adRange[2 + d]})
                    if (std::fabs(adUv[2 * k + d] - dBound) <= zOption.m_adTol[1]) {
                        iFix = 2 * k + d;
                        dFix = dBound;
                        break;
                    }
        }
    }
    Point zPoint{};
    if (!st_IntersectionPointInPlane(zOption, pzDivSurf, pzRefSurf, pzNode->p.data(), adT, adUv, &zPoint, iFix,
                                     dFix))
        return false;
    *pzNode = Node{zPoint, {adUv[0], adUv[1]}, {adUv[2], adUv[3]}, true};
    return true;
}

// The nodes moved onto the intersection, and points of it inserted between
// consecutive ones until no chord lies farther than dDev from it at its
// middle, so that a fit or the recomputation starts within reach of the
// curve everywhere. A point that cannot be found leaves its node or chord
// as it is.
NodeList st_RefineNodes(const KitSsi2Option& zOption, const NodeList& vzNode, NF_SURFACE* pzDivSurf,
                        NF_SURFACE* pzRefSurf, double dDev)
{
    NodeList vzIn;
    for (size_t i = 0; i < vzNode.size(); ++i) {
        Node zNode = vzNode[i];
        // The first two tests also guard the accesses to i - 1 and i + 1. A node without reference
        // parameters stays only if it can be moved onto the intersection, since the steps below
        // read both pairs.
        if (!zNode.bRefUv && (i == 0 || i + 1 == vzNode.size() ||
                              !st_MoveNodeOntoIntersection(zOption, pzDivSurf, pzRefSurf, vzNode[i - 1],
                                                           vzNode[i + 1], &zNode)))
            continue;
        vzIn.push_back(zNode);
    }
    // The vertices lie within the intersection tolerance of both surfaces,
    // which where the surfaces meet at a small angle leaves them well off
    // the curve across it: they go onto it, the ends across their chords
    // (a closed chain's across the chord round its start).
    const size_t n = vzIn.size();
    // A closed chain has its start point twice. The loop leaves out the second one, which is
    // copied from the first afterwards so that both stay equal.
    const bool bClosed = n > 3 && st_Dist(vzIn.front().p, vzIn.back().p) < zOption.m_adTol[0];
    for (size_t i = 0; i + (bClosed ? 1 : 0) < n && n > 1; ++i) {
        // For a closed chain the last node is the start again, so the one before the start is n -
        // 2: with five nodes, node 0 lies between 3 and 1. An open chain's ends use themselves as
        // the absent neighbour.
        const size_t iPrev = i > 0 ? i - 1 : (bClosed ? n - 2 : 0);
        const size_t iNext = i + 1 < n ? i + 1 : i;
        Node zNode = vzIn[i];
        // A node may move by less than half the distance to its nearer neighbour, which keeps the
        // nodes in order along the chain. A side without a neighbour sets no limit. Earlier nodes
        // have been moved already, so the distances are the current ones.
        const double dReach = 0.5 * std::min(iPrev != i ? st_Dist(vzIn[i].p, vzIn[iPrev].p) : 1e300,
                                             iNext != i ? st_Dist(vzIn[i].p, vzIn[iNext].p) : 1e300);
        const bool bEnd = !bClosed && (i == 0 || i + 1 == n);
        if (st_MoveNodeOntoIntersection(zOption, pzDivSurf, pzRefSurf, vzIn[iPrev], vzIn[iNext], &zNode, bEnd) &&
            st_Dist(zNode.p, vzIn[i].p) < dReach)
            vzIn[i] = zNode;
    }
    if (bClosed)
        vzIn.back() = vzIn.front();
    // Points moved together are one; the chain keeps its ends.
    NodeList vzApart;
    for (size_t i = 0; i < vzIn.size(); ++i) {
        const bool bLast = i + 1 == vzIn.size();
        if (!vzApart.empty() && st_Dist(vzIn[i].p, vzApart.back().p) < 2.0 * zOption.m_adTol[0]) {
            if (!bLast)
                continue;
            // The last node replaces the one it crowds, so the chain still ends where it did. If
            // that one is the first node both stay, and two nodes are left.
            if (vzApart.size() > 1)
                vzApart.pop_back();
        }
        vzApart.push_back(vzIn[i]);
    }
    vzIn.swap(vzApart);
    double aadRange[2][4];
    KitSsi2Util::GetSurfParamRange(pzDivSurf, aadRange[0]);
    KitSsi2Util::GetSurfParamRange(pzRefSurf, aadRange[1]);
    NodeList vzOut;
    if (vzIn.empty())
        return vzOut;
    vzOut.push_back(vzIn[0]);
    struct Chord {
        Node a, b;
        int iDepth;
    };
    for (size_t i = 1; i < vzIn.size(); ++i) {
        // Halves the chord with a stack instead of recursion. A piece is written by its end point
        // b alone, its start being the end of the piece before, so no node appears twice.
        std::vector<Chord> vzStack = {{vzIn[i - 1], vzIn[i], 0}};
        while (!vzStack.empty()) {
            const Chord z = vzStack.back();
            vzStack.pop_back();
            const double adC[3] = {0.5 * (z.a.p[0] + z.b.p[0]), 0.5 * (z.a.p[1] + z.b.p[1]),
                                   0.5 * (z.a.p[2] + z.b.p[2])};
            double adT[3] = {z.b.p[0] - z.a.p[0], z.b.p[1] - z.a.p[1], z.b.p[2] - z.a.p[2]};
            const double dLen = std::sqrt(adT[0] * adT[0] + adT[1] * adT[1] + adT[2] * adT[2]);
            bool bSplit = false;
            Node zMid{};
            if (z.iDepth < c_nMaxRefineDepth && dLen > 2.0 * dDev && z.a.bRefUv && z.b.bRefUv) {
                for (double& d : adT)
                    d /= dLen;
                double adUv[4];
                st_StartUv(z.a.adUvDiv, z.b.adUvDiv, aadRange[0], adUv);
                st_StartUv(z.a.adUvRef, z.b.adUvRef, aadRange[1], adUv + 2);
                Point zPoint{};
                // A point found beyond the chord's reach belongs to another
                // part of the intersection.
                if (st_IntersectionPointInPlane(zOption, pzDivSurf, pzRefSurf, adC, adT, adUv, &zPoint) &&
                    st_Dist(zPoint, Point{adC[0], adC[1], adC[2]}) < dLen) {
                    zMid = Node{zPoint, {adUv[0], adUv[1]}, {adUv[2], adUv[3]}, true};
                    bSplit = st_Dist(zPoint, Point{adC[0], adC[1], adC[2]}) > dDev;
                }
            }
            if (!bSplit) {
                vzOut.push_back(z.b);
                continue;
            }
            // The second half goes in first so that the first half is handled next; the nodes come
            // out in the order of the chain.
            vzStack.push_back({zMid, z.b, z.iDepth + 1});
            vzStack.push_back({z.a, zMid, z.iDepth + 1});
        }
    }
    return vzOut;
}

// The distance of the point from the surface by the local projection
// from (u, v) near its foot; an upper bound of the true distance.
double st_SurfaceGap(NF_SURFACE* pzSurf, const double adP[3], const double adUv[2])
{
    double adFoot[3], u = 0.0, v = 0.0, dDist = 0.0;
    int iBoundary = 0;
    if (nfSfPrp1(pzSurf, adP, adUv[0], adUv[1], adFoot, &u, &v, &dDist, &iBoundary) > 0) {
        erClear();
        // A failed projection counts as farther than any goal, so the span asks for another point
        // instead of passing unchecked.
        return 1e300;
    }
    return std::sqrt((adFoot[0] - adP[0]) * (adFoot[0] - adP[0]) + (adFoot[1] - adP[1]) * (adFoot[1] - adP[1]) +
                     (adFoot[2] - adP[2]) * (adFoot[2] - adP[2]));
}

// The unit tangent of the intersection at a node, N1 x N2 turned along
// adAlong; adAlong itself (normalised) where the surfaces touch.
void st_NodeTangent(const KitSsi2Option& zOption, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf, const Node& zNode,
                    const double adAlong[3], double adT[3])
{
    const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
    double aadN[2][3];
    bool bNormals = true;
    NF_SURFACE* apzSurf[2] = {pzDivSurf, pzRefSurf};
    const double* apdUv[2] = {zNode.adUvDiv, zNode.adUvRef};
    for (int k = 0; k < 2 && bNormals; ++k) {
        double adP[3], adSu[3], adSv[3];
        if (nfGtPtVc(&zTol, 3, apdUv[k][0], apdUv[k][1], apzSurf[k], adP, adSu, adSv) != 0) {
            erClear();
            bNormals = false;
            break;
        }
        st_Cross(adSu, adSv, aadN[k]);
        // At a pole or another point where the derivatives are parallel or zero there is no
        // normal, and the chord's direction is used.
        bNormals = st_Unit(aadN[k]) > 0.0;
    }
    double adCross[3] = {0.0, 0.0, 0.0};
    if (bNormals)
        st_Cross(aadN[0], aadN[1], adCross);
    // Below a thousandth of a degree the normals no longer tell the way.
    if (bNormals && st_Unit(adCross) > 1.7e-5) {
        const double dAlong = adCross[0] * adAlong[0] + adCross[1] * adAlong[1] + adCross[2] * adAlong[2];
        // The cross product's sign depends on how the surfaces are oriented. The chord runs from
        // the earlier to the later node, so the tangent turned along it points forward at both
        // ends of the chain.
        const double dSign = dAlong < 0.0 ? -1.0 : 1.0;
        for (int c = 0; c < 3; ++c)
            adT[c] = dSign * adCross[c];
        return;
    }
    std::copy(adAlong, adAlong + 3, adT);
    st_Unit(adT);
}

// The cubic through the nodes, points of the intersection added where it
// strays until every span keeps within a fifth of the intersection
// tolerance of the intersection at its quarter points; null when a point
// cannot be found or the cubic not be made (the recomputation then takes
// over).
NW_CURVE* st_FitCurveThroughNodes(const KitSsi2Option& zOption, NodeList vzNode, NF_SURFACE* pzDivSurf,
                                  NF_SURFACE* pzRefSurf)
{
    // vzNode is a copy on purpose: it grows from pass to pass. Each pass makes a whole new cubic
    // and checks each of its spans; the first cubic that needs no further point is returned, and
    // the caller owns it.
    if (vzNode.size() < 2)
        return nullptr;
    const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
    double aadRange[2][4];
    KitSsi2Util::GetSurfParamRange(pzDivSurf, aadRange[0]);
    KitSsi2Util::GetSurfParamRange(pzRefSurf, aadRange[1]);
    // The smaller of the two tolerances sets the goal: 1e-3 and 1e-6 give 2e-7.
    const double dGoal = c_dFitShare * std::min(zOption.m_dTol, zOption.m_adTol[0]);
    for (int iPass = 0; iPass < c_nMaxFitPass; ++iPass) {
        const int n = static_cast<int>(vzNode.size());
        if (n > c_nMaxFitPoint)
            return nullptr;
        std::vector<double> vdP(3 * static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            std::copy(vzNode[i].p.begin(), vzNode[i].p.end(), &vdP[3 * static_cast<size_t>(i)]);
        std::vector<double> vdKnot;
        if (!int_ChordKnots(vdP.data(), n, zOption.m_adTol[0], false, &vdKnot))
            return nullptr;
        double adFirst[3], adLast[3], adU0[3], adU1[3];
        for (int c = 0; c < 3; ++c) {
            adFirst[c] = vdP[3 + c] - vdP[c];
            adLast[c] = vdP[3 * (n - 1) + c] - vdP[3 * (n - 2) + c];
        }
        st_NodeTangent(zOption, pzDivSurf, pzRefSurf, vzNode.front(), adFirst, adU0);
        st_NodeTangent(zOption, pzDivSurf, pzRefSurf, vzNode.back(), adLast, adU1);
        double adD0[3], adD1[3];
        int_EndDerivatives(vdP.data(), n, adU0, adU1, adD0, adD1);
        // The n points and the two end derivatives are n + 2 conditions, hence n + 2 control
        // points. The four-component array is filled with 1.0 first, so only x, y, z are copied in
        // and each weight is 1.
        std::vector<double> vdCtrl(3 * static_cast<size_t>(n + 2)), vdCtrl4(4 * static_cast<size_t>(n + 2), 1.0);
        if (gr_mcCrNb00(zOption.m_adTol[1], n, vdKnot.data(), vdP.data(), adD0, adD1, vdCtrl.data()) != 0) {
            erClear();
            return nullptr;
        }
        for (int i = 0; i < n + 2; ++i)
            std::copy(&vdCtrl[3 * static_cast<size_t>(i)], &vdCtrl[3 * static_cast<size_t>(i)] + 3,
                      &vdCtrl4[4 * static_cast<size_t>(i)]);
        na::CurveHolder zCurve;
        if (nwStNURB2(4, n + 2, vdCtrl4.data(), vdKnot.data(), 3, 0, zCurve.Out()) != 0 || zCurve.Get() == nullptr) {
            erClear();
            return nullptr;
        }
        // Each span against the intersection across its chord.
        NodeList vzOut;
        vzOut.reserve(static_cast<size_t>(2 * n));
        bool bInserted = false;
        for (int i = 0; i + 1 < n; ++i) {
            vzOut.push_back(vzNode[i]);
            const Node& a = vzNode[i];
            const Node& b = vzNode[i + 1];
            double adT[3] = {b.p[0] - a.p[0], b.p[1] - a.p[1], b.p[2] - a.p[2]};
            const double dLen = std::sqrt(adT[0] * adT[0] + adT[1] * adT[1] + adT[2] * adT[2]);
            // Nodes that coincide give no plane to check in, so the fit is given up and the
            // recomputation takes over.
            if (!(dLen > zOption.m_adTol[0]))
                return nullptr;
            for (double& d : adT)
                d /= dLen;
            double dWorst = -1.0;
            Node zWorst{};
            for (const double w : {0.25, 0.5, 0.75}) {
                // An order 4 curve with n + 2 control points has n + 6 knots, and the stretch
                // between nodes i and i + 1 runs from vdKnot[3 + i] to vdKnot[4 + i].
                const double t = (1.0 - w) * vdKnot[3 + i] + w * vdKnot[4 + i];
                double adQ[3];
                if (nwGtPtVc(&zTol, 0, t, zCurve.Get(), adQ, nullptr, nullptr) != 0) {
                    erClear();
                    return nullptr;
                }
                double adUv[4];
                st_StartUv(a.adUvDiv, b.adUvDiv, aadRange[0], adUv);
                st_StartUv(a.adUvRef, b.adUvRef, aadRange[1], adUv + 2);
                Point zX{};
                // On success adUv holds the parameters of zX on both surfaces. They are the start
                // for the projections below and go into the node if this point is inserted.
                if (!st_IntersectionPointInPlane(zOption, pzDivSurf, pzRefSurf, adQ, adT, adUv, &zX))
                    return nullptr;
                double dErr = st_Dist(zX, Point{adQ[0], adQ[1], adQ[2]});
                // A point farther off than the span is long belongs to another branch and would
                // pull the curve over to it.
                if (dErr > dLen)
                    return nullptr;
                // Off the curve across it, but maybe still on both surfaces,
                // as where they meet at a small angle.
                if (dErr > dGoal)
                    dErr = std::max(st_SurfaceGap(pzDivSurf, adQ, adUv), st_SurfaceGap(pzRefSurf, adQ, adUv + 2));
                if (dErr > dWorst) {
                    dWorst = dErr;
                    zWorst = Node{zX, {adUv[0], adUv[1]}, {adUv[2], adUv[3]}, true};
                }
            }
            // Only the worst of the three points is added, and the next pass decides whether that
            // was enough. If it would nearly coincide with one of the span's ends, more points do
            // not help, and the fit ends here.
            if (dWorst > dGoal) {
                if (st_Dist(zWorst.p, a.p) < 2.0 * zOption.m_adTol[0] ||
                    st_Dist(zWorst.p, b.p) < 2.0 * zOption.m_adTol[0])
                    return nullptr;
                vzOut.push_back(zWorst);
                bInserted = true;
            }
        }
        vzOut.push_back(vzNode.back());
        if (!bInserted)
            return zCurve.Release();
        vzNode.swap(vzOut);
    }
    return nullptr;
}

NW_CURVE* st_CreateNbc(const KitSsi2Option& zOption, const KitSsi2EdgeList& vpzEdge, NF_SURFACE* pzDivSurf,
                       NF_SURFACE* pzRefSurf, bool* pbExact)
{
    static const char* const acName = "int_Ssi2CreateNbcFromEdgeSequence";
    *pbExact = true;
    NodeList vzNode;
    st_GetNodesFromEdgeSequence(zOption, vpzEdge, pzDivSurf, pzRefSurf, &vzNode);
    if (vzNode.empty())
        return nullptr;
    PointList vzPoint;
    for (const Node& zNode : vzNode)
        vzPoint.push_back(zNode.p);
    // The chain's vertices lie far apart where the leaves are large: its
    // polyline is thinned no further than the recomputation can reach
    // (its limit of modification is 10000 dTol), and points of the
    // intersection are put in where its chords run farther off.
    const double dReach = c_dBaseReach * 10000.0 * zOption.m_dTol;
    // With m_dTol 1e-3 the reach is 0.5. A chain 2 long is thinned at a tenth of its length, 0.2;
    // one 100 long would allow 10 and is held at 0.5.
    const double dLength = st_CalcPolylineLength(vzPoint);
    const PointList vzKept = st_StripPolyline(zOption, std::min(0.1 * dLength, dReach), c_dStripAngle, vzPoint);
    NodeList vzKeptNode;
    // st_StripPolyline hands back copies of some of the points in their old order, so comparing
    // for equality in one forward pass finds the node, with its parameters, for each of them.
    for (size_t i = 0, j = 0; i < vzKept.size() && j < vzNode.size(); ++j)
        if (vzNode[j].p == vzKept[i]) {
            vzKeptNode.push_back(vzNode[j]);
            ++i;
        }
    vzPoint.clear();
    const NodeList vzRefined = st_RefineNodes(zOption, vzKeptNode, pzDivSurf, pzRefSurf, dReach);
    if (NW_CURVE* pzFit = st_FitCurveThroughNodes(zOption, vzRefined, pzDivSurf, pzRefSurf))
        return pzFit;
    for (const Node& zNode : vzRefined) {
        vzPoint.push_back(zNode.p);
    }
    na::CurveHolder zBase(st_MakePolylineNbc(zOption.m_adTol[1], vzPoint));

    // The finer tolerance is tried first. With m_adTol[2] 1e-3 and m_dTol 1e-2 the ladder has
    // these two steps; if m_adTol[2] is not below m_dTol there is only m_dTol.
    std::vector<double> vdLadder;
    if (zOption.m_adTol[2] < zOption.m_dTol)
        vdLadder = {zOption.m_adTol[2], zOption.m_dTol};
    else
        vdLadder = {zOption.m_dTol};
    const double t0 = vdLadder.front();
    double adH[3] = {zOption.m_adTol[0], zOption.m_adTol[1], zOption.m_adTol[2]};

    int bSpiral = 0, iDirection = 0;
    ST_KIT_SSI2_CALL(acName, "gm_CheckNbfIsSpiralSurface",
                     gm_CheckNbfIsSpiralSurface(zOption.m_adTol, pzRefSurf, &bSpiral, &iDirection));
    if (bSpiral == 0)
        ST_KIT_SSI2_CALL(acName, "gm_CheckNbfIsSpiralSurface",
                         gm_CheckNbfIsSpiralSurface(zOption.m_adTol, pzDivSurf, &bSpiral, &iDirection));
    // Null is rejected in either case. The gaps are measured only when one of the surfaces is a
    // spiral; otherwise the recomputed curve is taken as it comes.
    const auto Accepted = [&](NW_CURVE* pzCurve) {
        return pzCurve != nullptr && (bSpiral == 0 || st_IsAcceptedOnSpiral(zOption, pzCurve, pzDivSurf, pzRefSurf));
    };

    // From the base polyline, over the ladder.
    for (size_t iStep = 0; iStep < vdLadder.size(); ++iStep) {
        adH[2] = vdLadder[iStep];
        na::CurveHolder zX(st_RecalcIntersectionFromBaseNbc(zOption, adH, zBase.Get(), pzDivSurf, pzRefSurf));
        if (!Accepted(zX.Get()))
            continue;
        if (iStep == 0) {
            // Ends already far closer than the ladder asks: tighten once.
            double dGap = zOption.m_dTol;
            if (const int iRc = st_CalcTerminalGap(adH, zX.Get(), pzDivSurf, pzRefSurf, &dGap)) {
                ax_ErrorClear(acName, iRc, "st_CalcTerminalGap", __FILE__, __LINE__);
                dGap = zOption.m_dTol;
            }
            // With t0 1e-3 and a gap of 5e-5, below 1e-4, the curve is computed again at 1e-4 from
            // itself, and the first result stays if that fails. A gap that could not be measured
            // was set to m_dTol, which is never below t0, so no tightening follows.
            if (0.1 * t0 > dGap) {
                adH[2] = 0.1 * t0;
                NW_CURVE* pzX2 = st_RecalcIntersectionFromBaseNbc(zOption, adH, zX.Get(), pzDivSurf, pzRefSurf);
                if (pzX2 != nullptr)
                    zX.Reset(pzX2);
            }
        }
        return zX.Release();
    }

    // From polylines through the surfaces' points along the chords.
    adH[2] = std::max(zOption.m_dTol, zOption.m_adTol[2]);
    // The surface that needs more steps per chord goes first, the reference surface if they are
    // equal, and the other one second. Counts of 6 for the divided and 3 for the reference surface
    // start with the divided one.
    const int kd = st_GetMaxDivCountFromNbf(pzDivSurf), kr = st_GetMaxDivCountFromNbf(pzRefSurf);
    for (const bool bOnRef : {kr >= kd, !(kr >= kd)}) {
        na::CurveHolder zPolyline(
            st_GetPolylineNbcFromEdgeSequenceUvPolyline(zOption, vpzEdge, pzDivSurf, pzRefSurf, bOnRef));
        if (zPolyline.Get() == nullptr)
            continue;
        na::CurveHolder zX(st_RecalcIntersectionFromBaseNbc(zOption, adH, zPolyline.Get(), pzDivSurf, pzRefSurf));
        if (Accepted(zX.Get()))
            return zX.Release();
    }

    // From the chords in either surface's parameters.
    VertexList vpzVertex;
    st_GetVerticesFromEdgeSequence(vpzEdge, &vpzVertex);
    if (vpzVertex.size() < 2) {
        *pbExact = false;
        ax_ErrorPush(acName, 0, "inexact fallback curve", __FILE__, __LINE__);
        return zBase.Release();
    }
    // Each curve lies on the surface whose parameters made it, so only its gap to the other
    // surface tells how far off it is. The one with the smaller gap is the base for the last
    // recomputation.
    na::CurveHolder zOnDiv(st_MakeUvChordCurve(adH, vpzVertex, pzDivSurf, false));
    const double dGapDiv = st_MaxGap(zOption, acName, zOnDiv.Get(), pzRefSurf);
    na::CurveHolder zOnRef(st_MakeUvChordCurve(adH, vpzVertex, pzRefSurf, true));
    const double dGapRef = st_MaxGap(zOption, acName, zOnRef.Get(), pzDivSurf);
    na::CurveHolder& zU = dGapDiv < dGapRef ? zOnDiv : zOnRef;
    for (const double t : vdLadder) {
        adH[2] = t;
        NW_CURVE* pzX = st_RecalcIntersectionFromBaseNbc(zOption, adH, zU.Get(), pzDivSurf, pzRefSurf);
        if (pzX != nullptr)
            return pzX;
    }

    // Nothing recomputed: the nearer of the approximations, flagged.
    const double dBaseGap = std::max(st_MaxGap(zOption, acName, zBase.Get(), pzRefSurf),
                                     st_MaxGap(zOption, acName, zBase.Get(), pzDivSurf));
    *pbExact = false;
    // The record is pushed although the function still returns 0; it is pbExact that tells the
    // caller to treat the curve as an approximation.
    ax_ErrorPush(acName, 0, "inexact fallback curve", __FILE__, __LINE__);
    // The base polyline need not lie on either surface, so its larger gap counts. It is returned
    // unless one of the mapped chord curves is nearer, and the holders of the other curves keep
    // theirs.
    if (dBaseGap > std::min(dGapDiv, dGapRef))
        return zU.Release();
    return zBase.Release();
}

} // namespace

// Returns 0, also for an inexact curve, or 99. The caller owns *ppzNbc, which is set to null
// before the work starts and so stays null on failure. pbExact may be null; it is set to true at
// entry and becomes false only along with a returned approximation, so it says nothing after a 99.
int int_Ssi2CreateNbcFromEdgeSequence(const KitSsi2Option& zOption, const KitSsi2EdgeList& vpzEdge,
                                      NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                                      const KitSsi2VertexSet* /*pzVertexSet*/, NW_CURVE** ppzNbc, bool* pbExact)
{
    static const char* const acName = "int_Ssi2CreateNbcFromEdgeSequence";
    if (pbExact != nullptr)
        *pbExact = true;
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(ppzNbc != 0);
        *ppzNbc = nullptr;
        // A local flag, so that the caller's value changes only once st_CreateNbc has come back
        // without an error.
        bool bExact = true;
        *ppzNbc = st_CreateNbc(zOption, vpzEdge, pzDivSurf, pzRefSurf, &bExact);
        if (pbExact != nullptr)
            *pbExact = bExact;
        return 0;
    });
}
