// Fillets of odd shapes on the kernel-built filleted box (fillet of
// radius 0.25 along x; u across it, v along it): the recognised fillet is
// no odd shape, while a fillet whose two sides lie apart along its
// axis is skewed and loses its attribute; sides that only touch at one
// axis value are not skewed. The side-curve helpers read the recognised
// fillet's two straight sides.
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkOddShapedFilletAsNonFillet.h"

#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletSides.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_FindFailedNeighborFilletDividedFromSameFace.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

class OddShapedFilletTest : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        m_zOpt.m_dTolDeviation = 4.0;
        m_zOpt.m_dFilletParam1 = 0.2;
        m_zOpt.m_dFilletParam2 = 1.0;
        m_zOpt.m_dFilletParam3 = 20.0;
        Build();
    }
    void Build()
    {
        m_pzArc0 = m_pzArc1 = m_pzLine0 = m_pzLine1 = nullptr;
        m_pzBody = NewBody();
        m_pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
        ASSERT_NE(nullptr, m_pzFillet);
        // The fillet's loop: its arcs at v = 0 and v = 1, its lines at
        // u = 0 and u = 1.
        for (AX_ELEMENT* pzLoop : List(m_pzFillet, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : List(pzLoop, AX_LIST_LOOP_UVC)) {
                double adMin[2], adMax[2];
                ASSERT_TRUE(st_GetUvc2DBox(pzUvc, adMin, adMax));
                if (adMax[1] - adMin[1] < 1e-9)
                    (adMin[1] < 0.5 ? m_pzArc0 : m_pzArc1) = pzUvc;
                else
                    (adMin[0] < 0.5 ? m_pzLine0 : m_pzLine1) = pzUvc;
            }
        ASSERT_TRUE(m_pzArc0 && m_pzArc1 && m_pzLine0 && m_pzLine1);
    }
    AX_ELEMENT* Elem() { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    static std::vector<AX_ELEMENT*> List(AX_ELEMENT* pzParent, int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllElement(pzParent, iType, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // A fillet chain of the one face whose attribute has the given single
    // side curves and fillet direction.
    void MakeFillet(int iDir, AX_ELEMENT* pzSide0, AX_ELEMENT* pzSide1)
    {
        AX_ELEMENT* const apz0[2] = {pzSide0, pzSide0};
        AX_ELEMENT* const apz1[2] = {pzSide1, pzSide1};
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_CreateFilletFaceAttr(m_pzFillet, iDir, 0.25, 0.25, 0.5 * M_PI, 0, 0, 1, apz0, 1, apz1,
                                             nullptr, 1, &pzAttr));
        AX_ELEMENT* pzChain = nullptr;
        ASSERT_EQ(0, sp_CreateFilletAttr(1, &m_pzFillet, &pzChain));
    }
    AX_ELEMENT* FilletFaceAttr()
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(m_pzFillet, &pz));
        return pz;
    }
    bool IsForced()
    {
        int b = 0;
        EXPECT_EQ(0, sp_IsForcedNonFilletFace(m_pzFillet, &b));
        return b != 0;
    }
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt{};
    AX_ELEMENT* m_pzFillet = nullptr;

public:  // named in the tables of cases
    AX_ELEMENT* m_pzArc0 = nullptr;
    AX_ELEMENT* m_pzArc1 = nullptr;
    AX_ELEMENT* m_pzLine0 = nullptr;
    AX_ELEMENT* m_pzLine1 = nullptr;
};

