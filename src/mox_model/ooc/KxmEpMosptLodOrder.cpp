#include "mox_model/ooc/KxmEpMosptLodOrder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mox {

namespace {

// The work octree's cells below level 7 split; a point's path to its level-7
// cell is one octant per level from 1 to 6, three bits each.
constexpr int PATH_LEVELS = KXM_EP_MOSPT_LEVEL_COUNT - 1;

// The work octree the order is described with (points inserted one by one,
// a cell below level 7 holding one point and splitting for the next, level-7
// cells holding lists; then every cell with children taking the last point
// of its first non-empty octant and refilling from below) depends only on
// where the points lie: a cell below level 7 has children exactly when two
// or more points reach it, and the points reach every cell in insertion
// order. So the points are sorted by their octant paths (index order kept),
// every cell is a run of that order, and the pull-up comes down to this: in
// pre-order each cell with children takes the last remaining point of the
// cell where its first non-empty octant leads, cell by cell down to a cell
// without children; a cell without children keeps what is left of its run.
// f with its sign flipped unless nUpper is 1: exactly -f or f.
inline float SignedBy(float f, uint32_t nUpper)
{
    uint32_t n;
    std::memcpy(&n, &f, sizeof n);
    n ^= (nUpper ^ 1u) << 31;
    std::memcpy(&f, &n, sizeof f);
    return f;
}

struct st_LodCell {
    uint32_t nBegin;
    // Points of the run not taken by a cell above.
    uint32_t nLeft;
    // The children that points reach, in octant order (empty octants hold
    // nothing and take nothing); none for a cell that does not split.
    uint32_t iFirstChild;
    uint8_t nChildren;
    uint8_t nLevel;
};

struct st_LodTree {
    std::vector<st_LodCell> vCells;
    std::vector<uint32_t> vnSorted;
    std::vector<uint32_t> vnPath;
    std::vector<uint32_t> vnScratch;
    std::vector<uint32_t> avnLists[KXM_EP_MOSPT_LEVEL_COUNT];

    // The cell of level nLevel over the sorted run [nBegin, nEnd), with its
    // children below level 7 when two or more points reach it.
    void Build(size_t iCell, uint32_t nLevel, uint32_t nBegin, uint32_t nEnd)
    {
        vCells[iCell] = st_LodCell{nBegin, nEnd - nBegin, 0, 0, static_cast<uint8_t>(nLevel)};
        if (nLevel >= KXM_EP_MOSPT_LEVEL_COUNT || nEnd - nBegin < 2)
            return;
        // The runs of the octants at this level, in octant order.
        const uint32_t nShift = 3 * (PATH_LEVELS - nLevel);
        uint32_t anRun[9];
        uint32_t nRuns = 0;
        anRun[0] = nBegin;
        uint32_t nDigit = (vnPath[vnSorted[nBegin]] >> nShift) & 7u;
        for (uint32_t n = nBegin + 1; n < nEnd; ++n) {
            const uint32_t d = (vnPath[vnSorted[n]] >> nShift) & 7u;
            if (d != nDigit) {
                anRun[++nRuns] = n;
                nDigit = d;
            }
        }
        anRun[++nRuns] = nEnd;
        const uint32_t iFirst = static_cast<uint32_t>(vCells.size());
        vCells.resize(vCells.size() + nRuns);
        vCells[iCell].iFirstChild = iFirst;
        vCells[iCell].nChildren = static_cast<uint8_t>(nRuns);
        for (uint32_t k = 0; k < nRuns; ++k)
            Build(iFirst + k, nLevel + 1, anRun[k], anRun[k + 1]);
    }

    // The point the pull-up hands to a cell with children: down the first
    // non-empty octants to a cell without, whose last remaining point goes.
    uint32_t TakeFirst(size_t iCell)
    {
        for (;;) {
            st_LodCell& z = vCells[iCell];
            --z.nLeft;
            if (z.nChildren == 0)
                return vnSorted[z.nBegin + z.nLeft];
            size_t k = z.iFirstChild;
            while (vCells[k].nLeft == 0)
                ++k;
            iCell = k;
        }
    }

    // Pre-order: a cell's own points, then its children in octant order.
    void Collect(size_t iCell)
    {
        st_LodCell& z = vCells[iCell];
        std::vector<uint32_t>& vn = avnLists[z.nLevel - 1];
        if (z.nChildren == 0) {
            for (uint32_t n = z.nBegin; n < z.nBegin + z.nLeft; ++n)
                vn.push_back(vnSorted[n]);
            return;
        }
        if (z.nLeft > 0)
            vn.push_back(TakeFirst(iCell));
        const uint32_t iFirst = z.iFirstChild, nChildren = z.nChildren;
        for (uint32_t k = 0; k < nChildren; ++k)
            Collect(iFirst + k);
    }
};

} // namespace

