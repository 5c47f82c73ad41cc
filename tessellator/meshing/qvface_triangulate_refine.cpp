/*
 * Adds points to a face's loops where the outlines of grid patches cross them, then classifies the
 * patches anew. Outline edges are intersected with each loop, crossings near the middle of a
 * boundary segment are kept, and at most one per segment is inserted for a given patch and loop.
 * Only when something was inserted are the points snapped and the patches classified again, since
 * both depend on the finished loops. The count returned tells the caller whether a pass changed
 * anything.
 */
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace QvTess {

namespace {

// A crossing waiting to be inserted. The segment is known by the address of its first point, which
// also serves to tell whether two crossings fall on the same segment.
struct st_Crossing {
    TessPoint* pzStart;  // the boundary segment's first point
    double dSeg;         // along the boundary segment
    double adUv[2];
    int32_t iFacePoint;  // -1: a new point
};

}  // namespace

int32_t CQvFace::RefineBoundary()
{
    try {
        // Without a grid there are no outlines to cross, and a grid of 2 x 2 nodes, a single cell,
        // is left unrefined.
        if (m_ppUvGrid == nullptr || m_nGridU < 2 || m_nGridV < 2 || (m_nGridU == 2 && m_nGridV == 2))
            return 0;
        const double t1 = Body().m_dTolZero;
        // Each outline edge meets each loop once per direction. A set and
        // growable arrays: no cap on loops or crossings.
        std::set<std::tuple<int32_t, int32_t, int32_t>> sDone;
        // The largest outline GetRectPatch will write, so one buffer serves all patches.
        std::vector<int32_t> aiOutline(2 * static_cast<size_t>(m_nGridU + m_nGridV));
        std::vector<st_Crossing> aKept;
        std::vector<double> adSij, adSseg;
        std::vector<TessPoint*> apStarts;
        std::vector<double> adPoints;
        int32_t nInserted = 0;
        for (int32_t r = 0; r + 1 < m_nGridU; ++r) {
            for (int32_t c = 0; c + 1 < m_nGridV; ++c) {
                int32_t iClass = 0, nCount = 0;
                GetRectPatch(r, c, iClass, nCount, aiOutline.data());
                if (iClass != QV_RECT_CROSSED && iClass != QV_RECT_MIXED)
                    continue;
                for (int32_t f = 0; f < m_nLoops; ++f) {
                    const CQvLoop& zLoop = m_pLoops[f];
                    aKept.clear();
                    for (int32_t k = 0; k < nCount; ++k) {
                        const int32_t m = aiOutline[static_cast<size_t>(k)];
                        const int32_t o = aiOutline[static_cast<size_t>((k + 1) % nCount)];
                        // A neighbouring patch walks a shared edge the other way, as (o, m), and
                        // so tests it again. Points put in the first time are segment ends by then
                        // and are passed over below.
                        if (!sDone.insert(std::make_tuple(m, o, f)).second)
                            continue;
                        int nFound = 0;
                        // The call takes the room in nFound and gives back the number found. When
                        // it reports more crossings than fit, the search is repeated with twice
                        // the room, 64, then 128, so nFound must be set anew for each try.
                        for (int nRoom = 64;; nRoom *= 2) {
                            adSij.resize(static_cast<size_t>(nRoom));
                            adSseg.resize(static_cast<size_t>(nRoom));
                            apStarts.resize(static_cast<size_t>(nRoom));
                            adPoints.resize(2 * static_cast<size_t>(nRoom));
                            nFound = nRoom;
                            const bool bMore =
                                zLoop.IntersectWithBoundary(m, o, &nFound, adSij.data(), apStarts.data(), adSseg.data(),
                                                            reinterpret_cast<double(*)[2]>(adPoints.data()));
                            if (!bMore)
                                break;
                        }
                        for (int i = 0; i < nFound; ++i) {
                            const double s = adSseg[static_cast<size_t>(i)];
                            // Only the middle half of a segment is split. A segment from v 49.6 to
                            // 50.4 crossed at 50 has s = 0.5 and is kept; a crossing at 0.1 would
                            // leave a very short piece. This also ends repeated refinement at
                            // points already inserted.
                            if (s < 0.25 || s > 0.75)
                                continue;
                            const double dSij = adSij[static_cast<size_t>(i)];
                            // A crossing within the tolerance of an outline node reuses that
                            // node's face point, so loop and grid share it and no near twin is
                            // made.
                            const int32_t iFace = dSij - t1 <= 0.0 ? m : (dSij + t1 >= 1.0 ? o : -1);
                            aKept.push_back(st_Crossing{apStarts[static_cast<size_t>(i)], s,
                                                        {adPoints[2 * static_cast<size_t>(i)],
                                                         adPoints[2 * static_cast<size_t>(i) + 1]},
                                                        iFace});
                        }
                    }
                    if (aKept.empty())
                        continue;
                    // Per boundary segment the crossing nearest its middle.
                    std::vector<st_Crossing> aChosen;
                    // Once a segment is split, the positions of its other crossings no longer fit
                    // it. With crossings at 0.3 and 0.45 the second stays, being 0.05 from the
                    // middle and not 0.2.
                    for (const st_Crossing& z : aKept) {
                        auto it = std::find_if(aChosen.begin(), aChosen.end(),
                                               [&](const st_Crossing& y) { return y.pzStart == z.pzStart; });
                        if (it == aChosen.end())
                            aChosen.push_back(z);
                        else if (std::fabs(z.dSeg - 0.5) < std::fabs(it->dSeg - 0.5))
                            *it = z;
                    }
                    for (size_t i = aChosen.size(); i-- > 0;) {
                        const st_Crossing& z = aChosen[i];
                        // The next point is looked up now, not when the crossing was found,
                        // because the new point goes between the start and its present neighbour.
                        TessPoint* pzNext = CQvUvEdge::GetNextTessPoint(z.pzStart);
                        if (pzNext == nullptr || pzNext->pOwner == nullptr)
                            continue;
                        TessPoint* p = z.iFacePoint < 0 ? pzNext->pOwner->InsertTessPoint(pzNext, z.adUv, true)
                                                        : pzNext->pOwner->InsertTessPoint(pzNext, z.iFacePoint, true);
                        // An insertion that yields no point is not counted, so the result is the
                        // number of points really added.
                        if (p != nullptr)
                            ++nInserted;
                    }
                }
            }
        }
        if (nInserted > 0) {
            // Snapping comes before the trees are built, so that they are made from the loops in
            // their final state. They stay alive until all patches have been classified.
            SnapInsertedPnts();
            const QvLoopTrees zTrees(*this);
            for (int32_t r = 0; r + 1 < m_nGridU; ++r) {
                for (int32_t c = 0; c + 1 < m_nGridV; ++c) {
                    int32_t iClass = 0, nCount = 0;
                    UvPatch* pzPatch = GetRectPatch(r, c, iClass, nCount, aiOutline.data());
                    // A patch of class 0 stays 0. Those that were inside are classified again
                    // along with the crossed ones.
                    if (pzPatch == nullptr || iClass == 0 || nCount == 0)
                        continue;
                    // The box of the outline itself, whatever the signs.
                    const QvUvPair& z0 = m_uvPoints.at(static_cast<size_t>(aiOutline[0]));
                    // Lowest u, highest u, lowest v, highest v, all starting from the first
                    // outline node and not from 0, which would stretch the box of a patch away
                    // from the origin.
                    double adBox[4] = {z0[0], z0[0], z0[1], z0[1]};
                    for (int32_t k = 1; k < nCount; ++k) {
                        const QvUvPair& z = m_uvPoints.at(static_cast<size_t>(aiOutline[static_cast<size_t>(k)]));
                        adBox[0] = std::min(adBox[0], z[0]);
                        adBox[1] = std::max(adBox[1], z[0]);
                        adBox[2] = std::min(adBox[2], z[1]);
                        adBox[3] = std::max(adBox[3], z[1]);
                    }
                    // The pointer leads into the face's own patch list, so later calls of
                    // GetRectPatch see the new class.
                    pzPatch->iClass = ClassifyRect(adBox[0], adBox[1], adBox[2], adBox[3]);
                }
            }
        }
        return nInserted;
    } catch (...) {
        PassOn("CQvFace::RefineBoundary", __FILE__, __LINE__);
    }
}

void CQvFace::SnapInsertedPnts()
{
    try {
        for (int32_t j = 0; j < m_nLoops; ++j)
            m_pLoops[j].SnapInsertedPnts();
    } catch (...) {
        PassOn("CQvFace::SnapInsertedPnts", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
