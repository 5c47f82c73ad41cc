#include "mox_model/ooc/KxmEpMosptLodOrder.h"

#include <cmath>

namespace mox {

namespace {

constexpr uint32_t NO_POINT = 0xFFFFFFFFu;

// A transient work cell of the order (st_LodOctreeCell): below level 7 it
// keeps at most one point, a cell of level 7 keeps every point that reaches
// it in a list of its own. Cells live in one pool and refer to their 8
// children by the index of the first.
struct st_LodOctreeCell {
    float afCentre[3];
    float fHalf;
    int32_t nLevel;
    int32_t iFirstChild;
    uint32_t iPoint;
    int32_t iList;
};

struct st_LodOctree {
    std::vector<st_LodOctreeCell> vCells;
    std::vector<std::vector<uint32_t>> vvLists;
    const float* afCoords;

    bool HasPoint(const st_LodOctreeCell& z) const
    {
        return z.nLevel >= KXM_EP_MOSPT_LEVEL_COUNT ? z.iList >= 0 && !vvLists[size_t(z.iList)].empty()
                                                    : z.iPoint != NO_POINT;
    }

    uint32_t TakeLast(st_LodOctreeCell& z)
    {
        if (z.nLevel < KXM_EP_MOSPT_LEVEL_COUNT) {
            const uint32_t i = z.iPoint;
            z.iPoint = NO_POINT;
            return i;
        }
        std::vector<uint32_t>& vn = vvLists[size_t(z.iList)];
        const uint32_t i = vn.back();
        vn.pop_back();
        return i;
    }

    int Octant(const st_LodOctreeCell& z, uint32_t i) const
    {
        const float* af = afCoords + 3 * size_t(i);
        return (af[0] > z.afCentre[0] ? 4 : 0) + (af[1] > z.afCentre[1] ? 2 : 0) + (af[2] > z.afCentre[2] ? 1 : 0);
    }

    void Split(size_t iCell)
    {
        const int32_t iFirst = static_cast<int32_t>(vCells.size());
        const st_LodOctreeCell zParent = vCells[iCell];
        for (int k = 0; k < 8; ++k) {
            st_LodOctreeCell z;
            z.nLevel = zParent.nLevel + 1;
            z.fHalf = zParent.fHalf / 2;
            for (int a = 0; a < 3; ++a)
                z.afCentre[a] = zParent.afCentre[a] + (((k >> (2 - a)) & 1) ? z.fHalf : -z.fHalf);
            z.iFirstChild = -1;
            z.iPoint = NO_POINT;
            z.iList = -1;
            vCells.push_back(z);
        }
        vCells[iCell].iFirstChild = iFirst;
    }

    void InsertFrom(size_t iCell, uint32_t i)
    {
        for (;;) {
            st_LodOctreeCell& z = vCells[iCell];
            if (z.nLevel >= KXM_EP_MOSPT_LEVEL_COUNT) {
                if (z.iList < 0) {
                    z.iList = static_cast<int32_t>(vvLists.size());
                    vvLists.emplace_back();
                }
                vvLists[size_t(z.iList)].push_back(i);
                return;
            }
            if (z.iPoint == NO_POINT && z.iFirstChild < 0) {
                z.iPoint = i;
                return;
            }
            if (z.iFirstChild >= 0) {
                iCell = size_t(z.iFirstChild) + size_t(Octant(z, i));
                continue;
            }
            // Split, place the held point below, then go on with i.
            const uint32_t iHeld = z.iPoint;
            vCells[iCell].iPoint = NO_POINT;
            Split(iCell);
            InsertFrom(size_t(vCells[iCell].iFirstChild) + size_t(Octant(vCells[iCell], iHeld)), iHeld);
        }
    }

    // Every cell with children takes the last point of its first non-empty
    // octant, and the child that lost it refills from below.
    void PullUp(size_t iCell)
    {
        if (vCells[iCell].iFirstChild < 0 || HasPoint(vCells[iCell]))
            return;
        const size_t iFirst = size_t(vCells[iCell].iFirstChild);
        bool bGot = false;
        for (size_t k = 0; k < 8; ++k) {
            PullUp(iFirst + k);
            if (HasPoint(vCells[iFirst + k])) {
                vCells[iCell].iPoint = TakeLast(vCells[iFirst + k]);
                bGot = true;
                break;
            }
        }
        if (bGot)
            for (size_t k = 0; k < 8; ++k)
                PullUp(iFirst + k);
    }

    void Collect(size_t iCell, std::vector<uint32_t>* avnLists) const
    {
        const st_LodOctreeCell& z = vCells[iCell];
        std::vector<uint32_t>& vn = avnLists[z.nLevel - 1];
        if (z.nLevel >= KXM_EP_MOSPT_LEVEL_COUNT) {
            if (z.iList >= 0)
                vn.insert(vn.end(), vvLists[size_t(z.iList)].begin(), vvLists[size_t(z.iList)].end());
        } else if (z.iPoint != NO_POINT) {
            vn.push_back(z.iPoint);
        }
        if (z.iFirstChild >= 0)
            for (size_t k = 0; k < 8; ++k)
                Collect(size_t(z.iFirstChild) + k, avnLists);
    }
};

} // namespace

bool MogEpMosptLodOrder(const float* afCube, const float* afCoords, uint32_t nPoints, std::vector<uint32_t>& vnOrder,
                        KxmEpMosptLevel* azLevels)
{
    st_LodOctree zTree;
    zTree.afCoords = afCoords;
    zTree.vCells.reserve(2 * size_t(nPoints) + 8);
    st_LodOctreeCell zRoot;
    for (int a = 0; a < 3; ++a)
        zRoot.afCentre[a] = 0.5f * (afCube[a] + afCube[a + 3]);
    zRoot.fHalf = (afCube[3] - afCube[0]) / 2;
    zRoot.nLevel = 1;
    zRoot.iFirstChild = -1;
    zRoot.iPoint = NO_POINT;
    zRoot.iList = -1;
    zTree.vCells.push_back(zRoot);
    const float fR0 = zRoot.fHalf * std::sqrt(3.0f);
    for (uint32_t i = 0; i < nPoints; ++i)
        zTree.InsertFrom(0, i);
    zTree.PullUp(0);
    std::vector<uint32_t> avnLists[KXM_EP_MOSPT_LEVEL_COUNT];
    zTree.Collect(0, avnLists);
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
