// The breaking steps of the wire-frame uniting: edges broken at the
// vertices that lie on them, and at the points where they cross or touch.
#include "vuq_topology/wireframe_faces/st_UniteWireFrame.h"

#include "vuq_topology/wireframe_faces/KtpKeyedDisjointSet.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/check/extension/gm_ItUvUv.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"
#include "hdr/BoostGeometryIndex.h"
#include "ts_utility/ts_runtime.h"

#include <boost/geometry.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace vuq {
namespace unite {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using RPoint = bg::model::point<double, 3, bg::cs::cartesian>;
using RBox = bg::model::box<RPoint>;
using RValue = std::pair<RBox, size_t>;
using RTree = bgi::rtree<RValue, bgi::quadratic<16>>;

// Ascending parameter; equal parameters in insertion order.
using BreakSet = std::multimap<double, int>;

// The position is read once, before any edge is broken. The point's place in the vector is the
// number stored in its tree entry.
struct VertexPoint {
    double adXyz[3];
    AX_ELEMENT* pzVertex;
};

ZB_TOL st_ZbTol(const double adTol[3]) { return ZB_TOL{adTol[0], adTol[1], adTol[2]}; }

// Widens the box by dGrow on each side: 0 to 10 with 0.01 gives -0.01 to 10.01. A vertex passed as
// both corners with 0 gives a box of no size, which the tree can still find.
RBox st_Box(const double adMin[3], const double adMax[3], double dGrow)
{
    return RBox(RPoint(adMin[0] - dGrow, adMin[1] - dGrow, adMin[2] - dGrow),
                RPoint(adMax[0] + dGrow, adMax[1] + dGrow, adMax[2] + dGrow));
}

// The hits in ascending entry order, so that nothing hangs on the tree's
// own order.
std::vector<size_t> st_Query(const RTree& zTree, const RBox& zBox)
{
    // Boxes that merely touch count as hits too, so a hit is a candidate and the exact distance is
    // tested later.
    std::vector<RValue> vHit;
    zTree.query(bgi::intersects(zBox), std::back_inserter(vHit));
    std::vector<size_t> v;
    for (const RValue& z : vHit)
        v.push_back(z.second);
    std::sort(v.begin(), v.end());
    return v;
}

void st_CurveBox(const double adTol[3], NW_CURVE* pzCurve, double adMin[3], double adMax[3])
{
    // The box starts inverted, minimum above maximum, so that it holds nothing until nwBoxNbs2
    // fills it.
    for (int k = 0; k < 3; ++k) {
        adMin[k] = std::numeric_limits<double>::infinity();
        adMax[k] = -std::numeric_limits<double>::infinity();
    }
    const ZB_TOL zTol = st_ZbTol(adTol);
    if (nwBoxNbs2(&zTol, pzCurve, 3, adMin, adMax) != 0)
        AX_RAISE("nwBoxNbs2");
}

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void st_VertexPosition(AX_ELEMENT* pzVertex, double adXyz[3])
{
    if (ax_GetVertexGeometry(pzVertex, adXyz) != 0)
        AX_RAISE("ax_GetVertexGeometry");
}

// Breaks the edge at the parameters of the set in ascending order. The
// pieces in order along the edge; per entry the vertex at which the edge
// now ends at that parameter.
int st_Break1EdgeByParameters(const double adTol[3], double /*dTol*/, AX_ELEMENT* pzEdge, const BreakSet& zBreak,
                              std::vector<AX_ELEMENT*>& vNew, std::vector<std::pair<AX_ELEMENT*, int>>* pvVertex)
{
    return KXU_GUARD_RC("st_Break1EdgeByParameters", 99, [&] {
        vNew.clear();
        // dPrev is where the rest begins, as a parameter of the edge first given, and pzRest is
        // the piece from there to the end. Both move on only when a break is really made.
        double dPrev = 0.0;
        AX_ELEMENT* pzRest = pzEdge;
        for (const auto& z : zBreak) {
            const double t = z.first;
            double f = 1.0;
            // If the rest begins within the tolerance of 1, it has no length worth dividing, and f
            // stays 1; this also keeps 1 - dPrev away from zero.
            if (adTol[1] + dPrev < 1.0) {
                // The set ascends, so t lies before dPrev only for a parameter below 0; it is
                // pulled to the start as one above 1 is pulled to the end.
                if (dPrev > t)
                    f = 0.0;
                else if (t > 1.0)
                    f = 1.0;
                else
                    f = (t - dPrev) / (1.0 - dPrev);
            }
            AX_ELEMENT* pzFirst = nullptr;
            AX_ELEMENT* pzSecond = nullptr;
            // f is the break as a fraction of the rest. Breaks at 0.25 and 0.5 give f = 0.25 and
            // then, on the rest from 0.25 to 1, (0.5 - 0.25) / 0.75 = 1/3.
            const int iRc = ax_Break1EdgeTo2_2(pzRest, f, adTol[1], &pzFirst, &pzSecond);
            if (iRc > 0)
                AX_RAISE("ax_Break1EdgeTo2_2");
            AX_ELEMENT* pzVertex = nullptr;
            // A negative code leaves the rest whole, and the vertex at its nearer end stands for
            // this parameter. A repeated 0.5 gives f = 0, so if no break is made there, the answer
            // is the rest's start, the vertex the first 0.5 made.
            if (iRc < 0) {
                if (f < 0.5 ? ax_GetEdgeStartVertex(pzRest, &pzVertex) != 0
                            : ax_GetEdgeEndVertex(pzRest, &pzVertex) != 0)
                    AX_RAISE(f < 0.5 ? "ax_GetEdgeStartVertex" : "ax_GetEdgeEndVertex");
            } else {
                vNew.push_back(pzFirst);
                if (ax_GetEdgeEndVertex(pzFirst, &pzVertex) != 0)
                    AX_RAISE("ax_GetEdgeEndVertex");
                pzRest = pzSecond;
                dPrev = t;
            }
            if (pvVertex != nullptr)
                pvVertex->emplace_back(pzVertex, z.second);
        }
        // The last piece is what remains. With no break in the set the list is just the given
        // edge, and callers can treat both cases alike.
        vNew.push_back(pzRest);
        return 0;
    });
}

// Vertex k is to be merged into vertex v; kept flat by id of k.
struct Replacement {
    AX_ELEMENT* pzKey;
    AX_ELEMENT* pzValue;
};
using ReplacementMap = std::map<int32_t, Replacement>;

// One step is enough because no value of the map is itself a key; st_Break1EdgeByVertex keeps it
// so.
AX_ELEMENT* st_Replaced(const ReplacementMap& zMap, AX_ELEMENT* pzVertex)
{
    const auto it = zMap.find(st_GetElemIndex(pzVertex));
    return it != zMap.end() ? it->second.pzValue : pzVertex;
}

int st_Break1EdgeByVertex(const double adTol[3], double dTol, AX_ELEMENT* pzEdge,
                          const std::vector<VertexPoint>& vCandidate, std::vector<AX_ELEMENT*>& vNew,
                          ReplacementMap& zMap, std::set<int32_t>& zUsed)
{
    static const char* const acName = "st_Break1EdgeByVertex";
    return KXU_GUARD_RC(acName, 99, [&] {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        BreakSet zBreak;
        // The candidate's index travels with its parameter through the breaking and tells below
        // which vertex caused which break.
        for (size_t i = 0; i < vCandidate.size(); ++i) {
            const VertexPoint& c = vCandidate[i];
            // The edge's own end vertices lie on it already and would give breaks at the ends.
            if (c.pzVertex == pzStart || c.pzVertex == pzEnd)
                continue;
            double adFoot[3], t = 0.0, d = 0.0;
            int iEnd = 0;
            if (const int iRc = nwCvPrp0(pzCurve, c.adXyz, adFoot, &t, &d, &iEnd)) {
                ax_Warn(acName, iRc, "nwCvPrp0");
                continue;
            }
            if (d <= dTol)
                zBreak.emplace(t, static_cast<int>(i));
        }
        std::vector<std::pair<AX_ELEMENT*, int>> vVertex;
        if (st_Break1EdgeByParameters(adTol, dTol, pzEdge, zBreak, vNew, &vVertex) != 0)
            AX_RAISE("st_Break1EdgeByParameters");
        for (const auto& z : vVertex) {
            AX_ELEMENT* pzCandidate = vCandidate[static_cast<size_t>(z.second)].pzVertex;
            // Marked as soon as it has caused a break, so st_BreakEdgesByVertexArray leaves alone
            // later edges that end in this vertex.
            zUsed.insert(st_GetElemIndex(pzCandidate));
            // Both are first followed to the vertex that will stay, so a pair already bound to
            // merge is not entered a second time.
            AX_ELEMENT* pzB = st_Replaced(zMap, z.first);
            AX_ELEMENT* pzC = st_Replaced(zMap, pzCandidate);
            if (pzB == pzC)
                continue;
            // Entries that led to pzC are turned to pzB before pzC becomes a key. With 7 replaced
            // by 3 in the map and 3 now replaced by 9, both 7 and 3 end up replaced by 9.
            for (auto& zEntry : zMap)
                if (zEntry.second.pzValue == pzC)
                    zEntry.second.pzValue = pzB;
            zMap[st_GetElemIndex(pzC)] = Replacement{pzC, pzB};
        }
        return 0;
    });
}

std::vector<int32_t> st_SortedEdgeIds(AX_ELEMENT* pzVertex)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetVertexAllEdge(pzVertex, &n, &apz) != 0)
        AX_RAISE("ax_GetVertexAllEdge");
    std::vector<int32_t> v;
    for (int i = 0; i < n && apz != nullptr; ++i)
        v.push_back(KelCompareIdElementPtr::IdOf(apz[i]));
    void* pv = apz;
    ax_free(&pv);
    std::sort(v.begin(), v.end());
    return v;
}

