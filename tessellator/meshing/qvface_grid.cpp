/*
 * Collects the results of a face's subdivision and turns them into a grid of point indices with
 * patches that refer to it. During the subdivision, uv points and rectangles are appended to the
 * face, while the cut values go into two bucketed sets, one per direction. AllocUvGrid ends that
 * phase: it sorts the points, lays the cut values out as rows and columns and replaces the
 * rectangles by patches. The three are matched by exact equality, so the same doubles must go into
 * points, sets and rectangles. ClassifyRect needs only the loops.
 */
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_parameter_set.h"
#include "tessellator/meshing/qvloop.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace QvTess {

namespace {

constexpr int32_t kGridBuckets = 10;

// A uv point of the subdivision with the grid node it was found at.
struct st_GridEntry {
    // Index into the face's uv points. Row and column stay -1 while no grid node has matched the
    // point.
    int32_t iPnt;
    int32_t iRow;
    int32_t iCol;
    QvUvPair zUv;
};

bool st_Before(const st_GridEntry& a, const QvUvPair& b)
{
    return a.zUv < b;
}

// The entry of exactly (u, v), null when none.
st_GridEntry* st_Find(std::vector<st_GridEntry>& vTable, const QvUvPair& zUv)
{
    // The table must be in ascending uv order. lower_bound gives the first entry not before zUv,
    // so one inequality test decides whether the pair is there.
    const auto it = std::lower_bound(vTable.begin(), vTable.end(), zUv, st_Before);
    if (it == vTable.end() || it->zUv != zUv)
        return nullptr;
    return &*it;
}

}  // namespace

// An evaluation failure caused by memory keeps its own code; any other becomes the caller's code
// eOther.
void ThrowEvFailure(_eTessError eOther)
{
    throw EvGetError() == EV_ERR_MEMORY ? QV_ERR_MEMORY : eOther;
}

void InitGridParamSets(GridParamSets* pzSets, EvBlockPool* pzPool)
{
    try {
        *pzSets = GridParamSets{};
        // Inserting and listing read the bucket count back from the sets, so they work with the
        // same table size.
        pzSets->nUBuckets = kGridBuckets;
        pzSets->nVBuckets = kGridBuckets;
        // The index of the last value, so -1 means empty and the number of values is this plus
        // one. The range is left at zero here and must be set before the first insert.
        pzSets->nULast = -1;
        pzSets->nVLast = -1;
        if (M_UPRINI(kGridBuckets, &pzSets->ppdU, pzPool) != 0 || M_UPRINI(kGridBuckets, &pzSets->ppdV, pzPool) != 0)
            throw QV_ERR_MEMORY;
    } catch (...) {
        PassOn("InitGridParamSets", __FILE__, __LINE__);
    }
}

// Direction 1 is u and any other number is v. A value already in the set does not raise the last
// index, and one outside the low to high range ends in QV_ERR_UV_UPDATE.
void InsertGridParam(GridParamSets* pzSets, int iDir, double dValue, EvBlockPool* pzPool)
{
    try {
        const EvStatus iRc =
            iDir == 1
                ? M_UPRHAS(pzSets->ppdU, pzSets->nUBuckets, pzSets->dULow, dValue, pzSets->dUHigh, &pzSets->nULast,
                           pzPool)
                : M_UPRHAS(pzSets->ppdV, pzSets->nVBuckets, pzSets->dVLow, dValue, pzSets->dVHigh, &pzSets->nVLast,
                           pzPool);
        if (iRc != 0)
            ThrowEvFailure(QV_ERR_UV_UPDATE);
    } catch (...) {
        PassOn("InsertGridParam", __FILE__, __LINE__);
    }
}

