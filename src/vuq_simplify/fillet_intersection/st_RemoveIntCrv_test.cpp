// Giving up a fillet face on the built box: its simple curves leave the body
// and the running list, connectors left without a curve go with them, a
// branch curve shared at its end connector only loses the face, and the
// face turns into a fillet corner.
#include "vuq_simplify/fillet_intersection/st_RemoveIntCrv.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvPathTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_RemoveIntCrvRelatedToFilletFace.h"
#include "vuq_simplify/fillet_intersection/st_CleanFilletAttributeAndMarkAsFilletCorner.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class RemoveIntCrvTest : public fictest::FilletIntCrvPathTest {
protected:
    // A curve of the given fillet face (simple) or with the face at side
    // (branch) from one connector to the other.
    mox::KxmAttribute* CurveOf(AX_ELEMENT* pzFace, int iType, mox::KxmAttribute* pzFrom, mox::KxmAttribute* pzTo)
    {
        const sp_fic::CurvePtr pzLine = Line({0, 0, 0}, {1, 0, 0});
        mox::KxmAttribute* pz = nullptr;
        const bool bSimple = iType == SP_FILLET_INT_CRV_SIMPLE;
        EXPECT_EQ(0, sp_CreateFilletIntCrv(iType, bSimple ? pzFace : nullptr, bSimple ? 0 : 1, &pzFace,
                                           pzLine.get(), 0.0, 1.0, 0, &pz));
        mox::KxmAttribute* pzRel = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pz, SP_INT_CRV_END_START, pzFrom, &pzRel));
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pz, SP_INT_CRV_END_END, pzTo, &pzRel));
        return pz;
    }
    std::vector<mox::KxmAttribute*> AllCurves()
    {
        int n = 0;
        mox::KxmAttribute** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllFilletIntCrvInBody(Body(), &n, &apz));
        return Take(n, apz);
    }
    std::vector<mox::KxmAttribute*> AllConnectors()
    {
        int n = 0;
        mox::KxmAttribute** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllFilletIntCrvConnectorInBody(Body(), &n, &apz));
        return Take(n, apz);
    }
    std::vector<AX_ELEMENT*> FacesAtSide(mox::KxmAttribute* pzCrv)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetFilletIntCrvInfo(pzCrv, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, &n, &apz));
        return Take(n, apz);
    }
    static bool Holds(const std::vector<mox::KxmAttribute*>& v, mox::KxmAttribute* pz)
    {
        return std::find(v.begin(), v.end(), pz) != v.end();
    }
};

// Two simple curves of the fillet, C0 -> C1 -> C2, and a curve of another
// fillet face from C2 to C3: C0 and C1 lose every curve and go, C2 keeps the
// other face's curve, and only the removed curves leave the list.
TEST_F(RemoveIntCrvTest, SimpleCurvesGoWithTheConnectorsOnlyTheyHeld)
{
    AX_ELEMENT* pzOther = NewFilletFace();
    mox::KxmAttribute* pzC1 = Con({5, 0, 0});
    mox::KxmAttribute* pzC2 = Con({10, 0, 0});
    mox::KxmAttribute* pzC3 = Con({10, 5, 0});
    mox::KxmAttribute* pzA = CurveOf(m_pzFillet, SP_FILLET_INT_CRV_SIMPLE, m_pzC0, pzC1);
    mox::KxmAttribute* pzB = CurveOf(m_pzFillet, SP_FILLET_INT_CRV_SIMPLE, pzC1, pzC2);
    mox::KxmAttribute* pzKeep = CurveOf(pzOther, SP_FILLET_INT_CRV_SIMPLE, pzC2, pzC3);
    std::vector<mox::KxmAttribute*> vpzList = {pzKeep, pzB, pzA, pzKeep};

    ASSERT_EQ(0, st_RemoveIntCrv(m_pzFillet, &vpzList));

    EXPECT_EQ((std::vector<mox::KxmAttribute*>{pzKeep, pzKeep}), vpzList);
    EXPECT_EQ(std::vector<mox::KxmAttribute*>{pzKeep}, AllCurves());
    const std::vector<mox::KxmAttribute*> vpzCon = AllConnectors();
    EXPECT_EQ(2u, vpzCon.size());
    EXPECT_TRUE(Holds(vpzCon, pzC2));
    EXPECT_TRUE(Holds(vpzCon, pzC3));
    EXPECT_EQ(2, Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR_REL));
}