// The current edges of the selected groups broken at the given vertices;
// each given vertex then merged into the vertex made where it broke an
// edge. The ids of the vertices kept go to zKept.
int st_BreakEdgesByVertexArray(const double adTol[3], double dTol, int nVertex, AX_ELEMENT* const* apzVertex,
                               int iSelector, KtpEdgeHistory& zHistory, std::set<int32_t>& zKept)
{
    static const char* const acName = "st_BreakEdgesByVertex";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<VertexPoint> vPoint;
        std::vector<RValue> vEntry;
        for (int i = 0; i < nVertex; ++i) {
            if (apzVertex[i] == nullptr)
                continue;
            VertexPoint z{{0, 0, 0}, apzVertex[i]};
            st_VertexPosition(apzVertex[i], z.adXyz);
            vEntry.emplace_back(st_Box(z.adXyz, z.adXyz, 0.0), vPoint.size());
            vPoint.push_back(z);
        }
        const RTree zTree(vEntry.begin(), vEntry.end());

        ReplacementMap zMap;
        std::set<int32_t> zUsed;
        // GetCurrentNodes returns its own list, so pieces added by ReplaceEdge during the loop are
        // not visited in this call.
        for (int iNode : zHistory.GetCurrentNodes()) {
            // The reference goes into the history's vector, so the edge is copied out and zNode is
            // not read after ReplaceEdge, which may add nodes there.
            const KtpEdgeHistory::Node& zNode = zHistory.At(iNode);
            // The codes are bits: an edge of both groups (3) passes with selector 1 or 2, one of
            // the first group (1) fails with 2.
            if ((zNode.iGroup & iSelector) == 0)
                continue;
            AX_ELEMENT* pzEdge = zNode.pzEdge;
            int bDegen = 0;
            if (st_IsDegenEdge(pzEdge, &bDegen) != 0)
                AX_RAISE("st_IsDegenEdge");
            if (bDegen)
                continue;
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // An end vertex that has already broken another edge is due to be merged with the
            // vertex at that break, so an edge ending in it is left unbroken here.
            if ((pzStart != nullptr && zUsed.count(st_GetElemIndex(pzStart)) != 0) ||
                (pzEnd != nullptr && zUsed.count(st_GetElemIndex(pzEnd)) != 0))
                continue;
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double adMin[3], adMax[3];
            st_CurveBox(adTol, pzCurve, adMin, adMax);
            std::vector<VertexPoint> vCandidate;
            // The curve's box is grown by dTol so that a vertex just beside the curve is still
            // found; the projection decides later.
            for (size_t k : st_Query(zTree, st_Box(adMin, adMax, dTol)))
                vCandidate.push_back(vPoint[k]);
            if (vCandidate.empty())
                continue;
            std::vector<AX_ELEMENT*> vNew;
            if (const int iRc = st_Break1EdgeByVertex(adTol, dTol, pzEdge, vCandidate, vNew, zMap, zUsed)) {
                ax_Warn(acName, iRc, "st_Break1EdgeByVertex");
                continue;
            }
            zHistory.ReplaceEdge(iNode, vNew);
        }

        // Close pairs first; a far pair only when its vertices share no edge.
        for (int iPass = 0; iPass < 2; ++iPass) {
            // Merging waits until all edges are done, because vPoint, zMap and the edge tests
            // above use the vertex pointers. The second pass empties the map: each entry left is
            // merged or dropped.
            for (auto it = zMap.begin(); it != zMap.end();) {
                AX_ELEMENT* pzK = it->second.pzKey;
                AX_ELEMENT* pzV = it->second.pzValue;
                double adK[3], adV[3];
                st_VertexPosition(pzK, adK);
                st_VertexPosition(pzV, adV);
                const bool bClose = st_Distance(adK, adV) <= dTol;
                if (iPass == 0 && !bClose) {
                    ++it;
                    continue;
                }
                if (!bClose) {
                    const std::vector<int32_t> vK = st_SortedEdgeIds(pzK);
                    const std::vector<int32_t> vV = st_SortedEdgeIds(pzV);
                    std::vector<int32_t> vShared;
                    std::set_intersection(vK.begin(), vK.end(), vV.begin(), vV.end(), std::back_inserter(vShared));
                    // The two vertices are farther apart than dTol and joined by an edge; merging
                    // them would bind both ends of that edge to one vertex, so the pair is given
                    // up.
                    if (!vShared.empty()) {
                        it = zMap.erase(it);
                        continue;
                    }
                }
                if (ax_mrgvtx(pzV, &pzK) != 0)
                    AX_RAISE("ax_mrgvtx");
                // Ids rather than pointers go out, because a kept vertex may itself be merged away
                // later, and the id can then be looked up.
                zKept.insert(st_GetElemIndex(pzV));
                it = zMap.erase(it);
            }
        }
        return 0;
    });
}

