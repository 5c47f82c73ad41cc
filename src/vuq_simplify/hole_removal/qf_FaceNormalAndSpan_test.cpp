// Representative normals, face boxes and spans of a box [0, 2] x [0, 3] x
// [2, 7] and of a drilled plate, against hand-worked values: the normals
// point out of the material, are cached on the faces and are turned with a
// reversed face use; boxes come from the mesh and are cached; spans run
// over the edges' knots.
#include "vuq_simplify/hole_removal/qf_FaceNormalAndSpan.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using V3 = std::array<double, 3>;

// The faces of the box in the builder's order: bottom, top, front (y = 0),
// right (x = 2), back (y = 3), left (x = 0).
enum : int { BOX_BOTTOM, BOX_TOP, BOX_FRONT, BOX_RIGHT, BOX_BACK, BOX_LEFT };

// Builds a fresh closed box for each test, so a normal, box or mesh cached on a face by one test
// is never seen by another. The tests rely on this when they expect a first ask to find nothing
// cached.
class QfBoxMeasureTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        // The second triple holds extents, not the far corner: z runs from 2 to 2 + 5 = 7. The
        // three extents differ, and z starts off zero, so swapped axes or a lost offset show up in
        // the expected values.
        m_zBox = axtest::AddBox(zBuilder, {0, 0, 2}, {2, 3, 5});
        // Face() indexes this vector with the BOX_ values, so all six entries must be there. A
        // fatal failure in SetUp makes gtest skip the test body, which therefore never runs on a
        // half-built box.
        ASSERT_EQ(6u, m_zBox.vFace.size());
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
    // The boxes leave meshes on the faces.
    void TearDown() override
    {
        // Needs m_pzModel from the base fixture, so it runs before the base's TearDown.
        meshtest::ReleaseMeshes(m_pzModel);
        axtest::BrepBodyFixture::TearDown();
    }
    // at() throws on a bad index, which gtest reports as a failure instead of reading past the
    // vector.
    AX_ELEMENT* Face(int i) const { return m_zBox.vFace.at(static_cast<size_t>(i)); }
    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zBox;
};

