/*
 * Turns constraint curves and points into a triangle mesh over the parameter plane of a start
 * surface and derives extra fitting targets from the mesh edges. Each curve is first reduced to a
 * polyline, whose nodes are projected and triangulated together with the points; each real vertex
 * carries its deviation, target minus surface point. The mesh then goes to CreateGapTable, which
 * places targets at edge middles by averaging the deviations of the two ends. st_AddConstraintPnt
 * finally merges that table behind the measured one, judging the added entries against the surface
 * it is given.
 */
#include "vuq_geometry/fitting_points/st_CurvePointFitTriangle.h"

#include "vuq_geometry/fitting_points/gm_CopyGapTable.h"

#include "mox_utility/base/KxuGuard.h"
#include "triangle/triangle.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <map>
#include <set>
#include <utility>

namespace KgmCurvePointFit {

namespace {

// A polyline node: the curve point p, the tangent t at unit length (left at zero where the
// derivative vanishes) and the curve parameter s, from which later steps evaluate the curve
// between two nodes.
struct st_Node {
    double p[3];
    double t[3];
    double s;
};

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Fills a node at parameter s. On failure the node is already partly overwritten, so callers use
// it only when the result is true.
bool st_Eval(const NW_CURVE* pz, double s, st_Node* pn)
{
    pn->s = s;
    if (nwCvVect(pz, s, 1, pn->p, pn->t) != 0)
        return false;
    const double d = std::sqrt(pn->t[0] * pn->t[0] + pn->t[1] * pn->t[1] + pn->t[2] * pn->t[2]);
    // A zero derivative is not scaled, which avoids dividing by zero. st_Cos then yields 0 for it,
    // a turn of 90 degrees, so such a node counts as a corner.
    if (d > 0.0)
        for (double& x : pn->t)
            x /= d;
    return true;
}

// Distance of p from the line through a and b (from a when they coincide).
double st_ChordDist(const double* a, const double* b, const double* p)
{
    double e[3], d[3];
    for (int c = 0; c < 3; ++c) {
        e[c] = b[c] - a[c];
        d[c] = p[c] - a[c];
    }
    const double ee = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
    if (ee <= 0.0)
        return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // x is not limited to 0..1: the distance is to the infinite line, also for a point beyond a or
    // b.
    const double x = (d[0] * e[0] + d[1] * e[1] + d[2] * e[2]) / ee;
    double r = 0.0;
    for (int c = 0; c < 3; ++c)
        r += (d[c] - x * e[c]) * (d[c] - x * e[c]);
    return std::sqrt(r);
}

// Cosine between a unit tangent and the direction from a to b (1 when they
// coincide).
double st_Cos(const double* t, const double* a, const double* b)
{
    double e[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double d = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
    if (d <= 0.0)
        return 1.0;
    // Rounding can push this slightly past 1 or -1; the caller clamps it before taking the arc
    // cosine.
    return (t[0] * e[0] + t[1] * e[1] + t[2] * e[2]) / d;
}

} // namespace

// Samples the curve, thins the nodes, then refills long gaps. The output vectors are written only
// at the end, so an exception in the earlier steps leaves them as they were. Nodes that fail to
// evaluate are left out, so 0 can come with a short or even empty polyline.
int st_ApproxPolyline(const double adTol[3], double dAngle, const NW_CURVE* pzCurve, std::vector<double>* pvPoint,
                      std::vector<double>* pvParam)
{
    return KXU_GUARD_RC("st_ApproxPolyline", 99, [&] {
        if (adTol == nullptr || pzCurve == nullptr || pvPoint == nullptr || pvParam == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL input", __FILE__, __LINE__);
        int32_t iOrd = 0, nCpt = 0, nKnot = 0;
        // With nCpt at least iOrd and iOrd at least 1, the knot indices iOrd - 1 to nCpt used
        // below lie inside the vector of nCpt + iOrd knots.
        if (nwGetInt(pzCurve, &iOrd, &nCpt, &nKnot) != 0 || iOrd < 1 || nCpt < iOrd)
            throw KxuRuntimeErrorWithMsg("ac_GetNbcOrder", __FILE__, __LINE__);
        std::vector<double> vKnot(static_cast<size_t>(nCpt) + static_cast<size_t>(iOrd));
        if (nwGetDbl(pzCurve, nullptr, vKnot.data()) != 0)
            throw KxuRuntimeErrorWithMsg("ac_GetNbcNumCpt", __FILE__, __LINE__);
        std::list<st_Node> lNode;
        st_Node z{};
        // Only the spans inside the curve's range: for order 4 and 6 control points these are
        // spans 3, 4 and 5 of 10 knots.
        for (int32_t i = iOrd - 1; i <= nCpt - 1; ++i) {
            const double a = vKnot[static_cast<size_t>(i)], b = vKnot[static_cast<size_t>(i) + 1];
            // Repeated knots give spans of no length, whose nodes would coincide.
            if (b - a < adTol[1])
                continue;
            // Takes the start and the quarter points but not the end, which is the start of the
            // next span; the end of the last one is added after the loop. A single span thus gives
            // 5 nodes.
            for (int j = 0; j < 4; ++j)
                if (st_Eval(pzCurve, a + j * (b - a) / 4.0, &z))
                    lNode.push_back(z);
        }
        if (st_Eval(pzCurve, vKnot[static_cast<size_t>(nCpt)], &z))
            lNode.push_back(z);
        const double dHalf = 0.5 * dAngle;
        // Each pass removes one node and scans again, because a removal changes the chords of both
        // neighbours. The first and last nodes are not candidates, and at least three nodes remain
        // if there were that many.
        while (lNode.size() > 3) {
            auto itBest = lNode.end();
            double dBest = 0.0;
            for (auto it = std::next(lNode.begin()); std::next(it) != lNode.end(); ++it) {
                const double d = st_ChordDist(std::prev(it)->p, std::next(it)->p, it->p);
                if (itBest == lNode.end() || d < dBest) {
                    itBest = it;
                    dBest = d;
                }
            }
            // The smaller cosine belongs to the larger of the two turns, from the incoming chord
            // to the tangent and from the tangent to the outgoing chord. The clamp keeps acos from
            // returning NaN.
            const double c = std::clamp(std::min(st_Cos(itBest->t, std::prev(itBest)->p, itBest->p),
                                                 st_Cos(itBest->t, itBest->p, std::next(itBest)->p)),
                                        -1.0, 1.0);
            // Either test is enough: with dAngle at 10 degrees a node turning 4 degrees goes even
            // if it is off the chord by more than adTol[0]. Thinning ends at the first nearest
            // node that fails both, without trying the others.
            if (dBest < adTol[0] || std::acos(c) < dHalf)
                lNode.erase(itBest);
            else
                break;
        }
        // The smallest parameter step between neighbours, capped at 1, sets the scale for
        // refilling.
        double dStep = 1.0;
        for (auto it = lNode.begin(); it != lNode.end() && std::next(it) != lNode.end(); ++it)
            dStep = std::min(dStep, std::next(it)->s - it->s);
        if (dStep > 0.0) {
            for (auto it = lNode.begin(); it != lNode.end() && std::next(it) != lNode.end();) {
                // Taken before the insertion, so that the loop goes on behind the new nodes and
                // does not split them again; inserting into a list leaves iterators valid.
                const auto itNext = std::next(it);
                const double d = itNext->s - it->s;
                if (d > 4.0 * dStep) {
                    // With dStep 0.125 and a gap of 1.25 this gives n = 5, that is 4 new nodes.
                    // The condition above makes n at least 2, and the cap limits it to 8 pieces.
                    const int n = static_cast<int>(std::min(std::floor(d / dStep * 0.5), 8.0));
                    for (int j = 1; j < n; ++j)
                        if (st_Eval(pzCurve, it->s + j * d / n, &z))
                            lNode.insert(itNext, z);
                }
                it = itNext;
            }
        }
        pvPoint->clear();
        pvParam->clear();
        for (const st_Node& n : lNode) {
            pvPoint->insert(pvPoint->end(), n.p, n.p + 3);
            pvParam->push_back(n.s);
        }
        return 0;
    });
}

int st_CreateMultiTriangle(const double adTol[3], const NF_SURFACE* pzNbfInit, int nCurve,
                           NW_CURVE* const* apzCurveOnSrf, NW_CURVE* const* apzCurve, int32_t nPoint,
                           const double* pdPointOnSrf, const double* pdPoint, const double* pdPointUv,
                           st_MultiTriangle* pzOut)
{
    return KXU_GUARD_RC("st_CreateMultiTriangle", 99, [&] {
        if (adTol == nullptr || pzNbfInit == nullptr || pzOut == nullptr ||
            (nPoint > 0 && (pdPointOnSrf == nullptr || pdPoint == nullptr || pdPointUv == nullptr)) ||
            (nCurve > 0 && (apzCurveOnSrf == nullptr || apzCurve == nullptr)))
            throw KxuRuntimeErrorWithMsg("NULL input", __FILE__, __LINE__);
        *pzOut = st_MultiTriangle();
        std::vector<double>& vP = pzOut->vParam;
        std::vector<double>& vS = pzOut->vSurf;
        std::vector<double>& vD = pzOut->vDev;
        // Appends one vertex to the three parallel arrays and returns its index. They stay equally
        // long until the super vertices are added to vParam alone.
        const auto Add = [&](double u, double v, const double* s, const double* t) {
            vP.insert(vP.end(), {u, v, 0.0});
            vS.insert(vS.end(), s, s + 3);
            for (int c = 0; c < 3; ++c)
                vD.push_back(t[c] - s[c]);
            return static_cast<int32_t>(vP.size() / 3 - 1);
        };
        // Runs before the curves, so that point i has vertex index i.
        for (int32_t i = 0; i < std::max<int32_t>(nPoint, 0); ++i)
            Add(pdPointUv[3 * i], pdPointUv[3 * i + 1], pdPointOnSrf + 3 * i, pdPoint + 3 * i);
        // Holds each polyline edge in both directions; as a set it also merges an edge that two
        // curves share.
        std::set<std::pair<int32_t, int32_t>> sEdge;
        // Position and vertex index of the curve ends met so far, searched by later ends.
        std::vector<std::pair<std::array<double, 3>, int32_t>> vEnd;
        for (int c = 0; c < nCurve; ++c) {
            std::vector<double> vPt, vPar;
            // A pair with a null curve or a failed polyline is skipped, and the remaining curves
            // are still used. The angle is 10 degrees in radians.
            if (apzCurveOnSrf[c] == nullptr || apzCurve[c] == nullptr ||
                st_ApproxPolyline(adTol, 0.17453292519943295, apzCurveOnSrf[c], &vPt, &vPar) != 0)
                continue;
            const size_t n = vPar.size();
            std::vector<int32_t> vIdx(n, -1);
            // Projects node k onto the start surface for its (u, v) and returns the new vertex
            // index, or -1 if a step fails. The polyline point itself, not the foot point, is
            // stored as surface point.
            const auto Vertex = [&](size_t k) -> int32_t {
                double adFoot[3], u = 0.0, v = 0.0, d = 0.0, adT[3], adDer[3];
                int iSt = 0;
                // nfcSfPrp0 leaves the surface as it is, its pointer type
                // notwithstanding.
                if (nfcSfPrp0(const_cast<NF_SURFACE*>(pzNbfInit), &vPt[3 * k], adFoot, &u, &v, &d, &iSt) > 0)
                    return -1;
                // The target is read at the node's own parameter, so the deviation has a meaning
                // only if both curves of a pair are parametrised alike.
                if (nwCvVect(apzCurve[c], vPar[k], 0, adT, adDer) != 0)
                    return -1;
                return Add(u, v, &vPt[3 * k], adT);
            };
            // Interior nodes get a vertex of their own and are not compared with other curves;
            // only ends are shared.
            for (size_t k = 1; k + 1 < n; ++k)
                vIdx[k] = Vertex(k);
            for (size_t k : {size_t{0}, n - 1}) {
                // For an empty polyline n - 1 wraps around to a huge index, so the loop is left
                // before k is used.
                if (n == 0)
                    break;
                // An end close to an earlier one reuses its vertex, and with it the deviation of
                // the curve that came first. This joins the polylines there; a closed curve finds
                // its own start in the same way.
                for (const auto& e : vEnd)
                    if (st_Dist(e.first.data(), &vPt[3 * k]) < adTol[0]) {
                        vIdx[k] = e.second;
                        break;
                    }
                if (vIdx[k] < 0) {
                    vIdx[k] = Vertex(k);
                    // Only a valid vertex is recorded, so a later curve ending here can try the
                    // projection again.
                    if (vIdx[k] >= 0)
                        vEnd.push_back({{vPt[3 * k], vPt[3 * k + 1], vPt[3 * k + 2]}, vIdx[k]});
                }
            }
            // A node without a vertex interrupts the chain instead of being bridged, and two ends
            // merged into one vertex give no edge.
            for (size_t k = 0; k + 1 < n; ++k)
                if (vIdx[k] >= 0 && vIdx[k + 1] >= 0 && vIdx[k] != vIdx[k + 1]) {
                    sEdge.emplace(vIdx[k], vIdx[k + 1]);
                    sEdge.emplace(vIdx[k + 1], vIdx[k]);
                }
        }
        const int32_t nReal = static_cast<int32_t>(vP.size() / 3);
        // The parameter plane in the unit-square frame of the surface's
        // range, so that the super triangle holds every range.
        const double u0 = pzNbfInit->uknot[pzNbfInit->uord - 1], u1 = pzNbfInit->uknot[pzNbfInit->ucpnt];
        const double v0 = pzNbfInit->vknot[pzNbfInit->vord - 1], v1 = pzNbfInit->vknot[pzNbfInit->vcpnt];
        // A range no longer than adTol[1] is replaced by 1, so the division below stays well
        // defined.
        const double du = u1 - u0 > adTol[1] ? u1 - u0 : 1.0, dv = v1 - v0 > adTol[1] ? v1 - v0 : 1.0;
        std::vector<double> vXY;
        std::vector<int32_t> vMap;  // triangulation point -> vertex
        for (int32_t i = 0; i < nReal; ++i) {
            // A u range of 2 to 6 maps u = 3 to x = 0.25. The test below is written as a negation
            // so that a NaN coordinate is left out as well.
            const double x = (vP[3 * i] - u0) / du, y = (vP[3 * i + 1] - v0) / dv;
            // Outside the super triangle: not inserted. Its edge runs through
            // the corner (1, 1) of the range, which stays in.
            if (!(x + y <= 2.0 + 1e-6 && y - 3.0 * x <= 2.0 + 1e-6 && x - 3.0 * y <= 2.0 + 1e-6))
                continue;
            // A vertex left out keeps its place in the vertex arrays, so triangulation indices can
            // differ from vertex indices; vMap leads back.
            vXY.insert(vXY.end(), {x, y});
            vMap.push_back(i);
        }
        const double adSuper[6] = {2.0, 0.0, 0.0, 2.0, -1.0, -1.0};
        // Also the index of the first super vertex: in the triangulation, indices from nIn on are
        // not targets.
        const int32_t nIn = static_cast<int32_t>(vMap.size());
        vXY.insert(vXY.end(), adSuper, adSuper + 6);
        // The inverse of vMap, with -1 for vertices that were not inserted.
        std::vector<int32_t> vToTri(static_cast<size_t>(nReal), -1);
        for (int32_t k = 0; k < nIn; ++k)
            vToTri[static_cast<size_t>(vMap[static_cast<size_t>(k)])] = k;
        std::vector<int> vSeg = {nIn, nIn + 1, nIn + 1, nIn + 2, nIn + 2, nIn};
        // Taking first < second passes each edge once, although sEdge holds both directions. An
        // edge with an end left out is dropped.
        for (const auto& e : sEdge)
            if (e.first < e.second && vToTri[e.first] >= 0 && vToTri[e.second] >= 0)
                vSeg.insert(vSeg.end(), {vToTri[e.first], vToTri[e.second]});
        // Done even when no triangulation follows, so on success vParam has three more vertices
        // than vSurf and vDev.
        for (int s = 0; s < 3; ++s)
            vP.insert(vP.end(), {adSuper[2 * s], adSuper[2 * s + 1], 0.0});
        // Fewer than three inserted vertices cannot form a triangle without a super vertex; vTri
        // stays empty.
        if (nIn < 3)
            return 0;
        // Zeroed, so that Triangle sees null output pointers and allocates the arrays itself.
        triangulateio zIn{}, zOut{};
        zIn.numberofpoints = nIn + 3;
        zIn.pointlist = vXY.data();
        zIn.numberofsegments = static_cast<int>(vSeg.size() / 2);
        zIn.segmentlist = vSeg.data();
        // p keeps the segments as edges, z numbers from zero as vMap and the nIn test need, P
        // leaves out the segment output and Q silences the messages.
        char acSwitch[] = "pzPQ";
        const int iRc = triangulate(acSwitch, &zIn, &zOut, nullptr);
        if (iRc == TRIANGLE_OK) {
            for (int t = 0; t < zOut.numberoftriangles; ++t) {
                const int* a = zOut.trianglelist + 3 * t;
                // Triangles at a super vertex, or at a vertex added where two
                // polylines cross, carry no target.
                if (a[0] >= nIn || a[1] >= nIn || a[2] >= nIn)
                    continue;
                for (int j = 0; j < 3; ++j)
                    pzOut->vTri.push_back(vMap[static_cast<size_t>(a[j])]);
            }
        } else {
            // The vertices are kept and the function still returns 0, so success does not imply
            // that there are triangles.
            ax_ErrorClear("st_CreateMultiTriangle", iRc, "triangulate", __FILE__, __LINE__);
        }
        // Triangle allocated these arrays, so its own trifree releases them.
        trifree(zOut.pointlist);
        trifree(zOut.trianglelist);
        return 0;
    });
}

// Works in three passes: collect candidate edges, accept them greedily by length, then write one
// entry per accepted edge. Nothing is reported to the caller; without memory the table is simply
// empty.
void CreateGapTable(const st_MultiTriangle& zTri, const NF_SURFACE* pzNbfInit, GR_GAP_TABLE* pzOut)
{
    if (pzNbfInit == nullptr || pzOut == nullptr)
        return;
    KXU_GUARD("CreateGapTable", [&] {
        gm_DiscardGapTable(pzOut);
        const size_t nVert = zTri.vDev.size() / 3;
        const double* S = zTri.vSurf.data();
        const double* D = zTri.vDev.data();
        // Keyed by edge length in space, so iteration runs from short to long; a multimap keeps
        // edges of equal length.
        std::multimap<double, std::pair<int32_t, int32_t>> mCand;
        for (size_t t = 0; t + 2 < zTri.vTri.size(); t += 3)
            for (int j = 0; j < 3; ++j) {
                // Neighbouring triangles of the same orientation run through their common edge in
                // opposite directions, so the test b < a keeps it from being entered twice.
                const int32_t a = zTri.vTri[t + j], b = zTri.vTri[t + (j + 1) % 3];
                if (b < a || a < 0 || static_cast<size_t>(b) >= nVert)
                    continue;
                // Compares the deviations as vectors: (0, 0, 0.1) and (0, 0, -0.1) are equally
                // long but differ by 0.2, so the edge is a candidate.
                if (st_Dist(D + 3 * a, D + 3 * b) > 0.01)
                    mCand.emplace(st_Dist(S + 3 * a, S + 3 * b), std::make_pair(a, b));
            }
        const double dCos10 = std::cos(10.0 * M_PI / 180.0);
        // Accepted edges, entered under both ends, so that a lookup by vertex finds its accepted
        // neighbours whichever end it is.
        std::multimap<int32_t, int32_t> mAcc;
        // True if an accepted edge leaves a within 10 degrees of the direction to b. Opposite
        // edges have cosine -1 and do not block each other, and edges of no length are ignored.
        const auto Blocked = [&](int32_t a, int32_t b) {
            double d[3] = {S[3 * b] - S[3 * a], S[3 * b + 1] - S[3 * a + 1], S[3 * b + 2] - S[3 * a + 2]};
            const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            if (l <= 0.0)
                return false;
            const auto r = mAcc.equal_range(a);
            for (auto it = r.first; it != r.second; ++it) {
                const int32_t o = it->second;
                double e[3] = {S[3 * o] - S[3 * a], S[3 * o + 1] - S[3 * a + 1], S[3 * o + 2] - S[3 * a + 2]};
                const double m = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
                if (m > 0.0 && (d[0] * e[0] + d[1] * e[1] + d[2] * e[2]) / (l * m) > dCos10)
                    return true;
            }
            return false;
        };
        for (const auto& c : mCand) {
            const int32_t a = c.second.first, b = c.second.second;
            // Both ends are checked. As shorter edges come first, the longer of two nearly
            // parallel edges at a vertex is the one refused.
            if (Blocked(a, b) || Blocked(b, a))
                continue;
            mAcc.emplace(a, b);
            mAcc.emplace(b, a);
        }
        // Each edge is stored twice. This is the room needed at most, since a failed evaluation
        // below writes no entry.
        const size_t nEdge = mAcc.size() / 2;
        double* p3 = nullptr;
        double* p5 = nullptr;
        double* p6 = nullptr;
        double* pUv = nullptr;
        if (!(st_Alloc(3 * nEdge, &p3) && st_Alloc(3 * nEdge, &p5) && st_Alloc(nEdge, &p6) &&
              st_Alloc(2 * nEdge, &pUv))) {
            st_Free(&p3);
            st_Free(&p5);
            st_Free(&p6);
            st_Free(&pUv);
            return;
        }
        // The table takes over the arrays only once all four exist: slot3 the targets, slot5 the
        // surface points, slot6 the gaps.
        pzOut->slot3 = p3;
        pzOut->slot5 = p5;
        pzOut->slot6 = p6;
        pzOut->uvs = pUv;
        int32_t m = 0;
        for (const auto& e : mAcc) {
            const int32_t a = e.first, b = e.second;
            // Skips the second copy of each edge.
            if (b < a)
                continue;
            const double u = 0.5 * (zTri.vParam[3 * a] + zTri.vParam[3 * b]);
            const double v = 0.5 * (zTri.vParam[3 * a + 1] + zTri.vParam[3 * b + 1]);
            double adS[3];
            // m does not advance here, so the entries stay packed without holes.
            if (nfSfVect(pzNbfInit, u, v, 0, adS, nullptr, nullptr) != 0)
                continue;
            double d2 = 0.0;
            for (int c = 0; c < 3; ++c) {
                // The mean deviation is added to the surface point at the middle (u, v), not to
                // the middle of the chord. Deviations of 0.1 and 0.3 in z put the target 0.2 above
                // the surface, with gap 0.2.
                const double x = 0.5 * (D[3 * a + c] + D[3 * b + c]);
                p5[3 * m + c] = adS[c];
                p3[3 * m + c] = adS[c] + x;
                d2 += x * x;
            }
            pUv[2 * m] = u;
            pUv[2 * m + 1] = v;
            p6[m] = std::sqrt(d2);
            ++m;
        }
        pzOut->count = m;
        pzOut->largestGap = 0.0;
    });
}

// Copies pzT first and then the entries of pzM that pass the distance and cell tests; the order
// matters, because pzT claims its cells first. pzOut must be neither input, as it is emptied
// before they are read.
int st_AddConstraintPnt(const double adTol[3], const NF_SURFACE* pzSurface, double dGapLevel,
                        const GR_GAP_TABLE* pzT, const GR_GAP_TABLE* pzM, GR_GAP_TABLE* pzOut)
{
    return KXU_GUARD_RC("st_AddConstraintPnt", 99, [&] {
        if (pzOut == nullptr || adTol == nullptr || pzSurface == nullptr || pzT == nullptr || pzM == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL input", __FILE__, __LINE__);
        gm_DiscardGapTable(pzOut);
        const size_t nT = static_cast<size_t>(std::max<int32_t>(pzT->count, 0));
        const size_t nM = static_cast<size_t>(std::max<int32_t>(pzM->count, 0));
        const size_t n = nT + nM;
        // Room for both tables in full; refused entries leave the tail unused, and count marks the
        // end.
        if (!gm_AllocGapTableArrays(n, pzOut))
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        double* const p3 = gm_GapCurvePoints(pzOut);
        double* const p5 = gm_GapSurfacePoints(pzOut);
        double* const p6 = gm_GapValues(pzOut);
        double* const pUv = pzOut->uvs;
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        std::set<std::pair<int32_t, int32_t>> sCell;
        // False if no cell is found for the (u, v), in which case the pair must not be used.
        const auto Cell = [&](const double* uv, std::pair<int32_t, int32_t>* pz) {
            return nfGetGrevilleIs(&zTol, pzSurface, 0, uv[0], uv[1], &pz->first, &pz->second) == 0;
        };
        size_t m = 0;
        const auto Append = [&](const GR_GAP_TABLE& z, size_t k) {
            p6[m] = gm_GapValues(&z)[k];
            std::copy(gm_GapCurvePoints(&z) + 3 * k, gm_GapCurvePoints(&z) + 3 * k + 3, p3 + 3 * m);
            std::copy(gm_GapSurfacePoints(&z) + 3 * k, gm_GapSurfacePoints(&z) + 3 * k + 3, p5 + 3 * m);
            pUv[2 * m] = z.uvs[2 * k];
            pUv[2 * m + 1] = z.uvs[2 * k + 1];
            ++m;
        };
        std::vector<double> vGap;
        for (size_t k = 0; k < nT; ++k) {
            std::pair<int32_t, int32_t> c;
            // Measured entries are kept without condition, even when several share a cell or the
            // lookup fails; the cell only blocks later entries of pzM.
            if (Cell(pzT->uvs + 2 * k, &c))
                sCell.insert(c);
            vGap.push_back(gm_GapValues(pzT)[k]);
            Append(*pzT, k);
        }
        double dMedian = 0.0;
        if (!vGap.empty()) {
            // Puts the upper median in place without a full sort: gaps 0.1, 0.2, 0.3, 0.4 give
            // 0.3. Without measured entries the median stays 0.
            std::nth_element(vGap.begin(), vGap.begin() + static_cast<long>(vGap.size() / 2), vGap.end());
            dMedian = vGap[vGap.size() / 2];
        }
        for (size_t k = 0; k < nM; ++k) {
            const double* t = gm_GapCurvePoints(pzM) + 3 * k;
            const double* f = gm_GapSurfacePoints(pzM) + 3 * k;
            double P[3];
            if (nfSfVect(pzSurface, pzM->uvs[2 * k], pzM->uvs[2 * k + 1], 0, P, nullptr, nullptr) != 0)
                continue;
            // ed is positive when the surface has moved from the foot point f towards the target
            // t; ee and dd are the squared lengths of that move and of the whole deviation.
            double ed = 0.0, ee = 0.0, dd = 0.0;
            for (int c = 0; c < 3; ++c) {
                ed += (P[c] - f[c]) * (t[c] - f[c]);
                ee += (P[c] - f[c]) * (P[c] - f[c]);
                dd += (t[c] - f[c]) * (t[c] - f[c]);
            }
            // For f at height 0 and t at 1, P at 0.8 is dropped since 0.8 > 0.7. P at 0.5 is
            // dropped too if dGapLevel is 0.3 and the median 0.2, as the remaining 0.5 exceeds
            // 0.15. Where the surface has not moved towards t, neither limit applies.
            if (ed > 0.0 && (std::sqrt(ee) > 0.7 * std::sqrt(dd) ||
                             st_Dist(P, t) > std::max(dGapLevel * 0.5, dMedian * 0.5)))
                continue;
            std::pair<int32_t, int32_t> c;
            // Comes after the distance test, so a dropped entry does not occupy a cell. An entry
            // whose cell cannot be found is still added.
            if (Cell(pzM->uvs + 2 * k, &c)) {
                if (!sCell.insert(c).second)
                    continue;
            }
            Append(*pzM, k);
        }
        pzOut->count = static_cast<int32_t>(m);
        return 0;
    });
}

} // namespace KgmCurvePointFit