// (A's parameter at end i, B's at end j) replaces an intersection that lies
// within a tolerance of a shared vertex along one curve and within twice
// that along the other, so that no tiny edge is made there.
int st_CorrectBreakParamToAvoidInvalidOpenEdge(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB,
                                               const int aiShared[2][2], double adParam[2])
{
    return KXU_GUARD_RC("st_CorrectBreakParamToAvoidInvalidOpenEdge", 99, [&] {
        double adEndA[2], adEndB[2];
        if (ac_GetNbcStartParam(pzA, &adEndA[0]) != 0 || ac_GetNbcEndParam(pzA, &adEndA[1]) != 0 ||
            ac_GetNbcStartParam(pzB, &adEndB[0]) != 0 || ac_GetNbcEndParam(pzB, &adEndB[1]) != 0)
            AX_RAISE("ac_GetNbcStartEndParam");
        const ZB_TOL zTol = st_ZbTol(adTol);
        // Distance along the curve, not straight across, between parameter t and end iEnd; the
        // start parameter goes in as lower limit, the end parameter as upper one, and the sign is
        // dropped.
        auto length = [&](NW_CURVE* pz, const double adEnd[2], int iEnd, double t) {
            double d = 0.0;
            const int iRc = iEnd == 0 ? nwLenNbs2(&zTol, adEnd[0], t, pz, &d) : nwLenNbs2(&zTol, t, adEnd[1], pz, &d);
            if (iRc != 0)
                AX_RAISE("nwLenNbs2");
            return std::fabs(d);
        };
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                if (aiShared[i][j] != 1)
                    continue;
                const double a = length(pzA, adEndA, i, adParam[0]);
                const double b = length(pzB, adEndB, j, adParam[1]);
                // With dTol 0.01, lengths 0.006 and 0.015 move the break onto the shared vertex;
                // 0.012 and 0.012 do not, since one of them must be below 0.01.
                if ((a < dTol && b < 2.0 * dTol) || (b < dTol && a < 2.0 * dTol)) {
                    adParam[0] = adEndA[i];
                    adParam[1] = adEndB[j];
                }
            }
        return 0;
    });
}

