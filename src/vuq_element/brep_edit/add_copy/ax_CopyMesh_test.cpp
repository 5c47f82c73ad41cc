// Mesh copies keep what the mesh holds and follow the transformation.
#include "vuq_element/brep_edit/add_copy/ax_CopyMesh.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/qox3_interface/ax_AllocateMeshNData.h"
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"

#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Scale 2 and a shift by (10, 0, 0), row order.
const double kMatrix[16] = {2, 0, 0, 10, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
// Passed with bTransform set to 1, so that the transforming path itself runs and must still give
// back equal values.
const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Makes a heap block with the values of v. The meshes are released by ax_FreeMeshData, so their
// arrays come from ax_calloc and not from a vector or new.
template <class T>
T* Block(const std::vector<T>& v)
{
    void* pv = nullptr;
    // ax_calloc takes the element count and the element size apart, while memcpy needs their
    // product: nine doubles are 9 * 8 = 72 bytes.
    EXPECT_EQ(0, ax_calloc(v.size(), sizeof(T), &pv));
    std::memcpy(pv, v.data(), v.size() * sizeof(T));
    return static_cast<T*>(pv);
}

// Owns one triangle mesh for the length of a test. The destructor also runs when an ASSERT leaves
// the test early. The handle is a void* because the allocating, copying and freeing functions take
// a void**, so &z.p can go to them directly.
struct TriangleMesh {
    void* p = nullptr;
    ~TriangleMesh() { ax_FreeMeshData(&p); }
    AX_MESH* operator->() const { return static_cast<AX_MESH*>(p); }
};

// Fills *pz with one triangle in the plane z = 0. It returns nothing because ASSERT_EQ can only be
// used in a void function. nPolygon sets just the count: the index block holds three entries even
// for 0, so the count alone makes such a mesh empty.
void MakeTriangleMesh(TriangleMesh* pz, int nPolygon)
{
    ASSERT_EQ(0, ax_AllocateMeshData(&pz->p));
    (*pz)->adTol[0] = 0.01;
    (*pz)->adTol[1] = 0.02;
    (*pz)->nPoint = 3;
    (*pz)->adPoint = Block<double>({0, 0, 0, 1, 0, 0, 0, 1, 0});
    (*pz)->adNormal = Block<double>({0, 0, 1, 0, 0, 1, 0, 0, 1});
    (*pz)->adUV = Block<double>({0, 0, 1, 0, 0, 1});
    (*pz)->nPolygon = nPolygon;
    (*pz)->aiPolygon = Block<int32_t>({0, 1, 2});
}

TEST(CopyMeshTest, ATriangleMeshFollowsTheTransformationAndKeepsItsUv)
{
    TriangleMesh zMesh;
    MakeTriangleMesh(&zMesh, 1);
    TriangleMesh zCopy;
    // The copy goes straight into the holder's handle, which frees it apart from the source.
    ASSERT_EQ(0, ax_CopyMesh(zMesh.p, 1, kMatrix, &zCopy.p));
    ASSERT_NE(nullptr, zCopy.p);
    EXPECT_EQ(3, zCopy->nPoint);
    EXPECT_EQ(1, zCopy->nPolygon);
    EXPECT_DOUBLE_EQ(0.02, zCopy->adTol[1]);
    // Each point is doubled and then shifted by 10 along x: (1, 0, 0) gives 2 * 1 + 10 = 12, and
    // (0, 1, 0) gives (10, 2, 0).
    const double adPoint[9] = {10, 0, 0, 12, 0, 0, 10, 2, 0};
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(adPoint[i], zCopy->adPoint[i]);
        // Normals take the scale but not the shift: (0, 0, 1) becomes (0, 0, 2). The index i % 3
        // == 2 picks the z component.
        EXPECT_DOUBLE_EQ(i % 3 == 2 ? 2.0 : 0.0, zCopy->adNormal[i]) << "normals are not normalised";
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(zMesh->adUV[i], zCopy->adUV[i]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(zMesh->aiPolygon[i], zCopy->aiPolygon[i]);
    // The copy must have a point block of its own, since both holders free their mesh at the end
    // of the test.
    EXPECT_NE(zMesh->adPoint, zCopy->adPoint);
}

TEST(CopyMeshTest, EmptyAndBrokenTriangleMeshes)
{
    TriangleMesh zNoPolygon;
    MakeTriangleMesh(&zNoPolygon, 0);
    // A start value other than null shows that the call itself writes the null output for a mesh
    // without triangles.
    void* pCopy = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(0, ax_CopyMesh(zNoPolygon.p, 0, nullptr, &pCopy));
    EXPECT_EQ(nullptr, pCopy);
    EXPECT_EQ(1, ax_CopyMesh(zNoPolygon.p, 0, nullptr, nullptr));

    TriangleMesh zBad;
    MakeTriangleMesh(&zBad, 1);
    // The three points have the indices 0 to 2, so 3 is the first index outside them.
    zBad->aiPolygon[2] = 3;
    EXPECT_EQ(19, ax_CopyMesh(zBad.p, 0, nullptr, &pCopy));
    EXPECT_EQ(nullptr, pCopy);
    // Empties the error stack, so that the failures provoked here do not reach a later test.
    erClear();
}

// Builds small polygon meshes and reads them back through their polygon set. A mesh made here
// belongs to the test, which frees it with ax_FreeMeshNData or hands it to a body.
class CopyMeshNTest : public axtest::BrepBodyFixture {
protected:
    // A square (two triangles, 4 points) or a triangle (3 points), normals
    // along z when asked for.
    mox::KxmPolygonVolume* Mesh(bool bSquare, bool bNormals, double dShift = 0.0)
    {
        std::vector<double> vdPoint = {0, 0, 0, 1, 0, 0, 1, 1, 0};
        if (bSquare)
            vdPoint.insert(vdPoint.end(), {0, 1, 0});
        // The step of 3 visits the x coordinates only, so the shift moves the mesh along x.
        for (size_t i = 0; i < vdPoint.size(); i += 3)
            vdPoint[i] += dShift;
        const int nPoint = static_cast<int>(vdPoint.size() / 3);
        std::vector<double> vdNormal;
        for (int i = 0; i < nPoint; ++i)
            vdNormal.insert(vdNormal.end(), {0, 0, 1});
        // The builder wants the loops of each polygon, the vertices of each loop, and all point
        // indices in one flat list counted from 0. The square is split along its diagonal into 0 1
        // 2 and 0 2 3; each triangle has one loop of three vertices.
        const std::vector<int> vnLoop = bSquare ? std::vector<int>{1, 1} : std::vector<int>{1};
        const std::vector<int> vnVertex = bSquare ? std::vector<int>{3, 3} : std::vector<int>{3};
        const std::vector<int> viVertex = bSquare ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 1, 2};
        const double adTol[2] = {0.1, 0.2};
        mox::KxmPolygonVolume* pz = nullptr;
        // The null after the normals stands for the (u, v) pairs, and the five after the indices
        // for the polygon attributes, so these meshes have no pairs and get default attributes.
        EXPECT_EQ(0, ax_CreateMeshNWithInnerLoopForBody(adTol, nPoint, vdPoint.data(),
                                                        bNormals ? vdNormal.data() : nullptr, nullptr,
                                                        static_cast<int>(vnLoop.size()), vnLoop.data(),
                                                        vnVertex.data(), viVertex.data(), nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, &pz));
        return pz;
    }
    static mox::KxmMeshNPolygonSet& Set(mox::KxmPolygonVolume* pz) { return *pz->GetMeshNPolygonSet(); }
    // Lists the point indices of the first loop of each polygon, one after the other. The
    // accessors count polygons, loops and vertices from 1; taking 1 off the result makes it
    // comparable with the indices given to the builder.
    static std::vector<int64_t> Indices(mox::KxmPolygonVolume* pz)
    {
        mox::KxmMeshNPolygonSet& z = Set(pz);
        std::vector<int64_t> v;
        // With 0 and a null buffer the GetAll calls serve as counts, which are the inclusive upper
        // bounds of these loops.
        for (int64_t p = 1; p <= z.GetAllPolygonIndex(0, nullptr); ++p)
            for (int64_t t = 1; t <= z.GetAllTVertexIndexInLoop(p, 1, 0, nullptr); ++t)
                v.push_back(z.GetTVertexVertexIndex(p, 1, t) - 1);
        return v;
    }
};

TEST_F(CopyMeshNTest, TheIdentityGivesAnEqualMeshAndNormalsStayWhatTheyWere)
{
    // Both cases are needed: a copy must neither lose normals nor make up normals that the source
    // lacks.
    for (bool bNormals : {true, false}) {
        SCOPED_TRACE(bNormals);
        mox::KxmPolygonVolume* pzMesh = Mesh(true, bNormals);
        mox::KxmPolygonVolume* pzCopy = nullptr;
        ASSERT_EQ(0, ax_CopyMeshN(pzMesh, 1, kIdentity, &pzCopy));
        ASSERT_NE(nullptr, pzCopy);
        EXPECT_EQ(4, Set(pzCopy).GetVertexCount());
        EXPECT_EQ(Indices(pzMesh), Indices(pzCopy));
        // GetTolerance counts from 0, so 1 is the second tolerance, 0.2; vertices and vectors
        // below are counted from 1.
        EXPECT_DOUBLE_EQ(0.2, Set(pzCopy).GetTolerance(1));
        EXPECT_EQ(bNormals, Set(pzCopy).GetAllVectorIndex(0, nullptr) > 0);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(Set(pzMesh).GetVertexCoord(i), Set(pzCopy).GetVertexCoord(i));

        mox::KxmPolygonVolume* pzMoved = nullptr;
        ASSERT_EQ(0, ax_CopyMeshN(pzMesh, 1, kMatrix, &pzMoved));
        // Vertex 2 is (1, 0, 0), so its x becomes 2 * 1 + 10 = 12.
        EXPECT_DOUBLE_EQ(12.0, Set(pzMoved).GetVertexCoord(2)[0]);
        EXPECT_DOUBLE_EQ(1.0, Set(pzMesh).GetVertexCoord(2)[0]) << "the source stays";
        if (bNormals) {
            EXPECT_DOUBLE_EQ(2.0, Set(pzMoved).GetVector(1)[2]);
        }
        // Source and copies are separate meshes, and each is freed once.
        for (mox::KxmPolygonVolume* pz : {pzMesh, pzCopy, pzMoved})
            ax_FreeMeshNData(&pz);
    }
    mox::KxmPolygonVolume* pzNone = nullptr;
    EXPECT_EQ(1, ax_CopyMeshN(nullptr, 0, nullptr, &pzNone));
    erClear();
}

TEST_F(CopyMeshNTest, MergingKeepsPointsPolygonsAndNormals)
{
    // Four points and two polygons come first, then three points and one polygon. The shift of 5
    // makes the second mesh's points recognisable in the result.
    mox::KxmPolygonVolume* pzFirst = Mesh(true, true);
    mox::KxmPolygonVolume* pzSecond = Mesh(false, true, 5.0);
    mox::KxmPolygonVolume* pzMerged = nullptr;
    ASSERT_EQ(0, st_AddMeshN(pzFirst, pzSecond, &pzMerged));
    EXPECT_EQ(7, Set(pzMerged).GetVertexCount());
    EXPECT_EQ(3, Set(pzMerged).GetAllPolygonIndex(0, nullptr));
    // The last triangle was 0 1 2 in the second mesh; raised by the first's four points it reads 4
    // 5 6.
    EXPECT_EQ((std::vector<int64_t>{0, 1, 2, 0, 2, 3, 4, 5, 6}), Indices(pzMerged));
    EXPECT_DOUBLE_EQ(5.0, Set(pzMerged).GetVertexCoord(5)[0]);
    EXPECT_DOUBLE_EQ(0.1, Set(pzMerged).GetTolerance(0));
    ASSERT_GT(Set(pzMerged).GetAllVectorIndex(0, nullptr), 0) << "a merge keeps the normals";
    // Vector 7 belongs to the last point of the second mesh, so this shows that its normals came
    // along too.
    EXPECT_DOUBLE_EQ(1.0, Set(pzMerged).GetVector(7)[2]);
    for (mox::KxmPolygonVolume* pz : {pzFirst, pzSecond, pzMerged})
        ax_FreeMeshNData(&pz);
}

// A mesh of nPoint points along x from dShift with (u, v) = (i, 10 + i),
// polygons of three points (point indices from 0), attribute a of polygon p
// 100 a + p + dShift, and the given faces.
mox::KxmPolygonVolume* FullMesh(int nPoint, const std::vector<int>& viVertex,
                                const std::vector<std::vector<int>>& vviFace, double dShift)
{
    std::vector<double> vdPoint, vdUV;
    for (int i = 0; i < nPoint; ++i) {
        vdPoint.insert(vdPoint.end(), {dShift + i, static_cast<double>(i % 2), 0});
        vdUV.insert(vdUV.end(), {static_cast<double>(i), 10.0 + i});
    }
    const int nPolygon = static_cast<int>(viVertex.size() / 3);
    const std::vector<int> vnLoop(static_cast<size_t>(nPolygon), 1);
    const std::vector<int> vnVertex(static_cast<size_t>(nPolygon), 3);
    std::vector<int> aviAttr[5];
    // The values tell attribute, polygon and mesh apart: attribute 2 of polygon 1 is 201 with
    // shift 0, and attribute 3 of polygon 0 is 305 with shift 5.
    for (int a = 0; a < 5; ++a)
        for (int p = 0; p < nPolygon; ++p)
            aviAttr[a].push_back(100 * a + p + static_cast<int>(dShift));
    std::vector<int> vnFace;
    std::vector<const int*> vpiFace;
    // The builder gets pointers into the caller's vectors, which live until the call is over. An
    // empty face is passed with the count 0.
    for (const std::vector<int>& vi : vviFace) {
        vnFace.push_back(static_cast<int>(vi.size()));
        vpiFace.push_back(vi.data());
    }
    // The first tolerance depends on the shift, 0.1 or 5.1, so a merge shows whose tolerance it
    // took.
    const double adTol[2] = {0.1 + dShift, 0.2};
    mox::KxmPolygonVolume* pz = nullptr;
    EXPECT_EQ(0, ax_CreateMeshNFaceWithInnerLoopForBody(
                     adTol, nPoint, vdPoint.data(), nullptr, vdUV.data(), nPolygon, vnLoop.data(), vnVertex.data(),
                     viVertex.data(), static_cast<int>(vnFace.size()), vnFace.data(), vpiFace.data(),
                     aviAttr[0].data(), aviAttr[1].data(), aviAttr[2].data(), aviAttr[3].data(), aviAttr[4].data(),
                     &pz));
    // Attributes beyond the builders' five.
    for (int p = 0; p < nPolygon; ++p)
        pz->GetMeshNPolygonSet()->SetPolygonAttrData(p, 6, 600 + p + static_cast<int>(dShift));
    return pz;
}

TEST_F(CopyMeshNTest, MergingKeepsUvPairsPolygonAttributesAndFacesShifted)
{
    // One face over both polygons here; the second mesh has a face with its only polygon and one
    // with none, so empty faces are covered as well.
    mox::KxmPolygonVolume* pzFirst = FullMesh(4, {0, 1, 2, 0, 2, 3}, {{0, 1}}, 0.0);
    mox::KxmPolygonVolume* pzSecond = FullMesh(3, {0, 1, 2}, {{0}, {}}, 5.0);
    mox::KxmPolygonVolume* pzMerged = nullptr;
    ASSERT_EQ(0, st_AddMeshN(pzFirst, pzSecond, &pzMerged));
    const mox::KxmMeshNPolygonSet& z = Set(pzMerged);
    ASSERT_EQ(7, z.GetVertexCount());
    ASSERT_NE(nullptr, z.GetUVArray()) << "a merge keeps the (u, v) pairs";
    // Seven points have 14 values. The pairs are not shifted, so the second mesh's start again at
    // (0, 10).
    EXPECT_EQ((std::vector<double>(z.GetUVArray(), z.GetUVArray() + 14)),
              (std::vector<double>{0, 10, 1, 11, 2, 12, 3, 13, 0, 10, 1, 11, 2, 12}));
    EXPECT_EQ((std::vector<int64_t>{0, 1, 2, 0, 2, 3, 4, 5, 6}), Indices(pzMerged));
    // Attributes follow their polygons; the second mesh's were made with a
    // shift of 5.
    ASSERT_EQ(3, z.GetPolygonCount());
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        // Polygons 0 and 1 are the first mesh's own. Polygon 2 is polygon 0 of the second, built
        // with shift 5, so its base is 0 + 5 = 5.
        const int iBase = p < 2 ? p : 5;
        for (int a = 0; a < 5; ++a)
            EXPECT_EQ(z.GetPolygonArray()[p].aiAttr[a], 100 * a + iBase);
        EXPECT_EQ(z.GetPolygonArray()[p].aiAttr[6], 600 + iBase);
        // No call here sets attribute 7, so it must still be 0 after the merge.
        EXPECT_EQ(z.GetPolygonArray()[p].aiAttr[7], 0);
    }
    // Faces: the first's, then the second's pointing at its own polygon.
    ASSERT_EQ(3, z.GetFaceCount());
    EXPECT_EQ((std::vector<int>(z.GetFaceArray()[0].aiPolygon, z.GetFaceArray()[0].aiPolygon + 2)),
              (std::vector<int>{0, 1}));
    ASSERT_EQ(1, z.GetFaceArray()[1].nPolygon);
    // The face named polygon 0 of the second mesh; raised by the first's two polygons it names 2.
    EXPECT_EQ(2, z.GetFaceArray()[1].aiPolygon[0]);
    // A face without polygons is kept and not dropped, so the faces after it would keep their
    // places.
    EXPECT_EQ(0, z.GetFaceArray()[2].nPolygon);
    EXPECT_DOUBLE_EQ(0.1, z.GetTolerance(0));
    // Without (u, v) pairs in one of them the merge has none.
    mox::KxmPolygonVolume* pzPlain = Mesh(false, false, 5.0);
    mox::KxmPolygonVolume* pzMixed = nullptr;
    ASSERT_EQ(0, st_AddMeshN(pzFirst, pzPlain, &pzMixed));
    EXPECT_EQ(nullptr, Set(pzMixed).GetUVArray());
    // The plain mesh's polygon keeps its default attributes.
    const mox::KxmMeshNPolygon& zPlain = Set(pzMixed).GetPolygonArray()[2];
    // Polygon 2 is the plain mesh's only one. Its builder got null for all five attributes, which
    // gives 0, 1, 1, 0, -1; the other three are 0.
    EXPECT_EQ((std::vector<int>(zPlain.aiAttr, zPlain.aiAttr + 8)), (std::vector<int>{0, 1, 1, 0, -1, 0, 0, 0}));
    for (mox::KxmPolygonVolume* pz : {pzFirst, pzSecond, pzMerged, pzPlain, pzMixed})
        ax_FreeMeshNData(&pz);
}

