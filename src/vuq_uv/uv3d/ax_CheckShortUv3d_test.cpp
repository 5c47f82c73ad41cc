// Short-curve test and gap between UV-3D curves on a cylinder face of
// radius 2 and height 3: the seam is a line of length 3 used twice, the
// bottom circle is closed and 4 pi long.
#include "vuq_uv/uv3d/ax_CheckShortUv3d.h"
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test gets a fresh cylinder face with its UV curves computed but no UV-3D curves yet, which
// the stage test relies on.
class ShortUv3dTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        NewCylinderFace(2.0, 3.0);
        char cDone = 0;
        double dFit = 1e-3;
        ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &m_pFace, &dFit, &cDone));
        ASSERT_EQ(1, cDone);
        m_vUvc = UvcsOf(m_vLoop[0]); // bottom, seam, top, seam backwards
    }
    // The switch is turned off again here so that a test which sets it does not influence the next
    // one.
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_NOT_KEEP_UV3D, 0);
        UvFaceFixture::TearDown();
    }
    // Reads the UV-3D curve without making one, so null tells that the code under test never got
    // as far as computing it, or dropped it again.
    static NW_CURVE* Uv3dOf(AX_ELEMENT* pUvc)
    {
        int iStatus = 0;
        NW_CURVE *pz2D = nullptr, *pz3D = nullptr;
        EXPECT_EQ(0, ax_GetUvcUVGeomDataPtr(pUvc, &iStatus, &pz2D, &pz3D));
        return pz3D;
    }
    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
    // Gaps measured far below the tolerances of the curves.
    const double m_adFine[3] = {1e-9, 1e-14, 1e-3};
    std::vector<AX_ELEMENT*> m_vUvc;
    QrvErrorLogScope m_zLog;
};

