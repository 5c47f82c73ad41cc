// Removal of the curves that hang together, on the built box's attributes:
// the fillet face F holds A (C0 -> C1) and B (C1 -> C2); G holds D (C3 ->
// C4), which shares an estimated adjacent surface with A; a branch X runs
// from C7 to C2; H holds E (C4 -> C5). Each simple curve lies on a face's
// surface of its own too. Removing what hangs with A takes A,
// B, D, their surface, X once C2 holds only it, and the connectors left
// without curves; E and its connectors stay.
#include "vuq_simplify/fillet_intersection/sp_ChangeAngleOfFilletAdjacentSurface.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvPathTestSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class RecalculateWithAngleTest : public fictest::FilletIntCrvPathTest {
protected:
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
    template <class F>
    std::vector<mox::KxmAttribute*> All(F fGet)
    {
        int n = 0;
        mox::KxmAttribute** apz = nullptr;
        EXPECT_EQ(0, fGet(Body(), &n, &apz));
        return Take(n, apz);
    }
    static AX_ELEMENT* FilletOn(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletFaceAttr(pzFace, 1, 1.0, 1.0, 1.0, 0.0, 0.0, 0, nullptr, 0, nullptr, apzEnd, 0,
                                             &pz));
        return pz;
    }
    void Build()
    {
        std::vector<mox::KxmAttribute*> c;
        for (int i = 0; i < 8; ++i)
            c.push_back(Con({static_cast<double>(i), 1, 0}));
        m_vpzCon = c;
        AX_ELEMENT* pzG = FilletOn(m_zBox.vFace[0]);
        AX_ELEMENT* pzH = FilletOn(m_zBox.vFace[2]);
        m_pzA = CurveOf(m_pzFillet, SP_FILLET_INT_CRV_SIMPLE, c[0], c[1]);
        m_pzB = CurveOf(m_pzFillet, SP_FILLET_INT_CRV_SIMPLE, c[1], c[2]);
        m_pzD = CurveOf(pzG, SP_FILLET_INT_CRV_SIMPLE, c[3], c[4]);
        m_pzX = CurveOf(m_pzFillet, SP_FILLET_INT_CRV_BRANCH, c[7], c[2]);
        m_pzE = CurveOf(pzH, SP_FILLET_INT_CRV_SIMPLE, c[4], c[5]);
        const sp_fic::SurfacePtr pzPlane = Plane(0.0);
        AX_ELEMENT* const apzNoUvc[2] = {nullptr, nullptr};
        for (mox::KxmAttribute* pz : {m_pzA, m_pzB, m_pzD, m_pzE})
            ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pz, AX_SP_FILLET_ADJACENT_SURFACE_FACE, pzPlane.get(),
                                                        m_zBox.vFace[2], apzNoUvc, 1, nullptr));
        mox::KxmAttribute* pzAdj = nullptr;
        ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(m_pzA, AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED, pzPlane.get(),
                                                    nullptr, apzNoUvc, 1, &pzAdj));
        ASSERT_EQ(0, sp_AttachIntCrvInfo2FilletAdjacentSurface(pzAdj, m_pzD, apzNoUvc, nullptr));
    }
    void ExpectOnlyEStays()
    {
        EXPECT_EQ(std::vector<mox::KxmAttribute*>{m_pzE}, All(sp_GetAllFilletIntCrvInBody));
        std::vector<mox::KxmAttribute*> vpzCon = All(sp_GetAllFilletIntCrvConnectorInBody);
        std::sort(vpzCon.begin(), vpzCon.end());
        std::vector<mox::KxmAttribute*> vpzExpected = {m_pzC0, m_vpzCon[4], m_vpzCon[5], m_vpzCon[6]};
        std::sort(vpzExpected.begin(), vpzExpected.end());
        EXPECT_EQ(vpzExpected, vpzCon);  // the fixture's connector and C6 never held a curve
        EXPECT_EQ(1, Count(SP_ATTR_FILLET_ADJACENT_SURFACE));  // E's own
    }

    std::vector<mox::KxmAttribute*> m_vpzCon;
    mox::KxmAttribute* m_pzA = nullptr;
    mox::KxmAttribute* m_pzB = nullptr;
    mox::KxmAttribute* m_pzD = nullptr;
    mox::KxmAttribute* m_pzX = nullptr;
    mox::KxmAttribute* m_pzE = nullptr;
};