void CQvFace::AddUvPnt(int32_t n, const QvUvPair* azUv, const int32_t* aiIndex, int32_t* aiFirst)
{
    try {
        if (n < 0)
            throw QV_ERR_INTERNAL;
        // Read before Add, which moves the count on: with 10 points stored, three new ones get 10,
        // 11 and 12.
        const int32_t iFirst = m_nUvPoints;
        m_uvPntList.Add(n, azUv, aiIndex);
        if (aiFirst != nullptr)
            for (int32_t i = 0; i < n; ++i)
                aiFirst[i] = iFirst + i;
    } catch (...) {
        PassOn("CQvFace::AddUvPnt", __FILE__, __LINE__);
    }
}

void CQvFace::AddUvPnt(const QvUvPair& zUv, int32_t* piUvPnt, int32_t* piBodyPnt)
{
    try {
        m_uvPntList.Add(1, &zUv, nullptr);
        // GetXyzPnt takes the point by its index, so the point has to be in the store before its
        // body point can be asked for and entered.
        const int32_t iUv = m_nUvPoints - 1;
        EvPoint3 zPnt{0.0, 0.0, 0.0};
        const int32_t iBody = GetXyzPnt(iUv, zPnt);
        m_uvXyzIndex[static_cast<size_t>(iUv)] = iBody;
        if (piUvPnt != nullptr)
            *piUvPnt = iUv;
        if (piBodyPnt != nullptr)
            *piBodyPnt = iBody;
    } catch (...) {
        PassOn("CQvFace::AddUvPnt", __FILE__, __LINE__);
    }
}

void CQvFace::AddRectangle(double dU0, double dV0, double dU1, double dV1, int32_t iClass)
{
    try {
        if (m_nRects == m_nRectCapacity) {
            // Growth is a fifth rounded down, but at least 4: a capacity of 20 goes to 24, and 33
            // goes to 39.
            int32_t nStep = std::max<int32_t>(4, static_cast<int32_t>(0.2 * m_nRectCapacity));
            if (m_nRectCapacity > std::numeric_limits<int32_t>::max() - nStep)
                throw QV_ERR_MEMORY;
            const int32_t nNew = m_nRectCapacity + nStep;
            // The old array stays in place until the copy is complete, so a failed allocation
            // loses no rectangle.
            std::unique_ptr<UvRectangle[]> pNew(new UvRectangle[static_cast<size_t>(nNew)]);
            std::copy(m_pRects.get(), m_pRects.get() + m_nRects, pNew.get());
            m_pRects = std::move(pNew);
            m_nRectCapacity = nNew;
        }
        m_pRects[static_cast<size_t>(m_nRects++)] = UvRectangle{dU0, dV0, dU1, dV1, iClass};
    } catch (...) {
        PassOn("CQvFace::AddRectangle", __FILE__, __LINE__);
    }
}

// Loop 0 is the outer boundary and the others are holes. The arguments run u0, u1, v0, v1, unlike
// the corner order of AddRectangle.
int32_t CQvFace::ClassifyRect(double dU0, double dU1, double dV0, double dV1)
{
    try {
        if (m_nLoops < 1)
            throw QV_ERR_INTERNAL;
        const int32_t c = m_pLoops[0].ClassifyRect(dU0, dU1, dV0, dV1);
        // Holes cannot change these two answers, so they are not looked at.
        if (c == QV_RECT_HOLDS_LOOP || c == QV_RECT_OUTSIDE)
            return c;
        if (c != QV_RECT_INSIDE && c != QV_RECT_CROSSED)
            throw QV_ERR_CLASSIFY;
        bool bCrossing = false, bHoleInside = false;
        for (int32_t h = 1; h < m_nLoops; ++h) {
            const int32_t g = m_pLoops[static_cast<size_t>(h)].ClassifyRect(dU0, dU1, dV0, dV1);
            if (g == QV_RECT_INSIDE)
                return QV_RECT_OUTSIDE;  // inside the hole
            // Wholly inside the outer loop, the holes alone decide. Cutting one hole and enclosing
            // another is mixed, in whichever order the two are met, which is why both flags are
            // kept.
            if (c == QV_RECT_INSIDE) {
                if (g == QV_RECT_OUTSIDE)
                    continue;
                if (g == QV_RECT_CROSSED) {
                    if (bHoleInside)
                        return QV_RECT_MIXED;
                    bCrossing = true;
                } else if (g == QV_RECT_HOLDS_LOOP) {
                    if (bCrossing)
                        return QV_RECT_MIXED;
                    bHoleInside = true;
                } else {
                    throw QV_ERR_CLASSIFY;
                }
            } else {
                // The outer loop already crosses the rectangle, so another crossing adds nothing,
                // but a whole hole inside it makes the class mixed.
                if (g == QV_RECT_OUTSIDE || g == QV_RECT_CROSSED)
                    continue;
                if (g == QV_RECT_HOLDS_LOOP)
                    return QV_RECT_MIXED;
                throw QV_ERR_CLASSIFY;
            }
        }
        if (bCrossing)
            return QV_RECT_CROSSED;
        if (bHoleInside)
            return QV_RECT_HOLDS_LOOP;
        return c;
    } catch (...) {
        // PassOn must leave by throwing, since no value is returned after it.
        PassOn("CQvFace::ClassifyRect", __FILE__, __LINE__);
    }
}

