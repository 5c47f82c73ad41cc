// The boundary curves of the good area of an area creator's mesh.
#include "vuq_topology/shell_path_extrusion/KtpAreaCreator.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/wireframe_faces/KxmAutoNwCurvArray.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace vuq {

namespace {

// A mesh edge whose two points differ in the classification, with the
// (at most two) triangles that have it; the first met it first.
struct st_PolySide {
    // The smaller mesh point index is in iLow and the larger in iHigh, whichever way a triangle
    // runs along the edge, so both neighbours look up the same side.
    int32_t iLow;
    int32_t iHigh;
    // Triangle indices, with -1 in the second place for a side on the mesh boundary. The first
    // place is filled when the side is made, so testing the second is enough to tell a boundary
    // side.
    int32_t aiPoly[2];
    bool bVisited;
    int32_t GetRelatedPolyId(int i) const { return aiPoly[i]; }
};

using st_Uv = std::array<double, 2>;

// A MogCallocMemory block freed unless released.
class st_MogBlock {
public:
    explicit st_MogBlock(void* p) : m_p(p) {}
    st_MogBlock(const st_MogBlock&) = delete;
    st_MogBlock& operator=(const st_MogBlock&) = delete;
    ~st_MogBlock() { MogFreeMemory(&m_p); }
    void* Get() const { return m_p; }
    void* Release()
    {
        void* p = m_p;
        m_p = nullptr;
        return p;
    }

private:
    void* m_p;
};

// A 2D order-2 curve through the points, its knots uniform in the point
// number.
NW_CURVE* st_CreateCurveFromPoints(const std::vector<st_Uv>& vzUvPnt)
{
    return KXU_GUARD("st_CreateCurveFromPoints", [&] {
        // A triangle with mixed points has two sides, so a chain brings at least two points. A
        // single point would make the knot step below divide by zero.
        AX_CHECK(vzUvPnt.size() > 1);
        const size_t n = vzUvPnt.size();
        std::vector<double> vCpnt;
        vCpnt.reserve(4 * n);
        for (const st_Uv& uv : vzUvPnt)
            vCpnt.insert(vCpnt.end(), {uv[0], uv[1], 0.0, 1.0});
        std::vector<double> vKnot;
        vKnot.reserve(n + 2);
        // Order 2 over n points takes n + 2 knots, so the first and last values stand twice. Three
        // points give 0, 0, 0.5, 1, 1.
        vKnot.push_back(0.0);
        for (size_t i = 0; i < n; ++i)
            vKnot.push_back(static_cast<double>(i) / static_cast<double>(n - 1));
        vKnot.push_back(1.0);
        NW_CURVE* pz = nullptr;
        if (nwStNURB2(2, static_cast<int32_t>(n), vCpnt.data(), vKnot.data(), 2, 0, &pz) != 0 || pz == nullptr)
            AX_RAISE("nwStNURB2");
        return pz;
    });
}

} // namespace

