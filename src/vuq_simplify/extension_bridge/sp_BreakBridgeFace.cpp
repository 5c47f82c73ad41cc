/*
 * Replaces one bridge by several, each between matching stretches of its two sides.
 * sp_BreakBridgeFace2 holds the sides as two KtpEdgeSequence and runs the steps in a fixed order:
 * turn a closed side, project vertices and split edges, then unwrap, uncross and perhaps fill the
 * vertex pairs, and cut. The order matters because a pair holds vertex numbers counted from the
 * start of each side, which turning or splitting would shift. The helpers raise on failure, and
 * the guard around the whole run turns that into 99.
 */
#include "vuq_simplify/extension_bridge/sp_BreakBridgeFace.h"

#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/ax_CheckEdgesG1Connected.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_utility/KutAutoPtr.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace {

using vuq::KtpEdgeSequence;

// Bits for the side whose vertex was projected. When a pair is repaired that vertex stays and the
// other number moves; a pair found from both sides carries both bits, 3.
enum : int { ORIGIN_SIDE0 = 1, ORIGIN_SIDE1 = 2 };

// (vertex number on side 0, on side 1, origin)
using PairRecord = std::array<int, 3>;
// (i0, i1) -> origin bits
using PairMap = std::map<std::pair<int, int>, int>;

void st_Position(AX_ELEMENT* pzVertex, double adXyz[3])
{
    if (ax_GetVertexGeometry(pzVertex, adXyz) != 0)
        AX_RAISE("ax_GetVertexGeometry");
}

// Breaks the side at the foot of the point: the edge number of the foot,
// the vertex there and whether an edge was split.
int st_BreakAtFoot(KtpEdgeSequence* pzSide, const double adPoint[3], double dTol, AX_ELEMENT** ppzVertex,
                   bool* pbBroken)
{
    int iEdge = -1;
    double dParam = 0.0;
    pzSide->CalcNearestPointOnNbf(adPoint, -1.0, false, &iEdge, &dParam, nullptr, nullptr, nullptr);
    *ppzVertex = nullptr;
    *pbBroken = false;
    pzSide->BreakEdge(iEdge, dParam, dTol, ppzVertex, pbBroken);
    // Still names the right edge after a split: it is then the part before the new vertex, and the
    // part beyond it has the next number.
    return iEdge;
}

// A closed side starts opposite the start of the other side.
void st_RotateClosedSide(KtpEdgeSequence az[2], double dTol)
{
    if (!az[0].IsClosed() && !az[1].IsClosed())
        return;
    // If both sides are closed, side 1 is turned and side 0 keeps its start as the reference.
    const int iClosed = az[1].IsClosed() ? 1 : 0;
    double adPoint[3];
    st_Position(az[1 - iClosed].GetStartVertex(), adPoint);
    AX_ELEMENT* pzVertex = nullptr;
    bool bBroken = false;
    st_BreakAtFoot(&az[iClosed], adPoint, dTol, &pzVertex, &bBroken);
    az[iClosed].Rotate(pzVertex);
}

// Every inner vertex of each side projected onto the other side.
std::vector<PairRecord> st_ProjectInnerVertices(const double adTol[3], double dTol, int bCheckTangency,
                                                double dAngleDeg, KtpEdgeSequence az[2])
{
    std::vector<PairRecord> vRecord;
    for (int s = 0; s < 2; ++s) {
        const int o = 1 - s;
        // Stays right during the pass, which splits only the other side. The second pass begins
        // after the splits on side 1 and also visits the vertices they made, so a pair can come up
        // from both sides.
        const int nEdge = az[s].CountEdge();
        for (int j = 1; j < nEdge; ++j) {
            AX_ELEMENT* const pzVertex = az[s].GetDirectedEdge(j).GetStartVertex();
            if (bCheckTangency != 0) {
                int bG1 = 0;
                if (ax_CheckEdgesG1Connected(adTol, dAngleDeg, pzVertex, az[s].GetDirectedEdge(j - 1).GetEdge(),
                                             az[s].GetDirectedEdge(j).GetEdge(), &bG1) != 0)
                    AX_RAISE("ax_CheckEdgesG1Connected");
                if (bG1 != 0)
                    continue;
            }
            double adPoint[3];
            st_Position(pzVertex, adPoint);
            AX_ELEMENT* pzFoot = nullptr;
            bool bBroken = false;
            const int k = st_BreakAtFoot(&az[o], adPoint, dTol, &pzFoot, &bBroken);
            // A split of edge k makes its new vertex number k + 1, so higher numbers already
            // recorded for that side move up: with k = 0 a recorded 1 becomes 2.
            if (bBroken)
                for (PairRecord& r : vRecord)
                    if (r[o] > k)
                        ++r[o];
            // The foot is either the start of edge k or its end, old or newly made. Where three
            // edges face one, the inner vertices 1 and 2 split edges 0 and 1 opposite and give (1,
            // 1) and (2, 2).
            const int f = az[o].GetDirectedEdge(k).GetStartVertex() == pzFoot ? k : k + 1;
            vRecord.push_back(s == 0 ? PairRecord{j, f, ORIGIN_SIDE0} : PairRecord{f, j, ORIGIN_SIDE1});
        }
    }
    return vRecord;
}

