// The search grid and the neighbour queries of a leaf point set.
#include "mox_model/ooc/KxmEpMospt.h"

#include "mox_model/ooc/KxmEpErrorHook.h"

#include <algorithm>
#include <cmath>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mox {

namespace {

using CellBlock = KxmEpMosptNodeSearchData::CellBlock;

// Bits 0, 1, 2 of an axis index go to bits 0, 3, 6.
uint32_t Spread(uint32_t n)
{
    return (n & 1u) | ((n & 2u) << 2) | ((n & 4u) << 4);
}

// The query point, ready for four points at a time.
struct BlockQuery {
#if defined(__SSE2__)
    explicit BlockQuery(const float* q) : x(_mm_set1_ps(q[0])), y(_mm_set1_ps(q[1])), z(_mm_set1_ps(q[2])) {}
    __m128 x, y, z;
#else
    explicit BlockQuery(const float* q) : af{q[0], q[1], q[2]} {}
    float af[3];
#endif
};

// The squared distances of a block's four points from the query, each
// summed as a single point's is (x, then y, then z, no fused operations),
// and the lanes whose distance is at most fBound2 (bit j for lane j; a
// distance that is not a number is never within).
inline uint32_t BlockWithin(const CellBlock& zBlock, const BlockQuery& zQuery, float fBound2, float* afDistance2)
{
#if defined(__SSE2__)
    const __m128 dx = _mm_sub_ps(_mm_load_ps(zBlock.afX), zQuery.x);
    const __m128 dy = _mm_sub_ps(_mm_load_ps(zBlock.afY), zQuery.y);
    const __m128 dz = _mm_sub_ps(_mm_load_ps(zBlock.afZ), zQuery.z);
    const __m128 d2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
    _mm_store_ps(afDistance2, d2);
    return static_cast<uint32_t>(_mm_movemask_ps(_mm_cmple_ps(d2, _mm_set1_ps(fBound2))));
#else
    uint32_t nMask = 0;
    for (int j = 0; j < 4; ++j) {
        const float dx = zBlock.afX[j] - zQuery.af[0], dy = zBlock.afY[j] - zQuery.af[1],
                    dz = zBlock.afZ[j] - zQuery.af[2];
        afDistance2[j] = dx * dx + dy * dy + dz * dz;
        nMask |= afDistance2[j] <= fBound2 ? 1u << j : 0u;
    }
    return nMask;
#endif
}

// Whether a search wants enough points for the order of the cells to pay.
inline bool WantsMany(const KxmEpNearestSet& z)
{
    return z.nWanted > 32;
}

template <class T>
inline bool WantsMany(const T&)
{
    return false;
}

// The squared distance from q to the slab of cell g of an axis, as a point's
// coordinate difference on that axis is squared: a coordinate on a plane
// lies in the cell below it, and the border cells reach out without end. A
// difference rounds towards no larger value than a point's, so the gaps of
// a cell, summed in the order of a point's distance, never exceed it.
inline float SlabGap(const float* afPlanes, uint32_t nPlanes, uint32_t g, float q)
{
    if (g > 0 && q < afPlanes[g - 1]) {
        const float d = afPlanes[g - 1] - q;
        return d * d;
    }
    if (g < nPlanes && q > afPlanes[g]) {
        const float d = q - afPlanes[g];
        return d * d;
    }
    return 0.0f;
}

} // namespace

uint32_t KxmEpMospt::CellCode(const float* afPoint, uint32_t nPlanes) const
{
    uint32_t anIndex[3];
    for (uint32_t a = 0; a < 3; ++a) {
        // A coordinate on a plane stays in the cell below it.
        const float* afPlanes = m_zSearch.m_vfPlanes.data() + a * nPlanes;
        anIndex[a] = static_cast<uint32_t>(std::lower_bound(afPlanes, afPlanes + nPlanes, afPoint[a]) - afPlanes);
    }
    return 4 * Spread(anIndex[0]) + 2 * Spread(anIndex[1]) + Spread(anIndex[2]);
}

