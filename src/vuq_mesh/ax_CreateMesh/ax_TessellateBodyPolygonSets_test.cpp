/*
 * Checks the polygon set entries on small bodies, mainly a unit cube, whose counts and coordinates
 * can be worked out by hand. The fixture routes messages into a shared list, so a test can assert
 * what was reported as well as what was returned. Outputs are plain allocated arrays: PolygonSets
 * frees those of one entry, while the tests of the other entries free theirs by hand. Counts are
 * asserted before the arrays they bound are indexed.
 */
#include "vuq_mesh/ax_CreateMesh/ax_TessellateBodyPolygonSets.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "hdr/testing/ErrorLogScope.h"

#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using V3 = std::array<double, 3>;

// Also split up by the tests that pass the criteria one by one: kPair[0] serves as first and third
// value, kPair[1] as second.
const double kPair[2] = {0.1, 10.0};

// ax_free wants the address of a pointer. It gets that of the local copy, so the caller's variable
// is not cleared and must not be used again.
void Free(void* p)
{
    ax_free(&p);
}

// Frees the n inner arrays and the outer one. n has to be the count the array was made with, so
// faces and edges must not be mixed up.
template <class T>
void FreeArrays(int n, T** pp)
{
    void** ppv = reinterpret_cast<void**>(pp);
    ax_FreePointerArray(n, &ppv);
}

// The outputs of ax_TessellateBodyPolygonSets3, freed with the holder.
struct PolygonSets {
    // Each id array goes with its own count: nFace for the face arrays, nEdge for the edge ids,
    // nIso for the isolated curves.
    ~PolygonSets()
    {
        FreeArrays(nFace, aaiTri);
        FreeArrays(nFace, aaiId);
        FreeArrays(nFace, aadNrm);
        FreeArrays(nFace, aadUv);
        FreeArrays(nEdge, aaiEdgeId);
        FreeArrays(nIso, aaiIsoId);
        for (void* p : {static_cast<void*>(apzFace), static_cast<void*>(anTri), static_cast<void*>(anVertex),
                        static_cast<void*>(apzEdge), static_cast<void*>(anEdgePass), static_cast<void*>(apzIso),
                        static_cast<void*>(anIsoPass), static_cast<void*>(adPoint)})
            Free(p);
    }
    // Meant for one call per holder: a second run would overwrite the pointers and lose the first
    // run's arrays.
    int Run(AX_ELEMENT* pzBody)
    {
        return ax_TessellateBodyPolygonSets3(kPair, pzBody, &nFace, &apzFace, &anTri, &anVertex, &aaiTri, &aaiId,
                                             &aadNrm, &aadUv, &nEdge, &apzEdge, &anEdgePass, &aaiEdgeId, &nIso,
                                             &apzIso, &anIsoPass, &aaiIsoId, &nPoint, &adPoint);
    }
    // Points are stored flat as x, y, z, so point 2 occupies entries 6, 7 and 8. i must be below
    // nPoint.
    V3 Point(int i) const { return {adPoint[3 * i], adPoint[3 * i + 1], adPoint[3 * i + 2]}; }

    // The counts start at -1 so that a 0 seen by a test was really written by the call.
    int nFace = -1, nEdge = -1, nIso = -1, nPoint = -1;
    AX_ELEMENT** apzFace = nullptr;
    int* anTri = nullptr;
    int* anVertex = nullptr;
    int** aaiTri = nullptr;
    int** aaiId = nullptr;
    double** aadNrm = nullptr;
    double** aadUv = nullptr;
    AX_ELEMENT** apzEdge = nullptr;
    int* anEdgePass = nullptr;
    int** aaiEdgeId = nullptr;
    AX_ELEMENT** apzIso = nullptr;
    int* anIsoPass = nullptr;
    int** aaiIsoId = nullptr;
    double* adPoint = nullptr;
};

// The callback takes no context argument, so the list has to be reachable from a free function. It
// outlives the single test, which is why SetUp clears it.
std::vector<std::string>& Messages()
{
    static std::vector<std::string> v;
    return v;
}

int Collect(int /*iKind*/, int /*iLevel*/, const char* acText)
{
    Messages().push_back(acText);
    return 0;
}

