#include "vuq_topology/face_extension/loop_face_tools/ax_CreateIntersectionCurveOfFaceAndPlane.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"
#include "vuq_topology/offset_intersection/OffsetCurveTestSupport.h"
#include "vuq_topology/volume_cut/plane_cut/ax_CreateFaceOnPlaneForIntersectionCurve.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"

#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ofstest::P3;

// The curves handed out, freed with their array.
struct Curves {
    int n = -1;
    NW_CURVE** pp = nullptr;
    ~Curves()
    {
        for (int i = 0; i < n && pp != nullptr; ++i)
            nwFreNbs(&pp[i]);
        void* pv = pp;
        ax_free(&pv);
    }
};

// The largest distance of n + 1 samples of every curve from a condition,
// and the summed chord lengths of the samples.
template <class F>
void Measure(const Curves& z, F&& fnOff, double* pdOff, double* pdLength, int n = 64)
{
    *pdOff = 0.0;
    *pdLength = 0.0;
    for (int c = 0; c < z.n; ++c) {
        P3 prev = ofstest::PointAtFraction(z.pp[c], 0.0);
        for (int i = 0; i <= n; ++i) {
            const P3 p = ofstest::PointAtFraction(z.pp[c], static_cast<double>(i) / n);
            *pdOff = std::max(*pdOff, fnOff(p));
            *pdLength += ofstest::Distance(prev, p);
            prev = p;
        }
    }
}

class FacePlaneCurveTest : public fetest::FaceExtensionFixture {};

// The square (0, 0) .. (4, 4) in z = 0 cut by planes: x = 1 through a
// point on it or far from it gives the segment across the square (the
// face-face method covers the face's box whatever the point), a plane
// beside the square or through its corner only gives nothing.
TEST_F(FacePlaneCurveTest, PlanesAcrossASquare)
{
    const SquareFace z = Square({0, 0, 0}, 4, false);
    struct Case {
        const char* acName;
        P3 p, n;
        int nCurve;
    };
    const Case aCase[] = {
        {"across", {1, 2, 0}, {1, 0, 0}, 1},
        {"across, point far away", {1, 100, -50}, {1, 0, 0}, 1},
        {"beside", {10, 0, 0}, {1, 0, 0}, 0},
        {"corner only", {0, 0, 0}, {1, 1, 0}, 0},
    };
    for (const Case& c : aCase)
        for (int iMethod : {AX_FACE_PLANE_TRIMMED_SURFACE, AX_FACE_PLANE_FACE_FACE}) {
            SCOPED_TRACE(std::string(c.acName) + (iMethod == 0 ? ", trimmed surface" : ", face-face"));
            const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
            const int nFace = axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE);
            Curves zOut;
            ASSERT_EQ(0, ax_CreateIntersectionCurveOfFaceAndPlane2(m_adTol, z.pFace, c.p.data(), c.n.data(), iMethod,
                                                                   &zOut.n, &zOut.pp));
            ASSERT_EQ(c.nCurve, zOut.n);
            EXPECT_EQ(c.nCurve == 0, zOut.pp == nullptr);
            if (c.nCurve == 1) {
                double dOff = 0, dLength = 0;
                Measure(zOut, [](const P3& p) { return std::fabs(p[0] - 1) + std::fabs(p[2]); }, &dOff, &dLength);
                EXPECT_LT(dOff, 1e-6);
                EXPECT_NEAR(4.0, dLength, 1e-6);
            }
            // Nothing of the face-face method stays behind.
            EXPECT_EQ(nEdge, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
            EXPECT_EQ(nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        }
    EXPECT_EQ(99, ax_CreateIntersectionCurveOfFaceAndPlane(m_adTol, z.pFace, aCase[0].p.data(), aCase[0].n.data(),
                                                           nullptr, nullptr));
}

// The temporary plane face covers the box's projection one unit wider.
TEST_F(FacePlaneCurveTest, PlaneFaceCoversTheBox)
{
    const double aadBox[2][3] = {{0, 0, 0}, {2, 3, 4}};
    const double adOrigin[3] = {1, 1, 1}, adNormal[3] = {0, 0, 2};
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, ax_CreateFaceOnPlaneForIntersectionCurve(m_adTol, adOrigin, adNormal, aadBox, &pzFace));
    ASSERT_NE(nullptr, pzFace);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    ASSERT_EQ(0, nfBoxNbf2_2(1e-9, pzSurface, adBox, adBox + 3));
    EXPECT_NEAR(-1.0, adBox[0], 1e-9);
    EXPECT_NEAR(-1.0, adBox[1], 1e-9);
    EXPECT_NEAR(3.0, adBox[3], 1e-9);
    EXPECT_NEAR(4.0, adBox[4], 1e-9);
    EXPECT_NEAR(1.0, adBox[2], 1e-9);
    EXPECT_NEAR(1.0, adBox[5], 1e-9);
    EXPECT_EQ(0, ax_dlfcal(0, pzFace));
    EXPECT_EQ(99, ax_CreateFaceOnPlaneForIntersectionCurve(m_adTol, adOrigin, adNormal, aadBox, nullptr));
    const double adZero[3] = {0, 0, 0};
    EXPECT_EQ(99, ax_CreateFaceOnPlaneForIntersectionCurve(m_adTol, adOrigin, adZero, aadBox, &pzFace));
}

// Cylinder faces of radius 2 cut at half their height: a quarter patch
// gives the quarter circle (length pi) by both methods, the full cylinder
// cut along its seam the whole circle (4 pi) by the trimmed surface.
TEST_F(FacePlaneCurveTest, CirclesOfCylinderFaces)
{
    const double adPoint[3] = {0, 0, 0.5}, adNormal[3] = {0, 0, 1};
    auto offCircle = [](const P3& p) { return std::fabs(std::hypot(p[0], p[1]) - kR) + std::fabs(p[2] - 0.5); };
    BuildTangentPair(false);
    for (int iMethod : {AX_FACE_PLANE_TRIMMED_SURFACE, AX_FACE_PLANE_FACE_FACE}) {
        SCOPED_TRACE(iMethod);
        Curves zOut;
        ASSERT_EQ(0, ax_CreateIntersectionCurveOfFaceAndPlane2(m_adTol, m_pUpper, adPoint, adNormal, iMethod, &zOut.n,
                                                               &zOut.pp));
        ASSERT_EQ(1, zOut.n);
        double dOff = 0, dLength = 0;
        Measure(zOut, offCircle, &dOff, &dLength, 256);
        EXPECT_LT(dOff, 1e-4);
        EXPECT_NEAR(M_PI, dLength, 1e-3);
    }
    BuildSeamCylinder();
    Curves zOut;
    ASSERT_EQ(0, ax_CreateIntersectionCurveOfFaceAndPlane(m_adTol, m_pUpper, adPoint, adNormal, &zOut.n, &zOut.pp));
    ASSERT_GE(zOut.n, 1);
    double dOff = 0, dLength = 0;
    Measure(zOut, offCircle, &dOff, &dLength, 256);
    EXPECT_LT(dOff, 1e-4);
    EXPECT_NEAR(4 * M_PI, dLength, 1e-2);
}

} // namespace
