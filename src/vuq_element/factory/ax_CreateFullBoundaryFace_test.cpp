/*
 * Builds faces over the whole parameter rectangle of planes, a cylinder, a sphere and a torus, and
 * checks the resulting topology. The usual path is a surface from a shape helper, a trimmed
 * surface made of it, the creation call, and then the loop read back side by side through its UV
 * curves. Sides are indexed in loop order, so 0 and 2 are the v sides and 1 and 3 the u sides. The
 * divide-closed-face switch is process state shared by the tests, so the first fixture saves and
 * restores it around each of them. A second fixture covers the transfer of attributes to the face.
 */
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"

#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using axtest::BrepCount;
using axtest::BrepListOf;

class FullBoundaryFaceTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        // The tolerances are read once the body exists; they are the ones handed to the creation
        // calls.
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        ax_GetSwitch(AX_SW_DIVIDE_CLOSED_FACE, &m_iSavedSwitch);
        // A known value to start from: the cylinder test expects to find 0 again after the face is
        // built.
        ax_SetSwitch(AX_SW_DIVIDE_CLOSED_FACE, 0);
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_DIVIDE_CLOSED_FACE, m_iSavedSwitch);
        BrepBodyFixture::TearDown();
    }

    // Returns the surface's own geometry record, not a copy. Tests write type and closed flags
    // through it to change what the creation call will see.
    static NF_SURFACE* StoredSurface(AX_ELEMENT* pTSur)
    {
        AX_ELEMENT* pSurf = nullptr;
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurSurface(pTSur, &pSurf));
        EXPECT_EQ(0, ax_GetSurfGeometryPtr(pSurf, &pz));
        return pz;
    }

    // The face's single loop as the UV curves show it.
    static std::vector<bftest::UvcLook> Loop(AX_ELEMENT* pFace)
    {
        std::vector<bftest::UvcLook> v;
        const std::vector<AX_ELEMENT*> vLoop = BrepListOf(pFace, AX_LIST_FACE_LOOP);
        EXPECT_EQ(1u, vLoop.size());
        // Another number of loops is recorded as a failure and gives an empty result, so callers
        // assert four entries before they index.
        if (vLoop.size() == 1)
            for (AX_ELEMENT* pUvc : BrepListOf(vLoop[0], AX_LIST_LOOP_UVC))
                v.push_back(bftest::LookAt(pUvc));
        return v;
    }

    _AX_BODY* m_pzBody = nullptr;
    double m_adTol[3] = {0, 0, 0};
    int m_iSavedSwitch = 0;
};

// Both trimmed surfaces have the same geometry and differ only in the type written into the stored
// record: 1 for the plane, 8 for the infinite one. The flag decides about the first and makes no
// difference to the second.
TEST_F(FullBoundaryFaceTest, PlanesOnlyWhenAllowedAndInfinitePlanesNever)
{
    AX_ELEMENT* pPlane = bftest::FactoryTSur(geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 3, 0}));
    StoredSurface(pPlane)->type = 1;
    AX_ELEMENT* pInfinite = bftest::FactoryTSur(geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 3, 0}));
    StoredSurface(pInfinite)->type = 8;

    // A made-up address that is only compared, never followed. Starting from null could not tell
    // an output left alone from one set to null.
    AX_ELEMENT* const pUntouched = reinterpret_cast<AX_ELEMENT*>(0x10);
    const struct {
        const char* acName;
        AX_ELEMENT* pTSur;
        int bAllowPlane;
    } aCase[] = {{"plane not allowed", pPlane, 0},
                 {"infinite plane", pInfinite, 1},
                 {"infinite, not allowed", pInfinite, 0}};
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        AX_ELEMENT* pFace = pUntouched;
        // Declining to make a face is no error, hence code 0 together with an unchanged output and
        // no face in the body.
        EXPECT_EQ(0, ax_CreateFullBoundaryFace3(m_adTol, k.pTSur, k.bAllowPlane, 1, 1, &pFace));
        EXPECT_EQ(pUntouched, pFace);
        EXPECT_EQ(0, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    }
}

