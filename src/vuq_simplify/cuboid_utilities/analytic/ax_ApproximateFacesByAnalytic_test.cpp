/*
 * Makes NURBS surfaces from the kernel's analytic forms, adds them as faces through the fixture,
 * and runs the fit tests and the surface builder on groups of such faces. The surface helpers feed
 * Faces, whose vector is passed on as the raw face array that the tested functions take. BuiltKind
 * folds the builder's result code and the type of the built surface into one int. Expected values
 * follow from the parameters given to the forms, so a group cut from one form must give back its
 * radius, axis and extent.
 */
#include "vuq_simplify/cuboid_utilities/analytic/ax_ApproximateFacesByAnalytic.h"

#include "vuq_topology/shell_path_extrusion/FaceMeshTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace afatest {

const double kX[3] = {1, 0, 0}, kY[3] = {0, 1, 0}, kZ[3] = {0, 0, 1}, kMinusZ[3] = {0, 0, -1};

// Surfaces of the kernel's analytic forms, as the form converters make them.
geotest::SurfacePtr CylinderSurface(const double adO[3], const double adN[3], double r, double a0, double a1,
                                    double dBot, double dTop)
{
    // The form is an intermediate: it is freed once the conversion is done and the surface alone
    // leaves the function. If creation fails, the expectation records it and a null surface is
    // returned, which Faces reports again.
    NF_CYLINDER* pzForm = nullptr;
    EXPECT_EQ(0, ac_CreateCylinder(adO, kX, adN[2] < 0 ? kMinusZ : kY, adN, r, a0, a1, dBot, dTop, &pzForm));
    NF_SURFACE* pz = nullptr;
    if (pzForm != nullptr) {
        EXPECT_EQ(0, gm_CnvCylinderToNURB(0, 1, pzForm, &pz));
        void* pv = pzForm;
        nfFreGeo(&pv);
    }
    return geotest::SurfacePtr(pz);
}

// The turn about z is complete; dTop and dBot bound the polar angle, so 0 .. pi/2 and pi/2 .. pi
// give two halves that meet at the equator.
geotest::SurfacePtr SphereSurface(const double adC[3], double r, double dTop, double dBot)
{
    NF_SPHERE* pzForm = nullptr;
    EXPECT_EQ(0, ac_CreateSphere(adC, kX, kY, kZ, r, 0.0, 2 * M_PI, dTop, dBot, &pzForm));
    NF_SURFACE* pz = nullptr;
    if (pzForm != nullptr) {
        EXPECT_EQ(0, gm_CnvSphereToNURB(0, 1, pzForm, &pz));
        void* pv = pzForm;
        nfFreGeo(&pv);
    }
    return geotest::SurfacePtr(pz);
}

// Apex at the origin and axis along z, so a test can compare the fitted apex with zero and the
// fitted angle with dApx.
geotest::SurfacePtr ConeSurface(double dApx, double a0, double a1, double dTop, double dBot)
{
    const double adApex[3] = {0, 0, 0};
    NF_CONE* pzForm = nullptr;
    EXPECT_EQ(0, ac_CreateCone(adApex, kX, kY, kZ, dApx, a0, a1, dTop, dBot, &pzForm));
    NF_SURFACE* pz = nullptr;
    if (pzForm != nullptr) {
        EXPECT_EQ(0, gm_CnvConeToNURB(0, 1, pzForm, &pz));
        void* pv = pzForm;
        nfFreGeo(&pv);
    }
    return geotest::SurfacePtr(pz);
}

// The caller cuts the first angle range while the second stays a full turn; 0 .. pi and pi .. 2 pi
// therefore make up one whole torus.
geotest::SurfacePtr TorusSurface(double R, double r, double a0, double a1)
{
    const double adO[3] = {0, 0, 0};
    NF_TORUS* pzForm = nullptr;
    EXPECT_EQ(0, ac_CreateTorus(adO, kX, kY, kZ, R, r, a0, a1, 0.0, 2 * M_PI, &pzForm));
    NF_SURFACE* pz = nullptr;
    if (pzForm != nullptr) {
        EXPECT_EQ(0, gm_CnvTorusToNURB(0, 1, pzForm, &pz));
        void* pv = pzForm;
        nfFreGeo(&pv);
    }
    return geotest::SurfacePtr(pz);
}