// A branch curve from C0 to C1 with the fillet face at side: alone at its
// end connector it goes; met there by another curve it stays and only
// loses this face from its faces at side.
TEST_F(RemoveIntCrvTest, ABranchCurveGoesUnlessSharedAtItsEndConnector)
{
    struct Case {
        bool bShared;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.bShared);
        TearDown();
        SetUp();
        AX_ELEMENT* pzOther = NewFilletFace();
        mox::KxmAttribute* pzC1 = Con({5, 0, 0});
        mox::KxmAttribute* pzC2 = Con({5, 5, 0});
        mox::KxmAttribute* pzBranch = CurveOf(m_pzFillet, SP_FILLET_INT_CRV_BRANCH, m_pzC0, pzC1);
        ASSERT_EQ(0, sp_AttachFilletFace2BranchIntCrv(pzBranch, pzOther));
        mox::KxmAttribute* pzKeep = c.bShared ? CurveOf(pzOther, SP_FILLET_INT_CRV_SIMPLE, pzC1, pzC2) : nullptr;
        std::vector<mox::KxmAttribute*> vpzList = {pzBranch};

        ASSERT_EQ(0, st_RemoveIntCrv(m_pzFillet, &vpzList));

        if (c.bShared) {
            EXPECT_EQ(std::vector<mox::KxmAttribute*>{pzBranch}, vpzList);
            EXPECT_EQ((std::vector<mox::KxmAttribute*>{pzBranch, pzKeep}), AllCurves());
            EXPECT_EQ(std::vector<AX_ELEMENT*>{pzOther}, FacesAtSide(pzBranch));
            EXPECT_EQ(3u, AllConnectors().size());
        } else {
            EXPECT_TRUE(vpzList.empty());
            EXPECT_TRUE(AllCurves().empty());
            EXPECT_EQ(std::vector<mox::KxmAttribute*>{pzC2}, AllConnectors());
        }
    }
}

TEST_F(RemoveIntCrvTest, AFaceWithoutCurvesChangesNothing)
{
    mox::KxmAttribute* pzC1 = Con({5, 0, 0});
    mox::KxmAttribute* pzOther = CurveOf(NewFilletFace(), SP_FILLET_INT_CRV_SIMPLE, m_pzC0, pzC1);
    std::vector<mox::KxmAttribute*> vpzList = {pzOther};
    EXPECT_EQ(0, st_RemoveIntCrv(m_pzFillet, &vpzList));
    EXPECT_EQ(std::vector<mox::KxmAttribute*>{pzOther}, vpzList);
    EXPECT_EQ(std::vector<mox::KxmAttribute*>{pzOther}, AllCurves());
    EXPECT_EQ(2u, AllConnectors().size());
}

// The recheck guard's entry has no running list; it gives the same removal.
TEST_F(RemoveIntCrvTest, TheEntryWithoutAListRemovesTheSameCurves)
{
    CurveOf(m_pzFillet, SP_FILLET_INT_CRV_SIMPLE, m_pzC0, Con({5, 0, 0}));
    EXPECT_EQ(0, sp_RemoveIntCrvRelatedToFilletFace(m_pzFillet));
    EXPECT_TRUE(AllCurves().empty());
    EXPECT_TRUE(AllConnectors().empty());
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_RemoveIntCrvRelatedToFilletFace(nullptr));
}

TEST_F(RemoveIntCrvTest, AGivenUpFaceBecomesAFilletCorner)
{
    AX_ELEMENT* pzFace = m_zBox.vFace[1];
    ASSERT_EQ(0, st_CleanFilletAttributeAndMarkAsFilletCorner(m_pzFillet, pzFace));
    AX_ELEMENT* pzAttr = reinterpret_cast<AX_ELEMENT*>(1);
    EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
    EXPECT_EQ(0, sp_GetRelatedFilletCornerAttr(pzFace, &pzAttr));
    EXPECT_NE(nullptr, pzAttr);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CleanFilletAttributeAndMarkAsFilletCorner(nullptr, pzFace));
}

} // namespace
