// Where a plane is held: by face-group constraints through earlier planes,
// or by the planes of another shell below it; worked by hand on the z
// planes of two blocks in one body, and the overlap of 2D boxes.
#include "vuq_simplify/cuboid_approximation/plane_positions/st_GetConstrainedPlanePos.h"

#include "vuq_simplify/cuboid_approximation/plane_positions/PlanePositionTestSupport.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_MaintainInterferenceInfoAfterDivisionAllInBody.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_list/ax_ElementType.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Block A = [0, 3] x [0, 2] x [0, 1] and block B = [0, 3] x [0, 2] x [1.2, 2]
// in one body. The z list: 0 A's bottom (side -1), 1 A's top (+1), 2 B's
// bottom (-1), 3 B's top (+1); every thickness 0.5.
class ConstrainedPosTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zA = pptest::AddBlock(b, {0, 0, 0, 3, 2, 1});
        m_zB = pptest::AddBlock(b, {0, 0, 1.2, 3, 2, 2});
        steptest::BuildSbrep(m_zA.zBody);
        const std::pair<const pptest::BuiltBlock*, size_t> aFace[4] = {{&m_zA, 0}, {&m_zA, 2}, {&m_zB, 0}, {&m_zB, 2}};
        for (const auto& [pz, i] : aFace) {
            m_vOwned.push_back(pptest::FaceItem(*pz, i, steptest::SFaceOf(pz->Face(i))));
            m_vItem.push_back(m_vOwned.back().get());
            m_vFace.push_back(pz->Face(i));
            int32_t nId = 0;
            ASSERT_EQ(0, ax_getidx(pz->Face(i), &nId));
            m_mFacePlane.emplace(nId, m_vItem.size() - 1);
        }
        for (uint64_t i = 0; i < 4; ++i)
            for (uint64_t k = 0; k < 4; ++k)
                if (k != i)
                    m_vItem[i]->m_setClosestPlane.insert(k);
        ASSERT_EQ(0, ax_GetTolByIndex(0, &m_dTol0));
    }
    pptest::BuiltBlock m_zA, m_zB;
    std::vector<std::unique_ptr<vuq::ST_PLANE_VALIDATION_DATA_SFACE>> m_vOwned;
    vuq::ST_PLANE_ITEMS m_vItem;
    std::vector<AX_ELEMENT*> m_vFace;
    vuq::ST_FACE_ITEM_MAP m_mFacePlane;
    std::vector<double> m_vThickness = std::vector<double>(4, 0.5);
    double m_dTol0 = 0.0;
};

// B's bottom (index 2) against the planes of A below it.
TEST_F(ConstrainedPosTest, APlaneIsHeldAboveThePlanesOfAnotherShellBelowIt)
{
    struct Case {
        const char* acName;
        double dPosD;      // B's bottom
        int iSignD;        // B's bottom's side
        double dPosATop;   // A's top
        double dPosBTop;   // B's top
        bool bNeighbours;
        bool bHeld;
        double dPos;       // the held position without 5 x model tolerance 0
    };
    const Case aCase[] = {
        {"below A's top: lifted onto it", 0.9, -1, 1.0, 2.0, true, true, 1.0},
        {"above A's top already", 1.2, -1, 1.0, 2.0, true, false, 0},
        {"without the neighbour search", 0.9, -1, 1.0, 2.0, false, false, 0},
        {"a side +1 adds its own thickness", 0.9, 1, 1.0, 2.0, true, true, 1.5},
        {"A's bottom (side -1) with its thickness is the higher bound", 0.4, -1, 0.3, 2.0, true, true, 0.5},
        {"B's top closer than the thickness above the bound cancels it", 0.9, -1, 1.0, 1.4, true, false, 0},
        {"B's top at exactly the bound plus the thickness keeps it", 0.9, -1, 1.0, 2.0, true, true, 1.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_vItem[2]->m_adPnt[2] = c.dPosD;
        m_vItem[2]->m_iSign = c.iSignD;
        m_vItem[1]->m_adPnt[2] = c.dPosATop;
        m_vItem[3]->m_adPnt[2] = c.dPosBTop;
        bool bHeld = !c.bHeld;
        double dPos = -7.0;
        ASSERT_EQ(0, st_GetConstrainedPlanePos(m_vItem, m_vThickness, 2, m_mFacePlane, c.bNeighbours, &bHeld, &dPos));
        EXPECT_EQ(c.bHeld, bHeld);
        if (c.bHeld)
            EXPECT_NEAR(c.dPos + 5 * m_dTol0, dPos, 1e-12);
        else
            EXPECT_EQ(-7.0, dPos) << "left as it was";
    }
}

TEST_F(ConstrainedPosTest, OnlyEarlierPlanesOfAnotherShellBoundAPlane)
{
    bool bHeld = true;
    double dPos = 0.0;
    // A's top: its only plane of another shell (B's bottom) lies above it.
    m_vItem[1]->m_adPnt[2] = 0.5;
    ASSERT_EQ(0, st_GetConstrainedPlanePos(m_vItem, m_vThickness, 1, m_mFacePlane, true, &bHeld, &dPos));
    EXPECT_FALSE(bHeld);
    // B's top: the planes below it of another shell are A's; of its own
    // shell only B's bottom, which does not count.
    m_vItem[1]->m_adPnt[2] = 1.0;
    m_vItem[3]->m_adPnt[2] = 0.5;
    ASSERT_EQ(0, st_GetConstrainedPlanePos(m_vItem, m_vThickness, 3, m_mFacePlane, true, &bHeld, &dPos));
    EXPECT_TRUE(bHeld);
    EXPECT_NEAR(1.0 + 0.5 + 5 * m_dTol0, dPos, 1e-12) << "A's top, plus the thickness of a side +1";
    // An S-edge item is never held.
    vuq::ST_PLANE_VALIDATION_DATA_SEDGE zSEdge;
    zSEdge.m_eAxis = 2;
    zSEdge.m_adPnt[2] = -5;
    zSEdge.m_setClosestPlane = {0, 1};
    vuq::ST_PLANE_ITEMS vWithSEdge = m_vItem;
    vWithSEdge.push_back(&zSEdge);
    std::vector<double> vThickness(5, 0.5);
    bHeld = true;
    ASSERT_EQ(0, st_GetConstrainedPlanePos(vWithSEdge, vThickness, 4, m_mFacePlane, true, &bHeld, &dPos));
    EXPECT_FALSE(bHeld);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetConstrainedPlanePos(m_vItem, m_vThickness, 1, m_mFacePlane, true, nullptr, &dPos));
    EXPECT_TRUE(zLog.Has("st_GetConstrainedPlanePos", "pbIsConstrained && pdConstrainedPos"));
}

