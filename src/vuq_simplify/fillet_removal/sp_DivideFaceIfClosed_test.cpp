// Opening faces before fillet removal: a face closing around its cylinder
// comes back as two open halves with switch 12 as the caller had it; a
// face that does not close stays; spheres are halved exactly where their
// span cannot hold the fillets around them.
#include "vuq_simplify/fillet_removal/sp_DivideFaceIfClosed.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_topology/seam_pole/SeamCylinderTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class OpenClosedFaceTest : public rmtest::RemoveFacesFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(OpenClosedFaceTest, CylinderClosingAroundIsHalved)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pzFace = seamtest::AddSeamCylinderFace(b, 2.0);
    const int iSwitch = ax_GetSwitch(AX_SW_TRIM_SURFACE, nullptr);
    ax_SetSwitch(AX_SW_TRIM_SURFACE, 0);
    QVector* pzPieces = nullptr;
    ASSERT_EQ(0, sp_DivideFaceIfClosed(5.0, pzFace, &pzPieces));
    EXPECT_EQ(0, ax_GetSwitch(AX_SW_TRIM_SURFACE, nullptr));
    ax_SetSwitch(AX_SW_TRIM_SURFACE, iSwitch);
    ASSERT_NE(nullptr, pzPieces);
    EXPECT_EQ(2, ax_QVectorGetSize(pzPieces));
    for (int i = 0; i < ax_QVectorGetSize(pzPieces); ++i) {
        AX_ELEMENT* pzPiece = nullptr;
        ASSERT_EQ(0, ax_QVectorGet(pzPieces, i, &pzPiece));
        int iU = -1, iV = -1;
        ASSERT_EQ(0, ax_ckfccl3(pzPiece, 0, &iU, &iV));
        EXPECT_EQ(0, iU);
        EXPECT_EQ(0, iV);
    }
    ax_QVectorDelete(&pzPieces);
    EXPECT_EQ(2, Count(AX_LIST_BODY_FACE));
}

// A closed fillet corner cut in halves: both halves are corners.
TEST_F(OpenClosedFaceTest, HalvesOfACornerAreCorners)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pzFace = seamtest::AddSeamCylinderFace(b, 2.0);
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(pzFace, &pzCorner));
    QVector* pzPieces = nullptr;
    ASSERT_EQ(0, sp_DivideFaceIfClosed(5.0, pzFace, &pzPieces));
    ASSERT_NE(nullptr, pzPieces);
    ASSERT_EQ(2, ax_QVectorGetSize(pzPieces));
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzPiece = nullptr;
        ASSERT_EQ(0, ax_QVectorGet(pzPieces, i, &pzPiece));
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_GetRelatedFilletCornerAttr(pzPiece, &pzAttr));
        EXPECT_NE(nullptr, pzAttr) << i;
    }
    ax_QVectorDelete(&pzPieces);
}

TEST_F(OpenClosedFaceTest, OpenFaceStays)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const double o[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
    const std::string strBefore = degentest::ShapeOf(Body());
    QVector* pzPieces = reinterpret_cast<QVector*>(&pzShell);
    EXPECT_EQ(0, sp_DivideFaceIfClosed(5.0, pzTop, &pzPieces));
    EXPECT_EQ(nullptr, pzPieces);
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
}

// R = 1, dTol 0.01: a span of 2 pi (sin(pi) ~ 0) is halved for any fillet
// around it, a span of pi only when the fillet radius passes R, a short
// span of 60 degrees (R sin 30 = 0.5) when it passes 0.49; no fillet
// (R_f = -1) halves nothing. The rotation field swaps u and v.
TEST(SphereHalving, DirectionsFollowTheSpans)
{
    struct Case {
        double dFillet, dSpan1, dSpan2;
        int iRotation, iMask;
    };
    const double dTol = 0.01;
    for (const Case& c : {Case{0.1, 2 * M_PI, M_PI, 0, 1}, Case{0.1, 2 * M_PI, M_PI, 1, 2},
                          Case{1.0, M_PI, M_PI, 0, 3}, Case{0.98, M_PI, M_PI, 0, 0},
                          Case{0.5, M_PI / 3, M_PI, 0, 1}, Case{0.48, M_PI / 3, M_PI, 0, 0},
                          Case{-1.0, 2 * M_PI, 2 * M_PI, 0, 0}})
        EXPECT_EQ(c.iMask, st_SphereDirectionsToHalve(c.dFillet, dTol, 1.0, c.dSpan1, c.dSpan2, c.iRotation))
            << c.dFillet << " " << c.dSpan1 << " " << c.iRotation;
}

} // namespace
