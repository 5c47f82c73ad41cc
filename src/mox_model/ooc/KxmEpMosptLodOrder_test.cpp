/*
 * Checks MogEpMosptLodOrder against a literal model of the same order. DescribedOrder keeps an
 * octree in a flat vector of cells and runs Insert for each point, then PullUp from the root, then
 * Collect. The test gives both sides the same cube and coordinates and demands equal orders,
 * cumulative level ends and radii, so both must treat ties, duplicates and non-finite coordinates
 * alike.
 */
#include "mox_model/ooc/KxmEpMosptLodOrder.h"

#include "mox_model/ooc/KxmEpPointTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace mox;

namespace {

// The order step by step as it is described: the points inserted one by one
// into a work octree whose cells below level 7 hold one point and split for
// a second, level-7 cells keeping lists; then the pull-up from the root and
// the pre-order collection by level.
class DescribedOrder {
public:
    DescribedOrder(const float* afCube, const float* afCoords) : m_afCoords(afCoords)
    {
        Cell z;
        for (int a = 0; a < 3; ++a)
            z.afCentre[a] = 0.5f * (afCube[a] + afCube[a + 3]);
        z.fHalf = (afCube[3] - afCube[0]) / 2;
        z.nLevel = 1;
        m_vCells.push_back(z);
    }

    // Use an object once: the cells stay in m_vCells, so a second call would insert into the tree
    // the first one left. Two points in different octants give the ends 1, 2, 2, 2, 2, 2, 2.
    std::vector<uint32_t> Order(uint32_t nPoints, std::vector<uint32_t>& vnEnds)
    {
        for (uint32_t i = 0; i < nPoints; ++i)
            Insert(0, i);
        PullUp(0);
        std::vector<std::vector<uint32_t>> vvLevel(7);
        Collect(0, vvLevel);
        std::vector<uint32_t> vn;
        vnEnds.clear();
        for (const auto& v : vvLevel) {
            vn.insert(vn.end(), v.begin(), v.end());
            vnEnds.push_back(static_cast<uint32_t>(vn.size()));
        }
        return vn;
    }

private:
    struct Cell {
        float afCentre[3] = {0, 0, 0};
        float fHalf = 0;
        int nLevel = 0;
        int iFirstChild = -1;
        std::vector<uint32_t> vnPoints;
    };

    // A coordinate on the centre plane fails the strict test and goes to the low side, as does a
    // NaN. The weights 4, 2, 1 match the bits Insert uses for child centres: octant 5 is high x,
    // low y, high z.
    int Octant(const Cell& z, uint32_t i) const
    {
        const float* af = m_afCoords + 3 * size_t(i);
        return (af[0] > z.afCentre[0] ? 4 : 0) + (af[1] > z.afCentre[1] ? 2 : 0) + (af[2] > z.afCentre[2] ? 1 : 0);
    }

    void Insert(size_t iCell, uint32_t i)
    {
        if (m_vCells[iCell].nLevel >= 7) {
            m_vCells[iCell].vnPoints.push_back(i);
            return;
        }
        if (m_vCells[iCell].iFirstChild >= 0) {
            Insert(size_t(m_vCells[iCell].iFirstChild + Octant(m_vCells[iCell], i)), i);
            return;
        }
        if (m_vCells[iCell].vnPoints.empty()) {
            m_vCells[iCell].vnPoints.push_back(i);
            return;
        }
        // The held point goes down first, then i starts again at this cell, which now has
        // children. If both meet in one octant the split repeats, at the latest until level 7,
        // where copies share a list.
        const uint32_t iHeld = m_vCells[iCell].vnPoints[0];
        m_vCells[iCell].vnPoints.clear();
        const int iFirst = static_cast<int>(m_vCells.size());
        for (int k = 0; k < 8; ++k) {
            Cell z;
            z.nLevel = m_vCells[iCell].nLevel + 1;
            z.fHalf = m_vCells[iCell].fHalf / 2;
            for (int a = 0; a < 3; ++a)
                z.afCentre[a] = m_vCells[iCell].afCentre[a] + (((k >> (2 - a)) & 1) ? z.fHalf : -z.fHalf);
            // This may move the cells, so the method goes through the index each time and keeps no
            // reference.
            m_vCells.push_back(z);
        }
        m_vCells[iCell].iFirstChild = iFirst;
        Insert(size_t(iFirst + Octant(m_vCells[iCell], iHeld)), iHeld);
        Insert(iCell, i);
    }

    // Gives an empty inner cell one point from its first octant that can supply one, once that
    // octant has filled itself from below.
    void PullUp(size_t iCell)
    {
        if (m_vCells[iCell].iFirstChild < 0 || !m_vCells[iCell].vnPoints.empty())
            return;
        const size_t iFirst = size_t(m_vCells[iCell].iFirstChild);
        for (size_t k = 0; k < 8; ++k) {
            PullUp(iFirst + k);
            if (!m_vCells[iFirst + k].vnPoints.empty()) {
                m_vCells[iCell].vnPoints.push_back(m_vCells[iFirst + k].vnPoints.back());
                // A level-7 list gives up its newest point: 3, 8, 9 loses 9. The donor may now be
                // empty and later octants are still unvisited, so all eight are pulled up before
                // returning.
                m_vCells[iFirst + k].vnPoints.pop_back();
                for (size_t j = 0; j < 8; ++j)
                    PullUp(iFirst + j);
                return;
            }
        }
    }