// What the intersection pass knows of one edge.
struct EdgeBreakRecord {
    BreakSet zBreak;
    NW_CURVE* pzUv = nullptr;  // owned, made on first need
    std::vector<AX_ELEMENT*> vPiece;
    bool bBroken = false;

    EdgeBreakRecord() = default;
    EdgeBreakRecord(const EdgeBreakRecord&) = delete;
    EdgeBreakRecord& operator=(const EdgeBreakRecord&) = delete;
    ~EdgeBreakRecord() { nwFreNbs(&pzUv); }
};

bool st_AnyShared(const int aiShared[2][2])
{
    return aiShared[0][0] == 1 || aiShared[0][1] == 1 || aiShared[1][0] == 1 || aiShared[1][1] == 1;
}

// Enters one intersection in both edges. The common number in the two sets is what later tells
// which vertex on A belongs to which on B, so the counter has to run on over all pairs of the
// pass. adParam may be changed to the shared ends first.
void st_EnterPair(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, const int aiShared[2][2],
                  double adParam[2], EdgeBreakRecord& zA, EdgeBreakRecord& zB, int& iCounter)
{
    if (st_AnyShared(aiShared) &&
        st_CorrectBreakParamToAvoidInvalidOpenEdge(adTol, dTol, pzA, pzB, aiShared, adParam) != 0)
        AX_RAISE("st_CorrectBreakParamToAvoidInvalidOpenEdge");
    zA.zBreak.emplace(adParam[0], iCounter);
    zB.zBreak.emplace(adParam[1], iCounter);
    ++iCounter;
}