class PolygonSetsTest : public shapetest::ElementShapesFixture {
protected:
    // The old level and callback are saved before they are replaced, as both are process-wide.
    // Level 0 lets the reports through; a negative one silences them.
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_iLevel = ax_GetDebugLevel();
        ax_SetDebugLevelOnly(0);
        m_pfOld = ax_SetMessageCallback(Collect);
        Messages().clear();
    }
    // Puts the saved settings back, then releases the meshes while the base fixture has not yet
    // torn down.
    void TearDown() override
    {
        ax_SetMessageCallback(m_pfOld);
        ax_SetDebugLevelOnly(m_iLevel);
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    int m_iLevel = 0;
    AX_MESSAGE_CALLBACK m_pfOld = nullptr;
};

// The unit cube: six faces of four vertices, twelve edges of two pass
// points, all over the eight corners; every edge's points are vertices of
// the faces on both of its sides, so nothing is reported.
TEST_F(PolygonSetsTest, CubeSharesItsCorners)
{
    BuildCube();
    PolygonSets z;
    ASSERT_EQ(0, z.Run(Body()));
    ASSERT_EQ(6, z.nFace);
    ASSERT_EQ(12, z.nEdge);
    EXPECT_EQ(0, z.nIso);
    ASSERT_EQ(8, z.nPoint);
    // Eight points alone could include repeats; a set that still has eight members shows they are
    // all different.
    std::set<V3> sCorner;
    for (int i = 0; i < 8; ++i)
        sCorner.insert(z.Point(i));
    EXPECT_EQ(8u, sCorner.size());
    for (int f = 0; f < 6; ++f) {
        // A four-sided planar face splits into two triangles. The 6 x 4 = 24 face vertices refer
        // to just 8 shared points.
        ASSERT_EQ(4, z.anVertex[f]);
        EXPECT_EQ(2, z.anTri[f]);
        EXPECT_EQ(4u, std::set<int>(z.aaiId[f], z.aaiId[f] + 4).size());
    }
    for (int e = 0; e < 12; ++e) {
        ASSERT_EQ(2, z.anEdgePass[e]);
        EXPECT_NE(z.aaiEdgeId[e][0], z.aaiEdgeId[e][1]);
    }
    EXPECT_TRUE(Messages().empty());
}

// An isolated line from a cube corner to (3, 0, 0): its first pass point is
// the corner's id (the link through the face edges' ends), its last a
// point of its own.
TEST_F(PolygonSetsTest, IsolatedCurveLinkedToTheCorner)
{
    BuildCube();
    AX_ELEMENT* pzCorner = m_zShape.vVertex[1];
    {
        // The inner block ends the builder's life before the body is tessellated.
        axtest::BrepBodyBuilder b(m_pzBody);
        b.AddLineEdge(pzCorner, b.AddVertex({3, 0, 0}));
    }
    PolygonSets z;
    ASSERT_EQ(0, z.Run(Body()));
    ASSERT_EQ(1, z.nIso);
    ASSERT_EQ(2, z.anIsoPass[0]);
    // Eight corners plus the free end at (3, 0, 0). A corner that was not shared would make it
    // ten.
    ASSERT_EQ(9, z.nPoint);
    V3 p{};
    ASSERT_EQ(0, ax_GetVertexGeometry(pzCorner, p.data()));
    // Compared without a tolerance: the shared point must carry exactly the vertex's coordinates.
    EXPECT_EQ(p, z.Point(z.aaiIsoId[0][0]));
    EXPECT_EQ((V3{3, 0, 0}), z.Point(z.aaiIsoId[0][1]));
    // Looks for the same id among the face edges' pass points. Equal coordinates alone would not
    // prove that the line is linked to the corner.
    bool bOnEdge = false;
    for (int e = 0; e < z.nEdge; ++e)
        for (int k = 0; k < z.anEdgePass[e]; ++k)
            bOnEdge = bOnEdge || z.aaiEdgeId[e][k] == z.aaiIsoId[0][0];
    EXPECT_TRUE(bOnEdge);
    EXPECT_TRUE(Messages().empty());
}