int SurfaceType(AX_ELEMENT* pFace)
{
    // The type stays at -2 when the face yields no surface, so a comparison with the expected type
    // fails instead of reading an unset value.
    NF_SURFACE* pz = nullptr;
    int iType = -2;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
    if (pz != nullptr) {
        EXPECT_EQ(0, ac_GetNbfType(pz, &iType));
    }
    return iType;
}

class AnalyticFacesTest : public fmtest::FaceMeshFixture {
protected:
    // Keeps the order of the list: the first surface becomes index 0, the reference face of the
    // fit tests. A null surface records a failure and still takes a slot, as a null face, so the
    // indices of the others do not shift.
    std::vector<_AX_FACE*> Faces(std::initializer_list<geotest::SurfacePtr> l)
    {
        std::vector<_AX_FACE*> v;
        for (const geotest::SurfacePtr& p : l) {
            EXPECT_TRUE(p);
            AX_ELEMENT* pFace = p ? AddFullFace(p) : nullptr;
            EXPECT_NE(nullptr, pFace);
            v.push_back(reinterpret_cast<_AX_FACE*>(pFace));
        }
        return v;
    }
    // The kind that ax_CreateAnalyticNbfFromFaces builds, or its result
    // when it builds nothing.
    int BuiltKind(const std::vector<_AX_FACE*>& v, double dMargin = 0.0)
    {
        NF_SURFACE* pz = nullptr;
        const int iRc = ax_CreateAnalyticNbfFromFaces(m_adTol, 1e-3, dMargin, static_cast<int>(v.size()), v.data(), &pz);
        // The shift keeps result codes apart from surface types: -1 (no form fits) becomes -101,
        // -10 becomes -110 and 99 becomes -1.
        if (iRc != 0)
            return -100 + iRc;
        int iType = -2;
        EXPECT_EQ(0, ac_GetNbfType(pz, &iType));
        // The built surface belongs to the caller, so it is released once its type has been read.
        nfFreNbf(&pz);
        return iType;
    }
    // The same value as the literal in BuiltKind; change both together, or the single fit tests
    // and the builder judge a group by different tolerances.
    static constexpr double kTol = 1e-3;
};

// A cylinder of radius 2 about z, heights 0 .. 3, cut into two halves.
TEST_F(AnalyticFacesTest, SplitCylinderIsOneCylinder)
{
    const double o[3] = {0, 0, 0};
    const auto v = Faces({CylinderSurface(o, kZ, 2.0, 0.0, M_PI, 0.0, 3.0),
                          CylinderSurface(o, kZ, 2.0, M_PI, 2 * M_PI, 0.0, 3.0)});
    bool b = false;
    double adO[3], adN[3], dR = 0, adH[2] = {0, 0};
    ASSERT_EQ(0, ax_ApproximateFacesByCylinder(m_adTol, kTol, 2, v.data(), &b, adO, adN, &dR, adH));
    EXPECT_TRUE(b);
    EXPECT_NEAR(2.0, dR, 1e-9);
    // The fit may return the axis in either direction, hence the absolute value. The origin may
    // lie anywhere along the axis, so just its distance from z is checked.
    EXPECT_NEAR(1.0, std::fabs(adN[2]), 1e-9);
    EXPECT_NEAR(0.0, std::hypot(adO[0], adO[1]), 1e-9);
    // The range measured along the returned axis spans the side, 3 long.
    EXPECT_NEAR(3.0, adH[1] - adH[0], 1e-9);
    double adP[3] = {0, 0, 0};
    // Starts as true, so the false expected below has to come from the plane test itself.
    bool bPlane = true;
    double dSize = 0;
    ASSERT_EQ(0, ax_ApproximateFacesByPlane(m_adTol, kTol, 2, v.data(), &bPlane, adN, adP, &dSize));
    EXPECT_FALSE(bPlane);
    EXPECT_EQ(NF_TYPE_CYLINDER, BuiltKind(v));
}

