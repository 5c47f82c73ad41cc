// Boxes, projections and sampling on the faces of a box built by the
// kernel's creators, against the box's hand-worked planes.
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class CuboidSurfaceHelperTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        steptest::StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b, 3, 2, 1);
    }
    steptest::PlainBox m_zBox;
};

// Each face's box is flat in one coordinate and lies within the body's box
// [0, 3] x [0, 2] x [0, 1]; the point projected along the flat axis lands
// on the face's plane with the two other coordinates kept.
TEST_F(CuboidSurfaceHelperTest, FaceBoxesAndProjectionsAlongAnAxis)
{
    QrvErrorLogScope zLog;
    const double adBody[6] = {0, 0, 0, 3, 2, 1};
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    int nFlat[3] = {0, 0, 0};
    for (AX_ELEMENT* pzFace : m_zBox.vFace) {
        double adBox[6];
        ASSERT_EQ(0, Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzFace, adBox));
        int eAxis = -1;
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(adBox[k], adBody[k] - 1e-9);
            EXPECT_LE(adBox[3 + k], adBody[3 + k] + 1e-9);
            if (adBox[3 + k] - adBox[k] < 1e-9)
                eAxis = k;
            else
                EXPECT_NEAR(adBody[3 + k] - adBody[k], adBox[3 + k] - adBox[k], 1e-9);
        }
        ASSERT_GE(eAxis, 0);
        ++nFlat[eAxis];
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        const double adPnt[3] = {0.7, 0.6, 0.3};
        double adOut[3], adUv[2];
        int iFlag = -1;
        ASSERT_EQ(0, st_ProjectPoint2NbfAlongAxis(adPnt, pzSurface, eAxis, adOut, adUv, &iFlag));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(k == eAxis ? adBox[k] : adPnt[k], adOut[k], 1e-6) << k;
        double adFoot[3], dDist = -1.0;
        ASSERT_EQ(0, st_SfPrp0(adTol, pzSurface, adPnt, adFoot, nullptr, &dDist));
        EXPECT_NEAR(adBox[eAxis], adFoot[eAxis], 1e-6);
        // The face's loops cover its surface: the samples come back whole.
        int32_t nU = 0, nV = 0;
        double *pdU = nullptr, *pdV = nullptr;
        ASSERT_EQ(0, st_SamplePointsOnSurfaceInLoopArea(adTol, pzFace, &nU, &pdU, &nV, &pdV));
        EXPECT_GE(nU, 2);
        EXPECT_GE(nV, 2);
        for (double* pd : {pdU, pdV}) {
            void* pv = pd;
            ax_free(&pv);
        }
        // A box on one side of the face's 2D box.
        const int u = (eAxis + 1) % 3, v = (eAxis + 2) % 3;
        const double ad2D[4] = {adBox[u], adBox[v], adBox[3 + u], adBox[3 + v]};
        const double adOnSide[4] = {adBox[u], adBox[v] + 0.1, adBox[u], adBox[v] + 0.2};
        const double adInside[4] = {adBox[u] + 0.1, adBox[v] + 0.1, adBox[u] + 0.2, adBox[v] + 0.2};
        EXPECT_TRUE(IsBoxOnSideOfRefBox2(adOnSide, ad2D));
        EXPECT_FALSE(IsBoxOnSideOfRefBox2(adInside, ad2D));
    }
    EXPECT_EQ(2, nFlat[0]);
    EXPECT_EQ(2, nFlat[1]);
    EXPECT_EQ(2, nFlat[2]);
    EXPECT_EQ(0, zLog.Count());
}

} // namespace