bool KxmEpMospt::BuildSearchGrid()
{
    if (!m_zPoints.Activate() || !m_zSearch.Activate())
        return MogEpFail();
    const uint32_t p = GetPointCount();
    m_bCoarseGrid = p <= COARSE_GRID_POINT_COUNT;
    KxmEpMosptNodeSearchData& s = m_zSearch;
    s.SetModified();
    std::vector<CellBlock>().swap(s.m_vzCellBlocks);
    std::vector<uint32_t>().swap(s.m_vnCellBlockStarts);
    if (p == 0 || m_zPoints.m_vfCoords.size() < 3 * size_t(p)) {
        std::vector<uint32_t>().swap(s.m_vnPointIndices);
        std::vector<uint32_t>().swap(s.m_vnCellEnds);
        std::vector<float>().swap(s.m_vfPlanes);
        return true;
    }
    const uint32_t nDiv = m_bCoarseGrid ? 4 : 8;
    const uint32_t nPlanes = nDiv - 1;
    const uint32_t nCells = nDiv * nDiv * nDiv;
    s.m_vfPlanes.resize(3 * nPlanes);
    for (uint32_t a = 0; a < 3; ++a)
        for (uint32_t j = 1; j <= nPlanes; ++j)
            s.m_vfPlanes[a * nPlanes + j - 1] =
                m_afCellBox[a] + static_cast<float>(j) * (m_afCellBox[a + 3] - m_afCellBox[a]) / static_cast<float>(nDiv);
    std::vector<std::pair<uint32_t, uint32_t>> vPairs(p);
    const float* afCoords = m_zPoints.m_vfCoords.data();
    for (uint32_t i = 0; i < p; ++i)
        vPairs[i] = std::make_pair(CellCode(afCoords + 3 * size_t(i), nPlanes), i);
    std::sort(vPairs.begin(), vPairs.end());
    s.m_vnPointIndices.resize(p);
    s.m_vnCellEnds.assign(nCells, 0);
    for (uint32_t i = 0; i < p; ++i) {
        s.m_vnPointIndices[i] = vPairs[i].second;
        ++s.m_vnCellEnds[vPairs[i].first];
    }
    for (uint32_t k = 1; k < nCells; ++k)
        s.m_vnCellEnds[k] += s.m_vnCellEnds[k - 1];
    return true;
}

bool KxmEpMospt::GetCellRange(uint32_t nCode, std::pair<uint32_t, uint32_t>* pzRange)
{
    if (pzRange == nullptr || !m_zSearch.Activate())
        return MogEpFail();
    const std::vector<uint32_t>& vnEnds = m_zSearch.m_vnCellEnds;
    if (vnEnds.empty() || nCode >= (m_bCoarseGrid ? 64u : 512u) || nCode >= vnEnds.size())
        return MogEpFail();
    pzRange->first = nCode == 0 ? 0 : vnEnds[nCode - 1];
    pzRange->second = vnEnds[nCode];
    return true;
}

// The cells FindInRadius visits per axis, at most one per division.
struct KxmEpMospt::RadiusCells {
    uint32_t aanCell[3][8];
    uint32_t anCount[3];

    bool operator==(const RadiusCells& z) const
    {
        for (int a = 0; a < 3; ++a) {
            if (anCount[a] != z.anCount[a])
                return false;
            for (uint32_t j = 0; j < anCount[a]; ++j)
                if (aanCell[a][j] != z.aanCell[a][j])
                    return false;
        }
        return true;
    }
};

