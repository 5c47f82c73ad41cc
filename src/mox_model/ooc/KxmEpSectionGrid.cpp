// The cell grid of a section row: the section box cut at its quarter points
// into 4 x 4 x 4 cells, each live primitive in exactly one cell. Triangle
// slabs widen to the corners of the triangles they hold, so that a triangle
// lies wholly inside its cell's box although cells may overlap.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpSection.h"

#include "mox_model/ooc/KxmEpCellIterator.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiSection.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"

#include <algorithm>
#include <cstring>

namespace mox {

namespace {

// Sorts the vertices or triangles of a section row into 64 cells and answers which cells lie near
// a point or box. BuildGrid fills three vectors per row: the splits that bound the slabs, the item
// slots ordered by cell, and the cumulative end of each cell in that list. The searches and
// GetCellBox read the splits through GetSlabRange, while BeginCell, NextInCell and
// GetCellItemCount read the items and ends. These queries do not build a grid themselves, so
// BuildGrid must have succeeded first; GetNodeCellBox builds it on demand. A cell number is 16 * x
// + 4 * y + z, with slabs 0 to 3 per axis.
constexpr uint32_t CELLS = 64;

// A value on a split belongs to the lower slab: with splits 1, 2, 3, the value 1 gives slab 0 and
// 1.0001 gives slab 1. Values outside the box land in the end slabs, so the result stays within 0
// to 3.
int SlabOf(float f, const float* afQ)
{
    return f <= afQ[0] ? 0 : f <= afQ[1] ? 1 : f <= afQ[2] ? 2 : 3;
}

// The gap between two ranges, 0 when they overlap.
float Gap(float fLow, float fHigh, float fQueryLow, float fQueryHigh)
{
    if (fQueryHigh < fLow)
        return fLow - fQueryHigh;
    if (fQueryLow > fHigh)
        return fQueryLow - fHigh;
    return 0.0f;
}

// One non-zero gap is squared as it is; otherwise the squared gaps add up.
bool Near(const float* afGap, int nAxis, float fTolerance)
{
    int nNonZero = 0;
    float fSum = 0.0f, fSquares = 0.0f;
    for (int j = 0; j < nAxis; ++j) {
        if (afGap[j] != 0.0f)
            ++nNonZero;
        fSum += afGap[j];
        fSquares += afGap[j] * afGap[j];
    }
    const float fDistance2 = nNonZero == 1 ? fSum * fSum : fSquares;
    // Comparing squares avoids a root and counts a distance equal to the tolerance as near.
    // Squaring also drops the sign, which is why both searches reject a negative tolerance
    // beforehand. Gaps of 1 and 0.5 give 1.25, out of reach for tolerance 1.
    return fTolerance * fTolerance >= fDistance2;
}

} // namespace

// Each axis has three split pairs starting at 3 * iAxis; pair k holds the upper bound of slab k
// and the lower bound of slab k + 1. Slab 1 therefore takes its lower bound from pair 0 and its
// upper bound from pair 1. The outer ends are not stored and come from the section box, as does
// everything while the row has fewer than nine splits. The row is not checked here.
void KxmEpSection::GetSlabRange(uint32_t nRow, int iAxis, int iSlab, float* pfLower, float* pfUpper) const
{
    const std::vector<KxmEpGridSplit>& v = m_avGridSplit[nRow];
    const size_t k = static_cast<size_t>(3 * iAxis);
    *pfLower = iSlab == 0 || v.size() < 9 ? m_afBox[iAxis] : v[k + static_cast<size_t>(iSlab) - 1].fLower;
    *pfUpper = iSlab == 3 || v.size() < 9 ? m_afBox[iAxis + 3] : v[k + static_cast<size_t>(iSlab)].fUpper;
}

bool KxmEpSection::BuildGrid(uint32_t nRow, int64_t)
{
    if (nRow >= 3)
        return MogEpFail();
    // A built grid is returned as it stands, so changes to the row show up only after the grid has
    // been invalidated.
    if (m_abGridBuilt[nRow])
        return true;
    if (nRow == KXM_EP_EDGE)
        return MogEpFail();
    // Cell positions are 16-bit: a row beyond the section limit has no grid.
    if (GetSlotCount(nRow) > 32767 || (m_bBoxDirty && !RecomputeBox()))
        return MogEpFail();
    std::vector<KxmEpGridSplit>& vSplit = m_avGridSplit[nRow];
    std::vector<uint16_t>& vItem = m_avGridItem[nRow];
    std::vector<uint16_t>& vEnd = m_avGridEnd[nRow];
    vSplit.assign(9, {0.0f, 0.0f});
    vItem.clear();
    vEnd.assign(CELLS, 0);
    const bool bVertex = nRow == KXM_EP_VERTEX;
    if (bVertex) {
        for (uint32_t v = 0; v < m_vVertex.size(); ++v)
            if (IsPrimaryVertex(v))
                vItem.push_back(static_cast<uint16_t>(v));
    } else {
        // Local vertex indices start at 1, so a first corner of 0 marks a slot without a triangle
        // to place.
        for (uint32_t t = 0; t < m_vTriangleCorner.size(); ++t)
            if (m_vTriangleCorner[t][0] != 0)
                vItem.push_back(static_cast<uint16_t>(t));
    }
    // A build that fails after this point leaves the three vectors empty instead of half filled.
    auto fnUnbuilt = [&]() {
        vSplit.clear();
        vItem.clear();
        vEnd.clear();
        return MogEpFail();
    };
    // The slots collected must agree with the live count kept for the row; otherwise the grid
    // would miss or repeat primitives, and the build is refused.
    if (static_cast<int64_t>(vItem.size()) != m_anLive[nRow])
        return fnUnbuilt();
    // Quarter points of the box per axis: for 0 to 4 they are (0 + 4) / 4 = 1, (0 + 8) / 4 = 2 and
    // (0 + 12) / 4 = 3.
    float aafQ[3][3];
    for (int a = 0; a < 3; ++a) {
        const float fMin = m_afBox[a], fMax = m_afBox[a + 3];
        aafQ[a][0] = (3 * fMin + fMax) * 0.25f;
        aafQ[a][1] = (2 * fMin + 2 * fMax) * 0.25f;
        aafQ[a][2] = (fMin + 3 * fMax) * 0.25f;
    }
    // Runs parallel to vItem: vCell[n] is the cell of vItem[n]. The highest cell, 16 * 3 + 4 * 3 +
    // 3 = 63, fits a byte.
    std::vector<uint8_t> vCell(vItem.size());
    if (bVertex) {
        for (size_t n = 0; n < vItem.size(); ++n) {
            float af[3];
            GetVertexPoint(vItem[n], af);
            vCell[n] = static_cast<uint8_t>(16 * SlabOf(af[0], aafQ[0]) + 4 * SlabOf(af[1], aafQ[1]) +
                                            SlabOf(af[2], aafQ[2]));
        }
        // Points need no widening, so neighbouring slabs share the split plane as their common
        // bound.
        for (int a = 0; a < 3; ++a)
            for (int k = 0; k < 3; ++k)
                vSplit[static_cast<size_t>(3 * a + k)] = {aafQ[a][k], aafQ[a][k]};
    } else {
        // Per axis and slab: lower and upper bound, starting at the splits.
        float aaafBound[3][4][2];
        for (int a = 0; a < 3; ++a)
            for (int s = 0; s < 4; ++s) {
                aaafBound[a][s][0] = s == 0 ? m_afBox[a] : aafQ[a][s - 1];
                aaafBound[a][s][1] = s == 3 ? m_afBox[a + 3] : aafQ[a][s];
            }
        for (size_t n = 0; n < vItem.size(); ++n) {
            const auto& ac = m_vTriangleCorner[vItem[n]];
            float aafP[3][3];
            for (int k = 0; k < 3; ++k)
                GetVertexPoint(ac[static_cast<size_t>(k)], aafP[k]);
            int aiSlab[3];
            for (int a = 0; a < 3; ++a) {
                // The centroid alone picks the slab, which puts a triangle spanning several slabs
                // into exactly one cell.
                const float fCentre = (aafP[1][a] + aafP[0][a] + aafP[2][a]) / 3;
                const int s = SlabOf(fCentre, aafQ[a]);
                aiSlab[a] = s;
                const float fLow = std::min({aafP[0][a], aafP[1][a], aafP[2][a]});
                const float fHigh = std::max({aafP[0][a], aafP[1][a], aafP[2][a]});
                // Slab 0 has no stored lower bound and slab 3 no stored upper bound, so those two
                // ends are not widened. Corners from 0.5 to 2.5 with centroid 1.5 stretch slab 1
                // from 1..2 to 0.5..2.5, while slabs 0 and 2 keep their own bounds.
                if (s > 0)
                    aaafBound[a][s][0] = std::min(aaafBound[a][s][0], fLow);
                if (s < 3)
                    aaafBound[a][s][1] = std::max(aaafBound[a][s][1], fHigh);
            }
            vCell[n] = static_cast<uint8_t>(16 * aiSlab[0] + 4 * aiSlab[1] + aiSlab[2]);
        }
        for (int a = 0; a < 3; ++a)
            for (int k = 0; k < 3; ++k)
                vSplit[static_cast<size_t>(3 * a + k)] = {aaafBound[a][k][1], aaafBound[a][k + 1][0]};
    }
    // Counting sort keeps the slot order within a cell.
    uint32_t anCount[CELLS] = {};
    for (uint8_t c : vCell)
        ++anCount[c];
    uint32_t anStart[CELLS];
    uint32_t nRun = 0;
    // Counts 2, 0, 1 give starts 0, 2, 2 and ends 2, 2, 3; an empty cell ends where the one before
    // it ends. The ends are saved now because the scatter below advances anStart.
    for (uint32_t c = 0; c < CELLS; ++c) {
        anStart[c] = nRun;
        nRun += anCount[c];
        vEnd[c] = static_cast<uint16_t>(nRun);
    }
    std::vector<uint16_t> vSorted(vItem.size());
    for (size_t n = 0; n < vItem.size(); ++n)
        vSorted[anStart[vCell[n]]++] = vItem[n];
    vItem.swap(vSorted);
    // Set last, so no failed build leaves the row marked as built.
    m_abGridBuilt[nRow] = true;
    return true;
}

// False has two meanings: bad arguments or an unusable grid also call the error hook, whereas an
// empty section box or an inverted slab is a quiet "no box".
bool KxmEpSection::GetCellBox(uint32_t nRow, uint32_t nCell, float* afBox) const
{
    if (nRow >= 3 || afBox == nullptr || m_bBoxDirty || !m_abGridBuilt[nRow])
        return MogEpFail();
    if (IsBoxEmpty())
        return false;
    if (nCell >= CELLS)
        return MogEpFail();
    // Undoes the cell numbering: cell 7 gives x 0, y 7 / 4 = 1 and z 7 % 4 = 3.
    const int aiSlab[3] = {static_cast<int>(nCell / 16), static_cast<int>((nCell / 4) % 4),
                           static_cast<int>(nCell % 4)};
    float af[6];
    for (int a = 0; a < 3; ++a) {
        GetSlabRange(nRow, a, aiSlab[a], &af[a], &af[a + 3]);
        if (af[a] > af[a + 3])
            return false;
    }
    // Copied once the three axes have passed, so afBox keeps its old contents when the result is
    // false.
    std::memcpy(afBox, af, sizeof(af));
    return true;
}

// Lists nearby cells in ascending number, including cells that hold no items. The result is
// cleared first, so a failed call leaves it empty; an empty section box succeeds with no cells.
bool KxmEpSection::FindCellsNearPoint(uint32_t nRow, const float* afPoint, float fTolerance,
                                      std::vector<uint16_t>& vCell) const
{
    vCell.clear();
    if (nRow >= 3 || m_bBoxDirty || !m_abGridBuilt[nRow] || afPoint == nullptr || fTolerance < 0.0f)
        return MogEpFail();
    if (IsBoxEmpty())
        return true;
    float afGap[3];
    for (int x = 0; x < 4; ++x) {
        float fLx, fHx;
        GetSlabRange(nRow, 0, x, &fLx, &fHx);
        afGap[0] = Gap(fLx, fHx, afPoint[0], afPoint[0]);
        // One gap beyond the tolerance already rules out the whole x layer, sparing its 16 cells.
        if (fLx > fHx || afGap[0] > fTolerance)
            continue;
        for (int y = 0; y < 4; ++y) {
            float fLy, fHy;
            GetSlabRange(nRow, 1, y, &fLy, &fHy);
            afGap[1] = Gap(fLy, fHy, afPoint[1], afPoint[1]);
            if (fLy > fHy || afGap[1] > fTolerance)
                continue;
            for (int z = 0; z < 4; ++z) {
                float fLz, fHz;
                GetSlabRange(nRow, 2, z, &fLz, &fHz);
                afGap[2] = Gap(fLz, fHz, afPoint[2], afPoint[2]);
                if (fLz > fHz || afGap[2] > fTolerance)
                    continue;
                // Passing axis by axis is not enough, since the gaps combine: 1 and 0.5 each pass
                // tolerance 1 but together do not.
                if (Near(afGap, 3, fTolerance))
                    vCell.push_back(static_cast<uint16_t>(16 * x + 4 * y + z));
            }
        }
    }
    return true;
}

bool KxmEpSection::FindCellsNearBox(uint32_t nRow, const float* afBox, float fTolerance,
                                    std::vector<uint16_t>& vCell) const
{
    vCell.clear();
    if (nRow >= 3 || m_bBoxDirty || !m_abGridBuilt[nRow] || afBox == nullptr || fTolerance < 0.0f)
        return MogEpFail();
    // An inverted x range marks the query box as empty, which is a success without cells.
    if (afBox[0] > afBox[3] || IsBoxEmpty())
        return true;
    // The slab box of each level keeps the section box on the axes below.
    float afGap[3];
    // These gaps to the whole section box stand in for axes not yet visited. A slab inside that
    // box cannot be closer than the box itself, so the early tests drop no reachable cell.
    for (int j = 0; j < 3; ++j)
        afGap[j] = Gap(m_afBox[j], m_afBox[j + 3], afBox[j], afBox[j + 3]);
    for (int x = 0; x < 4; ++x) {
        float fLx, fHx;
        GetSlabRange(nRow, 0, x, &fLx, &fHx);
        if (fLx > fHx)
            continue;
        float afX[3] = {Gap(fLx, fHx, afBox[0], afBox[3]), afGap[1], afGap[2]};
        if (!Near(afX, 3, fTolerance))
            continue;
        for (int y = 0; y < 4; ++y) {
            float fLy, fHy;
            GetSlabRange(nRow, 1, y, &fLy, &fHy);
            if (fLy > fHy)
                continue;
            float afY[3] = {afX[0], Gap(fLy, fHy, afBox[1], afBox[4]), afGap[2]};
            if (!Near(afY, 3, fTolerance))
                continue;
            for (int z = 0; z < 4; ++z) {
                float fLz, fHz;
                GetSlabRange(nRow, 2, z, &fLz, &fHz);
                if (fLz > fHz)
                    continue;
                float afZ[3] = {afY[0], afY[1], Gap(fLz, fHz, afBox[2], afBox[5])};
                if (Near(afZ, 3, fTolerance))
                    vCell.push_back(static_cast<uint16_t>(16 * x + 4 * y + z));
            }
        }
    }
    return true;
}

// Leaves the iterator at the cell's first item, or with iItem -1 when the cell is empty or the
// arguments are refused. iPosition indexes the row's whole item list, not the cell.
void KxmEpSection::BeginCell(uint32_t nRow, uint32_t nCell, KxmEpCellIterator& zIterator) const
{
    zIterator.nRow = nRow;
    zIterator.nCell = static_cast<uint16_t>(nCell);
    zIterator.iPosition = 0;
    zIterator.iItem = -1;
    if (nRow >= 3 || !m_abGridBuilt[nRow] || nCell >= CELLS) {
        MogCallEpErrorHook();
        return;
    }
    const std::vector<uint16_t>& vEnd = m_avGridEnd[nRow];
    const uint16_t iStart = nCell == 0 ? 0 : vEnd[nCell - 1];
    // The narrowing holds because BuildGrid refuses rows with more than 32767 slots; for the same
    // reason a slot cannot be mistaken for -1.
    zIterator.iPosition = static_cast<int16_t>(iStart);
    if (iStart < vEnd[nCell])
        zIterator.iItem = static_cast<int16_t>(m_avGridItem[nRow][iStart]);
}

// True means the iterator was valid, not that an item was found: loops must end on iItem -1. At
// the end iPosition stays put, so further calls keep giving -1. The cell's end is looked up again
// here, so the grid must not be rebuilt during a walk.
bool KxmEpSection::NextInCell(KxmEpCellIterator& zIterator) const
{
    const uint32_t nRow = zIterator.nRow;
    if (nRow >= 3 || !m_abGridBuilt[nRow] || zIterator.nCell >= CELLS)
        return MogEpFail();
    const uint16_t iEnd = m_avGridEnd[nRow][zIterator.nCell];
    if (zIterator.iPosition < static_cast<int32_t>(iEnd))
        ++zIterator.iPosition;
    zIterator.iItem = zIterator.iPosition < static_cast<int32_t>(iEnd)
                          ? static_cast<int16_t>(m_avGridItem[nRow][static_cast<size_t>(zIterator.iPosition)])
                          : static_cast<int16_t>(-1);
    return true;
}

// An empty cell gives 0, a refused request -1.
int32_t KxmEpSection::GetCellItemCount(uint32_t nRow, uint32_t nCell) const
{
    if (nRow >= 3 || !m_abGridBuilt[nRow] || nCell >= CELLS) {
        MogCallEpErrorHook();
        return -1;
    }
    const std::vector<uint16_t>& vEnd = m_avGridEnd[nRow];
    return static_cast<int32_t>(vEnd[nCell]) - (nCell == 0 ? 0 : vEnd[nCell - 1]);
}

bool KxmEpMultiSection::GetNodeCellBox(const KxmEpTreeNode& zNode, uint32_t nRow, uint32_t nCell,
                                       float* afBox) const
{
    // The node box is written before the section checks, so afBox may be changed even when the
    // call later fails.
    if (afBox == nullptr || !GetNodeBox(zNode, afBox))
        return MogEpFail();
    // Inner nodes and empty boxes have no cells to narrow to; they return the node box, and nRow
    // and nCell are not examined.
    if (!IsLeafNode(zNode) || afBox[0] > afBox[3])
        return true;
    // A negative section number means the node's own index names the section.
    KxmEpSection* pzSection = GetSection(zNode.section >= 0 ? zNode.section : zNode.index);
    if (pzSection == nullptr || nRow >= 3 || nCell >= 64 || !pzSection->BuildGrid(nRow, pzSection->m_nIndex) ||
        !pzSection->m_abGridBuilt[nRow])
        return MogEpFail();
    const int aiSlab[3] = {static_cast<int>(nCell / 16), static_cast<int>((nCell / 4) % 4),
                           static_cast<int>(nCell % 4)};
    for (int a = 0; a < 3; ++a) {
        const int s = aiSlab[a];
        float fLow, fHigh;
        if (s > 0) {
            pzSection->GetSlabRange(nRow, a, s, &fLow, &fHigh);
            afBox[a] = fLow;
        }
        if (s < 2) {
            pzSection->GetSlabRange(nRow, a, s + 1, &fLow, &fHigh);
            afBox[a + 3] = fHigh;
        }
    }
    return true;
}

} // namespace mox
