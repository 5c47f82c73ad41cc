// Faces broken at the creases and at the curvature jumps of their surfaces.
// The faces lie over the whole of a surface swept from a profile of two
// cubic pieces that meet at u = 0.5: the first piece flat over 3 x 3 (area
// 9), the second either straight up at 45 degrees (a crease; area 9 sqrt 2)
// or bending up with the tangent kept (a jump of curvature; area 3 times
// its length).
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCreaseSrfAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakG2DiscontinuousSurfaceAll.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/SurfaceBreakTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/items/ck_CheckSurfacePatchG2.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_utility/MessageCaptureTestSupport.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_trmsrf.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using breaktest::kCrease;
using breaktest::kCurvatureJump;
using breaktest::kWidth;

class BreakSurfaceTest : public breaktest::SurfaceBreakFixture {
protected:
    void SetUp() override
    {
        SurfaceBreakFixture::SetUp();
        ax_GetSwitch(AX_SW_DIVIDE_CREASE_SRF, &m_iSwitch4);
        ax_SetSwitch(AX_SW_DIVIDE_CREASE_SRF, 1);
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_DIVIDE_CREASE_SRF, m_iSwitch4);
        erClear();
        SurfaceBreakFixture::TearDown();
    }

    // Crease lines left on the face's surface, both directions.
    int CreaseLines(AX_ELEMENT* pFace) const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        int nU = -1, nV = -1;
        EXPECT_EQ(0, ax_CheckSurfaceCrease(m_adTol, pz, &nU, nullptr, nullptr, &nV, nullptr, nullptr, nullptr));
        return nU + nV;
    }

    // Whether the check of curvature jumps, with the healing's thresholds,
    // finds one on the face's trimmed surface.
    static bool HasCurvatureJump(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pTSur = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        double adTol0 = 0.0, adTol3 = 0.0;
        EXPECT_EQ(0, ax_GetTolByIndex(0, &adTol0));
        EXPECT_EQ(0, ax_GetTolByIndex(3, &adTol3));
        const double adThreshold[4] = {adTol0, adTol3, 0.01, 2.1};
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckSurfacePatchG2(pTSur, adThreshold, &bFound));
        return bFound == 1;
    }

    std::vector<double> SortedAreas() const
    {
        std::vector<double> v;
        for (AX_ELEMENT* p : Faces())
            v.push_back(MeshArea(p));
        std::sort(v.begin(), v.end());
        return v;
    }

    int m_iSwitch4 = 0;
};

// The fixture's faces have the areas worked by hand (the curved one its
// width times its profile's length, the creased one its flat part 9 and its
// sloped part 9 sqrt 2, whole before any division); one crease line, one
// curvature jump.
TEST_F(BreakSurfaceTest, FixtureFacesAreWhatTheyClaim)
{
    NewProfileFace(kCurvatureJump);
    const double dArea = kWidth * breaktest::ProfileLength(kCurvatureJump);
    EXPECT_NEAR(dArea, MeshArea(m_pFace), 0.002 * dArea);
    EXPECT_EQ(0, CreaseLines(m_pFace));
    EXPECT_TRUE(HasCurvatureJump(m_pFace));
    NewProfileFace(kCrease);
    EXPECT_NEAR(9.0 + 9.0 * std::sqrt(2.0), MeshArea(m_pFace), 1e-6);
    EXPECT_EQ(1, CreaseLines(m_pFace));
    EXPECT_FALSE(HasCurvatureJump(m_pFace));
}

TEST_F(BreakSurfaceTest, ACreaseDividesTheFaceIntoItsFlatAndSlopedParts)
{
    enum Entry { IN_BODY, ALL };
    for (Entry e : {IN_BODY, ALL}) {
        SCOPED_TRACE(e == IN_BODY ? "in body" : "all");
        NewProfileFace(kCrease);
        ASSERT_EQ(0, e == IN_BODY ? ax_BreakCreaseSrfInBody(Body()) : ax_BreakCreaseSrfAll());
        const std::vector<double> v = SortedAreas();
        ASSERT_EQ(2u, v.size());
        EXPECT_NEAR(9.0, v[0], 1e-6);
        EXPECT_NEAR(9.0 * std::sqrt(2.0), v[1], 1e-6);
        for (AX_ELEMENT* p : Faces())
            EXPECT_EQ(0, CreaseLines(p));
        // Nothing is left to break.
        ASSERT_EQ(0, ax_BreakCreaseSrfInBody(Body()));
        EXPECT_EQ(2u, Faces().size());
    }
}