    void Collect(size_t iCell, std::vector<std::vector<uint32_t>>& vvLevel) const
    {
        const Cell& z = m_vCells[iCell];
        std::vector<uint32_t>& vn = vvLevel[size_t(z.nLevel - 1)];
        vn.insert(vn.end(), z.vnPoints.begin(), z.vnPoints.end());
        if (z.iFirstChild >= 0)
            for (int k = 0; k < 8; ++k)
                Collect(size_t(z.iFirstChild + k), vvLevel);
    }

    const float* m_afCoords;
    std::vector<Cell> m_vCells;
};

// The order is the one described, point for point, with the level ends it
// describes: random points of many sizes, clusters that crowd level-7 cells,
// copies of points, points on the cell planes, outside the cube and not a
// number, a lattice whose points all lie on planes, one point and none.
TEST(MosptLodOrderTest, TheOrderIsTheDescribedOne)
{
    const float UNIT[6] = {0, 0, 0, 1, 1, 1};
    const float WIDE[6] = {-3, 2, 5, 61, 66, 69};
    std::vector<float> vfClusters;
    {
        // Level-7 cells of the unit cube have edge 1/64, about 0.0156; a cluster is about 0.004
        // wide, so its 300 points crowd into few cells.
        std::mt19937 gen(3);
        std::uniform_real_distribution<float> u(0.0f, 1.0f), w(-2e-3f, 2e-3f);
        for (int c = 0; c < 6; ++c) {
            const float ac[3] = {u(gen), u(gen), u(gen)};
            for (int i = 0; i < 300; ++i)
                vfClusters.insert(vfClusters.end(), {ac[0] + w(gen), ac[1] + w(gen), ac[2] + w(gen)});
        }
    }
    std::vector<float> vfCopies = QrvRandomPoints(700, 4);
    for (int k = 0; k < 900; ++k)
        vfCopies.insert(vfCopies.end(), vfCopies.begin() + 3 * (k % 7), vfCopies.begin() + 3 * (k % 7) + 3);
    std::vector<float> vfPlanes;
    // The denominators are powers of two from 2 to 128, so f is exact. i = 6 gives 13/128, i = 8
    // gives 17/4, outside the cube.
    for (int i = 0; i < 600; ++i) {
        // Centres of cells of levels 1 to 8 on some axes.
        const float f = float(1 + 2 * (i % 64)) / float(2 << (i % 7));
        vfPlanes.insert(vfPlanes.end(), {f, (i % 3) ? 0.5f : f, 0.25f * float(i % 5)});
    }
    std::vector<float> vfOdd = QrvRandomPoints(400, 5, -0.5f, 1.5f);
    // Index 7 is the y of point 2; 300 and 301 are the x and y of point 100.
    vfOdd[7] = std::numeric_limits<float>::quiet_NaN();
    vfOdd[300] = std::numeric_limits<float>::infinity();
    vfOdd[301] = -std::numeric_limits<float>::infinity();
    std::vector<float> vfLattice;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            for (int k = 0; k < 12; ++k)
                vfLattice.insert(vfLattice.end(), {i / 8.0f, j / 8.0f, k / 8.0f});
    std::vector<float> vfWide = QrvRandomPoints(3000, 6, -3.0f, 69.0f);
    const struct {
        const char* acName;
        std::vector<float> vfPoints;
        const float* afCube;
    } aCase[] = {
        {"random 2000", QrvRandomPoints(2000, 1), UNIT},
        {"random 10000", QrvRandomPoints(10000, 2), UNIT},
        {"random 37", QrvRandomPoints(37, 3), UNIT},
        {"clusters", vfClusters, UNIT},
        {"copies", vfCopies, UNIT},
        {"on planes", vfPlanes, UNIT},
        {"outside and not a number", vfOdd, UNIT},
        {"lattice", vfLattice, UNIT},
        {"wide cube", vfWide, WIDE},
        {"one point", {0.3f, 0.6f, 0.2f}, UNIT},
        {"no point", {}, UNIT},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const uint32_t n = static_cast<uint32_t>(c.vfPoints.size() / 3);
        std::vector<uint32_t> vnEnds;
        const std::vector<uint32_t> vnDescribed = DescribedOrder(c.afCube, c.vfPoints.data()).Order(n, vnEnds);
        // The leftover entry must vanish, even when there is no point.
        std::vector<uint32_t> vnOrder = {99};
        KxmEpMosptLevel az[7];
        ASSERT_TRUE(MogEpMosptLodOrder(c.afCube, c.vfPoints.data(), n, vnOrder, az));
        EXPECT_EQ(vnDescribed, vnOrder);
        // Halving is exact here, so the radii are compared without a tolerance.
        const float fR0 = (c.afCube[3] - c.afCube[0]) / 2 * std::sqrt(3.0f);
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(vnEnds[size_t(k)], az[k].nEnd) << k;
            EXPECT_EQ(fR0 / float(1 << k), az[k].fRadius) << k;
        }
    }
}

} // namespace