TEST_F(RecalculateWithAngleTest, EverythingThatHangsTogetherIsRemoved)
{
    Build();
    std::vector<AX_ELEMENT*> vpzFillet;
    ASSERT_EQ(0, st_RemoveRelatedFilletIntCrvAttr({m_pzA}, &vpzFillet));
    ExpectOnlyEStays();
}

// The angle between fillets reads as before, whether the computation that
// follows the removal succeeds or not.
TEST_F(RecalculateWithAngleTest, TheAngleSettingIsRestored)
{
    Build();
    ASSERT_EQ(0, sp_SetFilletIntCrvAngle(-1.0));
    QrvErrorLogScope zLog;
    mox::KxmAttribute* const apz[1] = {m_pzA};
    sp_RecalculateIntersectionCurvesWithSpecifiedAngleBetweenFillets(0.01, 0.01, 10.0, 25.0, 1, apz);
    EXPECT_EQ(-1.0, sp_GetFilletIntCrvAngle());
    ExpectOnlyEStays();
}

// A run of fillets, each curve tied to the next one by an estimated
// adjacent surface, is collected one link per pass. A run the passes cover
// goes completely; a longer one is refused before anything is deleted, as
// half of it would otherwise stay behind the recomputed curves.
TEST_F(RecalculateWithAngleTest, ALinkedRunIsRemovedWholeOrRefused)
{
    struct Case {
        int nLink;
        bool bRemoved;
    };
    // The run that goes comes first: the body is clean for the next one.
    // Twenty passes reach twenty links beyond the given curve.
    for (const Case& c : {Case{20, true}, Case{21, false}}) {
        SCOPED_TRACE(c.nLink);
        std::vector<mox::KxmAttribute*> vpzChain;
        const sp_fic::SurfacePtr pzPlane = Plane(0.0);
        AX_ELEMENT* const apzNoUvc[2] = {nullptr, nullptr};
        for (int i = 0; i <= c.nLink; ++i) {
            AX_ELEMENT* pzFace = i == 0 ? m_pzFillet : FilletOn(m_zBox.vFace[i % 2 == 0 ? 0 : 2]);
            vpzChain.push_back(CurveOf(pzFace, SP_FILLET_INT_CRV_SIMPLE, Con({0, 2.0 * i, 0}),
                                       Con({1, 2.0 * i, 0})));
            if (i == 0)
                continue;
            mox::KxmAttribute* pzAdj = nullptr;
            ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(vpzChain[i - 1], AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED,
                                                        pzPlane.get(), nullptr, apzNoUvc, 1, &pzAdj));
            ASSERT_EQ(0, sp_AttachIntCrvInfo2FilletAdjacentSurface(pzAdj, vpzChain[i], apzNoUvc, nullptr));
        }
        ASSERT_EQ(static_cast<size_t>(c.nLink) + 1, All(sp_GetAllFilletIntCrvInBody).size());
        std::vector<AX_ELEMENT*> vpzFillet;
        QrvErrorLogScope zLog;
        const int iRc = st_RemoveRelatedFilletIntCrvAttr({vpzChain[0]}, &vpzFillet);
        if (c.bRemoved) {
            EXPECT_EQ(0, iRc);
            EXPECT_TRUE(All(sp_GetAllFilletIntCrvInBody).empty());
            EXPECT_EQ(0, Count(SP_ATTR_FILLET_ADJACENT_SURFACE));
        } else {
            EXPECT_NE(0, iRc);
            EXPECT_EQ(static_cast<size_t>(c.nLink) + 1, All(sp_GetAllFilletIntCrvInBody).size());
            EXPECT_EQ(c.nLink, Count(SP_ATTR_FILLET_ADJACENT_SURFACE));
        }
    }
}

} // namespace