// Orders the points from iFirst on by u, then v, and drops exact repeats. Indices handed out for
// these points earlier no longer hold afterwards.
void CQvFace::SortCompressUvPnt(int32_t iFirst)
{
    try {
        if (iFirst < 0 || iFirst >= m_nUvPoints || m_uvXyzIndex[static_cast<size_t>(iFirst)] != -1)
            throw QV_ERR_INTERNAL;
        const auto itFirst = m_uvPoints.begin() + iFirst;
        // unique removes only neighbouring equals, so the sort has to come first.
        std::sort(itFirst, m_uvPoints.end());
        const auto itEnd = std::unique(itFirst, m_uvPoints.end());
        const size_t nKeep = static_cast<size_t>(itEnd - m_uvPoints.begin());
        // Every point from iFirst on was added without a body index, so the
        // index array only needs shortening.
        m_uvPoints.resize(nKeep);
        m_uvXyzIndex.resize(nKeep);
        m_nUvPoints = static_cast<int32_t>(nKeep);
    } catch (...) {
        PassOn("CQvFace::SortCompressUvPnt", __FILE__, __LINE__);
    }
}

// Rows follow u and columns follow v. The rectangles are used up by a successful call, and the
// points from iFirst on are renumbered.
void CQvFace::AllocUvGrid(const GridParamSets& zSets, int32_t iFirst)
{
    try {
        int32_t aiPole[4];
        GetPoleStatus(aiPole);
        SortCompressUvPnt(iFirst);

        FreeUvGrid();
        const int32_t nU = zSets.nULast + 1, nV = zSets.nVLast + 1;
        if (nU < 1 || nV < 1)
            throw QV_ERR_GRID_POINTS;
        // The grid spans every cut value in both directions; one much larger
        // than the face's point limit would take gigabytes for nodes that
        // mostly hold no point.
        const int64_t nNodes = static_cast<int64_t>(nU) * nV;
        if (nNodes > kMaxGridNodes)
            throw QV_ERR_MEMORY;
        std::vector<double> adU(static_cast<size_t>(nU)), adV(static_cast<size_t>(nV));
        M_UPRLST(zSets.ppdU, zSets.nUBuckets, adU.data());
        M_UPRLST(zSets.ppdV, zSets.nVBuckets, adV.data());

        // All nodes lie in one block and the row pointers point into it, so m_ppUvGrid[0] is the
        // start of the block. Both stay in smart pointers until no allocation for the grid can
        // fail any more.
        std::unique_ptr<int32_t[]> pBlock(new int32_t[static_cast<size_t>(nNodes)]);
        std::unique_ptr<int32_t*[]> ppRows(new int32_t*[static_cast<size_t>(nU)]);
        for (int32_t i = 0; i < nU; ++i)
            ppRows[static_cast<size_t>(i)] = pBlock.get() + static_cast<size_t>(i) * static_cast<size_t>(nV);
        pBlock.release();
        // The face owns the grid from here on, so after a later error it is released by the face's
        // cleanup.
        m_ppUvGrid = ppRows.release();
        m_nGridU = nU;
        m_nGridV = nV;

        const int32_t n = m_nUvPoints - iFirst;
        // A single rectangle already has four different corners, and repeats are gone by now.
        if (n < 4)
            throw QV_ERR_GRID_POINTS;
        // Filled in the order of the sorted points, which is what st_Find relies on.
        std::vector<st_GridEntry> vTable(static_cast<size_t>(n));
        for (int32_t k = 0; k < n; ++k)
            vTable[static_cast<size_t>(k)] = {iFirst + k, -1, -1, m_uvPoints[static_cast<size_t>(iFirst + k)]};

        for (int32_t i = 0; i < nU; ++i)
            for (int32_t j = 0; j < nV; ++j) {
                st_GridEntry* pzEntry = st_Find(vTable, QvUvPair{adU[static_cast<size_t>(i)], adV[static_cast<size_t>(j)]});
                if (pzEntry == nullptr) {
                    // Cut lines run across the whole face, so some nodes lie where no rectangle
                    // has a corner.
                    m_ppUvGrid[i][j] = -1;
                    continue;
                }
                m_ppUvGrid[i][j] = pzEntry->iPnt;
                pzEntry->iRow = i;
                pzEntry->iCol = j;
                // A node on a collapsed side is the pole's body point.
                int32_t iPole = -1;
                // At a grid corner a pole on a u side wins over one on a v side; the v sides are
                // tried only if the u side there has none.
                if (i == 0 && aiPole[0] >= 0)
                    iPole = aiPole[0];
                else if (i == nU - 1 && aiPole[1] >= 0)
                    iPole = aiPole[1];
                else if (j == 0 && aiPole[2] >= 0)
                    iPole = aiPole[2];
                else if (j == nV - 1 && aiPole[3] >= 0)
                    iPole = aiPole[3];
                if (iPole >= 0)
                    m_uvXyzIndex[static_cast<size_t>(pzEntry->iPnt)] = iPole;
            }

        std::unique_ptr<UvPatch[]> pPatches(new UvPatch[static_cast<size_t>(std::max(m_nRects, 1))]);
        for (int32_t k = 0; k < m_nRects; ++k) {
            const UvRectangle& zRect = m_pRects[static_cast<size_t>(k)];
            const st_GridEntry* pzFirst = st_Find(vTable, QvUvPair{zRect.dU0, zRect.dV0});
            const st_GridEntry* pzLast = st_Find(vTable, QvUvPair{zRect.dU1, zRect.dV1});
            // A far corner off the grid lines would give the patch no cell.
            if (pzFirst == nullptr || pzLast == nullptr || pzLast->iRow < 0)
                throw QV_ERR_GRID_CORNER;
            pPatches[static_cast<size_t>(k)] = {pzFirst->iPnt, pzLast->iRow, pzLast->iCol, zRect.iClass};
        }
        // Point indices follow uv order by now, so this sorts the patches by their near corner, u
        // first.
        std::stable_sort(pPatches.get(), pPatches.get() + m_nRects,
                         [](const UvPatch& a, const UvPatch& b) { return a.iFirstPnt < b.iFirstPnt; });
        m_pPatches = std::move(pPatches);
        m_nPatches = m_nRects;

        // Reached only when every rectangle has become a patch; the next AddRectangle starts again
        // from capacity 0.
        m_pRects.reset();
        m_nRectCapacity = 0;
        m_nRects = 0;
    } catch (...) {
        PassOn("CQvFace::AllocUvGrid", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
