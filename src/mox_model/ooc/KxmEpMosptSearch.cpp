// The search grid and the neighbour queries of a leaf point set.
#include "mox_model/ooc/KxmEpMospt.h"

#include "mox_model/ooc/KxmEpErrorHook.h"

#include <algorithm>
#include <cmath>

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

bool KxmEpMospt::FindInRadius(const float* afPoint, float fRadius, std::vector<uint32_t>& vnResult)
{
    if (afPoint == nullptr || !(fRadius >= 0.0f))
        return MogEpFail();
    vnResult.clear();
    const uint32_t p = GetPointCount();
    if (p == 0)
        return true;
    if (!m_zSearch.Activate())
        return MogEpFail();
    if (m_zSearch.m_vnPointIndices.empty() && !BuildSearchGrid())
        return MogEpFail();
    const uint32_t nDiv = m_bCoarseGrid ? 4 : 8;
    float afCell[3];
    bool bSmall = true;
    for (int a = 0; a < 3; ++a) {
        afCell[a] = (m_afCellBox[a + 3] - m_afCellBox[a]) / static_cast<float>(nDiv);
        bSmall = bSmall && afCell[a] < 2.01f * fRadius;
    }
    std::vector<uint32_t> avnCand[3];
    for (int a = 0; a < 3; ++a) {
        const float fMin = m_afCellBox[a];
        const float q = afPoint[a];
        std::vector<uint32_t>& vn = avnCand[a];
        if (bSmall) {
            const float fLo = q - 1.01f * fRadius;
            const float fHi = q + 1.01f * fRadius;
            for (uint32_t j = 0; j <= nDiv; ++j) {
                const float fLine = fMin + static_cast<float>(j) * afCell[a];
                if (fLine < fLo || fLine > fHi)
                    continue;
                if (j > 0 && (vn.empty() || vn.back() != j - 1))
                    vn.push_back(j - 1);
                if (j < nDiv)
                    vn.push_back(j);
            }
        } else {
            for (uint32_t g = 0; g < nDiv && vn.size() < 2; ++g)
                if (fMin + static_cast<float>(g) * afCell[a] - fRadius <= q &&
                    q <= fMin + static_cast<float>(g + 1) * afCell[a] + fRadius)
                    vn.push_back(g);
        }
    }
    if (!m_zPoints.Activate() || !m_zSearch.Activate())
        return MogEpFail();
    const float* afCoords = m_zPoints.m_vfCoords.data();
    const float fR2 = fRadius * fRadius;
    for (uint32_t ix : avnCand[0])
        for (uint32_t iy : avnCand[1])
            for (uint32_t iz : avnCand[2]) {
                std::pair<uint32_t, uint32_t> zRange;
                if (!GetCellRange(4 * Spread(ix) + 2 * Spread(iy) + Spread(iz), &zRange))
                    return MogEpFail();
                for (uint32_t k = zRange.first; k < zRange.second; ++k) {
                    const uint32_t i = m_zSearch.m_vnPointIndices[k];
                    const float* af = afCoords + 3 * size_t(i);
                    const float dx = af[0] - afPoint[0], dy = af[1] - afPoint[1], dz = af[2] - afPoint[2];
                    if (dx * dx + dy * dy + dz * dz <= fR2)
                        vnResult.push_back(i);
                }
            }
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
        if (bAtMax) {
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

} // namespace mox