TEST_F(ShortUv3dTest, EachStageEndsTheTestOnceItsLengthPassesTheThreshold)
{
    const double PI = uvtest::PI;
    struct Case {
        const char* acName;
        int iUvc, bSkipVertex;
        double dThreshold;
        int bShort;
        double dLength, dAccuracy;
        bool bUv3dMade;
    };
    // The order of the cases matters, since a UV-3D curve once made stays on its UV curve. The
    // seam stops at its vertices (3 > 2), then with threshold 5 passes all the steps and is short.
    // The circle has vertex distance 0 and stops at the polyline (8 > 7); with 10 it needs the
    // full length (about 12.57, not short), and with 13 it is short.
    const Case aCase[] = {
        {"seam, vertices farther apart", 1, 0, 2.0, 0, 3.0, 1e-12, false},
        {"seam, measured on its UV-3D curve", 1, 0, 5.0, 1, 3.0, 1e-6, true},
        {"circle, three-point polyline", 0, 0, 7.0, 0, 8.0, 1e-9, false},
        {"circle, UV-3D curve longer", 0, 0, 10.0, 0, 4 * PI, 1e-3, true},
        {"circle, UV-3D curve shorter", 0, 1, 13.0, 1, 4 * PI, 1e-3, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pUvc = m_vUvc[static_cast<size_t>(c.iUvc)];
        int bShort = -1;
        double dLength = -1;
        ASSERT_EQ(0, ax_CheckShortUv3d2(c.dThreshold, pUvc, c.bSkipVertex, &bShort, &dLength));
        EXPECT_EQ(c.bShort, bShort);
        EXPECT_NEAR(c.dLength, dLength, c.dAccuracy);
        EXPECT_EQ(c.bUv3dMade, Uv3dOf(pUvc) != nullptr);
    }
}

TEST_F(ShortUv3dTest, AUvCurveAPeriodAwayIsMeasuredWhereItLies)
{
    // The bottom circle's 2D curve moved one period along u: its middle and
    // end points lie past the range and are brought back by the period, so
    // the three points still lie on the circle, 4 apart.
    AX_ELEMENT* pUvc = m_vUvc[0];
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
    ASSERT_NE(nullptr, pz2D);
    int32_t nComponent = 0;
    ASSERT_EQ(0, nwCalCmpCtp(pz2D->dim, pz2D->ratflg, &nComponent));
    for (int i = 0; i < pz2D->ncpnt; ++i) {
        double* ad = pz2D->cpnt + static_cast<size_t>(i) * static_cast<size_t>(nComponent);
        // Rational control points are stored multiplied by their weight, the last component, so
        // the shift is multiplied as well: with weight 0.5 the stored u grows by half a period,
        // which moves the actual point by a whole one.
        ad[0] += 2 * uvtest::PI * (pz2D->ratflg != 0 ? ad[nComponent - 1] : 1.0);
    }
    // The control points were changed in place, so data cached from their old positions has to go
    // before the curve is evaluated again.
    ASSERT_EQ(0, nwFreeCachedData(pz2D));
    int bShort = -1;
    double dLength = -1;
    ASSERT_EQ(0, ax_CheckShortUv3d2(7.0, pUvc, 0, &bShort, &dLength));
    EXPECT_EQ(0, bShort);
    // Clamping instead of moving by the period would put all three points at the end of the u
    // range and give length 0.
    EXPECT_NEAR(8.0, dLength, 1e-9);
}

TEST_F(ShortUv3dTest, FarVerticesNeedNoUvGeometry)
{
    RemoveUv(m_pFace);
    int bShort = -1;
    // The vertices are 3 apart, more than 2, so the test ends before it would compute the missing
    // UV geometry, and the face still has none afterwards.
    EXPECT_EQ(0, ax_CheckShortUv3d(2.0, m_vUvc[1], 0, &bShort));
    EXPECT_EQ(0, bShort);
    EXPECT_FALSE(HasUv(m_pFace));
}

TEST_F(ShortUv3dTest, WithTheSwitchNoUv3dCurveIsKept)
{
    ax_SetSwitch(AX_SW_NOT_KEEP_UV3D, 1);
    ASSERT_EQ(0, ax_PrepareUV3D(m_vUvc[0])); // had one before
    // One curve had a UV-3D curve beforehand and the other did not. The threshold 20 lies above
    // both lengths, about 12.57 and 3, so both reach the last step and would keep a curve without
    // the switch.
    for (AX_ELEMENT* pUvc : {m_vUvc[0], m_vUvc[1]}) {
        int bShort = -1;
        ASSERT_EQ(0, ax_CheckShortUv3d(20.0, pUvc, 1, &bShort));
        EXPECT_EQ(1, bShort);
        EXPECT_EQ(nullptr, Uv3dOf(pUvc));
    }
    double dGap = -1;
    ASSERT_EQ(0, ax_CheckUv3dGapBetweenUvc(m_adTol, 1e-3, m_vUvc[1], m_vUvc[3], &dGap, nullptr));
    EXPECT_EQ(nullptr, Uv3dOf(m_vUvc[1]));
    EXPECT_EQ(nullptr, Uv3dOf(m_vUvc[3]));
}

TEST_F(ShortUv3dTest, GapsBetweenUv3dCurves)
{
    struct Case {
        const char* acName;
        int i1, i2, bExceedOnly;
        double dTol, dGap, dAccuracy;
    };
    // The seam is one line used twice, so its gap is 0; the circles lie a cylinder height of 3
    // apart. The last case sets bExceedOnly with tolerance 1, which the gap of 3 exceeds.
    const Case aCase[] = {
        {"the two uses of the seam", 1, 3, 0, 1e-3, 0.0, 1e-5},
        {"bottom and top circles", 0, 2, 0, 1e-3, 3.0, 1e-5},
        {"exceeding at once", 0, 2, 1, 1.0, 3.0, 1e-5},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        double dGap = -1, adParam[2] = {-7, -7};
        ASSERT_EQ(0, ax_CheckUv3dGapBetweenUvc(m_adFine, c.dTol, c.bExceedOnly, 0, m_vUvc[static_cast<size_t>(c.i1)],
                                               m_vUvc[static_cast<size_t>(c.i2)], &dGap, adParam));
        EXPECT_NEAR(c.dGap, dGap, c.dAccuracy);
        // The parameters lie on the two curves, uvc1's first.
        for (int k = 0; k < 2; ++k) {
            // The switch is off in this test, so the UV-3D curves made by the gap check are still
            // there to supply the valid ranges.
            const NW_CURVE* pz = Uv3dOf(m_vUvc[static_cast<size_t>(k == 0 ? c.i1 : c.i2)]);
            EXPECT_GE(adParam[k], pz->knot[pz->mord - 1] - 1e-12);
            EXPECT_LE(adParam[k], pz->knot[pz->ncpnt] + 1e-12);
        }
    }
    double dGap = -1;
    EXPECT_EQ(1, ax_CheckUv3dGapBetweenUvc(m_adTol, 1e-3, m_vUvc[1], nullptr, &dGap, nullptr));
}

TEST_F(ShortUv3dTest, UvGeometryIsMadeFirstWhenAsked)
{
    RemoveUv(m_pFace);
    double dGap = -1;
    // Without the request to make UV geometry its absence gives 30; the next call passes 1 as its
    // fourth argument and succeeds on the same two UV curves.
    EXPECT_EQ(30, ax_CheckUv3dGapBetweenUvc(m_adTol, 1e-3, m_vUvc[1], m_vUvc[3], &dGap, nullptr));
    const int iRc = ax_CheckUv3dGapBetweenUvc(m_adTol, 1e-3, 0, 1, m_vUvc[1], m_vUvc[3], &dGap, nullptr);
    EXPECT_EQ(0, iRc);
    EXPECT_NEAR(0.0, dGap, m_adTol[0]); // measured to the point tolerance
    EXPECT_TRUE(HasUv(m_pFace));
}

// The edge is found again in the face's body while another body is current.
TEST_F(ShortUv3dTest, UvGeometryIsMadeFirstInABodyThatIsNotCurrent)
{
    RemoveUv(m_pFace);
    // The new body is made after the cylinder, so the face under test belongs to the earlier one
    // when its UV curves are computed.
    ASSERT_NE(nullptr, NewRecordBody());
    double dGap = -1;
    EXPECT_EQ(0, ax_CheckUv3dGapBetweenUvc(m_adTol, 1e-3, 0, 1, m_vUvc[1], m_vUvc[3], &dGap, nullptr));
    EXPECT_NEAR(0.0, dGap, m_adTol[0]);
    EXPECT_TRUE(HasUv(m_pFace));
}

} // namespace
