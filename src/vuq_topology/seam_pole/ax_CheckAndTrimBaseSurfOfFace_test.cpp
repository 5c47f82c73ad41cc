// Check and trim of a face's base surface: the trim mode and the type flags
// decide, the trim runs after the short-edge removal, and the boundary
// flags are decided again on the new surface.
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_uv/ax_trmsrf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using uvtest::PI;

enum class Base { Cylinder, Sphere, OpenPatch };

class CheckAndTrimTest : public uvtest::UvFaceFixture {
protected:
    // A quarter face (angles 90 to 180 degrees, heights 1 to 2) on the full
    // cylinder of radius 2 and height 4; on the half sphere of radius 2 the
    // face of longitudes 90 to 180 degrees between the equator and the pole;
    // on the open patch the same quarter of the cylinder as a B-spline
    // surface of no analytic type.
    void NewFaceOn(Base e)
    {
        const double r = 2.0;
        if (e == Base::Sphere) {
            const uvtest::P3 a = {0, r, 0}, b = {-r, 0, 0}, p = {0, 0, r};
            NewFace(uvtest::HalfSphere(r), {a, b, p},
                    {{0, 1, geotest::Arc({0, 0, 0}, r, PI / 2, PI, 1).release()},
                     {1, 2, Meridian(r, PI)},
                     {0, 2, Meridian(r, PI / 2)}},
                    {{{0, 1}, {1, 1}, {2, -1}}});
            return;
        }
        const uvtest::P3 a = {0, r, 1}, b = {-r, 0, 1}, c = {-r, 0, 2}, d = {0, r, 2};
        NF_SURFACE* pz = uvtest::FullCylinder(r, 4.0);
        if (e == Base::OpenPatch) {
            nfFreNbf(&pz);
            pz = geotest::Cylinder({0, 0, 0}, r, PI / 2, PI, 1.0, 2.0, 1).release();
        }
        NewFace(pz, {a, b, c, d},
                {{0, 1, geotest::Arc({0, 0, 1}, r, PI / 2, PI, 1).release()},
                 {1, 2, uvtest::Line(b, c)},
                 {3, 2, geotest::Arc({0, 0, 2}, r, PI / 2, PI, 1).release()},
                 {0, 3, uvtest::Line(a, d)}},
                {{{0, 1}, {1, 1}, {2, -1}, {3, -1}}});
    }
    // The meridian of the sphere of radius r at the longitude, equator to
    // pole.
    static NW_CURVE* Meridian(double r, double dLongitude)
    {
        const double s = std::sqrt(0.5), c = std::cos(dLongitude), n = std::sin(dLongitude);
        const double ad[12] = {r * c, r * n, 0, 1, r * c * s, r * n * s, r * s, s, 0, 0, r, 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 1, &pz));
        return pz;
    }
    AX_ELEMENT* TSur() const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(m_pFace, &p));
        return p;
    }
    std::vector<int> Flags() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pUvc : UvcsOf(m_vLoop.at(0))) {
            int i = 9;
            EXPECT_EQ(0, ax_GetUvcBndFlag(pUvc, &i));
            v.push_back(i);
        }
        return v;
    }
};

struct DecisionCase {
    const char* acName;
    Base eBase;
    int iTrimMode, iTypeFlags;
    int iWantTrim, iWantMargin;
};

class TrimDecisionTest : public CheckAndTrimTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(TrimDecisionTest, ModeAndTypeFlags)
{
    const DecisionCase& z = GetParam();
    NewFaceOn(z.eBase);
    int iTrim = -1, iMargin = -1;
    ASSERT_EQ(0, st_CheckFaceShouldBeTrimmed(m_pFace, z.iTrimMode, z.iTypeFlags, &iTrim, &iMargin));
    EXPECT_EQ(z.iWantTrim, iTrim);
    EXPECT_EQ(z.iWantMargin, iMargin);
}

const int kByType = AX_TRIM_BASE_BY_TYPE;