int st_Calculate2EdgeIntersectionOn3D(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB,
                                      const int aiShared[2][2], EdgeBreakRecord& zA, EdgeBreakRecord& zB,
                                      int& iCounter)
{
    return KXU_GUARD_RC("st_Calculate2EdgeIntersectionOn3D", 99, [&] {
        const ConnectionFlags zFlags{{aiShared[0][0], aiShared[0][1], aiShared[1][0], aiShared[1][1]}};
        int32_t nPair = 0;
        double* adPair = nullptr;
        if (gm_CheckIntersectionOf2Curves3(dTol, dTol, pzA, pzB, zFlags, 0, 1, &nPair, &adPair) != 0) {
            void* pv = adPair;
            ts_free(&pv);
            AX_RAISE("gm_CheckIntersectionOf2Curves3");
        }
        std::vector<std::array<double, 2>> vPair;
        for (int32_t k = 0; k < nPair && adPair != nullptr; ++k)
            vPair.push_back({adPair[2 * k], adPair[2 * k + 1]});
        void* pv = adPair;
        ts_free(&pv);
        // The array has been copied and freed by now because entering a pair can raise.
        for (auto& a : vPair)
            st_EnterPair(adTol, dTol, pzA, pzB, aiShared, a.data(), zA, zB, iCounter);
        return 0;
    });
}

int st_CalculateUvcOnNbf(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                         NW_CURVE** ppzUv)
{
    return KXU_GUARD_RC("st_CalculateUvcOnNbf", 99, [&] {
        // The UV curve is fitted to 0.3 times dTol, 0.003 for 0.01, so that its own error uses up
        // only part of the tolerance.
        const double adFit[3] = {adTol[0], adTol[1], 0.3 * dTol};
        if (ax_CalculateUvcForNbc(adFit, pzCurve, pzSurface, ppzUv) != 0 || *ppzUv == nullptr)
            AX_RAISE("ax_CalculateUvcForNbc");
        return 0;
    });
}

// The 3D curve's parameter and point where the UV curve's point at s lies.
int st_Calc3DNbcParameterFromUvcParameter(const double adTol[3], double s, NW_CURVE* pzUv, NF_SURFACE* pzSurface,
                                          NW_CURVE* pzCurve, double* pdT, double adPoint[3])
{
    return KXU_GUARD_RC("st_Calc3DNbcParameterFromUvcParameter", 99, [&] {
        double adUv[3] = {0, 0, 0};
        // Goes from the UV point to the surface point and from there by projection to the 3D
        // curve. The UV and 3D curves need not run at the same parameter, so s itself is not the
        // answer.
        if (ax_gtptvc(adTol, 0, s, pzUv, adUv, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        double adSurface[3];
        if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adSurface, nullptr, nullptr) != 0)
            AX_RAISE("ax_sfvect");
        double t = -1.0, d = -1.0;
        int iEnd = 0;
        if (nwCvPrp1(pzCurve, adSurface, s, adPoint, &t, &d, &iEnd) != 0)
            AX_RAISE("nwCvPrp1");
        *pdT = t;
        return 0;
    });
}

int st_Calc3DIntersectionFrom2DParam(const double adTol[3], double /*dTol*/, NF_SURFACE* pzSurface, NW_CURVE* apzCurve[2],
                                     NW_CURVE* apzUv[2], const double adUvParam[2], double adParam[2])
{
    return KXU_GUARD_RC("st_Calc3DIntersectionFrom2DParam", 99, [&] {
        double aadPoint[2][3];
        double adT[2];
        for (int s = 0; s < 2; ++s)
            if (st_Calc3DNbcParameterFromUvcParameter(adTol, adUvParam[s], apzUv[s], pzSurface, apzCurve[s], &adT[s],
                                                      aadPoint[s]) != 0)
                AX_RAISE("st_Calc3DNbcParameterFromUvcParameter");
        const double d = st_Distance(aadPoint[0], aadPoint[1]);
        const ZB_TOL zTol = st_ZbTol(adTol);
        IT_CC_RESULT zResult;
        itInitCCResult(&zResult);
        int iRc = itCCbisrch2(&zTol, apzCurve[0], apzCurve[1], adT[0], adT[1], 0, &zResult);
        // A negative code is not yet a failure: the search is tried once more from the parameters
        // it left. t1 and t2 are copied first because zResult also takes the second result.
        if (iRc < 0) {
            erClear();
            const double t0 = zResult.t1, t1 = zResult.t2;
            iRc = itCCbisrch2(&zTol, apzCurve[0], apzCurve[1], t0, t1, 1, &zResult);
        }
        if (iRc > 0)
            AX_RAISE("itCCbisrch2");
        // The projections are the fallback. With a gap d of 0.004, a refined distance of 0.001
        // replaces them and one of 0.006 does not; nor does a second negative code.
        adParam[0] = adT[0];
        adParam[1] = adT[1];
        if (iRc < 0)
            erClear();
        else if (zResult.dist <= d) {
            adParam[0] = zResult.t1;
            adParam[1] = zResult.t2;
        }
        return 0;
    });
}