// The rectangle [0, 2] x [0, 3] of z = 0: corners (0,0), (2,0), (2,3),
// (0,3) counter-clockwise, one edge per side.
TEST_F(FullBoundaryFaceTest, PlaneGetsFourCornersAndFourSidesCounterClockwise)
{
    AX_ELEMENT* pTSur = bftest::FactoryTSur(geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 3, 0}));
    AX_ELEMENT* pFace = nullptr;
    ASSERT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, pTSur, &pFace));
    ASSERT_NE(nullptr, pFace);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    EXPECT_EQ(4, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(4, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));

    const std::vector<bftest::UvcLook> v = Loop(pFace);
    ASSERT_EQ(4u, v.size());
    // Start u, v and end u, v of each side. Side 2 runs from (1, 1) back to (0, 1), which makes
    // the loop counter-clockwise.
    const std::array<double, 4> aEnds[4] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}};
    // The boundary codes are not in loop order: v0 and v1 have 1 and 2, u0 and u1 have 3 and 4.
    // Going round v0, u1, v1, u0 therefore gives 1, 4, 2, 3.
    const int aiBoundary[4] = {1, 4, 2, 3};
    const std::array<double, 3> aCorner[4] = {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // On an open surface no edge serves two sides, so none has to be run backwards.
        EXPECT_EQ(1, v[i].iDirection);
        EXPECT_EQ(aiBoundary[i], v[i].iBoundary);
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(aEnds[i][j], v[i].adEnds[j], 1e-12);
        const std::array<double, 3> p = bftest::PointOf(bftest::EndsOf(v[i].pEdge)[0]);
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(aCorner[i][j], p[j], 1e-12);
        // Vertices are compared by pointer: neighbouring sides must share the element itself, not
        // just have ends at the same place. For i = 3 the index wraps to side 0, which closes the
        // loop.
        EXPECT_EQ(bftest::EndsOf(v[i].pEdge)[1], bftest::EndsOf(v[(i + 1) % 4].pEdge)[0]);
    }

    int iStatus = 0;
    ASSERT_EQ(0, ax_GetFaceCreateStatus(pFace, &iStatus));
    EXPECT_EQ(4, iStatus);
    ASSERT_EQ(0, ax_GetFaceTrimStatus(pFace, &iStatus));
    EXPECT_EQ(1, iStatus);
    AX_ELEMENT* pSurf = nullptr;
    ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurf));
    // Starts at -1 so that the expected 0 can only come from the call.
    int iDisplay = -1;
    ASSERT_EQ(0, ax_GetSurfDispAttr(pSurf, 1, &iDisplay));
    EXPECT_EQ(0, iDisplay); // hidden under its face
}

// A full cylinder, closed in u: the seam edge is used by sides 1 and 3,
// the two circles close on the two seam vertices.
TEST_F(FullBoundaryFaceTest, CylinderSharesTheSeamEdgeBetweenItsTwoSides)
{
    AX_ELEMENT* pTSur = bftest::FactoryTSur(geotest::FullCylinder({0, 0, 0}, 2, 0, 1));
    AX_ELEMENT* pFace = nullptr;
    ASSERT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, pTSur, &pFace));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    // One vertex on each circle, and three edges for four sides: two circles and the seam.
    EXPECT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(3, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, ax_GetSwitch(AX_SW_DIVIDE_CLOSED_FACE, nullptr)); // back to what it was

    const std::vector<bftest::UvcLook> v = Loop(pFace);
    ASSERT_EQ(4u, v.size());
    EXPECT_EQ(v[1].pEdge, v[3].pEdge);
    EXPECT_EQ(1, v[1].iDirection);
    EXPECT_EQ(-1, v[3].iDirection);
    // For a shared edge the UV ends follow the edge, not the loop. Side 3 is passed from (0, 1)
    // down to (0, 0), but its curve reads (0, 0) to (0, 1) with direction -1. On the plane the
    // same side has its own edge and reads (0, 1) to (0, 0) with direction 1.
    EXPECT_EQ((std::array<double, 4>{1, 0, 1, 1}), v[1].adEnds);
    EXPECT_EQ((std::array<double, 4>{0, 0, 0, 1}), v[3].adEnds);
    EXPECT_EQ(3, v[3].iBoundary);
    // Sides 0 and 2 are the circles: one vertex serves as both ends, and the curve itself must
    // report that it is closed.
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        const std::array<AX_ELEMENT*, 2> ends = bftest::EndsOf(v[i].pEdge);
        EXPECT_EQ(ends[0], ends[1]);
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(v[i].pEdge, &pz));
        int iClosed = 0;
        ASSERT_EQ(0, ac_GetNbcOpnCls(pz, &iClosed));
        EXPECT_EQ(1, iClosed);
    }
    EXPECT_NE(bftest::EndsOf(v[0].pEdge)[0], bftest::EndsOf(v[2].pEdge)[0]);
    // The seam starts on the lower circle at angle zero, so radius 2 puts the vertex at (2, 0, 0).
    const std::array<double, 3> p = bftest::PointOf(bftest::EndsOf(v[1].pEdge)[0]);
    EXPECT_NEAR(2, p[0], 1e-12);
    EXPECT_NEAR(0, p[1], 1e-12);
    EXPECT_NEAR(0, p[2], 1e-12);
}