// The second half turned the other way round: its axis points down from
// z = 3, so its heights are re-expressed on the reference axis.
TEST_F(AnalyticFacesTest, ReversedCylinderHalfKeepsTheReferenceRange)
{
    const double o[3] = {0, 0, 0}, top[3] = {0, 0, 3};
    // The second half runs from z = 3 downwards over heights 0 .. 4, that is z = 3 .. -1. Joined
    // with the reference range 0 .. 3 this gives -1 .. 3.
    const auto v = Faces({CylinderSurface(o, kZ, 2.0, 0.0, M_PI, 0.0, 3.0),
                          CylinderSurface(top, kMinusZ, 2.0, 0.0, M_PI, 0.0, 4.0)});
    bool b = false;
    double adO[3], adN[3], dR = 0, adH[2] = {0, 0};
    ASSERT_EQ(0, ax_ApproximateFacesByCylinder(m_adTol, kTol, 2, v.data(), &b, adO, adN, &dR, adH));
    ASSERT_TRUE(b);
    ASSERT_NEAR(1.0, adN[2], 1e-9);
    // Heights count from the returned origin. With the axis asserted to be +z, adding the origin's
    // z turns them into world z, wherever on the axis the origin was placed.
    EXPECT_NEAR(-1.0, adH[0] + adO[2], 1e-9);
    EXPECT_NEAR(3.0, adH[1] + adO[2], 1e-9);
}

// A reference face whose bottom height lies above its top: the range starts
// sorted, so the later face's lower end is not lost.
TEST_F(AnalyticFacesTest, ReversedReferenceRangeIsSorted)
{
    const double o[3] = {0, 0, 0};
    // The reference heights 3 and 1 sort to 1 .. 3; joined with 0 .. 2 of the second half they
    // give 0 .. 3.
    const auto v = Faces({CylinderSurface(o, kZ, 2.0, 0.0, M_PI, 3.0, 1.0),
                          CylinderSurface(o, kZ, 2.0, M_PI, 2 * M_PI, 0.0, 2.0)});
    bool b = false;
    double adO[3], adN[3], dR = 0, adH[2] = {0, 0};
    ASSERT_EQ(0, ax_ApproximateFacesByCylinder(m_adTol, kTol, 2, v.data(), &b, adO, adN, &dR, adH));
    ASSERT_TRUE(b);
    ASSERT_NEAR(1.0, adN[2], 1e-9);
    EXPECT_NEAR(0.0, adH[0] + adO[2], 1e-9);
    EXPECT_NEAR(3.0, adH[1] + adO[2], 1e-9);
}

TEST_F(AnalyticFacesTest, SplitSphereConeAndTorusGiveTheirForms)
{
    // Three different coordinates, so that a swapped or dropped component of the centre shows.
    const double c[3] = {1, 2, 3};
    {
        const auto v = Faces({SphereSurface(c, 1.5, 0.0, M_PI / 2), SphereSurface(c, 1.5, M_PI / 2, M_PI)});
        bool b = false;
        double adC[3], dR = 0;
        ASSERT_EQ(0, ax_ApproximateFacesBySphere(m_adTol, kTol, 2, v.data(), &b, adC, nullptr, &dR));
        EXPECT_TRUE(b);
        EXPECT_NEAR(1.5, dR, 1e-9);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c[k], adC[k], 1e-9);
        EXPECT_EQ(NF_TYPE_SPHERE, BuiltKind(v));
    }
    {
        const double dApx = M_PI / 6;
        const auto v = Faces({ConeSurface(dApx, 0.0, M_PI, 3.0, 1.0), ConeSurface(dApx, M_PI, 2 * M_PI, 3.0, 1.0)});
        bool b = false;
        double adO[3], adN[3], dA = 0, adH[2] = {0, 0};
        ASSERT_EQ(0, ax_ApproximateFacesByCone(m_adTol, kTol, 2, v.data(), &b, adO, adN, &dA, adH));
        EXPECT_TRUE(b);
        // The apex and the half angle, whichever way the axis points.
        EXPECT_NEAR(0.0, std::hypot(adO[0], std::hypot(adO[1], adO[2])), 1e-9);
        // When the axis points down, the angle is measured from the other side: pi/6 is then
        // returned as 5 pi/6, and pi minus it gives pi/6 again.
        EXPECT_NEAR(dApx, adN[2] > 0 ? dA : M_PI - dA, 1e-9);
        EXPECT_EQ(NF_TYPE_CONE, BuiltKind(v));
    }
    {
        const auto v = Faces({TorusSurface(5.0, 1.0, 0.0, M_PI), TorusSurface(5.0, 1.0, M_PI, 2 * M_PI)});
        bool b = false;
        double adO[3], adN[3], dMaj = 0, dMin = 0;
        // Preset to a value outside the documented codes 0 .. 3, so the 0 expected below proves
        // that the output was written. Major radius 5 exceeds minor radius 1, which is the case
        // for 0.
        int iLemon = -1;
        ASSERT_EQ(0, ax_ApproximateFacesByTorus(m_adTol, kTol, 2, v.data(), &b, adO, adN, &dMaj, &dMin, &iLemon));
        EXPECT_TRUE(b);
        EXPECT_NEAR(5.0, dMaj, 1e-9);
        EXPECT_NEAR(1.0, dMin, 1e-9);
        EXPECT_EQ(0, iLemon);
        EXPECT_EQ(NF_TYPE_TORUS, BuiltKind(v));
    }
}

