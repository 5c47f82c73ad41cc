// The search grid and the neighbour queries of a leaf point set.
#include "mox_model/ooc/KxmEpMospt.h"

#include "mox_model/ooc/KxmEpErrorHook.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mox {

namespace {

// Bits 0, 1, 2 of an axis index go to bits 0, 3, 6.
uint32_t Spread(uint32_t n)
{
    return (n & 1u) | ((n & 2u) << 2) | ((n & 4u) << 4);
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
    std::vector<float>().swap(s.m_vfCellCoords);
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

// fnPoint(i, squared distance) for every point of the selected cells, in
// grid order.
template <class F>
bool KxmEpMospt::ScanRadiusCells(const float* afPoint, const RadiusCells& zCells, F&& fnPoint)
{
    if (!m_zSearch.Activate() || m_zSearch.m_vfCellCoords.size() != 3 * m_zSearch.m_vnPointIndices.size())
        return MogEpFail();
    const float* afCoords = m_zSearch.m_vfCellCoords.data();
    for (uint32_t x = 0; x < zCells.anCount[0]; ++x)
        for (uint32_t y = 0; y < zCells.anCount[1]; ++y)
            for (uint32_t z = 0; z < zCells.anCount[2]; ++z) {
                std::pair<uint32_t, uint32_t> zRange;
                if (!GetCellRange(4 * Spread(zCells.aanCell[0][x]) + 2 * Spread(zCells.aanCell[1][y]) +
                                      Spread(zCells.aanCell[2][z]),
                                  &zRange))
                    return MogEpFail();
                for (uint32_t k = zRange.first; k < zRange.second; ++k) {
                    const float* af = afCoords + 3 * size_t(k);
                    const float dx = af[0] - afPoint[0], dy = af[1] - afPoint[1], dz = af[2] - afPoint[2];
                    fnPoint(m_zSearch.m_vnPointIndices[k], dx * dx + dy * dy + dz * dz);
                }
            }
    return true;
}

bool KxmEpMospt::PrepareRadiusSearch()
{
    if (!m_zSearch.Activate())
        return MogEpFail();
    if (m_zSearch.m_vnPointIndices.empty() && !BuildSearchGrid())
        return MogEpFail();
    KxmEpMosptNodeSearchData& s = m_zSearch;
    if (s.m_vfCellCoords.size() == 3 * s.m_vnPointIndices.size())
        return true;
    if (!m_zPoints.Activate() || !m_zSearch.Activate())
        return MogEpFail();
    const std::vector<float>& vfCoords = m_zPoints.m_vfCoords;
    s.m_vfCellCoords.resize(3 * s.m_vnPointIndices.size());
    for (size_t k = 0; k < s.m_vnPointIndices.size(); ++k) {
        const size_t i = s.m_vnPointIndices[k];
        if (3 * i + 2 >= vfCoords.size()) {
            std::vector<float>().swap(s.m_vfCellCoords);
            return MogEpFail();
        }
        std::copy_n(vfCoords.data() + 3 * i, 3, s.m_vfCellCoords.data() + 3 * k);
    }
    return true;
}

bool KxmEpMospt::FindInRadius(const float* afPoint, float fRadius, std::vector<uint32_t>& vnResult)
{
    if (afPoint == nullptr || !(fRadius >= 0.0f))
        return MogEpFail();
    vnResult.clear();
    const uint32_t p = GetPointCount();
    if (p == 0)
        return true;
    if (!PrepareRadiusSearch())
        return false;
    RadiusCells zCells;
    SelectRadiusCells(afPoint, fRadius, zCells);
    const float fR2 = fRadius * fRadius;
    return ScanRadiusCells(afPoint, zCells, [&](uint32_t i, float d2) {
        if (d2 <= fR2)
            vnResult.push_back(i);
    });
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
        return false;
    RadiusCells zCells;
    SelectRadiusCells(afPoint, fRadius, zCells);
    if (!m_zSearch.Activate() || m_zSearch.m_vfCellCoords.size() != 3 * m_zSearch.m_vnPointIndices.size())
        return MogEpFail();
    const uint32_t nDiv = m_bCoarseGrid ? 4 : 8;
    const uint32_t nPlanes = nDiv - 1;
    const uint32_t nCells = nDiv * nDiv * nDiv;
    const std::vector<uint32_t>& vnEnds = m_zSearch.m_vnCellEnds;
    if (vnEnds.size() < nCells || m_zSearch.m_vfPlanes.size() < 3 * size_t(nPlanes))
        return MogEpFail();
    // Per axis the selected cells with the squared distance to their slab,
    // nearest first.
    float aafGap[3][8];
    uint32_t aaiCell[3][8];
    for (int a = 0; a < 3; ++a) {
        const float* afPlanes = m_zSearch.m_vfPlanes.data() + a * nPlanes;
        const float q = afPoint[a];
        for (uint32_t j = 0; j < zCells.anCount[a]; ++j) {
            const uint32_t g = zCells.aanCell[a][j];
            float fGap = 0.0f;
            if (g > 0 && q < afPlanes[g - 1]) {
                const float d = afPlanes[g - 1] - q;
                fGap = d * d;
            } else if (g < nPlanes && q > afPlanes[g]) {
                const float d = q - afPlanes[g];
                fGap = d * d;
            }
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
    const float* afCoords = m_zSearch.m_vfCellCoords.data();
    const uint32_t* aiIndex = m_zSearch.m_vnPointIndices.data();
    // Once two are within the bound only the first can change: the bound
    // falls to its distance (a tie may still come before it by index).
    uint32_t& n = *pnFound;
    auto fnBound = [&] { return n == 2 ? std::min(fLimit, afDistance2[0]) : fLimit; };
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
                for (uint32_t k = nCode == 0 ? 0 : vnEnds[nCode - 1]; k < vnEnds[nCode]; ++k) {
                    const uint32_t i = aiIndex[k];
                    const float* af = afCoords + 3 * size_t(k);
                    const float dx = af[0] - afPoint[0], dy = af[1] - afPoint[1], dz = af[2] - afPoint[2];
                    const float d2 = dx * dx + dy * dy + dz * dz;
                    if (!(d2 <= fLimit))
                        continue;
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
    return true;
}

// The cells go as in NearestTwoInRadius, all of them: per axis nearest
// first by the squared distance to their slab, and a run stops where the
// distance to the cells' box passes the bound.
bool KxmEpMospt::OfferNearestTwo(const float* afPoint, uint64_t g0, KxmEpNearestTwo& zBest)
{
    return OfferNearest(afPoint, g0, zBest);
}

bool KxmEpMospt::OfferNearestSet(const float* afPoint, uint64_t g0, KxmEpNearestSet& zBest)
{
    return OfferNearest(afPoint, g0, zBest);
}

template <class T>
bool KxmEpMospt::OfferNearest(const float* afPoint, uint64_t g0, T& zBest)
{
    if (afPoint == nullptr)
        return MogEpFail();
    if (GetPointCount() == 0)
        return true;
    if (!PrepareRadiusSearch() || !m_zSearch.Activate() ||
        m_zSearch.m_vfCellCoords.size() != 3 * m_zSearch.m_vnPointIndices.size())
        return MogEpFail();
    const uint32_t nDiv = m_bCoarseGrid ? 4 : 8;
    const uint32_t nPlanes = nDiv - 1;
    const uint32_t nCells = nDiv * nDiv * nDiv;
    const std::vector<uint32_t>& vnEnds = m_zSearch.m_vnCellEnds;
    if (vnEnds.size() < nCells || m_zSearch.m_vfPlanes.size() < 3 * size_t(nPlanes))
        return MogEpFail();
    float aafGap[3][8];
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
    }
    const float* afCoords = m_zSearch.m_vfCellCoords.data();
    const uint32_t* aiIndex = m_zSearch.m_vnPointIndices.data();
    for (uint32_t x = 0; x < anCount[0]; ++x) {
        const float fX = aafGap[0][x];
        if (fX > zBest.Bound())
            break;
        for (uint32_t y = 0; y < anCount[1]; ++y) {
            const float fXY = fX + aafGap[1][y];
            if (fXY > zBest.Bound())
                break;
            for (uint32_t z = 0; z < anCount[2]; ++z) {
                if (fXY + aafGap[2][z] > zBest.Bound())
                    break;
                const uint32_t nCode = 4 * Spread(aaiCell[0][x]) + 2 * Spread(aaiCell[1][y]) + Spread(aaiCell[2][z]);
                // The point's index is read only for a point that may go in.
                for (uint32_t k = nCode == 0 ? 0 : vnEnds[nCode - 1]; k < vnEnds[nCode]; ++k) {
                    const float* af = afCoords + 3 * size_t(k);
                    const float dx = af[0] - afPoint[0], dy = af[1] - afPoint[1], dz = af[2] - afPoint[2];
                    const float d2 = dx * dx + dy * dy + dz * dz;
                    if (d2 <= zBest.Bound())
                        zBest.Offer(d2, g0 + aiIndex[k]);
                }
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