// A ball small against the cells takes the cells next to the grid lines
// within 1.01 r; a larger one the first two cells per axis within r.
void KxmEpMospt::SelectRadiusCells(const float* afPoint, float fRadius, RadiusCells& zCells) const
{
    const uint32_t nDiv = m_bCoarseGrid ? 4 : 8;
    float afCell[3];
    bool bSmall = true;
    for (int a = 0; a < 3; ++a) {
        afCell[a] = (m_afCellBox[a + 3] - m_afCellBox[a]) / static_cast<float>(nDiv);
        bSmall = bSmall && afCell[a] < 2.01f * fRadius;
    }
    for (int a = 0; a < 3; ++a) {
        const float fMin = m_afCellBox[a];
        const float q = afPoint[a];
        uint32_t* pn = zCells.aanCell[a];
        uint32_t& n = zCells.anCount[a];
        n = 0;
        const float c = afCell[a];
        auto fnLine = [&](uint32_t j) { return fMin + static_cast<float>(j) * c; };
        // The lines and cell bounds grow with their index, so the cells taken
        // are a run; it starts near the quotient, checked line by line with
        // the comparisons of the scan over all of them (which finite values
        // need no more).
        const float fStart = bSmall ? q - 1.01f * fRadius : q - fRadius;
        const bool bFinite = std::isfinite(fStart) && std::isfinite(q + 1.01f * fRadius) && std::isfinite(c) &&
                             std::isfinite(fMin) && c > 0.0f;
        if (bSmall && bFinite) {
            const float fLo = q - 1.01f * fRadius;
            const float fHi = q + 1.01f * fRadius;
            // First line at or above fLo, last at or below fHi.
            const float fGuess = (fLo - fMin) / c;
            uint32_t jA = fGuess <= 0.0f ? 0 : fGuess >= static_cast<float>(nDiv) ? nDiv : static_cast<uint32_t>(fGuess);
            while (jA > 0 && !(fnLine(jA - 1) < fLo))
                --jA;
            while (jA <= nDiv && fnLine(jA) < fLo)
                ++jA;
            uint32_t jB = jA;
            while (jB <= nDiv && !(fnLine(jB) > fHi))
                ++jB;
            if (jB > jA) {
                // Lines jA to jB - 1: the cells beside them.
                for (uint32_t g = jA > 0 ? jA - 1 : 0; g < nDiv && g <= jB - 1; ++g)
                    pn[n++] = g;
            }
            continue;
        }
        if (!bSmall && bFinite) {
            // The first cell whose upper bound plus the radius reaches q.
            const float fGuess = (q - fMin) / c;
            uint32_t g = fGuess <= 1.0f ? 0 : fGuess >= static_cast<float>(nDiv) ? nDiv - 1 : static_cast<uint32_t>(fGuess) - 1;
            while (g > 0 && q <= fnLine(g) + fRadius)
                --g;
            for (; g < nDiv && n < 2; ++g) {
                if (!(q <= fnLine(g + 1) + fRadius))
                    continue;
                if (!(fnLine(g) - fRadius <= q))
                    break;
                pn[n++] = g;
            }
            continue;
        }
        if (bSmall) {
            const float fLo = q - 1.01f * fRadius;
            const float fHi = q + 1.01f * fRadius;
            for (uint32_t j = 0; j <= nDiv; ++j) {
                const float fLine = fMin + static_cast<float>(j) * afCell[a];
                if (fLine < fLo || fLine > fHi)
                    continue;
                if (j > 0 && (n == 0 || pn[n - 1] != j - 1))
                    pn[n++] = j - 1;
                if (j < nDiv)
                    pn[n++] = j;
            }
        } else {
            for (uint32_t g = 0; g < nDiv && n < 2; ++g)
                if (fMin + static_cast<float>(g) * afCell[a] - fRadius <= q &&
                    q <= fMin + static_cast<float>(g + 1) * afCell[a] + fRadius)
                    pn[n++] = g;
        }
    }
}

bool KxmEpMospt::BuildCellBlocks()
{
    if (!m_zSearch.Activate())
        return MogEpFail();
    if (m_zSearch.m_vnPointIndices.empty() && !BuildSearchGrid())
        return MogEpFail();
    KxmEpMosptNodeSearchData& s = m_zSearch;
    const size_t nCells = m_bCoarseGrid ? 64 : 512;
    if (s.m_vnCellBlockStarts.size() == nCells + 1 && s.m_vzCellBlocks.size() == s.m_vnCellBlockStarts.back())
        return GridReady() || MogEpFail();
    if (!m_zPoints.Activate() || !m_zSearch.Activate() || s.m_vnCellEnds.size() != nCells)
        return MogEpFail();
    const std::vector<float>& vfCoords = m_zPoints.m_vfCoords;
    const std::vector<uint32_t>& vnIndices = s.m_vnPointIndices;
    std::vector<uint32_t> vnStarts(nCells + 1, 0);
    for (size_t k = 0; k < nCells; ++k) {
        const uint32_t nBegin = k == 0 ? 0 : s.m_vnCellEnds[k - 1], nEnd = s.m_vnCellEnds[k];
        if (nEnd < nBegin || nEnd > vnIndices.size())
            return MogEpFail();
        vnStarts[k + 1] = vnStarts[k] + (nEnd - nBegin + 3) / 4;
    }
    std::vector<CellBlock> vzBlocks(vnStarts.back());
    const float fNan = std::numeric_limits<float>::quiet_NaN();
    for (size_t k = 0; k < nCells; ++k) {
        const uint32_t nBegin = k == 0 ? 0 : s.m_vnCellEnds[k - 1], nEnd = s.m_vnCellEnds[k];
        for (uint32_t b = vnStarts[k]; b < vnStarts[k + 1]; ++b) {
            CellBlock& z = vzBlocks[b];
            for (uint32_t j = 0; j < 4; ++j) {
                const uint32_t n = nBegin + 4 * (b - vnStarts[k]) + j;
                if (n >= nEnd) {
                    z.afX[j] = z.afY[j] = z.afZ[j] = fNan;
                    z.anIndex[j] = 0;
                    continue;
                }
                const size_t i = vnIndices[n];
                if (3 * i + 2 >= vfCoords.size())
                    return MogEpFail();
                z.afX[j] = vfCoords[3 * i];
                z.afY[j] = vfCoords[3 * i + 1];
                z.afZ[j] = vfCoords[3 * i + 2];
                z.anIndex[j] = static_cast<uint32_t>(i);
            }
        }
    }
    s.m_vzCellBlocks.swap(vzBlocks);
    s.m_vnCellBlockStarts.swap(vnStarts);
    return GridReady() || MogEpFail();
}