int st_Calculate2EdgeIntersectionOnNbf(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB,
                                       NF_SURFACE* pzSurface, EdgeBreakRecord& zA, EdgeBreakRecord& zB,
                                       const int aiShared[2][2], int& iCounter)
{
    return KXU_GUARD_RC("st_Calculate2EdgeIntersectionOnNbf", 99, [&] {
        // Each edge's UV curve is made once and kept in its record, so an edge that meets many
        // others is not fitted again for each pair.
        for (auto* pz : {&zA, &zB})
            if (pz->pzUv == nullptr &&
                st_CalculateUvcOnNbf(adTol, dTol, pz == &zA ? pzA : pzB, pzSurface, &pz->pzUv) != 0)
                AX_RAISE("st_CalculateUvcOnNbf");
        int32_t nPair = 0;
        double* adPair = nullptr;
        if (gm_ItUvUv(pzSurface, zA.pzUv, zB.pzUv, adTol, &nPair, &adPair) != 0)
            AX_RAISE("gm_ItUvUv");
        std::vector<std::array<double, 2>> vUv;
        for (int32_t k = 0; k < nPair && adPair != nullptr; ++k)
            vUv.push_back({adPair[2 * k], adPair[2 * k + 1]});
        void* pv = adPair;
        ax_free(&pv);
        NW_CURVE* apzCurve[2] = {pzA, pzB};
        NW_CURVE* apzUv[2] = {zA.pzUv, zB.pzUv};
        for (const auto& a : vUv) {
            double adParam[2];
            if (st_Calc3DIntersectionFrom2DParam(adTol, dTol, pzSurface, apzCurve, apzUv, a.data(), adParam) != 0)
                AX_RAISE("st_Calc3DIntersectionFrom2DParam");
            st_EnterPair(adTol, dTol, pzA, pzB, aiShared, adParam, zA, zB, iCounter);
        }
        return 0;
    });
}

int st_Calculate2EdgeIntersection(const double adTol[3], double dTol, AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB,
                                  NF_SURFACE* pzSurface, EdgeBreakRecord& zA, EdgeBreakRecord& zB, int& iCounter)
{
    return KXU_GUARD_RC("st_Calculate2EdgeIntersection", 99, [&] {
        NW_CURVE* pzA = nullptr;
        NW_CURVE* pzB = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdgeA, &pzA) != 0 || pzA == nullptr || ax_GetEdgeGeometryPtr(pzEdgeB, &pzB) != 0 ||
            pzB == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        AX_ELEMENT* apzA[2] = {nullptr, nullptr};
        AX_ELEMENT* apzB[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdgeA, &apzA[0], &apzA[1]) != 0 || ax_GetEdgeVertices(pzEdgeB, &apzB[0], &apzB[1]) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        int aiShared[2][2];
        // Entry [i][j] is 1 when end i of A and end j of B are the same vertex, by pointer; two
        // missing vertices do not count as shared.
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                aiShared[i][j] = apzA[i] != nullptr && apzA[i] == apzB[j] ? 1 : 0;
        // With a surface the curves are intersected as UV curves and the result is carried back to
        // 3D; without one they are intersected in space.
        if (pzSurface != nullptr) {
            if (st_Calculate2EdgeIntersectionOnNbf(adTol, dTol, pzA, pzB, pzSurface, zA, zB, aiShared, iCounter) != 0)
                AX_RAISE("st_Calculate2EdgeIntersectionOnNbf");
        } else if (st_Calculate2EdgeIntersectionOn3D(adTol, dTol, pzA, pzB, aiShared, zA, zB, iCounter) != 0) {
            AX_RAISE("st_Calculate2EdgeIntersectionOn3D");
        }
        return 0;
    });
}

// Sorted, each once, turned back into the vertices still there.
std::vector<AX_ELEMENT*> st_ExistingVertices(std::vector<int32_t> vId)
{
    std::sort(vId.begin(), vId.end());
    vId.erase(std::unique(vId.begin(), vId.end()), vId.end());
    std::vector<AX_ELEMENT*> v;
    for (int32_t iId : vId) {
        AX_ELEMENT* pz = nullptr;
        // An id that no longer resolves can belong to a vertex merged away in the meantime; that
        // is expected, so the error it leaves is cleared.
        if (ax_ckvxid(iId, &pz) != 0 || pz == nullptr) {
            erClear();
            continue;
        }
        v.push_back(pz);
    }
    return v;
}

} // namespace