// A pair far along one side but near the start of the other wrapped round
// an end: it goes to that end.
PairMap st_UnwrapPairs(const double adTol[3], const KtpEdgeSequence az[2], const std::vector<PairRecord>& vRecord)
{
    const double adLength[2] = {st_GetEdgeSeqLength(adTol, az[0], az[0].CountEdge()),
                                st_GetEdgeSeqLength(adTol, az[1], az[1].CountEdge())};
    PairMap m;
    for (PairRecord r : vRecord) {
        const double r0 = st_GetEdgeSeqLength(adTol, az[0], r[0]) / adLength[0];
        const double r1 = st_GetEdgeSeqLength(adTol, az[1], r[1]) / adLength[1];
        // The ratios run from 0 at the start of a side to 1 at its end. A vertex of side 0 at 0.95
        // whose foot is number 0 of a closed side 1 differs by 0.95, so the foot becomes the last
        // vertex, which is the same point there.
        if (r0 - r1 > 0.8) {
            if (r[2] == ORIGIN_SIDE0)
                r[1] = az[1].CountEdge();
            else
                r[0] = 0;
        } else if (r1 - r0 > 0.8) {
            if (r[2] == ORIGIN_SIDE0)
                r[1] = 0;
            else
                r[0] = az[0].CountEdge();
        }
        // Equal pairs merge into one entry with both bits, and the map sorts by side 0, then side
        // 1, as the later steps need.
        m[{r[0], r[1]}] |= r[2];
    }
    return m;
}

// Pairs that cross an earlier pair are replaced by pairs that keep both
// sides in order.
void st_RemoveCrossingPairs(PairMap* pm)
{
    PairMap& szVtxIdPair = *pm;
    PairMap& m = szVtxIdPair;
    // The highest side 1 number so far. Side 0 rises in map order, so a pair crosses when its side
    // 1 number is lower than this.
    int bLast = 0;
    for (auto it = m.begin(); it != m.end();) {
        const std::pair<int, int> key = it->first;
        if (key.second >= bLast) {
            bLast = key.second;
            ++it;
            continue;
        }
        const int iOrigin = it->second;
        m.erase(it);
        // The side 0 vertex is kept and paired with the farthest side 1 vertex reached: after (1,
        // 3), the pair (2, 1) becomes (2, 3).
        if ((iOrigin & ORIGIN_SIDE0) != 0)
            m.insert({{key.first, bLast}, ORIGIN_SIDE0});
        // The side 1 vertex is kept and goes back to the first pair beyond it: after (1, 3), the
        // pair (2, 1) becomes (1, 1), which sorts before (1, 3).
        if ((iOrigin & ORIGIN_SIDE1) != 0) {
            auto itInt = std::find_if(m.begin(), m.end(), [&](const PairMap::value_type& e) {
                return e.first.second > key.second;
            });
            // Holds because the pair that set bLast is still there: only the pair being visited is
            // ever erased.
            KXU_ASSERT(itInt != szVtxIdPair.end());
            m.insert({{itInt->first.first, key.second}, ORIGIN_SIDE1});
        }
        // Searched by key, as a pair just inserted may come next, like (2, 3) after the erased (2,
        // 1).
        it = m.upper_bound(key);
    }
}