// The cells the radius search selects, in its order, leaving out those
// whose slabs put them beyond the radius (they hold no point within it);
// every point within the radius is appended as nBase plus its index, in
// grid order.
template <class TIndex>
bool KxmEpMospt::AppendInRadius(const float* afPoint, float fRadius, TIndex nBase, std::vector<TIndex>& vnResult)
{
    if (GetPointCount() == 0)
        return true;
    if (!PrepareRadiusSearch())
        return MogEpFail();
    RadiusCells zCells;
    SelectRadiusCells(afPoint, fRadius, zCells);
    const uint32_t nPlanes = m_bCoarseGrid ? 3 : 7;
    const float* afAllPlanes = m_zSearch.m_vfPlanes.data();
    const uint32_t* anStarts = m_zSearch.m_vnCellBlockStarts.data();
    float aafGap[3][8];
    for (uint32_t a = 0; a < 3; ++a)
        for (uint32_t j = 0; j < zCells.anCount[a]; ++j)
            aafGap[a][j] = SlabGap(afAllPlanes + a * nPlanes, nPlanes, zCells.aanCell[a][j], afPoint[a]);
    const float fR2 = fRadius * fRadius;
    uint32_t aanRange[512][2];
    uint32_t nRanges = 0;
    size_t nRoom = 4;
    for (uint32_t x = 0; x < zCells.anCount[0]; ++x)
        for (uint32_t y = 0; y < zCells.anCount[1]; ++y) {
            const float fXY = aafGap[0][x] + aafGap[1][y];
            for (uint32_t z = 0; z < zCells.anCount[2]; ++z) {
                if (fXY + aafGap[2][z] > fR2)
                    continue;
                const uint32_t nCode = 4 * Spread(zCells.aanCell[0][x]) + 2 * Spread(zCells.aanCell[1][y]) +
                                       Spread(zCells.aanCell[2][z]);
                const uint32_t nBegin = anStarts[nCode], nEnd = anStarts[nCode + 1];
                if (nBegin >= nEnd)
                    continue;
                aanRange[nRanges][0] = nBegin;
                aanRange[nRanges][1] = nEnd;
                ++nRanges;
                nRoom += 4 * size_t(nEnd - nBegin);
            }
        }
    if (nRanges == 0)
        return true;
    // Every lane is written and only a hit moves on: room for all lanes.
    const size_t nOld = vnResult.size();
    vnResult.resize(nOld + nRoom);
    TIndex* pn = vnResult.data() + nOld;
    const CellBlock* azBlocks = m_zSearch.m_vzCellBlocks.data();
    const BlockQuery zQuery(afPoint);
    float afD2[4];
    for (uint32_t r = 0; r < nRanges; ++r) {
        for (uint32_t k = aanRange[r][0]; k < aanRange[r][1]; ++k) {
            const CellBlock& zBlock = azBlocks[k];
            const uint32_t nMask = BlockWithin(zBlock, zQuery, fR2, afD2);
            for (uint32_t j = 0; j < 4; ++j) {
                *pn = nBase + zBlock.anIndex[j];
                pn += (nMask >> j) & 1u;
            }
        }
    }
    vnResult.resize(static_cast<size_t>(pn - vnResult.data()));
    return true;
}

bool KxmEpMospt::FindInRadius(const float* afPoint, float fRadius, std::vector<uint32_t>& vnResult)
{
    if (afPoint == nullptr || !(fRadius >= 0.0f))
        return MogEpFail();
    vnResult.clear();
    return AppendInRadius<uint32_t>(afPoint, fRadius, 0, vnResult);
}

bool KxmEpMospt::AppendInRadius(const float* afPoint, float fRadius, uint64_t g0, std::vector<uint64_t>& vnResult)
{
    if (afPoint == nullptr || !(fRadius >= 0.0f))
        return MogEpFail();
    return AppendInRadius<uint64_t>(afPoint, fRadius, g0, vnResult);
}