bool MogEpMosptLodOrder(const float* afCube, const float* afCoords, uint32_t nPoints, std::vector<uint32_t>& vnOrder,
                        KxmEpMosptLevel* azLevels)
{
    float afRoot[3];
    for (int a = 0; a < 3; ++a)
        afRoot[a] = 0.5f * (afCube[a] + afCube[a + 3]);
    const float fRootHalf = (afCube[3] - afCube[0]) / 2;
    const float fR0 = fRootHalf * std::sqrt(3.0f);
    st_LodTree zTree;
    // Each point's octants from level 1 to 6, the cell centres worked out as
    // the splits of the work octree do.
    zTree.vnPath.resize(nPoints);
    uint32_t i = 0;
#if defined(__SSE2__)
    // Four points at a time, lane by lane the same comparisons and sums.
    const __m128 vSign = _mm_set1_ps(-0.0f);
    for (; i + 4 <= nPoints; i += 4) {
        const float* af = afCoords + 3 * size_t(i);
        const __m128 vPx = _mm_setr_ps(af[0], af[3], af[6], af[9]);
        const __m128 vPy = _mm_setr_ps(af[1], af[4], af[7], af[10]);
        const __m128 vPz = _mm_setr_ps(af[2], af[5], af[8], af[11]);
        __m128 vX = _mm_set1_ps(afRoot[0]), vY = _mm_set1_ps(afRoot[1]), vZ = _mm_set1_ps(afRoot[2]);
        __m128i vPath = _mm_setzero_si128();
        float fHalf = fRootHalf;
        for (int nLevel = 1; nLevel <= PATH_LEVELS; ++nLevel) {
            const __m128 vUpX = _mm_cmpgt_ps(vPx, vX), vUpY = _mm_cmpgt_ps(vPy, vY), vUpZ = _mm_cmpgt_ps(vPz, vZ);
            const __m128i vOctant =
                _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_castps_si128(vUpX), _mm_set1_epi32(4)),
                                          _mm_and_si128(_mm_castps_si128(vUpY), _mm_set1_epi32(2))),
                             _mm_and_si128(_mm_castps_si128(vUpZ), _mm_set1_epi32(1)));
            vPath = _mm_or_si128(_mm_slli_epi32(vPath, 3), vOctant);
            fHalf = fHalf / 2;
            const __m128 vHalf = _mm_set1_ps(fHalf);
            // Up by the half size where the point lies above, else down.
            vX = _mm_add_ps(vX, _mm_xor_ps(vHalf, _mm_andnot_ps(vUpX, vSign)));
            vY = _mm_add_ps(vY, _mm_xor_ps(vHalf, _mm_andnot_ps(vUpY, vSign)));
            vZ = _mm_add_ps(vZ, _mm_xor_ps(vHalf, _mm_andnot_ps(vUpZ, vSign)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(zTree.vnPath.data() + i), vPath);
    }
#endif
    for (; i < nPoints; ++i) {
        const float* af = afCoords + 3 * size_t(i);
        float x = afRoot[0], y = afRoot[1], z = afRoot[2];
        float fHalf = fRootHalf;
        uint32_t nPath = 0;
        for (int nLevel = 1; nLevel <= PATH_LEVELS; ++nLevel) {
            const uint32_t nX = af[0] > x ? 1u : 0u, nY = af[1] > y ? 1u : 0u, nZ = af[2] > z ? 1u : 0u;
            nPath = 8 * nPath + 4 * nX + 2 * nY + nZ;
            fHalf = fHalf / 2;
            // The centre moves by the half size up or down: the sign is set
            // from the bit rather than branched on, the bits being as random
            // as the points.
            x = x + SignedBy(fHalf, nX);
            y = y + SignedBy(fHalf, nY);
            z = z + SignedBy(fHalf, nZ);
        }
        zTree.vnPath[i] = nPath;
    }
    // Stable by path in two passes of 9 bits: indices stay in order within a
    // path.
    {
        std::vector<uint32_t>& vnOrderLow = zTree.vnScratch;
        vnOrderLow.resize(nPoints);
        zTree.vnSorted.resize(nPoints);
        uint32_t anCount[513];
        for (int nPass = 0; nPass < 2; ++nPass) {
            const uint32_t nShift = nPass == 0 ? 0 : 9;
            std::fill_n(anCount, 513, 0u);
            for (uint32_t i = 0; i < nPoints; ++i) {
                const uint32_t j = nPass == 0 ? i : vnOrderLow[i];
                ++anCount[((zTree.vnPath[j] >> nShift) & 511u) + 1];
            }
            for (size_t b = 1; b < 513; ++b)
                anCount[b] += anCount[b - 1];
            std::vector<uint32_t>& vnTo = nPass == 0 ? vnOrderLow : zTree.vnSorted;
            for (uint32_t i = 0; i < nPoints; ++i) {
                const uint32_t j = nPass == 0 ? i : vnOrderLow[i];
                vnTo[anCount[(zTree.vnPath[j] >> nShift) & 511u]++] = j;
            }
        }
    }
    // Room for the cells of points spread evenly (about two per point);
    // crowded points take more.
    zTree.vCells.reserve(2 * size_t(nPoints) + 8);
    zTree.vCells.resize(1);
    zTree.Build(0, 1, 0, nPoints);
    std::vector<uint32_t>* avnLists = zTree.avnLists;
    zTree.Collect(0);
    vnOrder.clear();
    vnOrder.reserve(nPoints);
    KxmEpMosptLevel azNew[KXM_EP_MOSPT_LEVEL_COUNT];
    for (int k = 0; k < KXM_EP_MOSPT_LEVEL_COUNT; ++k) {
        vnOrder.insert(vnOrder.end(), avnLists[k].begin(), avnLists[k].end());
        azNew[k].fRadius = fR0 / static_cast<float>(1u << k);
        azNew[k].nEnd = static_cast<uint32_t>(vnOrder.size());
    }
    if (vnOrder.size() != nPoints)
        return false;
    for (int k = 0; k < KXM_EP_MOSPT_LEVEL_COUNT; ++k)
        azLevels[k] = azNew[k];
    return true;
}

} // namespace mox
