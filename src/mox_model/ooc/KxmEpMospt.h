// The leaf point set of a point tree: the points of one octree leaf in
// level-of-detail order (every prefix is an evenly spread subsample), a
// pending buffer of points added since the last rebuild, two attribute
// stores and a lazily built search grid. Every bulk array is a swappable
// payload of the set's out-of-core key.
//
// Failures call the out-of-core failure hook and return false, null or 255.
#ifndef KXM_EP_MOSPT_H
#define KXM_EP_MOSPT_H

#include "mox_model/ooc/KxmEpMosptLevel.h"
#include "mox_model/ooc/KxmEpMosptNodeExPointData.h"
#include "mox_model/ooc/KxmEpMosptNodePointData.h"
#include "mox_model/ooc/KxmEpMosptNodeSearchData.h"
#include "mox_model/ooc/KxmEpMosptPointVisitor.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace mox {

class KxmArchive;
struct KxmEpPointAttributeSet;

// Among the points offered within a radius (its square fCap): the first
// by (squared distance, global number) and whether there are two or more.
// Once there are two, only a nearer first can change the answer, so an
// offer farther than the first is left out.
struct KxmEpNearestTwo {
    float fCap = std::numeric_limits<float>::infinity();
    uint32_t nFound = 0;
    float afDistance2[2] = {0.0f, 0.0f};
    uint64_t agPoint[2] = {0, 0};

    // No offer farther than this can change the answer.
    float Bound() const { return nFound < 2 ? fCap : afDistance2[0]; }
    void Offer(float fDistance2, uint64_t g)
    {
        if (!(fDistance2 <= Bound()))
            return;
        if (nFound == 0 || fDistance2 < afDistance2[0] || (fDistance2 == afDistance2[0] && g < agPoint[0])) {
            afDistance2[1] = afDistance2[0];
            agPoint[1] = agPoint[0];
            afDistance2[0] = fDistance2;
            agPoint[0] = g;
        } else {
            afDistance2[1] = fDistance2;
            agPoint[1] = g;
        }
        nFound = nFound < 2 ? nFound + 1 : 2;
    }
};

// The first nWanted points by (squared distance, global number) among
// those offered within fCap (squared): a max-heap on that order, held in
// place (and left unfilled until used) so that a query allocates and
// clears nothing. Once nWanted are in, an offer beyond the last is left
// out.
struct KxmEpNearestSet {
    static constexpr uint32_t CAPACITY = 256;
    struct Entry {
        float fDistance2;
        uint64_t gPoint;
        bool operator<(const Entry& z) const
        {
            return fDistance2 < z.fDistance2 || (fDistance2 == z.fDistance2 && gPoint < z.gPoint);
        }
    };

    KxmEpNearestSet(uint32_t n, float f) : fCap(f), nWanted(n < CAPACITY ? n : CAPACITY), nFound(0) {}

    float fCap;
    uint32_t nWanted;
    uint32_t nFound;
    Entry azHeap[CAPACITY];

    float Bound() const { return nFound < nWanted ? fCap : azHeap[0].fDistance2; }
    void Offer(float fDistance2, uint64_t g)
    {
        if (!(fDistance2 <= Bound()))
            return;
        const Entry z{fDistance2, g};
        if (nFound < nWanted) {
            uint32_t j = nFound++;
            for (; j > 0 && azHeap[(j - 1) / 2] < z; j = (j - 1) / 2)
                azHeap[j] = azHeap[(j - 1) / 2];
            azHeap[j] = z;
            return;
        }
        if (!(z < azHeap[0]))
            return;
        uint32_t j = 0;
        for (;;) {
            uint32_t c = 2 * j + 1;
            if (c >= nFound)
                break;
            if (c + 1 < nFound && azHeap[c] < azHeap[c + 1])
                ++c;
            if (!(z < azHeap[c]))
                break;
            azHeap[j] = azHeap[c];
            j = c;
        }
        azHeap[j] = z;
    }
    // The entries in ascending order; the heap is gone.
    void Sort()
    {
        for (uint32_t n = nFound; n > 1; --n) {
            const Entry z = azHeap[n - 1];
            azHeap[n - 1] = azHeap[0];
            uint32_t j = 0;
            for (;;) {
                uint32_t c = 2 * j + 1;
                if (c >= n - 1)
                    break;
                if (c + 1 < n - 1 && azHeap[c] < azHeap[c + 1])
                    ++c;
                if (!(z < azHeap[c]))
                    break;
                azHeap[j] = azHeap[c];
                j = c;
            }
            azHeap[j] = z;
        }
    }
};