// Constraints between A's faces and B's bottom: offset 0 + the position of
// the earlier plane + offset 1; the greatest candidate wins, and a
// constraint through a later plane gives nothing.
TEST_F(ConstrainedPosTest, AConstraintHoldsAPlaneThroughAnEarlierPlane)
{
    AX_ELEMENT* apzATop[1] = {m_vFace[1]};
    AX_ELEMENT* apzABottom[1] = {m_vFace[0]};
    AX_ELEMENT* apzBBottom[1] = {m_vFace[2]};
    ASSERT_EQ(0, CreateDuplicatedFaceGroupsConstraint(1, apzATop, 0.25, 1, apzBBottom, 0.125));
    ASSERT_EQ(0, CreateDuplicatedFaceGroupsConstraint(1, apzBBottom, 0.5, 1, apzABottom, 0.5));
    m_vItem[2]->m_adPnt[2] = 3.0; // no neighbour bound could hold it
    bool bHeld = false;
    double dPos = 0.0;
    ASSERT_EQ(0, st_GetConstrainedPlanePos(m_vItem, m_vThickness, 2, m_mFacePlane, false, &bHeld, &dPos));
    EXPECT_TRUE(bHeld);
    EXPECT_DOUBLE_EQ(0.25 + 1.0 + 0.125, dPos) << "greater than 0.5 + 0 + 0.5 through A's bottom";
    // A's top sees B's bottom through the constraint, but B's bottom comes
    // later in the list.
    bHeld = true;
    ASSERT_EQ(0, st_GetConstrainedPlanePos(m_vItem, m_vThickness, 1, m_mFacePlane, false, &bHeld, &dPos));
    EXPECT_FALSE(bHeld);
}

// Overlaps of 2D boxes (min first, min second, max first, max second) and
// how they grow the accumulator.
TEST(Intersecting2DBoxTest, OverlapsAtLeastTheMinimumWidthGrowTheAccumulator)
{
    struct Case {
        const char* acName;
        double adA[4], adB[4], dMin;
        bool bExpect;
        double adAccum[4];
    };
    const Case aCase[] = {
        {"inside", {0, 0, 4, 4}, {1, 1, 2, 3}, 0.5, true, {1, 1, 2, 3}},
        {"crossing", {0, 0, 4, 2}, {3, -1, 5, 1}, 0.5, true, {3, 0, 4, 1}},
        {"exactly the minimum width", {0, 0, 4, 2}, {3.5, 0, 5, 2}, 0.5, true, {3.5, 0, 4, 2}},
        {"narrower than the minimum", {0, 0, 4, 2}, {3.75, 0, 5, 2}, 0.5, false, {1e300, 1e300, -1e300, -1e300}},
        {"apart", {0, 0, 1, 1}, {2, 0, 3, 1}, 0, false, {1e300, 1e300, -1e300, -1e300}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        double adAccum[4] = {1e300, 1e300, -1e300, -1e300};
        EXPECT_EQ(c.bExpect, st_GetIntersecting2DBox(c.adA, c.adB, c.dMin, adAccum));
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(c.adAccum[j], adAccum[j]) << j;
    }
    double adAccum[4] = {0, 0, 1, 1};
    const double adA[4] = {2, 2, 4, 4}, adB[4] = {3, 3, 5, 5};
    ASSERT_TRUE(st_GetIntersecting2DBox(adA, adB, 0, adAccum));
    EXPECT_EQ(0, adAccum[0]);
    EXPECT_EQ(0, adAccum[1]);
    EXPECT_EQ(4, adAccum[2]) << "the accumulator keeps what it held and takes the overlap in";
    EXPECT_EQ(4, adAccum[3]);
}

} // namespace