// Whether FindInRadius would find none, one or more points, and the first
// of them by (squared distance, point), leaving out any farther than fBound2
// (the caller needs none of them); afDistance2[1] and aiPoint[1] hold another
// one found, not necessarily the second. Cells go nearest first and stop where the distance to their box
// passes the bound: the box of a cell holds its points (a coordinate on a
// plane lies in the cell below), and its distance, worked out in the same
// order of float operations as a point's, is never above the point's.
bool KxmEpMospt::NearestTwoInRadius(const float* afPoint, float fRadius, float fBound2, uint32_t* pnFound,
                                    float* afDistance2, uint32_t* aiPoint)
{
    *pnFound = 0;
    if (GetPointCount() == 0)
        return true;
    if (!PrepareRadiusSearch())
        return MogEpFail();
    RadiusCells zCells;
    SelectRadiusCells(afPoint, fRadius, zCells);
    const uint32_t nPlanes = m_bCoarseGrid ? 3 : 7;
    const uint32_t* anStarts = m_zSearch.m_vnCellBlockStarts.data();
    // Per axis the selected cells with the squared distance to their slab,
    // nearest first.
    float aafGap[3][8];
    uint32_t aaiCell[3][8];
    for (int a = 0; a < 3; ++a) {
        const float* afPlanes = m_zSearch.m_vfPlanes.data() + a * nPlanes;
        for (uint32_t j = 0; j < zCells.anCount[a]; ++j) {
            const uint32_t g = zCells.aanCell[a][j];
            const float fGap = SlabGap(afPlanes, nPlanes, g, afPoint[a]);
            uint32_t k = j;
            for (; k > 0 && aafGap[a][k - 1] > fGap; --k) {
                aafGap[a][k] = aafGap[a][k - 1];
                aaiCell[a][k] = aaiCell[a][k - 1];
            }
            aafGap[a][k] = fGap;
            aaiCell[a][k] = g;
        }
    }
    const float fR2 = fRadius * fRadius;
    const float fLimit = std::min(fR2, fBound2);
    const CellBlock* azBlocks = m_zSearch.m_vzCellBlocks.data();
    const BlockQuery zQuery(afPoint);
    // Once two are within the bound only the first can change: the bound
    // falls to its distance (a tie may still come before it by index).
    uint32_t& n = *pnFound;
    auto fnBound = [&] { return n == 2 ? std::min(fLimit, afDistance2[0]) : fLimit; };
    float afD2[4];
    for (uint32_t x = 0; x < zCells.anCount[0]; ++x) {
        const float fX = aafGap[0][x];
        if (fX > fnBound())
            break;
        for (uint32_t y = 0; y < zCells.anCount[1]; ++y) {
            const float fXY = fX + aafGap[1][y];
            if (fXY > fnBound())
                break;
            for (uint32_t z = 0; z < zCells.anCount[2]; ++z) {
                if (fXY + aafGap[2][z] > fnBound())
                    break;
                const uint32_t nCode = 4 * Spread(aaiCell[0][x]) + 2 * Spread(aaiCell[1][y]) + Spread(aaiCell[2][z]);
                for (uint32_t k = anStarts[nCode]; k < anStarts[nCode + 1]; ++k) {
                    const CellBlock& zBlock = azBlocks[k];
                    uint32_t nMask = BlockWithin(zBlock, zQuery, fLimit, afD2);
                    for (; nMask != 0; nMask &= nMask - 1) {
                        const uint32_t j = static_cast<uint32_t>(__builtin_ctz(nMask));
                        const uint32_t i = zBlock.anIndex[j];
                        const float d2 = afD2[j];
                        if (n == 0 || d2 < afDistance2[0] || (d2 == afDistance2[0] && i < aiPoint[0])) {
                            afDistance2[1] = afDistance2[0];
                            aiPoint[1] = aiPoint[0];
                            afDistance2[0] = d2;
                            aiPoint[0] = i;
                            n = std::min(n + 1, 2u);
                        } else if (n == 1) {
                            afDistance2[1] = d2;
                            aiPoint[1] = i;
                            n = 2;
                        }
                    }
                }
            }
        }
    }
    return true;
}

bool KxmEpMospt::OfferNearestTwo(const float* afPoint, uint64_t g0, KxmEpNearestTwo& zBest)
{
    return OfferNearest(afPoint, g0, zBest);
}

bool KxmEpMospt::OfferNearestSet(const float* afPoint, uint64_t g0, KxmEpNearestSet& zBest)
{
    return OfferNearest(afPoint, g0, zBest);
}