INSTANTIATE_TEST_SUITE_P(
    Decisions, TrimDecisionTest,
    ::testing::Values(
        DecisionCase{"NeverWithoutTypeFlags", Base::Cylinder, AX_TRIM_BASE_NEVER, 0, 0, 1},
        DecisionCase{"SphereBitTrimsWhateverTheMode", Base::Sphere, AX_TRIM_BASE_NEVER,
                     kByType | AX_TRIM_BASE_SPHERE, 1, 1},
        DecisionCase{"SphereWithoutItsBitIsKeptEvenAlways", Base::Sphere, AX_TRIM_BASE_ALWAYS, kByType, 0, 1},
        DecisionCase{"TypeBitsAreIgnoredWithoutBitZero", Base::Sphere, AX_TRIM_BASE_NEVER, AX_TRIM_BASE_SPHERE, 0, 1},
        DecisionCase{"CylinderBitDecides", Base::Cylinder, AX_TRIM_BASE_NEVER, kByType | AX_TRIM_BASE_CYLINDER, 1,
                     1},
        DecisionCase{"OpenPatchIsNotDecidedByType", Base::OpenPatch, AX_TRIM_BASE_ALWAYS, kByType, 1, 1},
        DecisionCase{"IfClosedTrimsTheClosedCylinder", Base::Cylinder, AX_TRIM_BASE_IF_CLOSED, 0, 1, 1},
        DecisionCase{"IfClosedLeavesTheOpenPatch", Base::OpenPatch, AX_TRIM_BASE_IF_CLOSED, 0, 0, 1},
        DecisionCase{"IfClosedWithoutMargin", Base::Cylinder, AX_TRIM_BASE_IF_CLOSED_NO_MARGIN, 0, 1, 0},
        DecisionCase{"AlwaysTrimsTheOpenPatch", Base::OpenPatch, AX_TRIM_BASE_ALWAYS, 0, 1, 1},
        DecisionCase{"AnyOtherModeTrims", Base::OpenPatch, 7, 0, 1, 1}),
    [](const ::testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.acName); });

TEST_F(CheckAndTrimTest, BaseSurfaceClosedness)
{
    NewFaceOn(Base::Cylinder);
    int iClosed = -1;
    ASSERT_EQ(0, ax_CheckFaceBaseSurfIsClosed(m_pFace, &iClosed));
    EXPECT_EQ(1, iClosed);
    EXPECT_EQ(1, ax_CheckFaceBaseSurfIsClosed(nullptr, &iClosed));
    EXPECT_EQ(2, ax_CheckFaceBaseSurfIsClosed(m_pFace, nullptr));
    // After the trim the surface is no longer closed.
    const AX_TRIM_BASE_SURF_OPTION zOption{-1.0, AX_TRIM_BASE_IF_CLOSED, 0};
    AX_ELEMENT* pFace = m_pFace;
    ASSERT_EQ(0, ax_CheckAndTrimBaseSurf(&pFace, &zOption));
    ASSERT_EQ(m_pFace, pFace);
    ASSERT_EQ(0, ax_CheckFaceBaseSurfIsClosed(m_pFace, &iClosed));
    EXPECT_EQ(0, iClosed);
}

// Trim mode 3 resets the trim status of a face already trimmed and trims
// it once more without margin: it ends finished (2), its UV curves on the
// new surface's sides with their boundary flags decided whole.
TEST_F(CheckAndTrimTest, IfClosedWithoutMarginTrimsATrimmedFaceAgain)
{
    NewFaceOn(Base::Cylinder);
    ASSERT_EQ(0, ax_SetFaceTrimStatus(m_pFace, 1));
    AX_ELEMENT* pBefore = TSur();
    const AX_TRIM_BASE_SURF_OPTION zOption{-1.0, AX_TRIM_BASE_IF_CLOSED_NO_MARGIN, 0};
    AX_ELEMENT* pFace = m_pFace;
    ASSERT_EQ(0, ax_CheckAndTrimBaseSurf(&pFace, &zOption));
    EXPECT_NE(pBefore, TSur());
    int iStatus = -1;
    ASSERT_EQ(0, ax_GetFaceTrimStatus(m_pFace, &iStatus));
    EXPECT_EQ(AX_TRIM_STATUS_FINISHED, iStatus);
    EXPECT_EQ((std::vector<int>{1, 4, 2, 3}), Flags());
}

