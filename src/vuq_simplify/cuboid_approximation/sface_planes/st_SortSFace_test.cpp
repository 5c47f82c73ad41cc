// The order of S-faces for the trimmed planes on the S-brep of a
// kernel-built box, and the lean of face normals from an axis on a box and
// a box turned about z.
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACRegressionPlanes.h"
#include "vuq_simplify//cuboid_approximation/sface_planes/st_SortSFace.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreAdditionalPlaneData4DividingFace.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include "testing/ErrorLogScope.h"
#include "vuq_list/ax_ElementType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class SFaceOrderTest : public steptest::StepFixture {};

double BoundaryLength(AX_ELEMENT* pzSFace)
{
    // The box's S-faces are its rectangles: the perimeter of the face's box.
    double adPnt[3], adBox[6];
    int eAxis = 0, iSign = 1;
    EXPECT_EQ(0, st_GetSFacePlaneData(pzSFace, adPnt, adBox, &eAxis, &iSign));
    double dSum = 0.0;
    for (int c = 0; c < 3; ++c)
        dSum += 2.0 * (adBox[3 + c] - adBox[c]);
    return dSum;
}

int32_t IdOf(AX_ELEMENT* p)
{
    int32_t i = 0;
    EXPECT_EQ(0, ax_getidx(p, &i));
    return i;
}

} // namespace

// A 3 x 2 x 1 box: perimeters 10, 10, 8, 8, 6, 6. The S-face without plane
// data is left out; the rest go longest first, equal lengths by element id,
// whatever order they come in; the second ordering keeps that order.
TEST_F(SFaceOrderTest, FacesGoLongestBoundaryFirst)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    cuboidtest::AddCuboid(b, {0, 0, 0}, {3, 0, 0}, {0, 2, 0}, {0, 0, 1});
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
    std::vector<AX_ELEMENT*> vSFace = cuboidtest::SFacesOf(b.Body());
    ASSERT_EQ(6u, vSFace.size());
    // Plane data from each S-face's own box.
    for (AX_ELEMENT* pzSFace : vSFace) {
        double adBox[6];
        ASSERT_EQ(0, st_CalcSFaceBoundingBox(pzSFace, adBox));
        const double adPnt[3] = {adBox[0], adBox[1], adBox[2]};
        ASSERT_EQ(0, st_SetSFacePlaneData(pzSFace, adPnt, adBox, 2, 1));
    }
    ASSERT_EQ(0, st_ClearSFacePlaneData(vSFace[2]));

    std::vector<AX_ELEMENT*> aOut[2];
    for (int iRun = 0; iRun < 2; ++iRun) {
        std::vector<AX_ELEMENT*> vIn = vSFace;
        if (iRun == 1)
            std::reverse(vIn.begin(), vIn.end());
        std::vector<AX_ELEMENT*> vOut(vIn.size(), nullptr);
        int nOut = 0;
        ASSERT_EQ(0, st_SortSFaceByBoundaryLength(nullptr, static_cast<int>(vIn.size()), vIn.data(), &nOut,
                                                  vOut.data()));
        ASSERT_EQ(5, nOut);
        vOut.resize(static_cast<size_t>(nOut));
        EXPECT_EQ(vOut.end(), std::find(vOut.begin(), vOut.end(), vSFace[2]));
        for (size_t i = 1; i < vOut.size(); ++i) {
            const double d0 = BoundaryLength(vOut[i - 1]), d1 = BoundaryLength(vOut[i]);
            EXPECT_GE(d0, d1) << i;
            if (d0 == d1) {
                EXPECT_LT(IdOf(vOut[i - 1]), IdOf(vOut[i])) << i;
            }
        }
        std::vector<AX_ELEMENT*> vSecond(vOut.size(), nullptr);
        int nSecond = 0;
        ASSERT_EQ(0, st_SortSFace(nullptr, nOut, vOut.data(), &nSecond, vSecond.data()));
        vSecond.resize(static_cast<size_t>(nSecond));
        EXPECT_EQ(vOut, vSecond);
        aOut[iRun] = vOut;
    }
    EXPECT_EQ(aOut[0], aOut[1]);

    QrvErrorLogScope zLog;
    int n = 0;
    EXPECT_EQ(99, st_SortSFace(nullptr, 1, vSFace.data(), &n, nullptr));
    EXPECT_EQ(99, st_SortSFaceByBoundaryLength(nullptr, 1, vSFace.data(), nullptr, vSFace.data()));
}