// A face that meshes empty: the points of its edges, known from the
// neighbours, are not among its vertices. Each is reported under one
// header line; nothing is shown at a negative debug level.
TEST_F(PolygonSetsTest, EdgesOffAFaceAreReportedOnce)
{
    BuildCube();
    AX_ELEMENT* pzFace = m_zShape.vFace[0];
    // Only this face loses its mesh. The five others still touch all eight corners, so the point
    // count below stays 8.
    meshtest::MakeSurfaceUnevaluable(pzFace);
    int32_t iFace = 0;
    ASSERT_EQ(0, ax_getidx(pzFace, &iFace));
    {
        PolygonSets z;
        ASSERT_EQ(0, z.Run(Body()));
        EXPECT_EQ(8, z.nPoint);
    }
    ASSERT_FALSE(Messages().empty());
    int nHeader = 0, nOff = 0;
    // The closing comma ends the number, so that face 1 does not also match face 12.
    const std::string sFace = "face = " + std::to_string(iFace) + ",";
    for (const std::string& s : Messages()) {
        // rfind with position 0 can match at the start only, which makes it a starts-with test.
        nHeader += s.rfind("body = ", 0) == 0 ? 1 : 0;
        nOff += s.rfind("edge is not on one of related faces : " + sFace, 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(1, nHeader);
    // The header must also come first, ahead of the lines it introduces.
    EXPECT_EQ(0u, Messages().front().rfind("body = ", 0));
    // Four edges of two points each.
    EXPECT_EQ(8, nOff);
    // One header and eight edge lines make nine messages, which rules out a report of any other
    // kind.
    EXPECT_EQ(static_cast<size_t>(1 + nOff), Messages().size());

    // The first run's messages are dropped, so the empty list at the end speaks for the second run
    // alone.
    Messages().clear();
    ax_SetDebugLevelOnly(-1);
    PolygonSets z;
    ASSERT_EQ(0, z.Run(Body()));
    EXPECT_TRUE(Messages().empty());
}

// A body without faces or edges gives nothing; a null output is refused
// by its name.
TEST_F(PolygonSetsTest, EmptyBodyAndRefusals)
{
    // Replaces the fixture's body, which Body() reads on each call.
    m_pzBody = NewBody();
    PolygonSets z;
    ASSERT_EQ(0, z.Run(Body()));
    EXPECT_EQ(0, z.nFace);
    EXPECT_EQ(0, z.nEdge);
    EXPECT_EQ(0, z.nIso);
    EXPECT_EQ(0, z.nPoint);
    EXPECT_EQ(nullptr, z.adPoint);
    EXPECT_EQ(nullptr, z.apzFace);
    QrvErrorLogScope log;
    int n = 0;
    double* ad = nullptr;
    // The face count is supplied and the face list is the first null output, so its name is the
    // one expected in the log.
    EXPECT_EQ(99, ax_TessellateBodyPolygonSets3(kPair, Body(), &n, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr, &n, &ad));
    EXPECT_TRUE(log.Raised("papzFace"));
}

// Chosen faces: each vertex of the top face lies on a corner, which is its
// vertex element; faces of two bodies are refused; no face touches nothing.
TEST_F(PolygonSetsTest, ForFacesGivesVertexElements)
{
    BuildCube();
    AX_ELEMENT* pzTop = m_zShape.vFace[1];
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    int* anVertex = nullptr;
    double** aadPoint = nullptr;
    int** aaiId = nullptr;
    AX_ELEMENT*** aapzElement = nullptr;
    int* anTri = nullptr;
    // Normals, UVs and triangle indices are passed as null. The triangle counts are still
    // delivered, since they do not depend on the index array.
    ASSERT_EQ(0, ax_TessellateBodyPolygonSetsForFaces3(kPair[0], kPair[1], kPair[0], -1.0, 1, 0, 0, 1, &pzTop,
                                                       &nFace, &apzFace, &anVertex, &aadPoint, nullptr, nullptr,
                                                       &aaiId, &aapzElement, &anTri, nullptr));
    ASSERT_EQ(1, nFace);
    EXPECT_EQ(pzTop, apzFace[0]);
    ASSERT_EQ(4, anVertex[0]);
    EXPECT_EQ(2, anTri[0]);
    for (int k = 0; k < 4; ++k) {
        AX_ELEMENT* pz = aapzElement[0][k];
        ASSERT_NE(nullptr, pz);
        // A vertex type shows that the lookup stopped at its first choice and fell back neither to
        // an edge nor to the face.
        ASSERT_EQ(AX_TYPE_VERTEX, pz->m_eTypeSelf);
        V3 p{};
        ASSERT_EQ(0, ax_GetVertexGeometry(pz, p.data()));
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(p[j], aadPoint[0][3 * k + j]);
        EXPECT_GE(aaiId[0][k], 0);
    }
    // One face was asked for, so each of these has a single inner array.
    FreeArrays(1, aadPoint);
    FreeArrays(1, aaiId);
    FreeArrays(1, aapzElement);
    for (void* p : {static_cast<void*>(apzFace), static_cast<void*>(anVertex), static_cast<void*>(anTri)})
        Free(p);

    // Keeps the first cube's handles, because the next BuildCube fills m_zShape with those of the
    // second.
    const axtest::BrepHandles zFirst = m_zShape;
    BuildCube();
    AX_ELEMENT* apzMixed[2] = {zFirst.vFace[0], m_zShape.vFace[0]};
    QrvErrorLogScope log;
    // A value no successful call would write, so the last check can tell that neither call below
    // touched it.
    nFace = -5;
    EXPECT_EQ(99, ax_TessellateBodyPolygonSetsForFaces3(kPair[0], kPair[1], kPair[0], 1, 0, 2, apzMixed, &nFace,
                                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr));
    EXPECT_TRUE(log.Has("ax_TessellateBodyPolygonSetsForFaces3", "Input faces do not belongs to the same body"));
    // With a face count of 0 the same mixed list is not refused, because the call returns before
    // it looks at the faces.
    EXPECT_EQ(0, ax_TessellateBodyPolygonSetsForFaces3(kPair[0], kPair[1], kPair[0], 1, 0, 0, apzMixed, &nFace,
                                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr));
    EXPECT_EQ(-5, nFace);
}

// Pass-through: the cube's edge points are its eight corners, handed out
// only when asked; optional face copies likewise.
TEST_F(PolygonSetsTest, PassThroughWithOptionalCopies)
{
    BuildCube();
    int nFace = 0, nEdge = 0;
    AX_ELEMENT** apzFace = nullptr;
    AX_ELEMENT** apzEdge = nullptr;
    int* anPoint = nullptr;
    int* anTri = nullptr;
    int* anEdge = nullptr;
    int* aiEdge = nullptr;
    double** aadPoint = nullptr;
    double* adEdgePoint = nullptr;
    double** aadNormal = nullptr;
    // UVs, point ids, triangle indices and edge ids are left null and the call must still succeed.
    ASSERT_EQ(0, ax_TessellateBodyPolygonSets2(kPair, Body(), 1, 0, 0, 1, &nFace, &apzFace, &anPoint, &aadPoint,
                                               &aadNormal, nullptr, nullptr, &anTri, nullptr, 0, &nEdge, &apzEdge,
                                               &adEdgePoint, &anEdge, &aiEdge, nullptr));
    ASSERT_EQ(6, nFace);
    ASSERT_EQ(12, nEdge);
    ASSERT_NE(nullptr, aadPoint);
    ASSERT_NE(nullptr, aadNormal);
    ASSERT_NE(nullptr, adEdgePoint);
    int iMax = -1;
    // Twelve edges of two points give 24 entries in the flat index list. Its largest index is 7,
    // so there are 7 + 1 = 8 points.
    for (int k = 0; k < 24; ++k)
        iMax = std::max(iMax, aiEdge[k]);
    EXPECT_EQ(7, iMax);
    std::set<V3> s;
    for (int i = 0; i <= iMax; ++i)
        s.insert({adEdgePoint[3 * i], adEdgePoint[3 * i + 1], adEdgePoint[3 * i + 2]});
    EXPECT_EQ(8u, s.size());
    FreeArrays(nFace, aadPoint);
    FreeArrays(nFace, aadNormal);
    for (void* p : {static_cast<void*>(apzFace), static_cast<void*>(apzEdge), static_cast<void*>(anPoint),
                    static_cast<void*>(anTri), static_cast<void*>(anEdge), static_cast<void*>(aiEdge),
                    static_cast<void*>(adEdgePoint)})
        Free(p);
    // Here the edge point and edge index outputs are null while the edge counts are requested, and
    // the call has to fail with 99 and name the argument.
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_TessellateBodyPolygonSets2(kPair, Body(), 1, 0, 0, 1, &nFace, &apzFace, &anPoint, nullptr,
                                                nullptr, nullptr, nullptr, &anTri, nullptr, 0, &nEdge, &apzEdge,
                                                nullptr, &anEdge, nullptr, nullptr));
    EXPECT_TRUE(log.Raised("paiEdPoly"));
}

} // namespace