// Compares by absolute difference per component; a tolerance of 0.0 demands equal values. The
// pointer must reach at least three doubles. EXPECT rather than ASSERT lets all three components
// be reported.
void st_ExpectNear(const V3& zWant, const double* ad, double dTol)
{
    for (size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(zWant[k], ad[k], dTol) << "component " << k;
}

TEST_F(QfBoxMeasureTest, NormalsPointOutOfTheBoxAndAreCached)
{
    const struct {
        const char* acName;
        int iFace;
        V3 zNormal;
        int iFixed;  // the coordinate the face's points share
        double dFixed;
    } aCase[] = {
        {"bottom", BOX_BOTTOM, {0, 0, -1}, 2, 2.0}, {"top", BOX_TOP, {0, 0, 1}, 2, 7.0},
        {"front", BOX_FRONT, {0, -1, 0}, 1, 0.0},   {"right", BOX_RIGHT, {1, 0, 0}, 0, 2.0},
        {"back", BOX_BACK, {0, 1, 0}, 1, 3.0},      {"left", BOX_LEFT, {-1, 0, 0}, 0, 0.0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* const pzFace = Face(c.iFace);
        double adNormal[3] = {0, 0, 0}, adPoint[3] = {0, 0, 0};
        // The -1 proves that nothing is cached yet, so the values checked below must come from the
        // calculation and not from an earlier one.
        EXPECT_EQ(-1, qf_GetFaceRepresentativeNormalVector(pzFace, adNormal));
        ASSERT_EQ(0, qf_GetFaceRepresentativeNormalVectorWithCalc(pzFace, adNormal, adPoint));
        st_ExpectNear(c.zNormal, adNormal, 1e-12);
        EXPECT_NEAR(c.dFixed, adPoint[c.iFixed], 1e-9);
        // Inside the face, not on its boundary.
        const double adLow[3] = {0, 0, 2}, adHigh[3] = {2, 3, 7};
        // The fixed coordinate is skipped since low and high do not bracket it strictly. For the
        // front face y is left out, and x must lie in (0, 2) and z in (2, 7).
        for (int k = 0; k < 3; ++k) {
            if (k == c.iFixed)
                continue;
            EXPECT_GT(adPoint[k], adLow[k]);
            EXPECT_LT(adPoint[k], adHigh[k]);
        }
        double adCached[3] = {0, 0, 0}, adCachedPoint[3] = {0, 0, 0};
        ASSERT_EQ(0, qf_GetFaceRepresentativeNormalVector(pzFace, adCached));
        ASSERT_EQ(0, qf_GetFaceCod4RepresentativeNormalVector(pzFace, adCachedPoint));
        st_ExpectNear(c.zNormal, adCached, 1e-12);
        // Zero tolerance: the cached point must be the very one handed out, not a second sample of
        // the face.
        st_ExpectNear({adPoint[0], adPoint[1], adPoint[2]}, adCachedPoint, 0.0);
    }
}

TEST_F(QfBoxMeasureTest, TheCacheIsReadBeforeTheSurface)
{
    AX_ELEMENT* const pzFace = Face(BOX_TOP);
    // A cached value that the surface would never give shows that the
    // second ask does not evaluate again.
    const double adFake[3] = {0.6, 0.8, 0.0}, adFakePoint[3] = {9, 9, 9};
    // Only the normal is stored; the point stays absent on purpose, because the second step below
    // depends on it. The fake is of unit length (0.36 + 0.64 = 1), as a real cached normal would
    // be.
    ASSERT_EQ(0, qf_SetFaceRepresentativeNormalVector(pzFace, adFake));
    double adNormal[3] = {0, 0, 0};
    // With a null point the missing cached point does not matter, so the fake normal alone is
    // enough to answer.
    ASSERT_EQ(0, qf_GetFaceRepresentativeNormalVectorWithCalc(pzFace, adNormal, nullptr));
    st_ExpectNear({0.6, 0.8, 0.0}, adNormal, 0.0);

    // With the point asked for and absent, both are computed anew and
    // overwrite the cache.
    double adPoint[3] = {0, 0, 0};
    // The fake normal is still cached here. Getting (0, 0, 1) back shows that the absent point
    // forces a new calculation of both, so a normal and a point from different sources are not
    // paired.
    ASSERT_EQ(0, qf_GetFaceRepresentativeNormalVectorWithCalc(pzFace, adNormal, adPoint));
    st_ExpectNear({0, 0, 1}, adNormal, 1e-12);
    EXPECT_NEAR(7.0, adPoint[2], 1e-9);
    double adCached[3] = {0, 0, 0};
    ASSERT_EQ(0, qf_GetFaceRepresentativeNormalVector(pzFace, adCached));
    st_ExpectNear({0, 0, 1}, adCached, 1e-12);

    // Both cached: the cached pair is handed out as it is.
    ASSERT_EQ(0, qf_SetFaceRepresentativeNormalVector(pzFace, adFake));
    // The point (9, 9, 9) lies outside the box, so no sampling of the top face could produce it.
    ASSERT_EQ(0, qf_SetFaceCod4RepresentativeNormalVector(pzFace, adFakePoint));
    ASSERT_EQ(0, qf_GetFaceRepresentativeNormalVectorWithCalc(pzFace, adNormal, adPoint));
    st_ExpectNear({0.6, 0.8, 0.0}, adNormal, 0.0);
    st_ExpectNear({9, 9, 9}, adPoint, 0.0);
}

TEST_F(QfBoxMeasureTest, AReversedFaceUseTurnsTheCachedNormal)
{
    AX_ELEMENT* const pzFace = Face(BOX_RIGHT);
    AX_ELEMENT* pzTFace = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstTFace(pzFace, &pzTFace));
    ASSERT_NE(nullptr, pzTFace);
    // The direction has to change before the first ask for a normal. Once a normal is cached it is
    // handed out as stored, and a later reversal would not show in it.
    ASSERT_EQ(0, ax_SetTFaceDirection(pzTFace, -1));
    double adNormal[3] = {0, 0, 0};
    ASSERT_EQ(0, qf_GetFaceRepresentativeNormalVectorWithCalc(pzFace, adNormal, nullptr));
    st_ExpectNear({-1, 0, 0}, adNormal, 1e-12);
    double adCached[3] = {0, 0, 0};
    // The cache holds the normal already turned: (1, 0, 0) became (-1, 0, 0). A caller reading it
    // must not apply the face use's direction a second time.
    ASSERT_EQ(0, qf_GetFaceRepresentativeNormalVector(pzFace, adCached));
    st_ExpectNear({-1, 0, 0}, adCached, 1e-12);
}

TEST_F(QfBoxMeasureTest, PerpendicularWithinTheAngleTolerance)
{
    // The right face's normal (1, 0, 0) against a direction tilted by 0.5
    // degrees from z towards x: 89.5 degrees, 0.0087 rad off a right angle.
    const double a = 0.5 * M_PI / 180.0;
    // Of unit length, so its dot product with (1, 0, 0) is sin(a) = 0.0087, the cosine of 89.5
    // degrees. The tolerances 0.01 and 0.005 stand on either side of that deviation.
    const double adTilted[3] = {std::sin(a), 0.0, std::cos(a)};
    const double adZ[3] = {0, 0, 1};
    const struct {
        const char* acName;
        int iFace;
        const double* adDir;
        double dTol;
        bool bWant;
    } aCase[] = {
        {"tilted, 0.01", BOX_RIGHT, adTilted, 0.01, true},
        {"tilted, 0.005", BOX_RIGHT, adTilted, 0.005, false},
        {"side along z", BOX_FRONT, adZ, 1e-9, true},
        {"top along z", BOX_TOP, adZ, 0.1, false},
        {"bottom along z", BOX_BOTTOM, adZ, 0.1, false},
    };
    // The top and bottom normals lie at 0 and 180 degrees to z, both pi/2 = 1.57 rad off a right
    // angle, so 0.1 refuses them whichever way they point.
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        double adNormal[3] = {0, 0, 0}, adPoint[3] = {0, 0, 0};
        EXPECT_EQ(c.bWant, qf_IsFaceWithNormalPerpendicular2Vector(c.dTol, c.adDir, Face(c.iFace), adNormal, adPoint));
    }
    // A direction of zero length gives no angle: no, with a record.
    const double adZero[3] = {0, 0, 0};
    double adNormal[3] = {0, 0, 0};
    QrvErrorLogScope zLog;
    EXPECT_FALSE(qf_IsFaceWithNormalPerpendicular2Vector(0.1, adZero, Face(BOX_FRONT), adNormal, nullptr));
}

