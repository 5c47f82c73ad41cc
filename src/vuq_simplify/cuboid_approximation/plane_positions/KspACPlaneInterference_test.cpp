// Pushing planes apart after a plane was held at a fixed position, on
// hand-made plane validation items over the S-faces of a plain box built
// with the kernel's creators, positions worked by hand.
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneInterference.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_AdjustPlaneLocationByInterferenceInfoAllInBody.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace vuq;
using steptest::BodyElement;
using steptest::TakeArray;

class CuboidInterferenceTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        steptest::StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        steptest::BuildSbrep(m_zBox);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetBodyAllSFace(BodyElement(m_zBox), &n, &apz));
        m_vSFace = TakeArray(n, apz);
        ASSERT_EQ(6u, m_vSFace.size());
        ASSERT_EQ(0, ax_GetTolByIndex(0, &m_dTol0));
        ASSERT_EQ(0, ax_GetTolByIndex(1, &m_dTol1));
    }
    // An S-face item (an S-edge item when iSFace < 0) on the z axis.
    ST_PLANE_VALIDATION_DATA* Item(int iSFace, double dPos, int iSign)
    {
        std::unique_ptr<ST_PLANE_VALIDATION_DATA> p;
        if (iSFace < 0)
            p = std::make_unique<ST_PLANE_VALIDATION_DATA_SEDGE>();
        else
            p = std::make_unique<ST_PLANE_VALIDATION_DATA_SFACE>(m_vSFace.at(iSFace));
        p->m_eAxis = 2;
        p->m_iSign = iSign;
        p->m_adPnt[2] = dPos;
        m_vOwned.push_back(std::move(p));
        return m_vOwned.back().get();
    }
    static SP_APPROXIMATE_CUBOID_OPTION Options()
    {
        SP_APPROXIMATE_CUBOID_OPTION z{};
        z.m_dTolDeviation = 0.1;
        z.m_dTolGap = 0.5;
        return z;
    }
    steptest::PlainBox m_zBox;
    std::vector<AX_ELEMENT*> m_vSFace;
    std::vector<std::unique_ptr<ST_PLANE_VALIDATION_DATA>> m_vOwned;
    double m_dTol0 = 0.0, m_dTol1 = 0.0;
};

TEST_F(CuboidInterferenceTest, ItemsSortByThePositionOnTheirOwnAxis)
{
    ST_PLANE_VALIDATION_DATA* a = Item(0, 0.7, 1);
    ST_PLANE_VALIDATION_DATA* b = Item(1, 0.2, 1);
    ST_PLANE_VALIDATION_DATA* c = Item(-1, 0.0, 1);
    c->m_eAxis = 0;
    c->m_adPnt[0] = 0.5;
    std::vector<ST_PLANE_VALIDATION_DATA*> v = {a, b, c};
    std::sort(v.begin(), v.end(), st_IsLowerPlane);
    EXPECT_EQ((std::vector<ST_PLANE_VALIDATION_DATA*>{b, c, a}), v);
    EXPECT_FALSE(st_IsLowerPlane(a, a));
}

// Item 1 (an S-face at z = 1) was held at 1; its close item 2 lies above
// it at 1 + 5 tol0 + 0.01. Whether item 2 must move depends on its sign
// and thickness: facing +1 it stands for material of that thickness below
// it. Item 0 lies below and is close too, and is never pushed.
TEST_F(CuboidInterferenceTest, OnlyCloseSFaceItemsAboveThatComeTooNearArePushed)
{
    struct Case {
        const char* acWhat;
        bool bSEdge;
        int iSign;
        double dThickness;
        int iRc;
    };
    const Case aCase[] = {
        {"far enough, facing -1", false, -1, 0.02, 0},
        {"far enough, facing +1, no thickness", false, 1, 0.0, 0},
        {"facing +1, thickness takes it too near", false, 1, 0.02, 99},
        {"an S-edge item is never pushed", true, 1, 0.02, 0},
    };
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
    const double g = 5.0 * m_dTol0;
    for (const Case& c : aCase) {
        QrvErrorLogScope zLog;
        ST_PLANE_ITEMS v = {Item(0, 0.0, -1), Item(1, 1.0, 1), Item(c.bSEdge ? -1 : 2, 1.0 + g + 0.01, c.iSign)};
        v[1]->m_setClosestPlane = {0, 2};
        const std::vector<double> vThick = {0.5, 0.5, c.dThickness};
        EXPECT_EQ(c.iRc, st_AdjustUpperPlanes(v, vThick, 1, 1.0, 0.8, &zOpt, 0)) << c.acWhat;
        // A push records the forced position and then the stored plane
        // data, whose update is not built yet: the push is refused there.
        // Items that need no push stay where they were.
        if (c.iRc == 0) {
            EXPECT_EQ(1.0 + g + 0.01, v[2]->m_adPnt[2]) << c.acWhat;
        }
        EXPECT_EQ(0.0, v[0]->m_adPnt[2]) << c.acWhat;
        EXPECT_FALSE(zLog.Has("st_AdjustUpperPlanes", "st_SetSFaceForcedPos")) << c.acWhat;
        EXPECT_EQ(c.iRc != 0, zLog.Has("st_AdjustUpperPlanes", "StorePlaneData4SBrep")) << c.acWhat;
    }
}