// Per axis the cells in order of the squared distance to their slab, the
// cell of q first; the cells of the nearest three per axis go first, by the
// distance to their boxes, then the rest axis by axis, each run stopping
// where the distance to the cells' box passes the bound. Only points that
// may change the answer are offered, so the order of the cells changes
// nothing but the work.
template <class T>
bool KxmEpMospt::OfferNearest(const float* afPoint, uint64_t g0, T& zBest)
{
    if (afPoint == nullptr)
        return MogEpFail();
    if (GetPointCount() == 0)
        return true;
    if (!PrepareRadiusSearch())
        return MogEpFail();
    const uint32_t nDiv = m_bCoarseGrid ? 4 : 8;
    const uint32_t nPlanes = nDiv - 1;
    const uint32_t* anStarts = m_zSearch.m_vnCellBlockStarts.data();
    float aafGap[3][8];
    // The cells as their parts of the cell code (x, y and z bits in place).
    uint32_t aaiCell[3][8];
    uint32_t anCount[3];
    // The bound only falls while the cells are scanned: a cell whose slab
    // lies beyond it now is never reached, so the orders stop there.
    const float fBound0 = zBest.Bound();
    for (int a = 0; a < 3; ++a) {
        const float* afPlanes = m_zSearch.m_vfPlanes.data() + a * nPlanes;
        const float q = afPoint[a];
        // The cell of q (a coordinate on a plane stays in the cell below),
        // then the others outwards, the nearer side first.
        // The planes ascend, so counting those below q finds its place as a
        // binary search would, without the call.
        uint32_t c = 0;
        for (uint32_t j = 0; j < nPlanes; ++j)
            c += afPlanes[j] < q ? 1u : 0u;
        uint32_t n = 0;
        aaiCell[a][n] = c;
        aafGap[a][n++] = 0.0f;
        uint32_t lo = c, hi = c;
        while (lo > 0 || hi + 1 < nDiv) {
            float fLo = std::numeric_limits<float>::infinity(), fHi = fLo;
            if (lo > 0) {
                const float d = q - afPlanes[lo - 1];
                fLo = d > 0.0f ? d * d : 0.0f;
            }
            if (hi + 1 < nDiv) {
                const float d = afPlanes[hi] - q;
                fHi = d > 0.0f ? d * d : 0.0f;
            }
            if (lo > 0 && !(fHi < fLo)) {
                if (fLo > fBound0)
                    break;
                aaiCell[a][n] = --lo;
                aafGap[a][n++] = fLo;
            } else {
                if (fHi > fBound0)
                    break;
                aaiCell[a][n] = ++hi;
                aafGap[a][n++] = fHi;
            }
        }
        anCount[a] = n;
        for (uint32_t j = 0; j < n; ++j)
            aaiCell[a][j] = Spread(aaiCell[a][j]) << (2 - a);
    }
    const CellBlock* azBlocks = m_zSearch.m_vzCellBlocks.data();
    const BlockQuery zQuery(afPoint);
    const auto ScanCell = [&](uint32_t x, uint32_t y, uint32_t z) {
        const uint32_t nCode = aaiCell[0][x] + aaiCell[1][y] + aaiCell[2][z];
        float afD2[4];
        for (uint32_t k = anStarts[nCode]; k < anStarts[nCode + 1]; ++k) {
            const CellBlock& zBlock = azBlocks[k];
            uint32_t nMask = BlockWithin(zBlock, zQuery, zBest.Bound(), afD2);
            // The point's index is read only for a point that may go in.
            for (; nMask != 0; nMask &= nMask - 1) {
                const uint32_t j = static_cast<uint32_t>(__builtin_ctz(nMask));
                zBest.Offer(afD2[j], g0 + zBlock.anIndex[j]);
            }
        }
    };
    // The nearest cells first, so that the bound falls early, where many
    // points are wanted from many cells; otherwise the bound falls soon
    // enough in the runs below, which cost less.
    const bool bNearFirst = WantsMany(zBest) && (anCount[0] > 2 || anCount[1] > 2 || anCount[2] > 2);
    const uint32_t anNear[3] = {bNearFirst ? std::min(anCount[0], 3u) : 0, bNearFirst ? std::min(anCount[1], 3u) : 0,
                                bNearFirst ? std::min(anCount[2], 3u) : 0};
    struct Near {
        float fGap;
        uint8_t x, y, z;
    } azNear[27];
    uint32_t nNear = 0;
    for (uint32_t x = 0; x < anNear[0]; ++x)
        for (uint32_t y = 0; y < anNear[1]; ++y) {
            const float fXY = aafGap[0][x] + aafGap[1][y];
            for (uint32_t z = 0; z < anNear[2]; ++z) {
                const Near zCell{fXY + aafGap[2][z], static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                 static_cast<uint8_t>(z)};
                if (!(zCell.fGap <= fBound0))
                    continue;
                uint32_t k = nNear++;
                for (; k > 0 && azNear[k - 1].fGap > zCell.fGap; --k)
                    azNear[k] = azNear[k - 1];
                azNear[k] = zCell;
            }
        }
    for (uint32_t k = 0; k < nNear && !(azNear[k].fGap > zBest.Bound()); ++k)
        ScanCell(azNear[k].x, azNear[k].y, azNear[k].z);
    for (uint32_t x = 0; x < anCount[0]; ++x) {
        const float fX = aafGap[0][x];
        if (fX > zBest.Bound())
            break;
        for (uint32_t y = 0; y < anCount[1]; ++y) {
            const float fXY = fX + aafGap[1][y];
            if (fXY > zBest.Bound())
                break;
            // Cells of the nearest three per axis have been scanned.
            const uint32_t z0 = x < anNear[0] && y < anNear[1] ? anNear[2] : 0;
            for (uint32_t z = z0; z < anCount[2]; ++z) {
                if (fXY + aafGap[2][z] > zBest.Bound())
                    break;
                ScanCell(x, y, z);
            }
        }
    }
    return true;
}