// Every vertex of both sides up to the last pair gets a pair of its own.
void st_FillPairGaps(PairMap* pm)
{
    PairMap& m = *pm;
    int a = 0, b = 0;
    for (auto it = m.begin(); it != m.end(); ++it) {
        const std::pair<int, int> key = it->first;
        // Skipped vertices of side 0 are tied to b, then those of side 1 to the new a. From (0, 0)
        // to (3, 2) this adds (1, 0), (2, 0) and (3, 1), which sort before the current key and are
        // not visited again.
        for (int i = a + 1; i < key.first; ++i)
            m.insert({{i, b}, ORIGIN_SIDE0});
        a = std::max(a, key.first);
        for (int i = b + 1; i < key.second; ++i)
            m.insert({{a, i}, ORIGIN_SIDE1});
        b = std::max(b, key.second);
    }
}

void st_MarkWorkEdges(const KtpEdgeSequence& z)
{
    for (int i = 0; i < z.CountEdge(); ++i)
        if (sp_MarkFilletWorkEdge(z.GetDirectedEdge(i).GetEdge(), 1) != 0)
            AX_RAISE("sp_MarkFilletWorkEdge");
}

// The sides cut at the pairs in order: one bridge face per piece with two
// sides, work edges of the rest.
std::vector<AX_ELEMENT*> st_CutPieces(AX_ELEMENT* pzBody, int bCheckTangency, const KtpEdgeSequence az[2],
                                      PairMap* pm)
{
    static const char* const acName = "sp_BreakBridgeFace2";
    PairMap& szVtxIdPair = *pm;
    std::vector<AX_ELEMENT*> vPiece;
    // These copies lose their front with each piece, while the pair numbers keep counting from the
    // original starts.
    KtpEdgeSequence azWork[2] = {az[0], az[1]};
    const int anEdge[2] = {az[0].CountEdge(), az[1].CountEdge()};
    int aFrom = 0, bFrom = 0;
    for (;;) {
        // The first pair at or beyond where the last piece ended.
        auto find = [&](int* pc, int* ph) {
            // With one side used up no pair can bound another two-sided piece, so the rest goes
            // out as the last one.
            if (anEdge[0] <= aFrom || anEdge[1] <= bFrom)
                return false;
            for (int c = aFrom; c <= anEdge[0]; ++c)
                for (int h = bFrom; h <= anEdge[1]; ++h) {
                    auto it = szVtxIdPair.find({c, h});
                    if (it != szVtxIdPair.end()) {
                        // The next search begins at this same (c, h) and would find the pair again
                        // without end.
                        szVtxIdPair.erase(it);
                        *pc = c;
                        *ph = h;
                        return true;
                    }
                }
            return false;
        };
        int c = 0, h = 0;
        const bool bFound = find(&c, &h);
        KtpEdgeSequence azSideEdgesExtract[2];
        if (bFound) {
            KtpEdgeSequence zRest;
            // Separate counts from the start of what is left: with aFrom = 1, a pair at c = 2 cuts
            // off one edge.
            azWork[0].Separate(c - aFrom, &azSideEdgesExtract[0], &zRest);
            azWork[0] = zRest;
            zRest = KtpEdgeSequence();
            azWork[1].Separate(h - bFrom, &azSideEdgesExtract[1], &zRest);
            azWork[1] = zRest;
        } else {
            azSideEdgesExtract[0] = azWork[0];
            azSideEdgesExtract[1] = azWork[1];
        }
        if (bCheckTangency == 0) {
            // Expects the filled pairs to have cut at each vertex. Tested before ConnectG1Edges,
            // whose joining could hide a surplus edge.
            KXU_ASSERT(azSideEdgesExtract[0].CountEdge() <= 1);
            KXU_ASSERT(azSideEdgesExtract[1].CountEdge() <= 1);
        }
        spbridge::NewAttribute azAttr[2] = {spbridge::NewAttribute(acName), spbridge::NewAttribute(acName)};
        for (int i = 0; i < 2; ++i) {
            azSideEdgesExtract[i].ConnectG1Edges();
            azAttr[i].pzAttr = azSideEdgesExtract[i].CreateEdgeSequenceAttr();
        }
        if (azAttr[0].pzAttr != nullptr && azAttr[1].pzAttr != nullptr) {
            AX_ELEMENT* pzPiece = nullptr;
            if (sp_CreateBridgeFaceAttr(pzBody, azAttr[0].pzAttr, azAttr[1].pzAttr, &pzPiece) != 0)
                AX_RAISE("sp_CreateBridgeFaceAttr");
            // Released only after the bridge is made, so a failure above finds both side records
            // still held by azAttr.
            azAttr[0].Release();
            azAttr[1].Release();
            vPiece.push_back(pzPiece);
        } else {
            // A side collapsed to a vertex: no bridge, and no side record
            // left without one; the edges go to the free-edge filling.
            st_MarkWorkEdges(azSideEdgesExtract[0]);
            st_MarkWorkEdges(azSideEdgesExtract[1]);
        }
        if (!bFound)
            break;
        aFrom = c;
        bFrom = h;
    }
    return vPiece;
}

} // namespace