int st_BreakEdgesByVertex(const double adTol[3], double dTol, bool bTwoGroups, int iMode, KtpEdgeHistory& zHistory)
{
    static const char* const acName = "st_BreakEdgesByVertex";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::set<int32_t> zKept;
        // One pass gathers the vertices of one group and breaks the edges chosen by the selector
        // at them. The vertices are collected when pass is called, so the second pass already sees
        // the edges and vertices left by the first.
        auto pass = [&](int iVertexGroup, int iSelector) {
            int nVertex = 0;
            AX_ELEMENT** apzVertex = nullptr;
            zHistory.CollectVertex(iVertexGroup, &nVertex, &apzVertex);
            const int iRc = st_BreakEdgesByVertexArray(adTol, dTol, nVertex, apzVertex, iSelector, zHistory, zKept);
            void* pv = apzVertex;
            ax_free(&pv);
            if (iRc != 0)
                AX_RAISE("st_BreakEdgesByVertex");
        };
        if (bTwoGroups) {
            // Vertices of the first group break edges of the second and the other way round; edges
            // of both groups take part in each pass.
            pass(GROUP_FIRST, GROUP_SECOND);
            pass(GROUP_SECOND, GROUP_FIRST);
        } else {
            pass(GROUP_BOTH, GROUP_BOTH);
        }
        if (st_RemoveInvalidOpenEdges(adTol, dTol, zHistory) != 0)
            AX_RAISE("st_RemoveInvalidOpenEdges");
        // Mode 0 skips the fitting of curve ends; otherwise just the vertices that took in another
        // one are fitted, after the invalid edges are gone.
        if (iMode != 0)
            st_FitEdgeTermsAtVertices(adTol, iMode, zKept);
        return 0;
    });
}