bool KxmEpMospt::FindNearestPoint(const float* afPoint, float fRadius, float fMaxRadius, uint32_t* piPoint,
                                  float* pfRadius)
{
    if (afPoint == nullptr || pfRadius == nullptr || piPoint == nullptr)
        return MogEpFail();
    *pfRadius = 0.0f;
    if (fRadius > fMaxRadius)
        return false;
    if (GetPointCount() == 0)
        return false;
    bool bAtMax = fRadius >= fMaxRadius;
    for (;;) {
        // The radius search reports and so does this one.
        if (!(fRadius >= 0.0f)) {
            MogCallEpErrorHook();
            return MogEpFail();
        }
        // One found within the radius is the answer at this radius; two or
        // more give the nearest and its distance.
        uint32_t nFound = 0;
        float afDistance2[2];
        uint32_t aiFound[2];
        if (!NearestTwoInRadius(afPoint, fRadius, fRadius * fRadius, &nFound, afDistance2, aiFound))
            return MogEpFail();
        if (nFound == 1) {
            *piPoint = aiFound[0];
            *pfRadius = fRadius;
            return true;
        }
        if (nFound > 1) {
            *piPoint = aiFound[0];
            *pfRadius = std::sqrt(afDistance2[0]);
            return true;
        }
        if (bAtMax)
            return false;
        fRadius = fRadius * 2;
        if (fRadius <= 0.0f)
            fRadius = fMaxRadius;
        if (fRadius >= fMaxRadius) {
            fRadius = fMaxRadius;
            bAtMax = true;
        }
    }
}

// The grid lists the cells of a radius search in (x, y, z) order and a
// cell's points by index.
bool KxmEpMospt::SortInGridOrder(uint32_t* aiPoint, size_t nCount)
{
    if (aiPoint == nullptr && nCount > 0)
        return MogEpFail();
    if (nCount < 2)
        return true;
    if (!PrepareRadiusSearch() || !m_zPoints.Activate() || !m_zSearch.Activate())
        return MogEpFail();
    const uint32_t nDiv = m_bCoarseGrid ? 4 : 8;
    const uint32_t nPlanes = nDiv - 1;
    const std::vector<float>& vfCoords = m_zPoints.m_vfCoords;
    if (m_zSearch.m_vfPlanes.size() < 3 * size_t(nPlanes))
        return MogEpFail();
    std::vector<uint64_t> vnKey(nCount);
    for (size_t j = 0; j < nCount; ++j) {
        const size_t i = aiPoint[j];
        if (3 * i + 2 >= vfCoords.size())
            return MogEpFail();
        uint32_t nCell = 0;
        for (uint32_t a = 0; a < 3; ++a) {
            const float* afPlanes = m_zSearch.m_vfPlanes.data() + a * nPlanes;
            const float f = vfCoords[3 * i + a];
            nCell = nCell * nDiv + static_cast<uint32_t>(std::lower_bound(afPlanes, afPlanes + nPlanes, f) - afPlanes);
        }
        vnKey[j] = (uint64_t(nCell) << 32) | aiPoint[j];
    }
    std::sort(vnKey.begin(), vnKey.end());
    for (size_t j = 0; j < nCount; ++j)
        aiPoint[j] = static_cast<uint32_t>(vnKey[j]);
    return true;
}