TEST_F(AnalyticFacesTest, FacesOfDifferentFormsFitNone)
{
    const double o[3] = {0, 0, 0};
    // Both surfaces have radius 2 and the same origin, so equal numbers alone must not make them
    // one form.
    const auto v = Faces({CylinderSurface(o, kZ, 2.0, 0.0, M_PI, 0.0, 3.0), SphereSurface(o, 2.0, 0.0, M_PI / 2)});
    // Result -1 of the builder, no form fits, after the shift in BuiltKind.
    EXPECT_EQ(-100 - 1, BuiltKind(v));
    // A cylinder of another radius about the same axis.
    const auto w = Faces({CylinderSurface(o, kZ, 2.0, 0.0, M_PI, 0.0, 3.0),
                          CylinderSurface(o, kZ, 2.1, M_PI, 2 * M_PI, 0.0, 3.0)});
    // The radii differ by 0.1, a hundred times the tolerance of 1e-3. The call still returns 0,
    // because it ran; the refusal is in the verdict.
    bool b = true;
    double adO[3], adN[3], dR = 0, adH[2] = {0, 0};
    ASSERT_EQ(0, ax_ApproximateFacesByCylinder(m_adTol, kTol, 2, w.data(), &b, adO, adN, &dR, adH));
    EXPECT_FALSE(b);
}

// A surface typed as a plane that is not flat: the plane test says no and
// the face's surface keeps its type instead of becoming general.
TEST_F(AnalyticFacesTest, FailedFormDerivationLeavesTheSurfaceAsItWas)
{
    const double o[3] = {0, 0, 0};
    const auto v = Faces({CylinderSurface(o, kZ, 2.0, 0.0, M_PI, 0.0, 3.0)});
    AX_ELEMENT* pFace = reinterpret_cast<AX_ELEMENT*>(v[0]);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
    // pz is the face's own surface and not a copy, so the false type set here is what the plane
    // test meets and what SurfaceType reads afterwards.
    ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_PLANE));
    bool b = true;
    double adN[3], adO[3], dSize = 0;
    ASSERT_EQ(0, ax_ApproximateFacesByPlane(m_adTol, kTol, 1, v.data(), &b, adN, adO, &dSize));
    EXPECT_FALSE(b);
    EXPECT_EQ(NF_TYPE_PLANE, SurfaceType(pFace));
}

TEST_F(AnalyticFacesTest, BadArgumentsAreRefused)
{
    const double o[3] = {0, 0, 0};
    auto v = Faces({CylinderSurface(o, kZ, 2.0, 0.0, M_PI, 0.0, 3.0)});
    NF_SURFACE* pz = nullptr;
    struct Case {
        const char* acName;
        int nFace;
        bool bNullArray;
        bool bNullOut;
        int iRc;
    };
    // The face behind these rows is valid, so a refusal comes from the one argument the row
    // spoils. No row builds anything, and pz must still be null after each.
    const Case aCase[] = {
        {"no face", 0, false, false, -1},
        {"negative count", -1, false, false, -1},
        {"null array", 1, true, false, -1},
        {"null output", 1, false, true, 99},
    };
    for (const Case& c : aCase) {
        EXPECT_EQ(c.iRc, ax_CreateAnalyticNbfFromFaces(m_adTol, kTol, 0.0, c.nFace, c.bNullArray ? nullptr : v.data(),
                                                       c.bNullOut ? nullptr : &pz))
            << c.acName;
        EXPECT_EQ(nullptr, pz) << c.acName;
    }
    bool b = false;
    double adO[3], dR = 0, adH[2];
    // The cylinder test needs its axis output, unlike the sphere test, where a null axis is
    // accepted. A negative count gives 99 here, while the builder answers -1 for it.
    EXPECT_EQ(99, ax_ApproximateFacesByCylinder(m_adTol, kTol, 1, v.data(), &b, adO, nullptr, &dR, adH));
    EXPECT_EQ(99, ax_ApproximateFacesByCylinder(m_adTol, kTol, -1, v.data(), &b, adO, adO, &dR, adH));
}

} // namespace afatest