// Read n as a vertex number and the result is the way from the start to that vertex. Edges of
// length 1, 2 and 5 give 0 for n = 0, 3 for n = 2 and 8 for n = 3 or more.
double st_GetEdgeSeqLength(const double adTol[3], const KtpEdgeSequence& zSequence, int n)
{
    return KXU_GUARD("st_GetEdgeSeqLength", [&] {
        double dLength = 0.0;
        const int nEdge = std::min(n, zSequence.CountEdge());
        for (int i = 0; i < nEdge; ++i) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(zSequence.GetDirectedEdge(i).GetEdge(), &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double d = 0.0;
            if (ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &d) != 0)
                AX_RAISE("ax_CalculateCurveLengthByPassPoints");
            dLength += d;
        }
        return dLength;
    });
}

int sp_BreakBridgeFace(const double adTol[3], double dBreakTol, int bCheckTangency, double dAngleDeg,
                       AX_ELEMENT** ppzBridgeFace, int* pnPiece, AX_ELEMENT*** papzPiece)
{
    return KXU_GUARD_RC("sp_BreakBridgeFace", 99, [&] {
        if (sp_BreakBridgeFace2(adTol, dBreakTol, bCheckTangency, dAngleDeg, ppzBridgeFace, pnPiece, papzPiece) != 0)
            AX_RAISE("sp_BreakBridgeFace2");
        return 0;
    });
}

int sp_BreakBridgeFace2(const double adTol[3], double dBreakTol, int bCheckTangency, double dAngleDeg,
                        AX_ELEMENT** ppzBridgeFace, int* pnPiece, AX_ELEMENT*** papzPiece)
{
    return KXU_GUARD_RC("sp_BreakBridgeFace2", 99, [&] {
        KXU_ASSERT(ppzBridgeFace != 0);
        KXU_ASSERT(*ppzBridgeFace != 0);
        AX_ELEMENT* apzSide[2] = {nullptr, nullptr};
        _AX_BODY* pzBody = spbridge::ReadBridgeSides(*ppzBridgeFace, apzSide);
        KtpEdgeSequence az[2] = {KtpEdgeSequence(apzSide[0]), KtpEdgeSequence(apzSide[1])};
        st_RotateClosedSide(az, dBreakTol);
        const std::vector<PairRecord> vRecord =
            st_ProjectInnerVertices(adTol, dBreakTol, bCheckTangency, dAngleDeg, az);
        PairMap szVtxIdPair = st_UnwrapPairs(adTol, az, vRecord);
        st_RemoveCrossingPairs(&szVtxIdPair);
        // With the check on, tangent vertices were skipped, and filling the gaps would cut at them
        // after all.
        if (bCheckTangency == 0)
            st_FillPairGaps(&szVtxIdPair);
        const std::vector<AX_ELEMENT*> vPiece = st_CutPieces(pzBody, bCheckTangency, az, &szVtxIdPair);
        // The pieces are handed out only once the original is gone.
        KutAutoPtr<AX_ELEMENT*> zOut(vPiece.size());
        // The array is filled before the original is removed. After sp_ClearBridgeFaceAttr only
        // assignments follow, so a failure there leaves the caller's outputs untouched.
        std::copy(vPiece.begin(), vPiece.end(), zOut.Get());
        if (sp_ClearBridgeFaceAttr(ppzBridgeFace, 0) != 0)
            AX_RAISE("sp_ClearBridgeFaceAttr");
        if (pnPiece != nullptr)
            *pnPiece = static_cast<int>(vPiece.size());
        if (papzPiece != nullptr)
            *papzPiece = vPiece.empty() ? nullptr : zOut.Detach();
        return 0;
    });
}