TEST_F(CuboidInterferenceTest, TooDeepAChainOfPushesStops)
{
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
    ST_PLANE_ITEMS v = {Item(0, 0.0, -1), Item(1, 1.0, 1)};
    v[0]->m_setClosestPlane = {1};
    const std::vector<double> vThick = {0.5, 0.5};
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(-10, st_AdjustUpperPlanes(v, vThick, 0, 0.0, 0.0, &zOpt, ST_MAX_UPPER_PLANE_DEPTH + 1));
        ASSERT_TRUE(zLog.Has("st_AdjustUpperPlanes", "too many recursive call"));
        EXPECT_EQ(-1, zLog.Top().iCode);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, st_AdjustUpperPlanes(v, vThick, 0, 0.0, 0.0, &zOpt, ST_MAX_UPPER_PLANE_DEPTH));
    EXPECT_EQ(0, zLog.Count());
    // Bad input is refused, not read.
    EXPECT_EQ(99, st_AdjustUpperPlanes(v, vThick, 2, 0.0, 0.0, &zOpt, 0));
    EXPECT_EQ(99, st_AdjustUpperPlanes(v, {0.5}, 0, 0.0, 0.0, &zOpt, 0));
    v[0]->m_setClosestPlane = {7};
    EXPECT_EQ(99, st_AdjustUpperPlanes(v, vThick, 0, 0.0, 0.0, &zOpt, 0));
}

// Item 0 moved from 1 to 2. Item 1 is taken along only when it lay within
// tol1 of 1, is connected to item 0's S-face, and lies on a movable
// S-edge (its face in a group marked movable). The followed plane is
// stored back on its S-face.
TEST_F(CuboidInterferenceTest, MovableNeighboursFollowOnlyWhenCloseConnectedAndMovable)
{
    struct Case {
        const char* acWhat;
        double dPos;
        bool bConnected;
        bool bMovable;
        bool bFollows;
    };
    const Case aCase[] = {
        {"far", 1.0 + 2.0 * m_dTol1, true, true, false},
        {"close, not connected", 1.0 + 0.5 * m_dTol1, false, true, false},
        {"close and connected, not movable", 1.0 + 0.5 * m_dTol1, true, false, false},
        {"close, connected and movable", 1.0 + 0.5 * m_dTol1, true, true, true},
    };
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
    for (const Case& c : aCase) {
        QrvErrorLogScope zLog;
        ST_PLANE_ITEMS v = {Item(0, 2.0, 1), Item(1, c.dPos, 1)};
        if (c.bConnected)
            v[1]->m_setConnectedSFace.insert(m_vSFace[0]);
        const double adStored[3] = {0.5, 0.5, c.dPos}, adBox[6] = {0, 0, c.dPos, 1, 1, c.dPos};
        ASSERT_EQ(0, st_SetSFacePlaneData(m_vSFace[1], adStored, adBox, 2, 1));
        AX_ELEMENT* pzGroup = nullptr;
        if (c.bMovable) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            ASSERT_EQ(0, ax_GetSFaceAllFace(m_vSFace[1], &n, &apz, nullptr));
            const std::vector<AX_ELEMENT*> vFace = TakeArray(n, apz);
            ASSERT_EQ(0, ax_CreateTempElementGroup(static_cast<int>(vFace.size()), vFace.data(), &pzGroup));
            ASSERT_EQ(0, MarkMovableSEdgeGroup(pzGroup));
        }
        EXPECT_EQ(0, st_AdjustNeighborMovableSFace(v, 0, 1.0, &zOpt)) << c.acWhat;
        EXPECT_EQ(c.bFollows ? 2.0 : c.dPos, v[1]->m_adPnt[2]) << c.acWhat;
        EXPECT_EQ(2.0, v[0]->m_adPnt[2]) << c.acWhat;
        double adPnt[3] = {0, 0, 0}, adBack[6];
        int eAxis = -1, iSign = 0;
        EXPECT_EQ(0, st_GetSFacePlaneData(m_vSFace[1], adPnt, adBack, &eAxis, &iSign)) << c.acWhat;
        EXPECT_EQ(c.bFollows ? 2.0 : c.dPos, adPnt[2]) << c.acWhat;
        EXPECT_EQ(0.5, adPnt[0]) << c.acWhat;
        EXPECT_EQ(c.dPos, adBack[5]) << "the box stays: " << c.acWhat;
        EXPECT_EQ(2, eAxis) << c.acWhat;
        EXPECT_EQ(0, zLog.Count()) << c.acWhat;
        if (pzGroup != nullptr) {
            EXPECT_EQ(0, ax_delatr(&pzGroup));
        }
    }
}

// The run over the body stands on the ordering of its S-faces, not built
// yet: it refuses with a code, builds nothing and moves no face.
TEST_F(CuboidInterferenceTest, BodyRunRefusesWithACodeUntilItsSFacesCanBeOrdered)
{
    QrvErrorLogScope zLog;
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
    _AX_BODY* pzBody = m_zBox.pzBody;
    const size_t nFace = axtest::BrepListOf(BodyElement(m_zBox), AX_LIST_BODY_FACE).size();
    EXPECT_EQ(99, st_AdjustPlaneLocationByInterferenceInfoAllInBody(pzBody, pzBody, &zOpt, false));
    EXPECT_TRUE(zLog.Has("st_AdjustPlaneLocationByInterferenceInfoAllInBody", "st_SortSFace"));
    EXPECT_EQ(99, st_AdjustPlaneLocationByInterferenceInfoAllInBody(pzBody, pzBody, nullptr, false));
    EXPECT_EQ(nFace, axtest::BrepListOf(BodyElement(m_zBox), AX_LIST_BODY_FACE).size());
}

} // namespace
