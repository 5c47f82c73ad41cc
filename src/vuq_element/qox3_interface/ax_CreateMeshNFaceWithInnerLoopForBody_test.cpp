/*
 * Checks that N-polygon meshes built from flat arrays come out with the right loops, attributes,
 * normals and faces, and that bad input ends in the documented error code. Flat arrays go in
 * through the create and set calls, and the result is read back from the mesh's polygon set,
 * either directly from the handle or by looking the mesh up in the body's comp rep. Ownership
 * decides the clean-up: a mesh that a body has taken belongs to that body, while a free mesh goes
 * into the fixture's list and is released in TearDown. The failure tests also look at what is left
 * behind, such as a null out pointer, an unchanged mesh or a logged message.
 */
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"

#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/body_model/ax_RemoveBodyMeshN.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/qox3_interface/ax_AllocateMeshNData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/ooc/KxmTriangleSet.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// The loops of a mesh as read back through the set: per polygon, per loop,
// the point indices from 0.
using MeshLoops = std::vector<std::vector<std::vector<int64_t>>>;

// Turns the set back into the shape of the input so a test can compare it with one nested literal.
// Two triangles sharing an edge give {{{0, 1, 2}}, {{0, 2, 3}}}: two polygons, one loop each.
MeshLoops LoopsOf(const mox::KxmMeshNPolygonSet& zSet)
{
    // The result is sized by the polygon count first, so a polygon without loops still shows up as
    // an empty entry.
    MeshLoops v(static_cast<size_t>(zSet.GetPolygonCount()));
    // The set numbers polygons, loops and loop vertices from 1, hence the loops run from 1 up to
    // and including the count.
    for (int64_t p = 1; p <= zSet.GetPolygonCount(); ++p) {
        // Called with size 0 and a null buffer, the index query only returns how many entries
        // there are.
        for (int64_t l = 1; l <= zSet.GetAllLoopIndexInPolygon(p, 0, nullptr); ++l) {
            std::vector<int64_t> vLoop;
            for (int64_t t = 1; t <= zSet.GetAllTVertexIndexInLoop(p, l, 0, nullptr); ++t)
                vLoop.push_back(zSet.GetTVertexVertexIndex(p, l, t) - 1);
            // p counts from 1 but the vector from 0, so polygon 1 lands in entry 0. The point
            // indices are shifted down by one in the same way.
            v[static_cast<size_t>(p - 1)].push_back(vLoop);
        }
    }
    return v;
}

// Uses the count-only form of the query (size 0, null buffer). Polygons fall into one group when
// their grouping attributes agree, which lets the tests compare attributes without reading them.
int64_t GroupCount(const mox::KxmMeshNPolygonSet& zSet)
{
    return zSet.GetAllPolygonGroupIndex(0, nullptr);
}