TEST_F(QfBoxMeasureTest, SFaceNormalsAndTheirPerpendicularTest)
{
    // The S-faces have to be made first: the loop below asks each face for its S-face and needs
    // one that is not null.
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 0.2, 10.0, 20.0, 1, 1));
    const double adZ[3] = {0, 0, 1};
    const struct {
        const char* acName;
        int iFace;
        V3 zNormal;
        bool bPerpendicular;
    } aCase[] = {
        {"top", BOX_TOP, {0, 0, 1}, false},
        {"right", BOX_RIGHT, {1, 0, 0}, true},
        {"back", BOX_BACK, {0, 1, 0}, true},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzSFace = nullptr;
        ASSERT_EQ(0, ax_GetFaceSFace(Face(c.iFace), &pzSFace));
        ASSERT_NE(nullptr, pzSFace);
        double adNormal[3] = {0, 0, 0};
        ASSERT_EQ(0, qf_GetSFaceRepresentativeNormal(pzSFace, adNormal));
        st_ExpectNear(c.zNormal, adNormal, 1e-12);
        // The sevens are a marker: a failed perpendicular test must leave the sum as it was, which
        // the last branch checks exactly.
        double adSum[3] = {7, 7, 7};
        // On success the sum is not scaled to unit length. It equals the unit normal here only
        // because one face contributes; two faces with the same normal would give a length of 2.
        EXPECT_EQ(c.bPerpendicular, qf_IsSFaceWithNormalPerpendicular2Vector(1e-6, adZ, pzSFace, adSum));
        if (c.bPerpendicular)
            st_ExpectNear(c.zNormal, adSum, 1e-12);
        else
            st_ExpectNear({7, 7, 7}, adSum, 0.0);
    }
}

TEST_F(QfBoxMeasureTest, BoxesComeFromTheMeshAndAreCached)
{
    const struct {
        const char* acName;
        int iFace;
        double adBox[6];
    } aCase[] = {
        {"top", BOX_TOP, {0, 0, 7, 2, 3, 7}},
        {"front", BOX_FRONT, {0, 0, 2, 2, 0, 7}},
        {"left", BOX_LEFT, {0, 0, 2, 0, 3, 7}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        double aadStored[2][3] = {};
        // No box may be stored beforehand, or the call below would hand it out without looking at
        // the mesh.
        EXPECT_NE(0, ax_GetFaceMinMaxBoxProperty(Face(c.iFace), aadStored));
        double adBox[6] = {};
        ASSERT_EQ(0, qf_GetFaceMinMaxBoxPropertyWithCalc(Face(c.iFace), adBox));
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(c.adBox[k], adBox[k], 1e-9) << k;
        ASSERT_EQ(0, ax_GetFaceMinMaxBoxProperty(Face(c.iFace), aadStored));
        // The two layouts differ: the property keeps a low row and a high row, the result is flat
        // with low in 0 to 2 and high in 3 to 5. The comparison is exact since both must be the
        // same numbers.
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(adBox[k], aadStored[0][k]);
            EXPECT_EQ(adBox[3 + k], aadStored[1][k]);
        }
    }
    // A stored box is handed out as it is.
    const double aadFake[2][3] = {{-5, -5, -5}, {5, 5, 5}};
    // The back face really spans x 0 to 2, y 3 and z 2 to 7, so neither -5 nor 5 can come from its
    // mesh.
    ASSERT_EQ(0, ax_SetFaceMinMaxBoxProperty(Face(BOX_BACK), aadFake));
    double adBox[6] = {};
    ASSERT_EQ(0, qf_GetFaceMinMaxBoxPropertyWithCalc(Face(BOX_BACK), adBox));
    EXPECT_EQ(-5.0, adBox[0]);
    EXPECT_EQ(5.0, adBox[5]);
}