// The recognised fillet's sides are its two lines, one per side, and their
// edges; each line faces the other along the whole axis.
TEST_F(OddShapedFilletTest, RecognisedFilletHasItsLinesAsSides)
{
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, sp_CheckAllFilletInBody(Elem(), 0.2, 1.0, 20.0));
    AX_ELEMENT* pzAttr = FilletFaceAttr();
    ASSERT_NE(nullptr, pzAttr);
    std::vector<AX_ELEMENT*> avUvc[2], avEdge[2];
    ASSERT_EQ(0, st_GetFilletFaceAttrAllSideUvc(pzAttr, avUvc, avEdge));
    ASSERT_EQ(1u, avUvc[0].size());
    ASSERT_EQ(1u, avUvc[1].size());
    EXPECT_EQ((std::set<AX_ELEMENT*>{m_pzLine0, m_pzLine1}), (std::set<AX_ELEMENT*>{avUvc[0][0], avUvc[1][0]}));
    for (int s = 0; s < 2; ++s) {
        ASSERT_EQ(1u, avEdge[s].size());
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(avUvc[s][0], &pzEdge));
        EXPECT_EQ(pzEdge, avEdge[s][0]);
    }
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzOpposite = nullptr;
    int iConvexity = 0;
    ASSERT_EQ(0, st_GetOppositeSideEdge(m_pzLine0, &pzFace, &iConvexity, &pzOpposite));
    EXPECT_EQ(m_pzFillet, pzFace);
    EXPECT_EQ(m_pzLine1, pzOpposite);
    EXPECT_EQ(ST_OPPOSITE_NOT_SIDE, st_GetOppositeSideEdge(m_pzArc0, &pzFace, nullptr, &pzOpposite));
    // The same edge seen from the plane beside the fillet: no fillet there,
    // but the face is written.
    AX_ELEMENT* pzPlaneUvc = nullptr;
    ASSERT_EQ(0, ax_GetUvcNextInEdge(m_pzLine0, &pzPlaneUvc));
    ASSERT_NE(m_pzLine0, pzPlaneUvc);
    pzFace = nullptr;
    EXPECT_EQ(ST_OPPOSITE_NO_FILLET, st_GetOppositeSideEdge(pzPlaneUvc, &pzFace, nullptr, &pzOpposite));
    EXPECT_NE(nullptr, pzFace);
    EXPECT_NE(m_pzFillet, pzFace);
    EXPECT_EQ(nullptr, pzOpposite);

    // Not skewed, not a trench floor, no boss: the fillet stays.
    ASSERT_EQ(0, st_MarkFilletOfSpecialShapeAsNonFilletAllInBody(Elem(), &m_zOpt));
    EXPECT_NE(nullptr, FilletFaceAttr());
    EXPECT_FALSE(IsForced());
}

// With the arcs as sides and u across, the axis is v: arcs at v = 0 and
// v = 1 lie apart (skewed); an arc at v = 0 against the line from v = 0 to
// 1 touches at one value (not skewed); the lines overlap fully.
TEST_F(OddShapedFilletTest, SidesApartAlongTheAxisMakeTheFilletSkewed)
{
    struct Case {
        const char* acName;
        AX_ELEMENT* OddShapedFilletTest::*pSide0;
        AX_ELEMENT* OddShapedFilletTest::*pSide1;
        bool bSkewed;
    };
    const Case aCase[] = {
        {"arcs at both ends", &OddShapedFilletTest::m_pzArc0, &OddShapedFilletTest::m_pzArc1, true},
        {"touching at v = 0", &OddShapedFilletTest::m_pzArc0, &OddShapedFilletTest::m_pzLine1, false},
        {"lines side by side", &OddShapedFilletTest::m_pzLine0, &OddShapedFilletTest::m_pzLine1, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build();
        MakeFillet(0, this->*c.pSide0, this->*c.pSide1);
        ASSERT_NE(nullptr, FilletFaceAttr());
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_MarkFilletOfSkewedSideEdgesAsNonFilletAllInBody(Elem(), &m_zOpt));
        EXPECT_EQ(c.bSkewed, FilletFaceAttr() == nullptr);
        EXPECT_EQ(c.bSkewed, IsForced());
    }
    EXPECT_EQ(99, st_MarkFilletOfSkewedSideEdgesAsNonFilletAllInBody(Elem(), nullptr));
}

// Across the recognised fillet's sides lie plane faces, no fillet: no
// failed neighbour, the outputs cleared; missing outputs are refused.
TEST_F(OddShapedFilletTest, NoFailedNeighbourBesidePlanes)
{
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, sp_CheckAllFilletInBody(Elem(), 0.2, 1.0, 20.0));
    AX_ELEMENT* const apzPair[4] = {m_pzLine0, m_pzLine0, m_pzLine1, m_pzLine1};
    AX_ELEMENT* pzFace = m_pzFillet;
    AX_ELEMENT* pzAttr = m_pzFillet;
    double dAngle = 1.0;
    ASSERT_EQ(0, st_FindFailedNeighborFilletDividedFromSameFace(2, apzPair, 1, &pzFace, &pzAttr, &dAngle));
    EXPECT_EQ(nullptr, pzFace);
    EXPECT_EQ(nullptr, pzAttr);
    EXPECT_EQ(0.0, dAngle);
    EXPECT_EQ(99, st_FindFailedNeighborFilletDividedFromSameFace(2, apzPair, 1, &pzFace, nullptr, &dAngle));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_FindFailedNeighborFilletDividedFromSameFace",
                                      "ppzFailedNeighbor && ppzFailedNeighborFilletAttr && pdCenterAngle"));
}

} // namespace