// The chains are found from the mesh topology and IsGoodVtx alone; GetPassingUv only places a
// point on each side once the chain's order is settled. The calculated flag is not read here, so a
// subclass's IsGoodVtx has to insist on the values itself.
void KtpAreaCreator::CreateInnerBndCurves(int* piNumInnerBndNbcUv, NW_CURVE*** papzInnerBndNbcUv,
                                          unsigned char** pabOrientation)
{
    KXU_GUARD("KtpAreaCreator::CreateInnerBndCurves", [&] {
        AX_CHECK(piNumInnerBndNbcUv != 0);
        AX_CHECK(papzInnerBndNbcUv != 0);

        // 1. The sense of the face's one use.
        const std::vector<AX_ELEMENT*> vTFace = st_Collect("ax_GetAllElement", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetAllElement(m_pzFace, AX_LIST_FACE_TFACE, pn, papz);
        });
        // The triangle winding and the sense of the curves both hang on the direction of this use,
        // so a second use would leave them ambiguous.
        if (vTFace.size() != 1)
            AX_RAISE("Invalid number of TFace");
        int d = AX_DIR_UNKNOWN;
        if (ax_GetTFaceDirection(vTFace[0], &d) != 0)
            AX_RAISE("ax_GetTFaceDirection");
        if (d == AX_DIR_UNKNOWN)
            AX_RAISE("Direction of TFace is not set");

        // 2. Sides and boundary edges, with the triangles wound as the face
        // is used.
        int nTri = 0;
        if (ax_GetMeshNumPoly(m_pzMesh, &nTri) != 0)
            AX_RAISE("ax_GetMeshNumPoly");
        std::vector<std::array<int32_t, 3>> vTri(static_cast<size_t>(std::max(nTri, 0)));
        for (int i = 0; i < nTri; ++i)
            if (ax_GetMeshPolygon(m_pzMesh, i, vTri[static_cast<size_t>(i)].data()) != 0)
                AX_RAISE("ax_GetMeshPolygon");
        std::vector<st_PolySide> vSide;
        vSide.reserve(2 * vTri.size());
        std::map<std::pair<int32_t, int32_t>, int> mapSide;
        std::vector<std::array<int, 2>> vSlot(vTri.size(), {-1, -1});
        std::set<std::pair<int32_t, int32_t>> setBndEdge;
        for (int i = 0; i < nTri; ++i) {
            std::array<int32_t, 3> t = vTri[static_cast<size_t>(i)];
            // Only the copy t is turned. vTri keeps the stored winding, which the sense step
            // further down reads together with d.
            if (d == AX_DIR_AGAINST)
                std::swap(t[0], t[2]);
            for (int k = 0; k < 3; ++k) {
                const int32_t P = t[k], Q = t[(k + 1) % 3];
                // Three points in two classes give either no mixed edge or exactly two: good, bad,
                // bad has the first and the third. So a curve that enters a triangle also leaves
                // it, and two slots suffice.
                if (IsGoodVtx(P) != IsGoodVtx(Q)) {
                    const std::pair<int32_t, int32_t> key(std::min(P, Q), std::max(P, Q));
                    auto it = mapSide.find(key);
                    int iSide = 0;
                    if (it == mapSide.end()) {
                        iSide = static_cast<int>(vSide.size());
                        vSide.push_back({key.first, key.second, {i, -1}, false});
                        mapSide.emplace(key, iSide);
                    } else {
                        iSide = it->second;
                        vSide[static_cast<size_t>(iSide)].aiPoly[1] = i;
                    }
                    std::array<int, 2>& slot = vSlot[static_cast<size_t>(i)];
                    AX_CHECK(slot[1] < 0);
                    slot[slot[0] < 0 ? 0 : 1] = iSide;
                }
                // Neighbours wound alike run along their shared edge in opposite directions, so
                // the pair cancels and only boundary edges stay. Triangles 0 1 2 and 0 2 3 cancel
                // 2-0 against 0-2 and leave 0-1, 1-2, 2-3, 3-0.
                if (setBndEdge.erase({Q, P}) == 0)
                    setBndEdge.insert({P, Q});
            }
        }

        // 3. The boundary as a successor map. A point where the boundary
        // pinches has two ways on; the walk would lose one of them.
        std::map<int32_t, int32_t> mapNextBndVtx;
        // Cells 0 1 4 3 and 4 5 8 7, touching only at point 4, leave the edges 4-3 and 4-5; the
        // second emplace for 4 fails and raises.
        for (const auto& e : setBndEdge)
            if (!mapNextBndVtx.emplace(e.first, e.second).second)
                AX_RAISE("mapNextBndVtx.emplace( from, to ).second");

        // 4 to 7. Chains of sides, their sense, terminals and points.
        std::vector<std::vector<st_Uv>> vvCrvPnt;
        std::vector<int32_t> viStartTerm, viEndTerm;
        for (size_t s = 0; s < vSide.size(); ++s) {
            if (vSide[s].bVisited)
                continue;
            std::deque<int> deqpzPolySide(1, static_cast<int>(s));
            vSide[s].bVisited = true;
            bool bClosed = false;
            // Way 0 leaves the seed side through its first triangle and appends; way 1 leaves
            // through the second and prepends. The seed may thus lie anywhere in an open chain and
            // the order still runs from end to end.
            for (int iWay = 0; iWay < 2 && !bClosed; ++iWay) {
                int iCur = static_cast<int>(s);
                int T = vSide[s].aiPoly[iWay];
                while (T >= 0) {
                    const std::array<int, 2>& slot = vSlot[static_cast<size_t>(T)];
                    const int M = slot[0] != iCur ? slot[0] : slot[1];
                    AX_CHECK(M >= 0);
                    if (iWay == 0)
                        deqpzPolySide.push_back(M);
                    else
                        deqpzPolySide.push_front(M);
                    st_PolySide& zM = vSide[static_cast<size_t>(M)];
                    // In a ring the walk comes back to the seed, which has just been pushed a
                    // second time; the repeat is kept so that the curve closes. Way 1 is then
                    // skipped, since it would go round the same ring again.
                    if (zM.bVisited) {
                        bClosed = true;
                        break;
                    }
                    zM.bVisited = true;
                    // Crosses side M into the triangle beyond it; -1 means the mesh boundary and
                    // ends this way.
                    T = zM.aiPoly[0] == T ? zM.aiPoly[1] : zM.aiPoly[0];
                    iCur = M;
                }
            }

            // The sense: from the front side's first triangle as stored.
            const st_PolySide& F = vSide[static_cast<size_t>(deqpzPolySide.front())];
            const std::array<int32_t, 3>& t = vTri[static_cast<size_t>(F.aiPoly[0])];
            auto joins = [&](int32_t a, int32_t b) {
                return (a == F.iLow && b == F.iHigh) || (a == F.iHigh && b == F.iLow);
            };
            const int32_t iS = joins(t[0], t[1]) ? t[0] : joins(t[1], t[2]) ? t[1] : t[2];
            const bool bGood = IsGoodVtx(iS);
            // A chain entering a counter-clockwise triangle across the edge that starts at iS has
            // iS on its left. For a forward use the good points belong on the right, so a good iS
            // means turning the chain round; for a use against the surface the rule is mirrored.
            if ((bGood && d == AX_DIR_FORWARD) || (!bGood && d == AX_DIR_AGAINST))
                std::reverse(deqpzPolySide.begin(), deqpzPolySide.end());

            const st_PolySide& zFront = vSide[static_cast<size_t>(deqpzPolySide.front())];
            const st_PolySide& zBack = vSide[static_cast<size_t>(deqpzPolySide.back())];
            // The point of a boundary side that lies ahead along the boundary.
            auto ahead = [&](const st_PolySide& z) {
                return setBndEdge.count({z.iLow, z.iHigh}) > 0 ? z.iHigh : z.iLow;
            };
            if (zFront.GetRelatedPolyId(1) < 0) {
                if (!(zBack.GetRelatedPolyId(1) < 0))
                    AX_RAISE("deqpzPolySide.back()->GetRelatedPolyId( 1 ) < 0");
                // Take the square from 0 to 2, points 0.5 apart, boundary counter-clockwise, good
                // for x between 0.7 and 1.3. The curve going up at x = 0.7 starts on the bottom
                // edge from 0.5 to 1, so its start terminal is the good point at x = 1; it ends on
                // the top edge from 1 to 0.5, so its end terminal is the bad point at x = 0.5.
                viStartTerm.push_back(ahead(zFront));
                viEndTerm.push_back(ahead(zBack));
            } else {
                viStartTerm.push_back(-1);
                viEndTerm.push_back(-1);
            }
            std::vector<st_Uv> vPnt;
            vPnt.reserve(deqpzPolySide.size());
            for (int iSide : deqpzPolySide) {
                const st_PolySide& z = vSide[static_cast<size_t>(iSide)];
                st_Uv uv = {0, 0};
                // Both ends of a ring are the same side and ask for the same pair in the same
                // order.
                GetPassingUv(z.iLow, z.iHigh, uv.data());
                vPnt.push_back(uv);
            }
            vvCrvPnt.push_back(std::move(vPnt));
        }

        // 8. The area cycles: curves joined by the boundary between them.
        const int nCrv = static_cast<int>(vvCrvPnt.size());
        std::set<int> setRestCrv;
        // Rings have terminal -1 and are left out of both maps, so a boundary walk cannot lead
        // into one.
        std::map<int32_t, int> mapBndIdx2StartTerm, mapBndIdx2EndTerm;
        for (int i = 0; i < nCrv; ++i) {
            setRestCrv.insert(i);
            if (viStartTerm[static_cast<size_t>(i)] >= 0)
                mapBndIdx2StartTerm.emplace(viStartTerm[static_cast<size_t>(i)], i);
            if (viEndTerm[static_cast<size_t>(i)] >= 0)
                mapBndIdx2EndTerm.emplace(viEndTerm[static_cast<size_t>(i)], i);
        }
        std::vector<unsigned char> vbOrientation(static_cast<size_t>(nCrv), 1);
        while (!setRestCrv.empty()) {
            const int N = *setRestCrv.begin();
            std::vector<st_Uv> R;
            std::vector<int> viMember;
            int iCur = N;
            do {
                if (!(setRestCrv.erase(iCur) > 0))
                    AX_RAISE("setRestCrv.erase( iCur ) > 0");
                viMember.push_back(iCur);
                const std::vector<st_Uv>& vPnt = vvCrvPnt[static_cast<size_t>(iCur)];
                R.insert(R.end(), vPnt.begin(), vPnt.end());
                int32_t iVtx = viEndTerm[static_cast<size_t>(iCur)];
                // A ring is a whole cycle by itself and needs no boundary.
                if (iVtx < 0)
                    break;
                // A boundary that pinches could lead round a ring without
                // terminals: no walk is longer than the boundary.
                size_t nStep = 0;
                for (;;) {
                    st_Uv uv = {0, 0};
                    if (ax_GetMeshPoint(m_pzMesh, iVtx, nullptr, nullptr, uv.data()) != 0)
                        AX_RAISE("ax_GetMeshPoint");
                    R.push_back(uv);
                    const auto it = mapNextBndVtx.find(iVtx);
                    if (!(it != mapNextBndVtx.end()))
                        AX_RAISE("it != mapNextBndVtx.end()");
                    iVtx = it->second;
                    // The walk follows bad points from an end terminal, so the next crossing must
                    // lead back to good ones, at a start terminal. Meeting another end terminal
                    // first means the terminals do not alternate.
                    if (!(mapBndIdx2EndTerm.count(iVtx) == 0))
                        AX_RAISE("mapBndIdx2EndTerm.count( iVtx ) == 0");
                    // The start terminal lies past the crossing, so its UV is not added; the next
                    // curve's first point follows the last bad point directly. In the square above
                    // the walk takes the top left corner, the left side and the bottom point at x
                    // = 0.5, then returns to the same curve.
                    if (mapBndIdx2StartTerm.count(iVtx) > 0)
                        break;
                    if (++nStep > mapNextBndVtx.size())
                        AX_RAISE("nStep <= mapNextBndVtx.size()");
                }
                iCur = mapBndIdx2StartTerm[iVtx];
            } while (iCur != N);
            // Twice the signed area, as a fan of triangles from R[0]. The points (0,0), (1,0),
            // (1,1) give 1, so counter-clockwise is positive. A ring's repeated last point adds
            // nothing, and a zero area gets byte 0.
            double dArea2 = 0.0;
            for (size_t l = 2; l < R.size(); ++l) {
                const double x1 = R[l - 1][0] - R[0][0], y1 = R[l - 1][1] - R[0][1];
                const double x2 = R[l][0] - R[0][0], y2 = R[l][1] - R[0][1];
                dArea2 += x1 * y2 - x2 * y1;
            }
            for (int i : viMember)
                vbOrientation[static_cast<size_t>(i)] = dArea2 > 0.0 ? 1 : 0;
        }

        // 9. The curves, handed out only when all are made.
        KxmAutoNwCurvArray zCurves;
        for (const std::vector<st_Uv>& vPnt : vvCrvPnt) {
            NW_CURVE* pz = st_CreateCurveFromPoints(vPnt);
            zCurves.Append(1, &pz);
        }
        NW_CURVE** apzOut = nullptr;
        unsigned char* abOut = nullptr;
        if (nCrv > 0) {
            st_MogBlock zCurveBlock(MogCallocMemory(static_cast<uint64_t>(nCrv), sizeof(NW_CURVE*)));
            if (pabOrientation != nullptr) {
                // A plain pointer is enough here, because only copying follows; the curve block,
                // allocated earlier, needs its guard in case this allocation throws.
                abOut = static_cast<unsigned char*>(MogCallocMemory(static_cast<uint64_t>(nCrv), 1));
                std::copy(vbOrientation.begin(), vbOrientation.end(), abOut);
            }
            // From here nothing can fail: the caller owns curves and arrays.
            apzOut = static_cast<NW_CURVE**>(zCurveBlock.Release());
            std::copy(zCurves.GetArray(), zCurves.GetArray() + nCrv, apzOut);
            // Must come after the copy, which still reads the pointers from the array, and keeps
            // the array from freeing curves that now belong to the caller.
            zCurves.Release();
        }
        *piNumInnerBndNbcUv = nCrv;
        *papzInnerBndNbcUv = apzOut;
        // The outputs are written last, so a raise leaves the caller's variables as they were.
        // With no curves both arrays come out null.
        if (pabOrientation != nullptr)
            *pabOrientation = abOut;
    });
}

} // namespace vuq