// With margin the same face is left alone once trimmed.
TEST_F(CheckAndTrimTest, IfClosedLeavesATrimmedFaceWithMargin)
{
    NewFaceOn(Base::Cylinder);
    ASSERT_EQ(0, ax_SetFaceTrimStatus(m_pFace, 1));
    AX_ELEMENT* pBefore = TSur();
    AX_ELEMENT* pFace = m_pFace;
    ASSERT_EQ(0, ax_TrimOneFace(&pFace));
    EXPECT_EQ(pBefore, TSur());
    EXPECT_EQ(0, ax_TrimOneFace2(&pFace, 0));
}

// A face of a body that is not current is trimmed in its own body (it was
// looked for in the current one, missed, and taken for consumed); the
// caller's current body stays current.
TEST_F(CheckAndTrimTest, TrimsAFaceOfABodyThatIsNotCurrent)
{
    NewFaceOn(Base::Cylinder);
    _AX_BODY* pzOther = NewRecordBody();
    AX_ELEMENT* pBefore = TSur();
    AX_ELEMENT* pFace = m_pFace;
    ASSERT_EQ(0, st_TrimOneFace(&pFace, -1.0, 0));
    EXPECT_EQ(m_pFace, pFace);
    EXPECT_NE(pBefore, TSur());
    int iStatus = -1;
    ASSERT_EQ(0, ax_GetFaceTrimStatus(m_pFace, &iStatus));
    EXPECT_EQ(AX_TRIM_STATUS_FINISHED, iStatus);
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
}

// The default options come from switches 12 (modulo 10) and 280.
TEST_F(CheckAndTrimTest, DefaultOptionsFromSwitches)
{
    NewFaceOn(Base::Cylinder);
    ax_SetSwitch(AX_SW_TRIM_SURFACE, 10);  // mode 0
    ax_SetSwitch(AX_SW_CONTROL_REVSRF_TRIM, 0);
    AX_ELEMENT* pBefore = TSur();
    AX_ELEMENT* pFace = m_pFace;
    ASSERT_EQ(0, ax_CheckAndTrimBaseSurfOfFace(&pFace));
    EXPECT_EQ(pBefore, TSur());
    ax_SetSwitch(AX_SW_TRIM_SURFACE, 11);  // mode 1: closed surfaces
    ASSERT_EQ(0, ax_CheckAndTrimBaseSurfOfFace(&pFace));
    EXPECT_NE(pBefore, TSur());
    ax_SetSwitch(AX_SW_TRIM_SURFACE, 0);
}

TEST_F(CheckAndTrimTest, BadArguments)
{
    NewFaceOn(Base::Cylinder);
    const AX_TRIM_BASE_SURF_OPTION zOption{-1.0, AX_TRIM_BASE_ALWAYS, 0};
    EXPECT_EQ(2, ax_CheckAndTrimBaseSurf(nullptr, &zOption));
    AX_ELEMENT* pFace = m_pFace;
    EXPECT_EQ(2, st_TrimOneFace(&pFace, -1.0, 2));
    EXPECT_EQ(2, st_TrimOneFace(&pFace, -1.0, -1));
    EXPECT_EQ(1, st_TrimOneFace(nullptr, -1.0, 1));
    int iTrim = 0;
    EXPECT_EQ(1, st_CheckFaceShouldBeTrimmed(m_pFace, 0, 0, &iTrim, nullptr));
    AX_ELEMENT* pNull = nullptr;
    EXPECT_EQ(23, ax_CheckAndTrimBaseSurf(&pNull, &zOption));
}

} // namespace
