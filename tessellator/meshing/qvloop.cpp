/*
 * Turns one boundary loop of a face into a closed polygon of uv points and answers questions about
 * that polygon. Init fills m_uvEdges from the kernel loop; Tessellate then collects temporary
 * points per use, drops collapsed uses, forces a minimum on short loops and commits the result
 * through SaveTempTessResult. Points hold an index into the uv array of the face, so coordinates
 * are read through LoopUv and 3D identity through LoopRoot3d, which both throw without a face.
 * Queries such as Count3dPoint and GetIndexInLoop read saved points and so depend on that commit.
 */
#include "tessellator/meshing/qvloop.h"

#include "mox_utility/base/KxuMemory.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloopaccess.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <limits>
#include <memory>

namespace QvTess {

// ---- What the loop reads of its face ----

namespace {

// An index must lie below both the face's own counter and the real array size, because the two are
// separate values. With m_nUvPoints at 10 and 8 stored points, index 8 still throws.
void CheckFaceIndex(const CQvFace* pFace, int32_t i)
{
    if (pFace == nullptr || i < 0 || i >= pFace->m_nUvPoints ||
        static_cast<size_t>(i) >= pFace->m_uvPoints.size()) {
        throw QV_ERR_UV_INDEX;
    }
}

}  // namespace

void LoopUv(const CQvFace* pFace, int32_t i, double& dU, double& dV)
{
    CheckFaceIndex(pFace, i);
    dU = pFace->m_uvPoints[i][0];
    dV = pFace->m_uvPoints[i][1];
}

void SetLoopUv(CQvFace* pFace, int32_t i, double dU, double dV)
{
    CheckFaceIndex(pFace, i);
    pFace->m_uvPoints[i][0] = dU;
    pFace->m_uvPoints[i][1] = dV;
}

// The xyz index array gets its own bound check since it may be shorter than the uv array.
// GetPntNdx then maps the body point to its root, so callers compare roots and not raw indices.
int32_t LoopRoot3d(const CQvFace* pFace, int32_t i)
{
    CheckFaceIndex(pFace, i);
    if (static_cast<size_t>(i) >= pFace->m_uvXyzIndex.size()) {
        throw QV_ERR_UV_INDEX;
    }
    return Body().GetPntNdx(pFace->m_uvXyzIndex[i]);
}

// Gives the array size, not m_nUvPoints, and 0 for a null face where the accessors above would
// throw.
int32_t LoopUvCount(const CQvFace* pFace)
{
    return pFace == nullptr ? 0 : static_cast<int32_t>(pFace->m_uvPoints.size());
}

const double (*LoopUvArray(const CQvFace* pFace))[2]
{
    if (pFace == nullptr || pFace->m_uvPoints.empty()) {
        return nullptr;
    }
    // The cast below views the points as bare double pairs, which holds only while an element has
    // no padding or extra member. The pointer is good only until the uv array grows or is
    // replaced.
    static_assert(sizeof(pFace->m_uvPoints[0]) == 2 * sizeof(double), "uv points are pairs of doubles");
    return reinterpret_cast<const double(*)[2]>(pFace->m_uvPoints.data());
}

// ---- Life cycle ----

CQvLoop::CQvLoop()
    : m_pFace(nullptr),
      m_bDegenerate(false),
      m_uvBox{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
              -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()},
      m_bUvReady(true)
{
}

CQvLoop::~CQvLoop()
{
    // An exception that left a destructor would end the program, so it is absorbed here.
    try {
        m_uvEdges.clear();
        m_segmentRtree.clear();
    } catch (...) {
        Absorb("CQvLoop::~CQvLoop", __FILE__, __LINE__);
    }
}

// Appends to m_uvEdges and can only turn m_bUvReady off, so it expects a freshly constructed loop.
// A kernel loop that yields no uv curve uses is an error, not an empty loop.
void CQvLoop::Init(AX_ELEMENT* pzLoop, CQvFace* pFace)
{
    try {
        m_pFace = pFace;
        int nUvc = 0;
        AX_ELEMENT** ppzUvc = nullptr;
        const int iRc = ax_GetAllUvcInLoop(pzLoop, &nUvc, &ppzUvc);
        MogAutoFreeMemory zFree(ppzUvc);
        if (iRc != 0 || nUvc <= 0 || ppzUvc == nullptr) {
            throw QV_ERR_KERNEL;
        }
        for (int i = 0; i < nUvc; ++i) {
            // The element is created in the list before its Init, because it needs its own list
            // position as an argument.
            m_uvEdges.emplace_back();
            const UvEdgePos it = std::prev(m_uvEdges.end());
            it->Init(ppzUvc[i], this, it);
            // One use without a curve is enough to clear the flag for the whole loop; later uses
            // do not set it again.
            if (m_bUvReady && it->GetVUQCurvePtr() == nullptr) {
                m_bUvReady = false;
            }
        }
    } catch (...) {
        PassOn("CQvLoop::Init", __FILE__, __LINE__);
    }
}

// Leaves by one of three ways: a saved polygon, an early return with m_bDegenerate set and nothing
// saved, or an exception after CleanUp.
void CQvLoop::Tessellate(const QvTessOption* pOption, bool bUseMate)
{
    try {
        try {
            CQvBody& body = Body();
            std::set<CQvUvEdge*> removed;
            // Gaps are checked before the first use is tessellated, because m_bGap decides below
            // whether a one-point use may be dropped.
            CheckUvEdgeGap(body.m_dTolZero, body.m_dTolCoinc);
            for (CQvUvEdge& e : m_uvEdges) {
                const int r = e.Tessellate(pOption, bUseMate);
                if (r == 1 && !e.m_bGap) {
                    // The use collapsed to one point that the next use repeats.
                    removed.insert(&e);
                    e.CleanUp();
                } else if (r > 0) {
                    CQvUvEdge* pPrev = CQvUvEdge::GetNextTessellatedUvImpl(&e, false, false, true);
                    if (pPrev != nullptr && pPrev != &e) {
                        pPrev->MergeTempTerminalWithNextUv();
                    }
                }
            }
            if (!removed.empty()) {
                RemoveUvEdges(removed);
            }
            if (m_uvEdges.empty()) {
                m_bDegenerate = true;
                return;
            }
            // Fewer than three points enclose no area. With more than two uses the loop is given
            // up as degenerate; with one or two, a higher count is requested.
            if (GetLoopTempTessPointNum() < 3) {
                if (m_uvEdges.size() > 2) {
                    m_bDegenerate = true;
                    return;
                }
                // One or two uses too short for a polygon: force a minimum.
                const int32_t nForced = m_uvEdges.size() == 1 ? 4 : 3;
                for (CQvUvEdge& e : m_uvEdges) {
                    try {
                        e.Tessellate(e.GetBndFlag(), nForced);
                    } catch (_eTessError iErr) {
                        // A use that cannot be tessellated is tolerated, since the other one may
                        // still supply enough points. The count is tested again after the loop,
                        // and other errors go on to the caller.
                        if (iErr != kQvErrUseNotTessellated) {
                            throw;
                        }
                        ax_ErrorClear("CQvLoop::Tessellate", iErr, "QvTess Error.", __FILE__, __LINE__);
                        continue;
                    }
                    const size_t nTemp = e.m_tempPoints.size();
                    if (nTemp > 0) {
                        int32_t nMate = 0;
                        int32_t* aiNdx = nullptr;
                        EvPoint3* azPnt = nullptr;
                        e.GetMateTessPoints(nMate, &aiNdx, &azPnt);
                        // The two arrays from GetMateTessPoints belong to this code, and the
                        // holders free them even if a later call throws.
                        std::unique_ptr<int32_t[]> holdNdx(aiNdx);
                        std::unique_ptr<EvPoint3[]> holdPnt(azPnt);
                        // The forced count may differ from what the mate has for the same edge; in
                        // that case the use is marked so that its stitching is not skipped.
                        if (static_cast<size_t>(nMate) != nTemp) {
                            e.DoNotSkipStitch();
                        }
                    }
                }
                if (GetLoopTempTessPointNum() < 3) {
                    m_bDegenerate = true;
                    return;
                }
            }
            // A face past its point limit fails before its points are saved.
            int64_t nFacePoints = GetLoopTempTessPointNum();
            // Adds the saved points of the loops stored before this one and stops at this loop, so
            // the check counts on loops being tessellated in array order. The sum is 64 bits wide
            // to keep the addition from overflowing.
            for (int32_t i = 0; m_pFace != nullptr && i < m_pFace->m_nLoops && &m_pFace->m_pLoops[static_cast<size_t>(i)] != this; ++i)
                nFacePoints += m_pFace->m_pLoops[static_cast<size_t>(i)].GetLoopTessPointNum();
            if (nFacePoints > kMaxFacePoints)
                throw QV_ERR_MEMORY;
            // The order matters: the repair and the box work on saved points, and the box comes
            // after the repair so that it covers the final polygon.
            SaveTempTessResult();
            SelfIntersect(pOption);
            UpdateUvBox();
            UpdateBndPntMap();
        } catch (...) {
            ax_ErrorPush("CQvLoop::Tessellate", 99, "Unknown error.", __FILE__, __LINE__);
            // A failure during cleanup is swallowed so that the rethrow below still delivers the
            // first error.
            try {
                CleanUp();
            } catch (...) {
                Skip("CQvLoop::Tessellate", __FILE__, __LINE__);
            }
            throw;
        }
    } catch (...) {
        PassOn("CQvLoop::Tessellate", __FILE__, __LINE__);
    }
}

// Runs three full passes. No use is saved until all have merged their temporary end points, and
// the final merge starts only when the saved points of all uses exist.
void CQvLoop::SaveTempTessResult()
{
    try {
        for (CQvUvEdge& e : m_uvEdges) {
            e.MergeTempTerminalWithNextUv();
        }
        for (CQvUvEdge& e : m_uvEdges) {
            e.SaveTempTessResultForInternalUse();
        }
        for (CQvUvEdge& e : m_uvEdges) {
            e.MergeTerminalImpl(true);
        }
    } catch (...) {
        PassOn("CQvLoop::SaveTempTessResult", __FILE__, __LINE__);
    }
}

void CQvLoop::CleanUp()
{
    try {
        for (CQvUvEdge& e : m_uvEdges) {
            e.CleanUp();
        }
    } catch (...) {
        PassOn("CQvLoop::CleanUp", __FILE__, __LINE__);
    }
}

void CQvLoop::CheckUvEdgeGap(double dTolZero, double dTolCoinc)
{
    try {
        for (CQvUvEdge& e : m_uvEdges) {
            e.CheckGapBetweenNextUv(dTolZero, dTolCoinc);
        }
    } catch (...) {
        PassOn("CQvLoop::CheckUvEdgeGap", __FILE__, __LINE__);
    }
}

void CQvLoop::FixTessAtPoles(QvTriangleList& vTri)
{
    try {
        const int32_t nTri = static_cast<int32_t>(vTri.size());
        for (CQvUvEdge& e : m_uvEdges) {
            // Each use gets the same triangle buffer, so the list must keep its size during the
            // loop. An empty list is passed as null, because vTri[0] would not exist.
            e.FixTessAtPole(nTri, vTri.empty() ? nullptr : vTri[0].data());
        }
    } catch (...) {
        PassOn("CQvLoop::FixTessAtPoles", __FILE__, __LINE__);
    }
}

void CQvLoop::SnapInsertedPnts()
{
    try {
        for (CQvUvEdge& e : m_uvEdges) {
            e.SnapInsertedPnts();
        }
        // Snapping may move points, which would leave the old box and degenerate flag out of date.
        UpdateUvBox();
    } catch (...) {
        PassOn("CQvLoop::SnapInsertedPnts", __FILE__, __LINE__);
    }
}

void CQvLoop::UpdateUvBox()
{
    try {
        const double dInf = std::numeric_limits<double>::infinity();
        // Starting from an inverted infinite box lets the first point set all four sides. Without
        // points the box stays inverted and the loop counts as degenerate.
        m_uvBox[0] = dInf;
        m_uvBox[1] = dInf;
        m_uvBox[2] = -dInf;
        m_uvBox[3] = -dInf;
        bool bAny = false;
        ForEachLoopPoint(m_uvEdges, [&](TessPoint& p) {
            double u = 0.0;
            double v = 0.0;
            LoopUv(m_pFace, p, u, v);
            m_uvBox[0] = std::min(m_uvBox[0], u);
            m_uvBox[1] = std::min(m_uvBox[1], v);
            m_uvBox[2] = std::max(m_uvBox[2], u);
            m_uvBox[3] = std::max(m_uvBox[3], v);
            bAny = true;
            return false;
        });
        if (!bAny) {
            m_bDegenerate = true;
            return;
        }
        const double t = Body().m_dTolZero;
        // Being thin in one direction is enough. The test precedes the enlargement, which would
        // hide it: with t = 0.001 a width of 0.0005 is degenerate, but would read 0.0085 after
        // adding 0.004 on both sides.
        m_bDegenerate = t >= std::fabs(m_uvBox[2] - m_uvBox[0]) || t >= std::fabs(m_uvBox[3] - m_uvBox[1]);
        m_uvBox[0] -= 4.0 * t;
        m_uvBox[1] -= 4.0 * t;
        m_uvBox[2] += 4.0 * t;
        m_uvBox[3] += 4.0 * t;
    } catch (...) {
        PassOn("CQvLoop::UpdateUvBox", __FILE__, __LINE__);
    }
}

void CQvLoop::UpdateBndPntMap()
{
    try {
        CQvBody& body = Body();
        ForEachLoopPoint(m_uvEdges, [&](TessPoint& p) {
            const int32_t r = LoopRoot3d(m_pFace, p.iFaceUv);
            if (body.GetPntType(r) == 2) {
                // Roots below m_nVertices pass 0 and the rest pass 1: with 8 vertices, root 7
                // gives 0 and root 8 gives 1.
                body.UpdateBndPntMap(r, r >= body.m_nVertices ? 1 : 0);
            }
            return false;
        });
    } catch (...) {
        PassOn("CQvLoop::UpdateBndPntMap", __FILE__, __LINE__);
    }
}

// Positions are gathered first and erased afterwards; erasing a list element leaves the other
// positions valid. Remove runs while the use is still in the list. The pointers in the caller's
// set dangle once this returns.
void CQvLoop::RemoveUvEdges(const std::set<CQvUvEdge*>& removed)
{
    try {
        if (removed.empty()) {
            return;
        }
        std::vector<UvEdgePos> vPos;
        for (auto it = m_uvEdges.begin(); it != m_uvEdges.end(); ++it) {
            if (removed.count(&*it) != 0) {
                vPos.push_back(it);
            }
        }
        for (const UvEdgePos& it : vPos) {
            it->Remove();
            m_uvEdges.erase(it);
        }
    } catch (...) {
        PassOn("CQvLoop::RemoveUvEdges", __FILE__, __LINE__);
    }
}

// ---- Queries ----

std::vector<CQvUvEdge*> CQvLoop::GetUvEdgeArray()
{
    std::vector<CQvUvEdge*> vEdges;
    vEdges.reserve(m_uvEdges.size());
    for (CQvUvEdge& e : m_uvEdges) {
        vEdges.push_back(&e);
    }
    return vEdges;
}

int CQvLoop::GetLoopTessPointNum() const
{
    size_t n = 0;
    for (const CQvUvEdge& e : m_uvEdges) {
        // The last point of a use repeats as the first of the next, so each use counts one less:
        // four uses of 5 points make 16. Empty uses are skipped because 0 - 1 would wrap around.
        if (!e.m_tessPoints.empty()) {
            n += e.m_tessPoints.size() - 1;
        }
    }
    return static_cast<int>(n);
}

int CQvLoop::GetLoopTempTessPointNum() const
{
    size_t n = 0;
    for (const CQvUvEdge& e : m_uvEdges) {
        const size_t k = e.m_tempPoints.size();
        if (k == 0) {
            continue;
        }
        n += k;
        // At a gap the last temporary point is not shared with the next use.
        if (!(e.m_bGap && !e.m_bMergedTerminal)) {
            --n;
        }
    }
    return static_cast<int>(n);
}

int CQvLoop::GetNumLinearEdges() const
{
    int n = 0;
    for (const CQvUvEdge& e : m_uvEdges) {
        // Uses without saved points are counted as well, so before the save the result is simply
        // the number of uses.
        if (e.m_tessPoints.size() <= 2) {
            ++n;
        }
    }
    return n;
}

int CQvLoop::Count3dPoint(int32_t iPnt) const
{
    try {
        // Both sides are reduced to roots, so points merged in the body count as the same point.
        const int32_t r = Body().GetPntNdx(iPnt);
        int n = 0;
        ForEachLoopPoint(m_uvEdges, [&](TessPoint& p) {
            if (LoopRoot3d(m_pFace, p.iFaceUv) == r) {
                ++n;
            }
            return false;
        });
        return n;
    } catch (...) {
        PassOn("CQvLoop::Count3dPoint", __FILE__, __LINE__);
    }
}

// Matches by address, not by coordinates. With four uses of 5 points, the third point of the
// second use has index 4 + 2 = 6, and the last point of the first use shares index 4 with its
// successor's first.
int64_t CQvLoop::GetIndexInLoop(const TessPoint* pPoint) const
{
    if (pPoint == nullptr) {
        return -1;
    }
    int64_t nRunning = 0;
    for (auto it = m_uvEdges.begin(); it != m_uvEdges.end(); ++it) {
        const TessPointList& pts = it->m_tessPoints;
        if (&*it != pPoint->pOwner) {
            if (!pts.empty()) {
                nRunning += static_cast<int64_t>(pts.size()) - 1;
            }
            continue;
        }
        int64_t nPos = 0;
        for (auto pt = pts.begin(); pt != pts.end(); ++pt, ++nPos) {
            if (&*pt != pPoint) {
                continue;
            }
            // The last point of the last use closes the loop at its first point.
            if (std::next(pt) == pts.end() && std::next(it) == m_uvEdges.end()) {
                return 0;
            }
            return nRunning + nPos;
        }
        return -1;
    }
    return -1;
}

void CQvLoop::GetAllPointCoord(std::set<double>& uSet, std::set<double>& vSet) const
{
    try {
        uSet.clear();
        vSet.clear();
        ForEachLoopPoint(m_uvEdges, [&](TessPoint& p) {
            double u = 0.0;
            double v = 0.0;
            LoopUv(m_pFace, p, u, v);
            // Sets compare doubles exactly, so values that differ only by rounding stay separate
            // entries, in ascending order.
            uSet.insert(u);
            vSet.insert(v);
            return false;
        });
    } catch (...) {
        PassOn("CQvLoop::GetAllPointCoord", __FILE__, __LINE__);
    }
}

AX_ELEMENT* CQvLoop::GetVUQTFace() const
{
    try {
        AX_ELEMENT* pzTFace = nullptr;
        if (m_pFace == nullptr || ax_GetFaceFirstTFace(m_pFace->m_pzFace, &pzTFace) != 0) {
            throw QV_ERR_KERNEL;
        }
        return pzTFace;
    } catch (...) {
        PassOn("CQvLoop::GetVUQTFace", __FILE__, __LINE__);
    }
}

// Looks for the same 3D root on the other uses of the owner's edge. Uses in this loop or on this
// face are passed over, so the second side of a seam does not count as a mate.
bool CQvLoop::IsUsedPointInMateTessellatedLoop(const TessPoint* pPoint) const
{
    try {
        if (pPoint == nullptr || pPoint->pOwner == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        const int32_t r = LoopRoot3d(m_pFace, pPoint->iFaceUv);
        CQvUvEdge* pOwner = pPoint->pOwner;
        CQvEdge* pEdge = pOwner->GetEdge();
        if (pEdge == nullptr) {
            return false;
        }
        for (CQvUvEdge* m : pEdge->GetUvEdges()) {
            if (m == nullptr || m == pOwner || m->GetLoop() == this || m->GetFace() == m_pFace) {
                continue;
            }
            if (m->FindPointBy3DNdx(r) != nullptr) {
                return true;
            }
        }
        return false;
    } catch (...) {
        PassOn("CQvLoop::IsUsedPointInMateTessellatedLoop", __FILE__, __LINE__);
    }
}

bool CQvLoop::IsInner() const
{
    // Decided by address, so the loop must live in the face's own array; a loop without a face
    // reports false.
    return m_pFace != nullptr && m_pFace->m_pLoops != nullptr && this != &m_pFace->m_pLoops[0];
}

}  // namespace QvTess