// Pole flags given, or not known yet and found from the geometry.
TEST_F(FullBoundaryFaceTest, SpherePolesBecomeDegenerateEdgesOnSingleVertices)
{
    for (int iPoleFlag : {3, -1}) {
        SCOPED_TRACE(iPoleFlag);
        // A new body for each flag value, so the counts below do not add up over the two passes.
        _AX_BODY* pzBody = NewBody();
        geotest::SurfacePtr s = bftest::Sphere(1);
        // The sphere has its poles on the v sides only, so known flags give 0 for u. In the other
        // pass both flags are -1, not known yet, and the poles have to be found from the shape.
        s->upolflg = iPoleFlag == -1 ? -1 : 0;
        s->vpolflg = iPoleFlag;
        AX_ELEMENT* pTSur = bftest::FactoryTSur(s);
        AX_ELEMENT* pFace = nullptr;
        ASSERT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, pTSur, &pFace));
        // One vertex per pole; the edges are two degenerate ones and the seam between them.
        EXPECT_EQ(2, BrepCount(pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(3, BrepCount(pzBody, AX_LIST_BODY_EDGE));
        const std::vector<bftest::UvcLook> v = Loop(pFace);
        ASSERT_EQ(4u, v.size());
        for (int i : {0, 2}) {
            SCOPED_TRACE(i);
            const std::array<AX_ELEMENT*, 2> ends = bftest::EndsOf(v[i].pEdge);
            EXPECT_EQ(ends[0], ends[1]);
            EXPECT_TRUE(Ax_IsEdgeDegenCurve(v[i].pEdge));
        }
        // Side 0 lies at v0, the pole at z = -1, and side 2 at v1, the pole at z = 1.
        EXPECT_NEAR(-1, bftest::PointOf(bftest::EndsOf(v[0].pEdge)[0])[2], 1e-9);
        EXPECT_NEAR(1, bftest::PointOf(bftest::EndsOf(v[2].pEdge)[0])[2], 1e-9);
        // The seam is an ordinary curve from pole to pole, used forwards by side 1 and backwards
        // by side 3.
        EXPECT_EQ(v[1].pEdge, v[3].pEdge);
        EXPECT_FALSE(Ax_IsEdgeDegenCurve(v[1].pEdge));
        EXPECT_EQ(-1, v[3].iDirection);
    }
}

TEST_F(FullBoundaryFaceTest, TorusGetsOneVertexAndTwoSharedEdges)
{
    AX_ELEMENT* pTSur = bftest::FactoryTSur(bftest::Torus(3, 1));
    AX_ELEMENT* pFace = nullptr;
    ASSERT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, pTSur, &pFace));
    // Closed in both directions, the four corners fall on one point and opposite sides share their
    // edge: one vertex, two edges.
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    const std::vector<bftest::UvcLook> v = Loop(pFace);
    ASSERT_EQ(4u, v.size());
    EXPECT_EQ(v[0].pEdge, v[2].pEdge);
    EXPECT_EQ(v[1].pEdge, v[3].pEdge);
    EXPECT_EQ((std::array<int, 4>{1, 1, -1, -1}),
              (std::array<int, 4>{v[0].iDirection, v[1].iDirection, v[2].iDirection, v[3].iDirection}));
    // Side 2 is passed from (1, 1) to (0, 1), yet its UV curve follows the shared edge from (0, 1)
    // to (1, 1).
    EXPECT_EQ((std::array<double, 4>{0, 1, 1, 1}), v[2].adEnds);
    // The corner lies on the outer equator, at 3 + 1 = 4 from the axis.
    const std::array<double, 3> p = bftest::PointOf(bftest::EndsOf(v[0].pEdge)[0]);
    EXPECT_NEAR(4, p[0], 1e-9);
    EXPECT_NEAR(0, p[2], 1e-9);
}