// Normals of a box face lean from the in-plane axes by nothing; a face of
// a box turned 30 degrees about z, seen along x, leans 30 degrees towards y
// and none towards z.
TEST_F(SFaceOrderTest, LeanOfFaceNormalsFromTheInPlaneAxes)
{
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    struct Case {
        const char* acName;
        std::array<double, 3> u, v;
        double dLeanFirst;
    };
    const Case aCase[] = {
        {"box", {2, 0, 0}, {0, 1, 0}, 0.0},
        {"turned box", {2 * c, 2 * s, 0}, {-s, c, 0}, M_PI / 6},
    };
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        cuboidtest::AddCuboid(b, {0, 0, 0}, k.u, k.v, {0, 0, 1});
        // The face whose normal is nearest +x or -x.
        AX_ELEMENT* pzFace = nullptr;
        double dBest = -1.0;
        for (AX_ELEMENT* pz : cuboidtest::FacesOf(b.Body())) {
            // The caller starts both: maxima are only raised, means added to.
            double adMax[2] = {0, 0}, adMean[2] = {0, 0};
            int n = 0;
            ASSERT_EQ(0, st_CalcMaxAngleFromPlaneNormal2NbfNormal(pz, 0, adMax, adMean, &n));
            ASSERT_GT(n, 0);
            EXPECT_NEAR(adMax[0], adMean[0], 1e-9);  // a plane leans alike everywhere
            EXPECT_NEAR(adMax[1], adMean[1], 1e-9);
            // Near x: the least lean towards y of the faces that do not
            // face z.
            if (adMax[1] < 1e-9 && (dBest < 0 || adMax[0] < dBest)) {
                dBest = adMax[0];
                pzFace = pz;
            }
        }
        ASSERT_NE(nullptr, pzFace);
        EXPECT_NEAR(k.dLeanFirst, dBest, 1e-9);
    }
    QrvErrorLogScope zLog;
    double adMax[2];
    int n = 0;
    EXPECT_EQ(99, st_CalcMaxAngleFromPlaneNormal2NbfNormal(nullptr, 0, adMax, nullptr, &n));
}

// The interference data of the bottom S-face of a box whose plane face in
// the approximated body is the top of a second box: that face's 2D box on
// (x, y), and no lean, its original face being flat.
TEST_F(SFaceOrderTest, InterferenceDataOfAnSFace)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    cuboidtest::AddCuboid(b, {0, 0, 0}, {3, 0, 0}, {0, 2, 0}, {0, 0, 1});
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
    axtest::BrepBodyBuilder a = NewBuilder();
    cuboidtest::AddCuboid(a, {1, 1, 5}, {4, 0, 0}, {0, 5, 0}, {0, 0, 2});
    // The S-face facing -z and the face facing +z of the second box.
    AX_ELEMENT *pzSFace = nullptr, *pzApxFace = nullptr;
    for (AX_ELEMENT* pz : cuboidtest::SFacesOf(b.Body())) {
        double adBox[6];
        ASSERT_EQ(0, st_CalcSFaceBoundingBox(pz, adBox));
        if (adBox[5] < 1e-9)
            pzSFace = pz;
    }
    for (AX_ELEMENT* pz : cuboidtest::FacesOf(a.Body())) {
        double adBox[6];
        ASSERT_EQ(0, Util::CalculateFaceSurfaceMinMaxBoxByLoop(pz, adBox));
        if (adBox[2] > 7 - 1e-9)
            pzApxFace = pz;
    }
    ASSERT_NE(nullptr, pzSFace);
    ASSERT_NE(nullptr, pzApxFace);
    const double adPnt[3] = {1.5, 1, 0}, adPlaneBox[6] = {0, 0, 0, 3, 2, 0};
    ASSERT_EQ(0, st_SetSFacePlaneData(pzSFace, adPnt, adPlaneBox, 2, -1));
    ASSERT_EQ(0, st_SetSFaceFaceIdInApxBody(pzSFace, IdOf(pzApxFace)));

    ASSERT_EQ(0, st_StoreAdditionalPlaneData4DividingFace(pzSFace, a.Body()));
    double ad2DBox[4], adAngle[2], adAngleMid[2];
    ASSERT_EQ(0, st_GetSFaceData4InterferenceCheck(pzSFace, ad2DBox, adAngle, adAngleMid));
    const double adExpected[4] = {1, 1, 5, 6};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(adExpected[k], ad2DBox[k], 1e-9) << k;
    for (int l = 0; l < 2; ++l) {
        EXPECT_NEAR(0.0, adAngle[l], 1e-9);
        EXPECT_NEAR(0.0, adAngleMid[l], 1e-9);
    }
    // A face id that the approximated body does not have is an error.
    ASSERT_EQ(0, st_SetSFaceFaceIdInApxBody(pzSFace, 99999));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_StoreAdditionalPlaneData4DividingFace(pzSFace, a.Body()));
    EXPECT_TRUE(zLog.Has("st_StoreAdditionalPlaneData4DividingFace", "ax_SearchElementByIdInBody"));
}