int st_BreakIntersectingEdges(const double adTol[3], double dTol, int iMode, const std::set<int32_t>& zWork,
                              KtpEdgeHistory& zHistory, NF_SURFACE* pzSurface)
{
    static const char* const acName = "st_BreakIntersectingEdges";
    return KXU_GUARD_RC(acName, 99, [&] {
        // These four lists run in step: index k is the same edge in each, and it is also the
        // number stored in the tree.
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> viGroup;
        std::vector<bool> vbModified;
        std::vector<RValue> vEntry;
        for (int iNode : zHistory.GetCurrentNodes()) {
            AX_ELEMENT* pzEdge = zHistory.At(iNode).pzEdge;
            int bDegen = 0;
            if (st_IsDegenEdge(pzEdge, &bDegen) != 0)
                AX_RAISE("st_IsDegenEdge");
            if (bDegen)
                continue;
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double adMin[3], adMax[3];
            st_CurveBox(adTol, pzCurve, adMin, adMax);
            vEntry.emplace_back(st_Box(adMin, adMax, 0.0), vEdge.size());
            vEdge.push_back(pzEdge);
            viGroup.push_back(zHistory.At(iNode).iGroup);
            vbModified.push_back(zWork.count(st_GetElemIndex(pzEdge)) != 0);
        }
        const RTree zTree(vEntry.begin(), vEntry.end());

        std::map<int32_t, EdgeBreakRecord> zRecord;
        int iCounter = 0;
        for (size_t j = 0; j < vEdge.size(); ++j) {
            // An edge outside zWork is never the outer one of a pair, so two edges that are both
            // outside it are not compared.
            if (!vbModified[j])
                continue;
            const RBox& zBox = vEntry[j].first;
            const RBox zGrown(RPoint(bg::get<0>(zBox.min_corner()) - dTol, bg::get<1>(zBox.min_corner()) - dTol,
                                     bg::get<2>(zBox.min_corner()) - dTol),
                              RPoint(bg::get<0>(zBox.max_corner()) + dTol, bg::get<1>(zBox.max_corner()) + dTol,
                                     bg::get<2>(zBox.max_corner()) + dTol));
            for (size_t i : st_Query(zTree, zGrown)) {
                // A pair of two work edges would come up twice and is taken at the lower index;
                // this also drops the edge itself. With 2 and 5 in zWork and 3 not, j = 2 takes 3
                // and 5, and j = 5 takes 3 but not 2.
                if (i <= j && vbModified[i])
                    continue;
                // Edges of one and the same single group are not broken at each other; two edges
                // of both groups are, and so are 1 with 3.
                if (viGroup[j] != GROUP_BOTH && viGroup[i] == viGroup[j])
                    continue;
                // std::map keeps references good when more entries are added, so zJ stays usable
                // after zI is made.
                EdgeBreakRecord& zJ = zRecord[st_GetElemIndex(vEdge[j])];
                EdgeBreakRecord& zI = zRecord[st_GetElemIndex(vEdge[i])];
                if (const int iRc =
                        st_Calculate2EdgeIntersection(adTol, dTol, vEdge[j], vEdge[i], pzSurface, zJ, zI, iCounter))
                    ax_Warn(acName, iRc, "st_Calculate2EdgeIntersection");
            }
        }

        // For each intersection number, the vertices that the two edges got there. They can still
        // be separate at this point, one from each edge's own breaking.
        std::map<int, std::vector<AX_ELEMENT*>> zVertexOfNumber;
        std::vector<AX_ELEMENT*> vEndVertex;
        for (int iNode : zHistory.GetCurrentNodes()) {
            AX_ELEMENT* pzEdge = zHistory.At(iNode).pzEdge;
            int bDegen = 0;
            if (st_IsDegenEdge(pzEdge, &bDegen) != 0)
                AX_RAISE("st_IsDegenEdge");
            if (bDegen)
                continue;
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            EdgeBreakRecord& z = zRecord[st_GetElemIndex(pzEdge)];
            std::vector<std::pair<AX_ELEMENT*, int>> vVertex;
            // An edge with no entry gets an empty record here and comes back as its own single
            // piece. If it turns up again, the pieces already made are used.
            if (!z.bBroken) {
                if (st_Break1EdgeByParameters(adTol, dTol, pzEdge, z.zBreak, z.vPiece, &vVertex) != 0)
                    AX_RAISE("st_Break1EdgeByParameters");
                z.bBroken = true;
            }
            for (const auto& zPair : vVertex)
                zVertexOfNumber[zPair.second].push_back(zPair.first);
            // End vertices join the last merge when the edge had at least one break parameter, for
            // a break point can lie close to an end.
            if (!vVertex.empty()) {
                vEndVertex.push_back(pzStart);
                vEndVertex.push_back(pzEnd);
            }
            zHistory.ReplaceEdge(iNode, z.vPiece);
        }

        KtpKeyedDisjointSet<AX_ELEMENT*, KelCompareIdElementPtr> zGroups;
        // Vertices of one number belong together, and numbers that share a vertex are joined: 4
        // with {a, b} and 5 with {b, c} give one group {a, b, c}.
        for (const auto& z : zVertexOfNumber)
            for (AX_ELEMENT* pzVertex : z.second)
                zGroups.Unite(z.second.front(), pzVertex);
        std::vector<std::vector<AX_ELEMENT*>> vvGroup;
        zGroups.GetGroups(vvGroup);
        // Vertices are written down as ids before the first merge, since merging can remove some
        // and leave the pointers dangling.
        std::vector<std::vector<int32_t>> vvId;
        std::vector<int32_t> vCombined;
        for (const auto& v : vvGroup) {
            vvId.emplace_back();
            for (AX_ELEMENT* pz : v)
                vvId.back().push_back(st_GetElemIndex(pz));
            vCombined.insert(vCombined.end(), vvId.back().begin(), vvId.back().end());
        }
        for (AX_ELEMENT* pz : vEndVertex)
            if (pz != nullptr)
                vCombined.push_back(st_GetElemIndex(pz));
        // The combined list comes last: each crossing is closed up by itself before all break and
        // end vertices are merged with one another within dTol.
        vvId.push_back(vCombined);
        for (const auto& vId : vvId) {
            // Ids are turned back into vertices just before each merge, so that those an earlier
            // one removed drop out.
            std::vector<AX_ELEMENT*> v = st_ExistingVertices(vId);
            if (!v.empty() && ax_MergeIdenticalVertices2(dTol, static_cast<int>(v.size()), v.data(), 0, 0) != 0)
                AX_RAISE("ax_MergeIdenticalVertices2");
        }

        if (st_RemoveInvalidOpenEdges(adTol, dTol, zHistory) != 0)
            AX_RAISE("st_RemoveInvalidOpenEdges");
        if (iMode != 0) {
            std::set<int32_t> zCombined;
            for (AX_ELEMENT* pz : st_ExistingVertices(vCombined))
                zCombined.insert(st_GetElemIndex(pz));
            st_FitEdgeTermsAtVertices(adTol, iMode, zCombined);
        }
        return 0;
    });
}

} // namespace unite
} // namespace vuq