TEST_F(FullBoundaryFaceTest, SurfaceShorterThanThePointToleranceIsRefused)
{
    // Both directions are 1e-6 long. One short direction would not be enough, as the refusal needs
    // both mid iso-curves below the tolerance.
    AX_ELEMENT* pTSur = bftest::FactoryTSur(geotest::Plane({0, 0, 0}, {1e-6, 0, 0}, {0, 1e-6, 0}));
    QrvErrorLogScope zLog;
    AX_ELEMENT* pFace = nullptr;
    EXPECT_EQ(1, ax_CreateFullBoundaryFace(m_adTol, pTSur, &pFace));
    EXPECT_EQ(nullptr, pFace);
    EXPECT_TRUE(zLog.Has("ax_CreateFullBoundaryFace3", "invalid surface"));
    EXPECT_EQ(0, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
}

// The stored flag says open although the cylinder closes: decided anew,
// except that a check run gives the surface its own flags back.
TEST_F(FullBoundaryFaceTest, CheckRunKeepsTheSurfacesOwnOpenClosedFlags)
{
    const struct {
        const char* acName;
        int iCalling;
        // The closed flag in u expected after the call: 1 where the new decision stays in the
        // surface, 0 where the old flag is written back.
        int iExpectU;
    } aCase[] = {{"healing", AX_CALLING_HEAL, 1}, {"check run", AX_CALLING_CHECK, 0}};
    // The calling process is kept in the model, and TearDown restores only the switch, so the test
    // holds the old value itself.
    const int iSavedCalling = ax_GetFlagCallingProcess(ax_GetModel());
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        NewBody();
        ax_SetFlagCallingProcess(ax_GetModel(), k.iCalling);
        // A value other than 0 and 1 shows that the switch is put back to what it was and not
        // merely reset.
        ax_SetSwitch(AX_SW_DIVIDE_CLOSED_FACE, 7);
        AX_ELEMENT* pTSur = bftest::FactoryTSur(geotest::FullCylinder({0, 0, 0}, 2, 0, 1));
        // Contradicts the geometry on purpose. A face built by this flag would have four separate
        // edges; the three counted below are two circles and one shared seam.
        StoredSurface(pTSur)->uclsflg = 0;
        AX_ELEMENT* pFace = nullptr;
        ASSERT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, pTSur, &pFace));
        EXPECT_EQ(k.iExpectU, StoredSurface(pTSur)->uclsflg);
        EXPECT_EQ(0, StoredSurface(pTSur)->vclsflg);
        EXPECT_EQ(7, ax_GetSwitch(AX_SW_DIVIDE_CLOSED_FACE, nullptr));
        // Either way the face was built as closed in u.
        EXPECT_EQ(3u, std::set<AX_ELEMENT*>({Loop(pFace)[0].pEdge, Loop(pFace)[1].pEdge, Loop(pFace)[2].pEdge,
                                             Loop(pFace)[3].pEdge})
                          .size());
    }
    ax_SetFlagCallingProcess(ax_GetModel(), iSavedCalling);
}

// Each kind of element has its own numbering. The cube takes faces and loops 1 to 6, edges 1 to 12
// and vertices 1 to 8, so the new face and loop get 7, the edges 13 to 16 in loop order and the
// first corner 9.
TEST_F(FullBoundaryFaceTest, NewElementsContinueAboveTheBodysIds)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    axtest::AddCube(b);
    AX_ELEMENT* pTSur = bftest::FactoryTSur(geotest::Plane({5, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    AX_ELEMENT* pFace = nullptr;
    ASSERT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, pTSur, &pFace));
    EXPECT_EQ(7, axtest::BrepIdOf(pFace));
    const std::vector<bftest::UvcLook> v = Loop(pFace);
    ASSERT_EQ(4u, v.size());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(13 + i, axtest::BrepIdOf(v[i].pEdge));
    EXPECT_EQ(9, axtest::BrepIdOf(bftest::EndsOf(v[0].pEdge)[0]));
    EXPECT_EQ(7, axtest::BrepIdOf(BrepListOf(pFace, AX_LIST_FACE_LOOP)[0]));
}

} // namespace

namespace {

class FullBoundaryFaceAttributeTest : public shapetest::ElementShapesFixture {};

// With the copy flag the trimmed surface's attributes are related to the
// new face as well; without it the face carries none.
TEST_F(FullBoundaryFaceAttributeTest, AttributesOfTheTrimmedSurfaceGoToTheFace)
{
    const int kUserAttribute = 23;
    // The flag doubles as the expected number of attributes on the face: 1 when copied, 0 when
    // not.
    for (int bCopy : {1, 0}) {
        SCOPED_TRACE(bCopy);
        m_pzBody = NewBody();
        AX_ELEMENT* pTSur = bftest::FactoryTSur(geotest::FullCylinder({0, 0, 0}, 2, 0, 1));
        AX_ELEMENT* pAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttributeWithRelElm(kUserAttribute, 1, &pTSur, &pAttr));
        AX_ELEMENT* pFace = nullptr;
        ASSERT_EQ(0, ax_CreateFullBoundaryFace2(m_adTol, pTSur, bCopy, &pFace));
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_GetElmRelatedAttribute(pFace, kUserAttribute, &n, &ap));
        EXPECT_EQ(bCopy, n);
        // Without a related attribute there is no first entry to read.
        if (n == 1) {
            EXPECT_EQ(pAttr, ap[0]);
        }
        // The returned array belongs to the caller. The release function takes the address of a
        // void pointer, so the pointer is passed through one of that type.
        void* pv = ap;
        ax_free(&pv);
    }
}

} // namespace