TEST_F(CopyMeshNTest, ABodyTakesTheMeshThenJoinsTheNext)
{
    _AX_BODY* pzBody = NewBody();
    EXPECT_EQ(0, ax_AddBodyMeshN(pzBody, nullptr));
    // The body takes over the mesh, so the test keeps no handle to free.
    ASSERT_EQ(0, ax_AddBodyMeshN(pzBody, Mesh(true, false)));
    mox::KxmPolygonVolume* pzHeld = nullptr;
    ASSERT_EQ(0, ax_GetBodyMeshN(pzBody, &pzHeld));
    ASSERT_NE(nullptr, pzHeld);
    EXPECT_EQ(4, Set(pzHeld).GetVertexCount());
    ASSERT_EQ(0, ax_AddBodyMeshN(pzBody, Mesh(false, false, 5.0)));
    // The body now holds the merge in place of its former mesh, so the handle has to be fetched
    // again before it is read.
    ASSERT_EQ(0, ax_GetBodyMeshN(pzBody, &pzHeld));
    ASSERT_NE(nullptr, pzHeld);
    // 4 + 3 points, and below 2 + 1 polygons.
    EXPECT_EQ(7, Set(pzHeld).GetVertexCount());
    EXPECT_EQ(3, Set(pzHeld).GetAllPolygonIndex(0, nullptr));
}

} // namespace
