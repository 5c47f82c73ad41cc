// Hemming on sheet bodies built face by face: a fold back at the border is
// found and removed, a step down and up is kept, a closed box has no
// candidate.
#include "vuq_simplify/cuboid_approximation/sheet_bodies/st_RemoveHemmingInSheetBodyAll.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_TempEdgeData.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using steptest::P3;
using steptest::PolyFace;
using steptest::Polyhedron;

class HemmingTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        m_zOpt.m_dFilletParam3 = 5.0;   // degrees
        m_zOpt.m_dHemmingParam1 = 0.5;  // sliver width
        m_zOpt.m_dHemmingParam2 = 1.5;  // narrow (degenerate) width
    }
    // A 10 x 10 plate at z = 0 (normal -z) with a wall 0.2 high at x = 10
    // (normal +x) and a border strip 1 wide on top of the wall at z = 0.2,
    // folded back over the plate (x 9..10) or stepping out (x 10..11).
    steptest::BuiltBody FoldedSheet(bool bFoldBack)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        const double xEnd = bFoldBack ? 9.0 : 11.0;
        Polyhedron z;
        z.vCorner = {P3{0, 0, 0},   P3{10, 0, 0},   P3{10, 10, 0},  P3{0, 10, 0},
                     P3{10, 0, 0.2}, P3{10, 10, 0.2}, P3{xEnd, 0, 0.2}, P3{xEnd, 10, 0.2}};
        z.vFace = {PolyFace{{0, 3, 2, 1}, {}}, PolyFace{{1, 2, 5, 4}, {}},
                   bFoldBack ? PolyFace{{4, 5, 7, 6}, {}} : PolyFace{{4, 6, 7, 5}, {}}};
        return steptest::AddPolyhedron(b, z);
    }
    static std::set<int32_t> Ids(std::initializer_list<AX_ELEMENT*> l)
    {
        std::set<int32_t> set;
        for (AX_ELEMENT* p : l) {
            int32_t i = 0;
            EXPECT_EQ(0, ax_getidx(p, &i));
            set.insert(i);
        }
        return set;
    }
    static size_t Faces(_AX_BODY* pzBody) { return axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size(); }
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt{};
};

TEST_F(HemmingTest, AFoldBackAtTheBorderIsFoundAndRemoved)
{
    const steptest::BuiltBody z = FoldedSheet(true);
    std::set<int32_t> setHemming, setPartner;
    ASSERT_EQ(0, st_DetectHemmingInSheetBodyAll(z.pzBody, &m_zOpt, &setHemming, &setPartner));
    EXPECT_EQ(Ids({z.Face(2)}), setHemming);
    EXPECT_EQ(Ids({z.Face(1)}), setPartner);
    ASSERT_EQ(0, st_RemoveHemmingInSheetBodyAll(z.pzBody, &m_zOpt));
    ASSERT_EQ(1u, Faces(z.pzBody));
    EXPECT_EQ(z.Face(0), axtest::BrepListOf(z.pzBody, AX_LIST_BODY_FACE)[0]);
    // Removing again finds nothing: the ids are gone.
    EXPECT_EQ(0, st_RemoveDetectedHemmingFacesInBodyAll(z.pzBody, setHemming, setPartner));
    EXPECT_EQ(1u, Faces(z.pzBody));
}

TEST_F(HemmingTest, AStepDownAndUpIsNoHemming)
{
    const steptest::BuiltBody z = FoldedSheet(false);
    std::set<int32_t> setHemming, setPartner;
    ASSERT_EQ(0, st_DetectHemmingInSheetBodyAll(z.pzBody, &m_zOpt, &setHemming, &setPartner));
    EXPECT_TRUE(setHemming.empty());
    EXPECT_TRUE(setPartner.empty());
    ASSERT_EQ(0, st_RemoveHemmingInSheetBodyAll(z.pzBody, &m_zOpt));
    EXPECT_EQ(3u, Faces(z.pzBody));
}

TEST_F(HemmingTest, AClosedBodyHasNoCandidate)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox z = steptest::AddPlainBox(b, 10, 0.2, 1);
    ASSERT_EQ(0, st_RemoveHemmingInSheetBodyAll(z.pzBody, &m_zOpt));
    EXPECT_EQ(6u, Faces(z.pzBody));
}

TEST_F(HemmingTest, SideEdgeSearchNamesItsSide)
{
    TempEdgeData az0[2] = {}, az1[2] = {};
    int aiEdge[4] = {};
    AX_ELEMENT* apz[4];
    for (int k = 0; k < 4; ++k)
        apz[k] = reinterpret_cast<AX_ELEMENT*>(&aiEdge[k]);
    az0[0].pzElement = apz[0], az0[1].pzElement = apz[1], az1[0].pzElement = apz[2], az1[1].pzElement = apz[3];
    int iSide = 9;
    EXPECT_TRUE(st_IsSideEdgeOfSliverFace(apz[3], 2, az0, az1, &iSide));
    EXPECT_EQ(1, iSide);
    EXPECT_TRUE(st_IsSideEdgeOfSliverFace(apz[1], 2, az0, az1, &iSide));
    EXPECT_EQ(0, iSide);
    EXPECT_FALSE(st_IsSideEdgeOfSliverFace(nullptr, 2, az0, az1, &iSide));
    EXPECT_EQ(-1, iSide);
    QrvErrorLogScope zLog;
    EXPECT_FALSE(st_IsSideEdgeOfSliverFace(apz[0], 0, az0, az1, &iSide));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_IsSideEdgeOfSliverFace", "nSide > 0 && apzSide0 && apzSide1 && piSideId"));
}

} // namespace