class KxmEpMospt {
public:
    // A pending buffer above this many points reports itself full.
    static constexpr uint32_t FULL_POINT_COUNT = 10000;
    // Sets of at most this many points get the coarse search grid.
    static constexpr uint32_t COARSE_GRID_POINT_COUNT = 1000;

    KxmEpMospt(bool bHasNormals, bool bHasColours, const float* afBox, int32_t nKey);
    KxmEpMospt(const KxmEpMospt&) = delete;
    KxmEpMospt& operator=(const KxmEpMospt&) = delete;
    virtual ~KxmEpMospt();

    virtual bool IsValid();
    // Cell boxes, points, level tables, typed attributes and flags; the data
    // cube, pending points, raw attributes and the grid take no part.
    virtual bool IsEqual(KxmEpMospt& other);

    // Appends to the pending buffer; *pbFull tells whether it holds more than
    // FULL_POINT_COUNT points.
    bool AddPoint(const float* afPoint, const float* afNormal, const unsigned char* abColour, bool* pbFull,
                  const uint64_t* pnSourceIndex, const KxmEpPointAttributeSet* pzValues);
    // AddPoint after growing the data cube; *pbGrew tells whether it grew.
    bool InsertPoint(const float* afPoint, const float* afNormal, const unsigned char* abColour,
                     const KxmEpPointAttributeSet* pzValues, bool* pbGrew);
    bool SetPointAttributes(uint64_t iRow, const KxmEpPointAttributeSet* pzValues);
    // Only before the first rebuild: the pending points go to 8 new sets
    // over the octants of the cell box, which the caller owns.
    bool SplitIntoOctants(KxmEpMospt** apzOctants);
    // Drops marked points, merges the pending ones and recomputes the order.
    bool Rebuild();
    bool ReorderByLevelOfDetail(const std::vector<uint32_t>& vnRowMap);

    bool GetBox(float* afBox) const;
    uint32_t GetPointCount() const { return m_azLevels[KXM_EP_MOSPT_LEVEL_COUNT - 1].nEnd; }
    bool GetLevelTable(KxmEpMosptLevel* azLevels) const;
    bool HasNormals() const { return m_bHasNormals; }
    bool HasColours() const { return m_bHasColours; }
    int32_t GetKey() const { return m_nKey; }

    float* GetCoordinates();
    float* GetNormals();
    float* GetNormalsForWrite();
    unsigned char* GetColours();
    unsigned char* GetColoursForWrite();
    uint32_t* GetFlags();
    uint32_t* GetFlagsForWrite();
    // The source indices of merged and then pending points.
    uint64_t* GetSourceIndices();
    uint64_t GetSourceIndexCount();
    void ReleaseSourceIndices();
    bool MarkPointRemoved(uint32_t iPoint);
    bool GetPoints(uint32_t nCount, float* afCoords, float* afNormals, unsigned char* abColours);
    bool VisitPoints(uint32_t nCount, uint64_t nUser, KxmEpMosptPointVisitor pfnVisitor);
    // The pending points not yet merged.
    uint32_t GetPendingPointCount();

    static int32_t GetAttributeTypeSize(int32_t iType);

    bool AddTypedAttribute(uint32_t iColumn, int32_t iType);
    bool AddRawAttribute(uint32_t iColumn, int32_t nSize);
    bool RemoveTypedAttribute(uint32_t iColumn);
    bool RemoveRawAttribute(uint32_t iColumn);
    bool ClearRawAttribute(uint32_t iColumn);
    const uint8_t* GetTypedAttributeValue(uint64_t iRow, uint32_t iColumn);
    const uint8_t* GetRawAttributeValue(uint64_t iRow, uint32_t iColumn);
    bool GetTypedAttributeSize(uint32_t iColumn, int32_t* pnSize);
    bool GetRawAttributeSize(uint32_t iColumn, int32_t* pnSize);
    bool GetTypedAttributeType(uint32_t iColumn, int32_t* piType);
    uint8_t GetTypedAttributeCode(uint64_t iRow, uint32_t iColumn);
    uint8_t GetRawAttributeCode(uint64_t iRow, uint32_t iColumn);
    bool SetTypedAttributeValue(uint64_t iRow, uint32_t iColumn, const void* pValue);
    bool SetRawAttributeValue(uint64_t iRow, uint32_t iColumn, const void* pValue);
    bool SetTypedAttributeCode(uint64_t iRow, uint32_t iColumn, int32_t iCode);
    bool SetRawAttributeCode(uint64_t iRow, uint32_t iColumn, int32_t iCode);