// Points of two triangles sharing an edge, and of a square with a square hole.
const double s_adTwoTriangles[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
// Points 0 to 3 are the corners of the outer square of side 3, points 4 to 7 those of the hole
// from (1, 1) to (2, 2), both listed counterclockwise seen from +z.
const double s_adSquareWithHole[24] = {0, 0, 0, 3, 0, 0, 3, 3, 0, 0, 3, 0, 1, 1, 0, 2, 1, 0, 2, 2, 0, 1, 2, 0};
// The two entries differ so that a swapped pair would be noticed when GetTolerance(0) and
// GetTolerance(1) are read back.
const double s_adTol[2] = {0.001, 0.5};

class MeshNTest : public axtest::BrepBodyFixture {
protected:
    // The body's one mesh, or null.
    mox::KxmPolygonVolume* MeshOf(_AX_BODY* pzBody)
    {
        mox::KxmPolygonVolume* pzFound = nullptr;
        int n = 0;
        // The body's mesh is a child element of its comp rep's scope, next to elements of other
        // kinds, so the list is filtered by runtime class.
        const auto& zList = CompRepOf(pzBody)->GetCompRepScope()->GetChildElementList();
        for (auto it = zList.Begin(); it != zList.End(); ++it) {
            mox::KxmCompRepChildElement* pChild = it.GetRawObject();
            // An entry may hold no object, so the pointer is tested before its class is asked for;
            // the static_cast below relies on the IsKindOf test.
            if (pChild != nullptr && pChild->IsKindOf(KXM_RUNTIME_CLASS(mox::KxmPolygonVolume))) {
                pzFound = static_cast<mox::KxmPolygonVolume*>(pChild);
                ++n;
            }
        }
        // More than one mesh means that an update left the old one behind. This only records a
        // test failure; the last mesh found is still returned.
        EXPECT_LE(n, 1);
        return pzFound;
    }
    // A mesh with the points of two triangles and no polygons, for the
    // polygon and face setters.
    mox::KxmPolygonVolume* NewMeshWithPoints(int nPoint = 4)
    {
        mox::KxmPolygonVolume* pzMesh = nullptr;
        // With 0 polygons no entry is needed, but a null count or index array would be refused as
        // missing input. This one array therefore serves as all three.
        const int anLoop[1] = {0};
        // s_adTwoTriangles holds 4 points, so nPoint must not exceed 4 or the copy would read past
        // its end.
        EXPECT_EQ(0, ax_CreateMeshNWithInnerLoopForBody(s_adTol, nPoint, s_adTwoTriangles, nullptr, nullptr, 0, anLoop,
                                                        anLoop, anLoop, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        &pzMesh));
        // The mesh is registered here, so callers must neither free it themselves nor give it to a
        // body.
        m_vpzMesh.push_back(pzMesh);
        return pzMesh;
    }
    void TearDown() override
    {
        // Iterates by reference because ax_FreeMeshNData takes the address of the handle and sets
        // it to null. An entry that is already null is accepted and does nothing.
        for (mox::KxmPolygonVolume*& pzMesh : m_vpzMesh)
            ax_FreeMeshNData(&pzMesh);
        // The base class comes last, so the free meshes are released while its environment still
        // exists.
        axtest::BrepBodyFixture::TearDown();
    }

    // Meshes owned by the test rather than by a body. One that a body has taken must not be added,
    // or it would be released a second time.
    std::vector<mox::KxmPolygonVolume*> m_vpzMesh;
};

TEST_F(MeshNTest, TwoTrianglesForABodyGetTheDefaultAttributes)
{
    _AX_BODY* pzBody = NewBody();
    const int anVertex[2] = {3, 3};
    // Three indices for each triangle, one after the other: 0, 1, 2 and then 0, 2, 3, so the
    // triangles share the edge between points 0 and 2.
    const int aiVertex[6] = {0, 1, 2, 0, 2, 3};
    ASSERT_EQ(0, ax_SetMeshNForBody(pzBody, s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, 2, anVertex, aiVertex,
                                    nullptr, nullptr, nullptr, nullptr, nullptr));
    mox::KxmPolygonVolume* pzMesh = MeshOf(pzBody);
    ASSERT_NE(nullptr, pzMesh);
    // The body owns the mesh: it is no longer pinned.
    EXPECT_FALSE(pzMesh->GetObjectHeader()->IsLocked());
    mox::KxmMeshNPolygonSet* pzSet = pzMesh->GetMeshNPolygonSet();
    ASSERT_NE(nullptr, pzSet);
    EXPECT_EQ(0.001, pzSet->GetTolerance(0));
    EXPECT_EQ(0.5, pzSet->GetTolerance(1));
    EXPECT_EQ(4, pzSet->GetVertexCount());
    // Vertices count from 1 here, so number 3 is the third input point, (1, 1, 0).
    EXPECT_EQ((mox::KxmPolygonSetPoint{1, 1, 0}), pzSet->GetVertexCoord(3));
    EXPECT_EQ((MeshLoops{{{0, 1, 2}}, {{0, 2, 3}}}), LoopsOf(*pzSet));
    EXPECT_EQ(0, pzSet->GetFaceCount());

    // Both polygons carry the attributes 0, 1, 1, 0, -1: giving the second
    // these values by hand keeps the two in one polygon group, and any
    // other value of the grouping attributes splits them.
    EXPECT_EQ(1, GroupCount(*pzSet));
    const int32_t aiExpected[5] = {0, 1, 1, 0, -1};
    for (int a = 0; a < 5; ++a)
        pzSet->SetPolygonAttrData(1, a, aiExpected[a]);
    // A single group before the rewrite only shows that the two polygons agree with each other.
    // Still a single group after one of them got the expected values shows that the other holds
    // these values too.
    EXPECT_EQ(1, GroupCount(*pzSet)) << "the defaults differ from 0, 1, 1, 0, -1";
    // Raises one attribute at a time by 1, for example attribute 4 from -1 to 0, and expects a
    // split. This proves that each of the five takes part in the grouping, without which the check
    // above would say nothing about it.
    for (int a = 0; a < 5; ++a) {
        pzSet->SetPolygonAttrData(1, a, aiExpected[a] + 1);
        EXPECT_EQ(2, GroupCount(*pzSet)) << "attribute " << a;
        // Put back before the next pass, so that the next split can only come from the next
        // attribute.
        pzSet->SetPolygonAttrData(1, a, aiExpected[a]);
    }
}

TEST_F(MeshNTest, SquareWithHoleKeepsItsInnerLoop)
{
    _AX_BODY* pzBody = NewBody();
    const int anLoop[1] = {2};
    // One count per loop, not per polygon: the single polygon has two loops and so takes two
    // entries.
    const int anVertex[2] = {4, 4};
    // The first four indices are the outer loop; the last four run round the hole the opposite
    // way, 7, 6, 5, 4. Reading them back in this order shows that the loop was not reversed or
    // re-sorted.
    const int aiVertex[8] = {0, 1, 2, 3, 7, 6, 5, 4};
    // One entry per polygon, passed as attribute 0 while the other four arrays are null and so
    // take their defaults.
    const int aiLayer[1] = {7};
    ASSERT_EQ(0, ax_SetMeshNWithInnerLoopForBody(pzBody, s_adTol, 8, s_adSquareWithHole, nullptr, nullptr, 1, anLoop,
                                                 anVertex, aiVertex, aiLayer, nullptr, nullptr, nullptr, nullptr));
    mox::KxmMeshNPolygonSet* pzSet = MeshOf(pzBody)->GetMeshNPolygonSet();
    EXPECT_EQ((MeshLoops{{{0, 1, 2, 3}, {7, 6, 5, 4}}}), LoopsOf(*pzSet));
}

TEST_F(MeshNTest, NormalsAndFacesAreStored)
{
    const double adNormal[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    const int anLoop[2] = {1, 1};
    const int anVertex[2] = {3, 3};
    const int aiVertex[6] = {0, 1, 2, 0, 2, 3};
    // Face 0 lists polygons 0 and 1, face 1 lists polygon 1 only. Polygon 1 thus belongs to both
    // faces, which is accepted.
    const int anFacePolygon[2] = {2, 1};
    const int aiFace0[2] = {0, 1};
    const int aiFace1[1] = {1};
    const int* const aaiFace[2] = {aiFace0, aiFace1};
    mox::KxmPolygonVolume* pzMesh = nullptr;
    ASSERT_EQ(0, ax_CreateMeshNFaceWithInnerLoopForBody(nullptr, 4, s_adTwoTriangles, adNormal, nullptr, 2, anLoop,
                                                        anVertex, aiVertex, 2, anFacePolygon, aaiFace, nullptr,
                                                        nullptr, nullptr, nullptr, nullptr, &pzMesh));
    // Registered straight after the creation succeeded, so TearDown frees it even when a later
    // check fails.
    m_vpzMesh.push_back(pzMesh);
    // A free mesh is pinned until a body takes it or it is freed.
    EXPECT_TRUE(pzMesh->GetObjectHeader()->IsLocked());
    mox::KxmMeshNPolygonSet* pzSet = pzMesh->GetMeshNPolygonSet();
    EXPECT_EQ(mox::KXM_NORM_VEC_MODE_PER_VERTEX, pzSet->GetNormalVectorMode());
    // Vectors count from 1 as well, so 4 is the normal of the last point.
    EXPECT_EQ((mox::KxmPolygonSetPoint{0, 0, 1}), pzSet->GetVector(4));
    EXPECT_EQ(2, pzSet->GetFaceCount());
    // Without a tolerance pair the tolerances stay as they were.
    EXPECT_EQ(0.0, pzSet->GetTolerance(0));
}

TEST_F(MeshNTest, FaceArraysWithoutFacesAreIgnored)
{
    const int anLoop[1] = {1};
    const int anVertex[1] = {3};
    const int aiVertex[3] = {0, 1, 2};
    const int anFacePolygon[1] = {1};
    const int aiFace0[1] = {0};
    const int* const aaiFace[1] = {aiFace0};
    mox::KxmPolygonVolume* pzMesh = nullptr;
    // The face arrays are valid and would give one face, but the face count of 0 decides and the
    // face step is skipped.
    ASSERT_EQ(0, ax_CreateMeshNFaceWithInnerLoopForBody(s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, 1, anLoop,
                                                        anVertex, aiVertex, 0, anFacePolygon, aaiFace, nullptr,
                                                        nullptr, nullptr, nullptr, nullptr, &pzMesh));
    m_vpzMesh.push_back(pzMesh);
    EXPECT_EQ(0, pzMesh->GetMeshNPolygonSet()->GetFaceCount());
}

TEST_F(MeshNTest, NullVertexIndicesFailThePolygonsAndTheBuild)
{
    mox::KxmPolygonVolume* pzMesh = NewMeshWithPoints();
    const int anLoop[1] = {1};
    const int anVertex[1] = {3};
    QrvErrorLogScope zLog;
    EXPECT_EQ(2, ax_SetMeshNPolygonData(pzMesh, 1, anLoop, anVertex, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr));
    EXPECT_TRUE(zLog.Has("ax_SetMeshNPolygonData", "NULL input"));

    // Starts as a non-null address that is never dereferenced, so finding null afterwards proves
    // that the failing call itself cleared the out pointer.
    mox::KxmPolygonVolume* pzOut = reinterpret_cast<mox::KxmPolygonVolume*>(this);
    // The polygon step's own code, 2, does not come through; the builder reports 35 for any
    // refusal by that step.
    EXPECT_EQ(35, ax_CreateMeshNWithInnerLoopForBody(s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, 1, anLoop,
                                                     anVertex, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     &pzOut));
    // No mesh is handed out; the one made for it is gone again.
    EXPECT_EQ(nullptr, pzOut);
}

// Counts and indices from files and callers are checked before they size or
// index anything; a refused call changes nothing.
struct BadPolygonCase {
    // Becomes the suffix of the test name, so it must be unique and consist of letters, digits or
    // underscores.
    const char* acName;
    int nPolygon;
    // The three arrays list just the entries that matter for the case; the test appends zeros
    // before it passes them on.
    std::vector<int> vLoop;
    std::vector<int> vVertex;
    std::vector<int> vIndex;
    // All cases return 3, so the logged text is what tells which of the checks refused the input.
    const char* acComment;
};

class MeshNBadPolygonTest : public MeshNTest, public ::testing::WithParamInterface<BadPolygonCase> {};

TEST_P(MeshNBadPolygonTest, IsRefusedWithThree)
{
    const BadPolygonCase& zCase = GetParam();
    mox::KxmPolygonVolume* pzMesh = NewMeshWithPoints();
    // A mesh that holds one triangle already.
    const int anLoop[1] = {1};
    const int anVertex[1] = {3};
    const int aiVertex[3] = {0, 1, 2};
    ASSERT_EQ(0, ax_SetMeshNPolygonData(pzMesh, 1, anLoop, anVertex, aiVertex, nullptr, nullptr, nullptr, nullptr,
                                        nullptr));
    // Works on copies with four extra zeros each. An empty vector may return null from data(),
    // which would be refused with 2 as missing input before the count under test is looked at.
    std::vector<int> vLoop = zCase.vLoop, vVertex = zCase.vVertex, vIndex = zCase.vIndex;
    vLoop.resize(vLoop.size() + 4);
    vVertex.resize(vVertex.size() + 4);
    vIndex.resize(vIndex.size() + 4);
    QrvErrorLogScope zLog;
    EXPECT_EQ(3, ax_SetMeshNPolygonData(pzMesh, zCase.nPolygon, vLoop.data(), vVertex.data(), vIndex.data(), nullptr,
                                        nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_SetMeshNPolygonData", zCase.acComment));
    // The triangle from before is still there, so the refusal came before the old polygons were
    // dropped.
    EXPECT_EQ((MeshLoops{{{0, 1, 2}}}), LoopsOf(*pzMesh->GetMeshNPolygonSet()));

    // The building operation passes the refusal on and hands out no mesh.
    mox::KxmPolygonVolume* pzOut = nullptr;
    EXPECT_EQ(35, ax_CreateMeshNWithInnerLoopForBody(s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, zCase.nPolygon,
                                                     vLoop.data(), vVertex.data(), vIndex.data(), nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
}

// In LoopCountsThatWrap each count is valid alone, but 0x7fffffff + 1 does not fit a 32-bit int,
// so the sum has to be checked as well. The mesh has 4 points with indices 0 to 3, which makes 4
// the first index past the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshNBadPolygonTest,
    ::testing::Values(BadPolygonCase{"NegativePolygonCount", -1, {}, {}, {}, "Invalid number of polygons"},
                      BadPolygonCase{"NegativeLoopCount", 1, {-1}, {}, {}, "Invalid number of loops"},
                      BadPolygonCase{"LoopCountsThatWrap", 2, {0x7fffffff, 1}, {}, {}, "Invalid number of loops"},
                      BadPolygonCase{"NegativeVertexCount", 1, {1}, {-3}, {}, "Invalid number of vertices"},
                      BadPolygonCase{"IndexPastThePoints", 1, {1}, {3}, {0, 1, 4}, "Invalid vertex index"},
                      BadPolygonCase{"NegativeIndex", 1, {1}, {3}, {0, -1, 2}, "Invalid vertex index"}),
    [](const ::testing::TestParamInfo<BadPolygonCase>& info) { return std::string(info.param.acName); });

TEST_F(MeshNTest, FaceCountsAndPolygonIndicesAreChecked)
{
    mox::KxmPolygonVolume* pzMesh = NewMeshWithPoints();
    const int anLoop[2] = {1, 1};
    const int anVertex[2] = {3, 3};
    const int aiVertex[6] = {0, 1, 2, 0, 2, 3};
    ASSERT_EQ(0, ax_SetMeshNPolygonData(pzMesh, 2, anLoop, anVertex, aiVertex, nullptr, nullptr, nullptr, nullptr,
                                        nullptr));
    const int aiGood[2] = {0, 1};
    // The mesh has two polygons, 0 and 1, so 2 is the first index outside.
    const int aiPast[1] = {2};
    const int aiNegative[1] = {-1};
    struct {
        const char* acName;
        int nFace;
        int nPolygon;
        const int* aiPolygon;
        // A missing array gives 2, a bad number 3.
        int iRc;
    } azCase[] = {
        {"NegativeFaceCount", -1, 1, aiGood, 3},
        {"NegativePolygonCount", 1, -1, aiGood, 3},
        {"IndexPastThePolygons", 1, 1, aiPast, 3},
        {"NegativeIndex", 1, 1, aiNegative, 3},
        {"MissingIndexArray", 1, 1, nullptr, 2},
    };
    // All cases run on the same mesh, so the face count of 0 after each one shows that no refused
    // call left a face behind.
    for (const auto& zCase : azCase) {
        const int* const aai[1] = {zCase.aiPolygon};
        const int an[1] = {zCase.nPolygon};
        EXPECT_EQ(zCase.iRc, ax_SetMeshNFaceData(pzMesh, zCase.nFace, an, aai)) << zCase.acName;
        EXPECT_EQ(0, pzMesh->GetMeshNPolygonSet()->GetFaceCount()) << zCase.acName;
    }
    const int* const aaiGood[1] = {aiGood};
    const int anGood[1] = {2};
    // The same mesh then takes a valid face, so the refusals did not leave it unusable.
    EXPECT_EQ(0, ax_SetMeshNFaceData(pzMesh, 1, anGood, aaiGood));
    EXPECT_EQ(1, pzMesh->GetMeshNPolygonSet()->GetFaceCount());
}

TEST_F(MeshNTest, NullAndWrongKindMeshesGetTheErrorCode)
{
    // One zero serves as every count and index array; with counts of 0 the calls get past the null
    // checks without needing real data.
    const int an[1] = {0};
    const int* const aai[1] = {an};
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_SetMeshNPolygonData(nullptr, 0, an, an, an, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_SetMeshNPolygonData", "NULL Mesh pointer"));
    EXPECT_EQ(1, ax_SetMeshNFaceData(nullptr, 0, an, aai));
    EXPECT_EQ(2, ax_SetMeshNFaceData(NewMeshWithPoints(), 1, nullptr, aai));

    // A polygon volume with a triangle set is no N-polygon mesh.
    KxmSmartPtr<mox::KxmPolygonVolume> pzTriangles = mox::MogCreateObject<mox::KxmPolygonVolume>(Family());
    // With a triangle set in place the volume has no N-polygon set to offer, which raises the
    // exception that is turned into 99.
    pzTriangles->InitializePolygonSetByTriangleSet();
    // Drops the entries of the calls above, so that Raised can only match the call that follows.
    zLog.Clear();
    EXPECT_EQ(99, ax_SetMeshNPolygonData(pzTriangles.Get(), 0, an, an, an, nullptr, nullptr, nullptr, nullptr,
                                         nullptr));
    EXPECT_TRUE(zLog.Raised("pzMeshNPolygonSet != 0"));
    EXPECT_EQ(99, ax_SetMeshNFaceData(pzTriangles.Get(), 0, an, aai));
    // Freeing leaves a set of another kind alone.
    mox::KxmPolygonVolume* pz = pzTriangles.Get();
    // pz is a plain copy of the pointer. The call clears that copy, while the smart pointer keeps
    // the volume available for the check of its triangle set.
    EXPECT_EQ(0, ax_FreeMeshNData(&pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_NE(nullptr, pzTriangles->GetTriangleSet());

    mox::KxmPolygonVolume* pzOut = nullptr;
    EXPECT_EQ(2, ax_CreateMeshNWithInnerLoopForBody(s_adTol, 4, nullptr, nullptr, nullptr, 0, an, an, an, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, &pzOut));
    EXPECT_EQ(2, ax_CreateMeshNWithInnerLoopForBody(s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, 0, an, an, an,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(3, ax_CreateMeshNWithInnerLoopForBody(s_adTol, -1, s_adTwoTriangles, nullptr, nullptr, 0, an, an, an,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
}

TEST_F(MeshNTest, NullBodiesAndBodiesWithoutCompRepAreRefused)
{
    const int anLoop[1] = {1};
    const int anVertex[1] = {3};
    const int aiVertex[3] = {0, 1, 2};
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_SetMeshNWithInnerLoopForBody(nullptr, s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, 1, anLoop,
                                                 anVertex, aiVertex, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_SetMeshNWithInnerLoopForBody", "NULL Body pointer"));
    EXPECT_EQ(1, ax_SetMeshNFaceWithInnerLoopForBody(nullptr, s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, 1,
                                                     anLoop, anVertex, aiVertex, 0, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr));
    // The loop counts are made first and succeed; the null body is only refused by the inner call,
    // whose 1 comes back as 21.
    EXPECT_EQ(21, ax_SetMeshNForBody(nullptr, s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, 1, anVertex, aiVertex,
                                     nullptr, nullptr, nullptr, nullptr, nullptr));
    // The body is valid here, so 11 can only come from the negative polygon count.
    EXPECT_EQ(11, ax_SetMeshNForBody(NewBody(), s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, -1, anVertex,
                                     aiVertex, nullptr, nullptr, nullptr, nullptr, nullptr));

    // A body whose comp rep is gone refuses the mesh, which is then freed.
    _AX_BODY* pzBody = NewBody();
    KxmSmartPtr<mox::KxmBody> pzKxmBody;
    ASSERT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
    // Cuts the link from the body to its comp rep. The mesh itself can still be built, so the two
    // calls below fail at handing it over and not earlier.
    pzKxmBody->SetPairCompRep(nullptr);
    EXPECT_EQ(12, ax_SetMeshNFaceWithInnerLoopForBody(pzBody, s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, 1,
                                                      anLoop, anVertex, aiVertex, 0, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(21, ax_SetMeshNWithInnerLoopForBody(pzBody, s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, 1, anLoop,
                                                  anVertex, aiVertex, nullptr, nullptr, nullptr, nullptr, nullptr));
    // Links the comp rep again, so the body is complete when the fixture is torn down.
    pzKxmBody->SetPairCompRep(CompRepOf(pzBody));
}

TEST_F(MeshNTest, UpdatingTheBodyMeshReplacesTheOldOne)
{
    _AX_BODY* pzBody = NewBody();
    const int anVertex[1] = {3};
    const int aiFirst[3] = {0, 1, 2};
    // A different triangle from the first, so the loops read back tell which of the two meshes the
    // body holds.
    const int aiSecond[3] = {1, 2, 3};
    ASSERT_EQ(0, ax_SetMeshNForBody(pzBody, s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, 1, anVertex, aiFirst,
                                    nullptr, nullptr, nullptr, nullptr, nullptr));
    // Holds a reference to the first mesh, so that its deleted state can still be asked for after
    // the body has dropped it.
    KxmSmartPtr<mox::KxmPolygonVolume> pzOld(MeshOf(pzBody));
    ASSERT_EQ(0, ax_SetMeshNForBody(pzBody, s_adTol, 4, s_adTwoTriangles, nullptr, nullptr, 1, anVertex, aiSecond,
                                    nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(pzOld->IsDeletedObject());
    EXPECT_EQ((MeshLoops{{{1, 2, 3}}}), LoopsOf(*MeshOf(pzBody)->GetMeshNPolygonSet()));

    // A null mesh keeps the body's mesh.
    QrvErrorLogScope zLog;
    EXPECT_EQ(2, ax_UpdateBodyMeshN(pzBody, nullptr));
    EXPECT_NE(nullptr, MeshOf(pzBody));
    // The body's own mesh is passed so that the null body is the only bad argument.
    EXPECT_EQ(1, ax_SetBodyMeshN(nullptr, MeshOf(pzBody)));
    EXPECT_EQ(1, ax_SetBodyMeshN(pzBody, nullptr));
}

TEST_F(MeshNTest, AllocationsCheckTheirArguments)
{
    // A non-null start value, never dereferenced: a count of 0 succeeds and has to set the pointer
    // to null.
    mox::KxmMeshNFace* pzFace = reinterpret_cast<mox::KxmMeshNFace*>(this);
    EXPECT_EQ(0, ax_AllocateMeshNFace(0, &pzFace));
    EXPECT_EQ(nullptr, pzFace);
    mox::KxmMeshNLoop* pzLoop = nullptr;
    EXPECT_EQ(0, ax_AllocateMeshNLoop(2, &pzLoop));
    ASSERT_NE(nullptr, pzLoop);
    // The second record is looked at, not the first, to show that the whole array is cleared and
    // not just its start.
    EXPECT_EQ(0, pzLoop[1].nVertex);
    EXPECT_EQ(nullptr, pzLoop[1].aiVertex);
    // ax_free takes the address of a void pointer, so the array is passed through a copy. pzLoop
    // keeps the old address and must not be used after this.
    void* pv = pzLoop;
    ax_free(&pv);
    mox::KxmMeshNPolygon* pzPolygon = nullptr;
    EXPECT_EQ(3, ax_AllocateMeshNPolygon(-1, &pzPolygon));
    EXPECT_EQ(nullptr, pzPolygon);
    EXPECT_EQ(1, ax_AllocateMeshNPolygon(1, nullptr));
    EXPECT_EQ(1, ax_AllocateMeshNData(nullptr));

    void* pMesh = nullptr;
    ASSERT_EQ(0, ax_AllocateMeshData(&pMesh));
    ASSERT_NE(nullptr, pMesh);
    EXPECT_EQ(0, static_cast<AX_MESH*>(pMesh)->nPoint);
    EXPECT_EQ(0, ax_FreeMeshData(&pMesh));
    EXPECT_EQ(nullptr, pMesh);
    EXPECT_EQ(1, ax_AllocateMeshData(nullptr));
}

TEST_F(MeshNTest, MeshNeedsAFormat3Model)
{
    // The current model is shared state that the allocation depends on. The checks below are
    // EXPECT and not ASSERT, so that a failure still reaches the line that restores the model.
    ax_SetModel(nullptr);
    mox::KxmPolygonVolume* pzMesh = nullptr;
    EXPECT_EQ(2, ax_AllocateMeshNData(&pzMesh));
    EXPECT_EQ(nullptr, pzMesh);
    ax_SetModel(m_pzModel);
}

TEST_F(MeshNTest, FreedMeshIsReleasedOnce)
{
    mox::KxmPolygonVolume* pzMesh = nullptr;
    ASSERT_EQ(0, ax_AllocateMeshNData(&pzMesh));
    // A second reference keeps the mesh readable after the free, so its lock can be checked once
    // the handle is gone.
    KxmSmartPtr<mox::KxmPolygonVolume> pzWatch(pzMesh);
    EXPECT_TRUE(pzMesh->GetObjectHeader()->IsLocked());
    EXPECT_EQ(0, ax_FreeMeshNData(&pzMesh));
    EXPECT_EQ(nullptr, pzMesh);
    EXPECT_FALSE(pzWatch->GetObjectHeader()->IsLocked());
    // Nothing is left to free.
    EXPECT_EQ(0, ax_FreeMeshNData(&pzMesh));
    EXPECT_EQ(0, ax_FreeMeshNData(nullptr));
}

} // namespace