TEST_F(QfBoxMeasureTest, AnEmptyMeshIsReplacedBeforeTheBoxIsTaken)
{
    AX_ELEMENT* const pzFace = Face(BOX_RIGHT);
    void* pv = nullptr;
    // Zeroed memory gives a mesh that exists but has no points. A check for a null mesh alone
    // would accept it and find nothing to take a box from.
    ASSERT_EQ(0, ax_calloc(1, sizeof(AX_MESH), &pv));
    ASSERT_EQ(0, ax_SetFaceMesh(pzFace, static_cast<AX_MESH*>(pv)));
    double adBox[6] = {};
    ASSERT_EQ(0, qf_GetFaceMinMaxBoxPropertyWithCalc(pzFace, adBox));
    const double adWant[6] = {2, 0, 2, 2, 3, 7};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(adWant[k], adBox[k], 1e-9) << k;
    AX_MESH* pzMesh = nullptr;
    ASSERT_EQ(0, ax_GetFaceMesh(pzFace, &pzMesh));
    ASSERT_NE(nullptr, pzMesh);
    // The face must now carry a mesh with points, so the empty one was not merely bypassed for
    // this one result.
    EXPECT_GT(pzMesh->nPoint, 0);
    double aadStored[2][3] = {};
    ASSERT_EQ(0, ax_GetFaceMinMaxBoxProperty(pzFace, aadStored));
    // Row 1, column 1 is the greatest y, the box's depth of 3.
    EXPECT_EQ(3.0, aadStored[1][1]);
}

TEST_F(QfBoxMeasureTest, SpansOfEdgesAndFacesAlongADirection)
{
    // The vertical edges are the last four the box adds.
    AX_ELEMENT* const pzVertical = m_zBox.vEdge.at(8);
    const double adZ[3] = {0, 0, 1}, adZ2[3] = {0, 0, 2}, adX[3] = {1, 0, 0}, adDiag[3] = {1, 1, 0};
    const struct {
        const char* acName;
        AX_ELEMENT* pzElement;
        bool bFace;
        const double* adDir;
        double dLow, dHigh;
    } aCase[] = {
        {"vertical edge along z", pzVertical, false, adZ, 2, 7},
        {"vertical edge along 2z, as given", pzVertical, false, adZ2, 4, 14},
        {"vertical edge across z", pzVertical, false, adX, 0, 0},
        {"front face along z", Face(BOX_FRONT), true, adZ, 2, 7},
        {"top face along z", Face(BOX_TOP), true, adZ, 7, 7},
        {"top face along x + y", Face(BOX_TOP), true, adDiag, 0, 5},
        {"right face along x", Face(BOX_RIGHT), true, adX, 2, 2},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Starting from 99 shows that both ends are written, even where low and high coincide.
        double adSpan[2] = {99, 99};
        // The direction is not normalised: along (0, 0, 2) the edge from z = 2 to z = 7 gives 4 to
        // 14. Along (1, 1, 0) the top face runs from corner (0, 0) with 0 to corner (2, 3) with 2
        // + 3 = 5.
        ASSERT_EQ(0, c.bFace ? qf_CalcFaceSpanInOpeningDir(c.pzElement, c.adDir, adSpan)
                             : qf_CalcEdgeSpanInOpeningDir(c.pzElement, c.adDir, adSpan));
        EXPECT_NEAR(c.dLow, adSpan[0], 1e-12);
        EXPECT_NEAR(c.dHigh, adSpan[1], 1e-12);
    }
}