bool KxmEpMospt::FindNearestPoints(const float* afPoint, uint32_t nMin, uint32_t nMax, float fRadius,
                                   float fMaxRadius, std::vector<uint32_t>& vnResult, float* pfRadius)
{
    if (afPoint == nullptr || pfRadius == nullptr || nMax < nMin)
        return MogEpFail();
    vnResult.clear();
    *pfRadius = 0.0f;
    if (fRadius > fMaxRadius)
        return false;
    if (nMin == 0)
        return true;
    if (GetPointCount() == 0)
        return false;
    // The radius search finds every point within the radius when no ball
    // spans more than the two cells per axis it looks at: so on a cube, or
    // near one. Elsewhere the searches are made one by one.
    bool bAtOnce = nMax < KxmEpNearestSet::CAPACITY && fRadius >= 0.0f && fRadius <= fMaxRadius;
    float fLo = std::numeric_limits<float>::infinity(), fHi = 0.0f;
    for (int a = 0; a < 3; ++a) {
        const float f = m_afCellBox[a + 3] - m_afCellBox[a];
        bAtOnce = bAtOnce && std::isfinite(f) && f > 0.0f && std::isfinite(afPoint[a]);
        fLo = std::min(fLo, f);
        fHi = std::max(fHi, f);
    }
    if (bAtOnce && fHi <= 1.004f * fLo)
        return FindNearestPointsAtOnce(afPoint, nMin, nMax, fRadius, fMaxRadius, vnResult, pfRadius);
    bool bAtMax = fRadius >= fMaxRadius;
    for (;;) {
        if (!FindInRadius(afPoint, fRadius, vnResult))
            return MogEpFail();
        const size_t k = vnResult.size();
        if (k >= nMin && k <= nMax) {
            *pfRadius = fRadius;
            return true;
        }
        if (k > nMax) {
            if (!m_zPoints.Activate())
                return MogEpFail();
            const float* afCoords = m_zPoints.m_vfCoords.data();
            std::vector<std::pair<float, uint32_t>> vPairs;
            vPairs.reserve(k);
            for (uint32_t i : vnResult) {
                const float* af = afCoords + 3 * size_t(i);
                const float dx = af[0] - afPoint[0], dy = af[1] - afPoint[1], dz = af[2] - afPoint[2];
                vPairs.emplace_back(dx * dx + dy * dy + dz * dz, i);
            }
            std::sort(vPairs.begin(), vPairs.end());
            vnResult.resize(nMin);
            for (uint32_t j = 0; j < nMin; ++j)
                vnResult[j] = vPairs[j].second;
            *pfRadius = std::sqrt(vPairs[nMin - 1].first);
            return true;
        }
        // An infinite radius has found all there is (a limit that is not a
        // number is never reached).
        if (bAtMax || std::isinf(fRadius)) {
            vnResult.clear();
            return false;
        }
        fRadius = 3 * k < nMin ? fRadius * 2 : fRadius * 1.5f;
        // A zero start radius would never widen.
        if (fRadius <= 0.0f)
            fRadius = fMaxRadius;
        if (fRadius >= fMaxRadius) {
            fRadius = fMaxRadius;
            bAtMax = true;
        }
    }
}

// The radii tried grow until one holds nMin points, and every point within
// a radius that holds fewer is among the nMin nearest: so the nMax + 1
// nearest within fMaxRadius tell how many points each radius holds, and
// whether the last one holds more than nMax. At most two searches for them
// replace the search per radius; the radii grow as they do there, and the
// answer is the same, listed in the same order.
bool KxmEpMospt::FindNearestPointsAtOnce(const float* afPoint, uint32_t nMin, uint32_t nMax, float fRadius,
                                         float fMaxRadius, std::vector<uint32_t>& vnResult, float* pfRadius)
{
    // The first radius alone settles most queries (the caller guesses it
    // from the density), and a search bounded by it looks at few cells;
    // only when it holds too few points is the rest searched.
    KxmEpNearestSet zBest(nMax + 1, fRadius * fRadius);
    if (!OfferNearest(afPoint, 0, zBest))
        return MogEpFail();
    if (zBest.nFound < nMin && fRadius < fMaxRadius) {
        zBest.nFound = 0;
        zBest.fCap = fMaxRadius * fMaxRadius;
        if (!OfferNearest(afPoint, 0, zBest))
            return MogEpFail();
    }
    zBest.Sort();
    const KxmEpNearestSet::Entry* az = zBest.azHeap;
    const uint32_t nFound = zBest.nFound;
    bool bAtMax = fRadius >= fMaxRadius;
    for (;;) {
        const float fR2 = fRadius * fRadius;
        uint32_t k = 0;
        while (k < nFound && az[k].fDistance2 <= fR2)
            ++k;
        if (k > nMax) {
            vnResult.resize(nMin);
            for (uint32_t j = 0; j < nMin; ++j)
                vnResult[j] = static_cast<uint32_t>(az[j].gPoint);
            *pfRadius = std::sqrt(az[nMin - 1].fDistance2);
            return true;
        }
        if (k >= nMin) {
            vnResult.resize(k);
            for (uint32_t j = 0; j < k; ++j)
                vnResult[j] = static_cast<uint32_t>(az[j].gPoint);
            if (!SortInGridOrder(vnResult.data(), k)) {
                vnResult.clear();
                return MogEpFail();
            }
            *pfRadius = fRadius;
            return true;
        }
        if (bAtMax)
            return false;
        fRadius = 3 * uint64_t(k) < nMin ? fRadius * 2 : fRadius * 1.5f;
        if (fRadius <= 0.0f)
            fRadius = fMaxRadius;
        if (fRadius >= fMaxRadius) {
            fRadius = fMaxRadius;
            bAtMax = true;
        }
    }
}

} // namespace mox