TEST_F(BreakSurfaceTest, ACurvatureJumpDividesTheFaceOnlyInTheG2Form)
{
    ax_SetSwitch(AX_SW_DIVIDE_CREASE_SRF, 3);
    NewProfileFace(kCurvatureJump);
    const double dLength = breaktest::ProfileLength(kCurvatureJump);
    // The joint is tangent: no crease.
    ASSERT_EQ(0, ax_BreakCreaseSrfInBody(Body()));
    ASSERT_EQ(1u, Faces().size());

    ASSERT_EQ(0, ax_BreakG2DiscontinuousSurfaceInBody(Body()));
    const std::vector<double> v = SortedAreas();
    ASSERT_EQ(2u, v.size());
    EXPECT_NEAR(9.0, v[0], 1e-6);
    const double dCurved = kWidth * (dLength - 3.0);
    EXPECT_NEAR(dCurved, v[1], 0.002 * dCurved);
    for (AX_ELEMENT* p : Faces())
        EXPECT_FALSE(HasCurvatureJump(p));
    ASSERT_EQ(0, ax_BreakG2DiscontinuousSurfaceAll());
    EXPECT_EQ(2u, Faces().size());
}

// A trimmed surface examined again keeps the record of the first look; a
// face that trimming leaves alone (finished) keeps its trimmed surface, so
// the lines computed again after the trim meet that record too. Neither
// hides the jump.
TEST_F(BreakSurfaceTest, AG2DivisionLooksAgainPastItsEarlierRecord)
{
    NewProfileFace(kCurvatureJump);
    ASSERT_EQ(0, ax_SetFaceTrimStatus(m_pFace, AX_TRIM_STATUS_FINISHED));
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_pFace, &pTSur));
    for (int iLook = 0; iLook < 2; ++iLook) {
        SCOPED_TRACE(iLook);
        int nU = -1, nV = -1;
        double* pdU = nullptr;
        double* pdV = nullptr;
        ASSERT_EQ(0, st_CalcG2DiscontinuousParameters(pTSur, &nU, &pdU, &nV, &pdV));
        ASSERT_EQ(1, nU);
        EXPECT_DOUBLE_EQ(0.5, pdU[0]);
        EXPECT_EQ(0, nV);
        ax_free(reinterpret_cast<void**>(&pdU));
        ax_free(reinterpret_cast<void**>(&pdV));
    }
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, st_CheckAndDivideCreaseSurface(adTol, pTSur, 1, AX_BREAK_AT_G2_DISCONTINUITY));
    EXPECT_EQ(2u, Faces().size());
    const double dArea = kWidth * breaktest::ProfileLength(kCurvatureJump);
    EXPECT_NEAR(dArea, TotalArea(), 0.002 * dArea);
}

TEST_F(BreakSurfaceTest, ACleanBoxIsLeftAsItWas)
{
    const struct {
        const char* acName;
        int (*pfBody)(AX_ELEMENT*);
        int (*pfAll)();
    } aForm[] = {
        {"crease", ax_BreakCreaseSrfInBody, ax_BreakCreaseSrfAll},
        {"G2", ax_BreakG2DiscontinuousSurfaceInBody, ax_BreakG2DiscontinuousSurfaceAll},
    };
    for (const auto& f : aForm) {
        SCOPED_TRACE(f.acName);
        CleanCube();
        const axtest::BrepArchiveBytes zBefore = Archive();
        ASSERT_EQ(0, f.pfBody(Body()));
        ASSERT_EQ(0, f.pfAll());
        EXPECT_TRUE(zBefore == Archive()) << axtest::BrepArchiveDifference(zBefore, Archive());
        EXPECT_EQ(6u, Faces().size());
    }
}

TEST_F(BreakSurfaceTest, TheBreakLinesAreShownAboveDebugLevel3)
{
    for (int iLevel : {3, 4}) {
        SCOPED_TRACE(iLevel);
        NewProfileFace(kCrease);
        AX_ELEMENT* pTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(m_pFace, &pTSur));
        const std::string strId = std::to_string(axtest::BrepIdOf(pTSur));
        const msgtest::MessageCapture zCapture(iLevel);
        ASSERT_EQ(0, ax_BreakCreaseSrfInBody(Body()));
        const std::vector<std::string> vWant = {"     Crease num of srf[" + strId + "] ( u ) = (1)\n",
                                                "     u = (0.500000)\n",
                                                "     Crease num of srf[" + strId + "] ( v ) = (0)\n", "\n"};
        std::vector<std::string> vShown;
        for (const std::string& s : msgtest::MessageCapture::Messages())
            if (s.find("Crease num") != std::string::npos || s.find(" = (") != std::string::npos || s == "\n")
                vShown.push_back(s);
        EXPECT_EQ(iLevel > 3 ? vWant : std::vector<std::string>(), vShown);
    }
}

TEST_F(BreakSurfaceTest, BadInputIsRefused)
{
    NewProfileFace(kCrease);
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_pFace, &pTSur));
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    erClear();
    EXPECT_EQ(1, st_CheckAndDivideCreaseSurface(adTol, pTSur, 0, 3));
    int32_t nEntry = 0;
    erGetNum(&nEntry);
    EXPECT_EQ(1, nEntry);
    EXPECT_EQ(1u, Faces().size());
    erClear();
    EXPECT_EQ(1, ax_BreakCreaseSrfInBody(nullptr));
    EXPECT_EQ(99, ax_BreakG2DiscontinuousSurfaceInBody(nullptr));
    EXPECT_EQ(1, ax_CheckAndDivideCreaseSurface(adTol, nullptr, 0));
    erClear();
}

} // namespace