TEST_F(QfBoxMeasureTest, BadAsksAreRefused)
{
    QrvErrorLogScope zLog;
    double ad[6] = {};
    const double adZ[3] = {0, 0, 1};
    EXPECT_EQ(99, qf_GetFaceRepresentativeNormalVector(Face(BOX_TOP), nullptr));
    EXPECT_EQ(99, qf_SetFaceRepresentativeNormalVector(Face(BOX_TOP), nullptr));
    // A null face counts as having no element and gives -1, while a null array gives 99 as above.
    // Callers can thus tell "nothing there" from a bad call.
    EXPECT_EQ(-1, qf_GetFaceRepresentativeNormalVector(nullptr, ad));
    EXPECT_EQ(-1, qf_SetFaceCod4RepresentativeNormalVector(nullptr, ad));
    EXPECT_EQ(99, qf_GetFaceRepresentativeNormalVectorWithCalc(Face(BOX_TOP), nullptr, nullptr));
    EXPECT_EQ(99, qf_GetFaceMinMaxBoxPropertyWithCalc(Face(BOX_TOP), nullptr));
    EXPECT_EQ(99, qf_CalcEdgeSpanInOpeningDir(nullptr, adZ, ad));
    EXPECT_EQ(99, qf_CalcFaceSpanInOpeningDir(Face(BOX_TOP), nullptr, ad));
    EXPECT_FALSE(qf_IsSFaceWithNormalPerpendicular2Vector(0.1, adZ, nullptr, ad));
}

// Unlike the box fixture this one builds no body beforehand; the test makes its own, and only the
// release of the meshes is shared.
class QfDrilledPlateMeasureTest : public axtest::BrepBodyFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        axtest::BrepBodyFixture::TearDown();
    }
};

TEST_F(QfDrilledPlateMeasureTest, TheHoleWallFacesTheAxisAndSpansThePlate)
{
    _AX_BODY* const pzBody = NewBody();
    const double r = 0.5;
    AX_ELEMENT* const pzHole = rmdrill::DrilledPlateBuilder(pzBody).Build(r);
    ASSERT_NE(nullptr, pzHole);
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    double adNormal[3] = {0, 0, 0}, adPoint[3] = {0, 0, 0};
    ASSERT_EQ(0, qf_GetFaceRepresentativeNormalVectorWithCalc(pzHole, adNormal, adPoint));
    // On the wall, pointing out of the material: to the axis.
    EXPECT_NEAR(r, std::hypot(adPoint[0], adPoint[1]), 1e-6);
    // The sampling point's angle is not fixed, so the expected normal is derived from it. At (0.5,
    // 0) the wall's normal towards the axis is (-1, 0); dividing by r makes it a unit vector.
    EXPECT_NEAR(-adPoint[0] / r, adNormal[0], 1e-6);
    EXPECT_NEAR(-adPoint[1] / r, adNormal[1], 1e-6);
    EXPECT_NEAR(0.0, adNormal[2], 1e-9);
    const double adZ[3] = {0, 0, 1}, adX[3] = {1, 0, 0};
    EXPECT_TRUE(qf_IsFaceWithNormalPerpendicular2Vector(1e-6, adZ, pzHole, adNormal, nullptr));
    double adSpan[2] = {0, 0};
    ASSERT_EQ(0, qf_CalcFaceSpanInOpeningDir(pzHole, adZ, adSpan));
    EXPECT_NEAR(0.0, adSpan[0], 1e-12);
    EXPECT_NEAR(1.0, adSpan[1], 1e-12);
    // The circles are sampled at their knots, the quarter points among them.
    ASSERT_EQ(0, qf_CalcFaceSpanInOpeningDir(pzHole, adX, adSpan));
    // The wall's extremes along x lie on its circles, not at a corner. If only the seam vertex of
    // each circle were sampled, low and high would coincide instead of spanning -0.5 to 0.5.
    EXPECT_NEAR(-r, adSpan[0], 1e-9);
    EXPECT_NEAR(r, adSpan[1], 1e-9);
    double adBox[6] = {};
    ASSERT_EQ(0, qf_GetFaceMinMaxBoxPropertyWithCalc(pzHole, adBox));
    const double adWant[6] = {-r, -r, 0, r, r, 1};
    // The tolerance is far wider than for the span because the box is taken from mesh points,
    // which may miss the circle's extremes. A nearest point 12 degrees off falls short by 0.5 * (1
    // - cos 12) = 0.0109, just within 0.011.
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(adWant[k], adBox[k], 0.011) << k;
}

} // namespace