    // Search grid and neighbour queries over the merged points; the grid is
    // built on the first query after a rebuild.
    bool BuildSearchGrid();
    bool GetCellRange(uint32_t nCode, std::pair<uint32_t, uint32_t>* pzRange);
    // Every point within fRadius of afPoint, in grid order.
    bool FindInRadius(const float* afPoint, float fRadius, std::vector<uint32_t>& vnResult);
    // FindInRadius appending g0 plus each index found.
    bool AppendInRadius(const float* afPoint, float fRadius, uint64_t g0, std::vector<uint64_t>& vnResult);
    // Between nMin and nMax points, found by widening the radius from
    // fRadius up to fMaxRadius; *pfRadius gets the radius that gave them.
    bool FindNearestPoints(const float* afPoint, uint32_t nMin, uint32_t nMax, float fRadius, float fMaxRadius,
                           std::vector<uint32_t>& vnResult, float* pfRadius);
    // FindNearestPoints for exactly one point, the same radii and answer
    // without the lists: *piPoint the point, *pfRadius the radius.
    bool FindNearestPoint(const float* afPoint, float fRadius, float fMaxRadius, uint32_t* piPoint, float* pfRadius);
    // Whether FindInRadius finds none, one or more points (*pnFound 0, 1,
    // 2) and the first of them by (squared distance, point); points farther
    // than fBound2 may be left out.
    bool NearestTwoInRadius(const float* afPoint, float fRadius, float fBound2, uint32_t* pnFound, float* afDistance2,
                            uint32_t* aiPoint);
    // Offers to zBest, as global number g0 + point, every merged point that
    // may change its answer for afPoint: cells nearest first, up to those
    // beyond the bound.
    bool OfferNearestTwo(const float* afPoint, uint64_t g0, KxmEpNearestTwo& zBest);
    // The same for the first zBest.nWanted points.
    bool OfferNearestSet(const float* afPoint, uint64_t g0, KxmEpNearestSet& zBest);
    // Puts points of the set in the order FindInRadius lists them.
    bool SortInGridOrder(uint32_t* aiPoint, size_t nCount);
    bool IsCoarseGrid() const { return m_bCoarseGrid; }

    friend KxmArchive& operator<<(KxmArchive& ar, KxmEpMospt& zSet);
    friend KxmArchive& operator>>(KxmArchive& ar, KxmEpMospt& zSet);

private:
    struct RadiusCells;
    bool ApplyAttributes(uint64_t iRow, const KxmEpPointAttributeSet* pzValues);
    // The grid is there (built on first use), with its blocks of points, and
    // its arrays have the sizes the queries read.
    bool PrepareRadiusSearch() { return (m_zSearch.Activate() && GridReady()) || BuildCellBlocks(); }
    bool BuildCellBlocks();
    bool GridReady() const
    {
        const KxmEpMosptNodeSearchData& s = m_zSearch;
        const size_t nCells = m_bCoarseGrid ? 64 : 512;
        return s.m_vnCellBlockStarts.size() == nCells + 1 && !s.m_vnPointIndices.empty() &&
               s.m_vzCellBlocks.size() == s.m_vnCellBlockStarts.back() &&
               s.m_vfPlanes.size() >= (m_bCoarseGrid ? 9u : 21u);
    }
    // The cells a radius search visits.
    void SelectRadiusCells(const float* afPoint, float fRadius, RadiusCells& zCells) const;
    template <class TIndex>
    bool AppendInRadius(const float* afPoint, float fRadius, TIndex nBase, std::vector<TIndex>& vnResult);
    uint32_t CellCode(const float* afPoint, uint32_t nPlanes) const;
    template <class T>
    bool OfferNearest(const float* afPoint, uint64_t g0, T& zBest);
    // FindNearestPoints as the widening radius searches answer it, worked
    // out from one search of the nearest points.
    bool FindNearestPointsAtOnce(const float* afPoint, uint32_t nMin, uint32_t nMax, float fRadius, float fMaxRadius,
                                 std::vector<uint32_t>& vnResult, float* pfRadius);

    float m_afCellBox[6];
    float m_afDataCube[6];
    KxmEpMosptNodePointData m_zPoints;
    KxmEpMosptLevel m_azLevels[KXM_EP_MOSPT_LEVEL_COUNT];
    KxmEpOutOfCoreAdditionalData m_zTyped;
    std::unique_ptr<KxmEpOutOfCoreAdditionalData> m_pzRaw;
    bool m_bHasNormals;
    bool m_bHasColours;
    KxmEpMosptNodeExPointData m_zPending;
    KxmEpMosptNodeSearchData m_zSearch;
    bool m_bCoarseGrid;
    int32_t m_nKey;
};

// The archive record of one set: cell box, counts and points, level table,
// typed attributes and the two flags. Reading checks every count against
// the bytes that remain.
KxmArchive& operator<<(KxmArchive& ar, KxmEpMospt& zSet);
KxmArchive& operator>>(KxmArchive& ar, KxmEpMospt& zSet);

} // namespace mox

#endif
