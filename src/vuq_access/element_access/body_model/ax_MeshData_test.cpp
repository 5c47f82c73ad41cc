// The mesh accessors: a polygon-format mesh built in the documented order
// and read back whole, the index checks of both kinds of mesh, and the
// release functions.
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"

#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"
#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/body_model/ax_SetMeshData.h"
#include "vuq_element/qox3_interface/ax_AllocateMeshNData.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using mox::KxmPolygonVolume;

// Copies a vector into an ax_calloc block for the set functions. The tests do not free a block
// once a setter has taken it. The memory is raw, so T must be a plain type such as int or double.
template <class T>
T* Block(const std::vector<T>& v)
{
    void* p = nullptr;
    EXPECT_EQ(0, ax_calloc(v.size(), sizeof(T), &p));
    std::copy(v.begin(), v.end(), static_cast<T*>(p));
    return static_cast<T*>(p);
}

// Copies n values and then frees the array, so it suits only arrays the getter hands over to the
// caller. ax_free gets a local copy of the pointer, which means the caller's own pointer is stale
// afterwards and must not be used again.
std::vector<int> Take(int n, int* ai)
{
    std::vector<int> v(ai, ai + n);
    void* pv = ai;
    ax_free(&pv);
    return v;
}

// Tracks a single mesh in m_pzMesh and frees it after the test. A test that needs a second mesh
// must free the first one before it calls NewMesh again.
class MeshDataTest : public axtest::AccessFixture {
protected:
    void TearDown() override
    {
        // Null when the test made no mesh through NewMesh or has already freed it, since
        // ax_FreeMeshNData clears the member.
        if (m_pzMesh != nullptr) {
            EXPECT_EQ(0, ax_FreeMeshNData(&m_pzMesh));
        }
        axtest::AccessFixture::TearDown();
    }
    KxmPolygonVolume* NewMesh()
    {
        EXPECT_EQ(0, ax_AllocateMeshNData(&m_pzMesh));
        return m_pzMesh;
    }
    // Two triangles and a quadrilateral over six points, one loop each,
    // and one face of the three; built count first, then array, as readers
    // of files build meshes.
    KxmPolygonVolume* BuildMesh()
    {
        KxmPolygonVolume* pzMesh = NewMesh();
        std::vector<double> vdPoint;
        // Point i lies at (i, i * i, 0), so the y value tells which point was read: 25 can only be
        // point 5.
        for (int i = 0; i < 6; ++i)
            vdPoint.insert(vdPoint.end(), {double(i), double(i * i), 0.0});
        EXPECT_EQ(0, ax_SetMeshNNumPnt(pzMesh, 6));
        // Six points take 18 coordinates and 12 UV values. The null in the middle leaves the set
        // without normals, which the first test relies on.
        EXPECT_EQ(0, ax_SetMeshNPointArray(pzMesh, Block(vdPoint), nullptr, Block(std::vector<double>(12, 0.5))));
        // The polygons share edges 1-2 and 1-3, each run through in opposite directions by its two
        // neighbours. The loops hold 3 + 3 + 4 = 10 vertices in all.
        const std::vector<std::vector<int>> vviLoop = {{0, 1, 2}, {2, 1, 3}, {1, 4, 5, 3}};
        mox::KxmMeshNPolygon* pzPolygon = nullptr;
        // The polygon array must be in the mesh before the loop below, whose setters address the
        // polygons by index.
        EXPECT_EQ(0, ax_AllocateMeshNPolygon(3, &pzPolygon));
        EXPECT_EQ(0, ax_SetMeshNNumPoly(pzMesh, 3));
        EXPECT_EQ(0, ax_SetMeshNPolygon(pzMesh, pzPolygon));
        // The same order applies inside a polygon: loop count, loop array, then the vertex list,
        // which is stored in the loop and needs it to exist.
        for (int p = 0; p < 3; ++p) {
            mox::KxmMeshNLoop* pzLoop = nullptr;
            EXPECT_EQ(0, ax_AllocateMeshNLoop(1, &pzLoop));
            EXPECT_EQ(0, ax_SetMeshNNumLoop(pzMesh, p, 1));
            EXPECT_EQ(0, ax_SetMeshNLoop(pzMesh, p, pzLoop));
            EXPECT_EQ(0, ax_SetMeshNPolyVertex(pzMesh, p, 0, int(vviLoop[p].size()), Block(vviLoop[p])));
            // Slot 7 is the last attribute slot, as 8 is refused. Polygon p stores 10 + p, so a
            // value read from the wrong polygon would show.
            EXPECT_EQ(0, ax_SetMeshNPolyAttr(pzMesh, p, 7, 10 + p));
        }
        mox::KxmMeshNFace* pzFace = nullptr;
        EXPECT_EQ(0, ax_AllocateMeshNFace(1, &pzFace));
        EXPECT_EQ(0, ax_SetMeshNNumFace(pzMesh, 1));
        EXPECT_EQ(0, ax_SetMeshNFace(pzMesh, pzFace));
        // A face lists polygon indices, not point indices; this one covers all three polygons.
        EXPECT_EQ(0, ax_SetMeshNFacePolygon(pzMesh, 0, 3, Block(std::vector<int>{0, 1, 2})));
        const double adTol[2] = {0.001, 0.5};
        EXPECT_EQ(0, ax_SetMeshNTol(pzMesh, adTol));
        return pzMesh;
    }

    KxmPolygonVolume* m_pzMesh = nullptr;
};

TEST_F(MeshDataTest, AMeshBuiltCountFirstReadsBackWhole)
{
    KxmPolygonVolume* pzMesh = BuildMesh();
    int nPolygon = 0, nLoop = 0, nVertex = 0;
    int *aiLoop = nullptr, *aiVertex = nullptr, *aiPoint = nullptr;
    // The three arrays are read together: loops per polygon, vertices per loop, then the point
    // indices of all loops in a row. Polygon 2 has one loop, loop 2, whose vertices start at 3 + 3
    // = 6, giving points 1, 4, 5, 3.
    ASSERT_EQ(0, ax_GetMeshNPolygonArray(pzMesh, &nPolygon, &nLoop, &nVertex, &aiLoop, &aiVertex, &aiPoint));
    EXPECT_EQ(3, nPolygon);
    EXPECT_EQ(3, nLoop);
    EXPECT_EQ(10, nVertex);
    // Each count sizes the array that belongs to it, and Take also frees that array.
    EXPECT_EQ((std::vector<int>{1, 1, 1}), Take(nPolygon, aiLoop));
    EXPECT_EQ((std::vector<int>{3, 3, 4}), Take(nLoop, aiVertex));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 2, 1, 3, 1, 4, 5, 3}), Take(nVertex, aiPoint));

    double adTol[2] = {};
    ASSERT_EQ(0, ax_GetMeshNTol(pzMesh, adTol));
    EXPECT_EQ(0.001, adTol[0]);
    EXPECT_EQ(0.5, adTol[1]);
    int iValue = 0;
    ASSERT_EQ(0, ax_GetMeshNPolyAttr(pzMesh, 2, 7, &iValue));
    EXPECT_EQ(12, iValue);
    int* aiFace = nullptr;
    // iValue now receives the number of polygons in the face, and the array is a copy that Take
    // may free.
    ASSERT_EQ(0, ax_GetMeshNFacePolygon(pzMesh, 0, &iValue, &aiFace));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), Take(iValue, aiFace));
    // Vertex 2 of the quadrilateral is point 5 at (5, 25, 0).
    int iPoint = -1;
    double adXyz[3] = {}, adUv[2] = {};
    double adNormal[3] = {-7, -7, -7};
    ASSERT_EQ(0, ax_GetMeshNVertex(pzMesh, 2, 0, 2, &iPoint, adXyz, adNormal, adUv));
    EXPECT_EQ(5, iPoint);
    EXPECT_EQ(25.0, adXyz[1]);
    EXPECT_EQ(0.5, adUv[0]);
    EXPECT_EQ(-7, adNormal[0]) << "the set has no normals: the output stays";

    // Normals alone keep the points and the UV parameters.
    double* adPointBefore = nullptr;
    double* adUvBefore = nullptr;
    // These are the mesh's own arrays and not copies, so they must not be freed here. Comparing
    // the addresses later shows that the arrays stayed in place.
    ASSERT_EQ(0, ax_GetMeshNPointArray(pzMesh, &adPointBefore, nullptr, &adUvBefore));
    // A null argument keeps the array already stored instead of clearing it. The new normals take
    // 18 values, three for each of the six points.
    ASSERT_EQ(0, ax_SetMeshNPointArray(pzMesh, nullptr, Block(std::vector<double>(18, 1.0)), nullptr));
    double *adPoint = nullptr, *adNormals = nullptr, *adUvs = nullptr;
    ASSERT_EQ(0, ax_GetMeshNPointArray(pzMesh, &adPoint, &adNormals, &adUvs));
    EXPECT_EQ(adPointBefore, adPoint);
    EXPECT_EQ(adUvBefore, adUvs);
    ASSERT_NE(nullptr, adNormals);
    // Null outputs are skipped, so the normal can be asked for alone; point 5 is the last valid
    // index.
    ASSERT_EQ(0, ax_GetMeshNPoint(pzMesh, 5, nullptr, adNormal, nullptr));
    EXPECT_EQ(1.0, adNormal[0]);

    // Freeing the mesh clears the caller's pointer; a second call has
    // nothing to free.
    ASSERT_EQ(0, ax_FreeMeshNData(&m_pzMesh));
    EXPECT_EQ(nullptr, m_pzMesh);
    EXPECT_EQ(0, ax_FreeMeshNData(&m_pzMesh));
}

TEST_F(MeshDataTest, IndicesAreCheckedAgainstTheStoredCounts)
{
    KxmPolygonVolume* pzMesh = BuildMesh();
    QrvErrorLogScope log;
    int iValue = 0;
    // A marker address that is compared but not dereferenced. It differs from null, so a getter
    // that wrote either null or an array would be noticed.
    int* ai = reinterpret_cast<int*>(0x8);
    double adXyz[3];
    struct Case {
        const char* acName;
        // Stored as a function so that the call runs inside the loop, after the log is cleared.
        // The comment found afterwards must then come from this call and not from an earlier row.
        std::function<int()> fn;
        int iCode;
        const char* acComment;
    };
    // The rows mostly try the first index past the end: 3 polygons, 1 loop, 3 vertices in a
    // triangle, 1 face and 6 points. Getter and setter give different codes for the same mistake,
    // for instance 5 and 4 for attribute 8, so the expected code belongs to the function and not
    // to the message.
    const Case aCase[] = {
        {"attribute 8", [&] { return ax_GetMeshNPolyAttr(pzMesh, 0, 8, &iValue); }, 5, "Invalid Attribute index"},
        {"attribute -1", [&] { return ax_GetMeshNPolyAttr(pzMesh, 0, -1, &iValue); }, 5, "Invalid Attribute index"},
        {"set attribute 8", [&] { return ax_SetMeshNPolyAttr(pzMesh, 0, 8, 1); }, 4, "Invalid Attribute index"},
        {"polygon 3", [&] { return ax_GetMeshNNumLoop(pzMesh, 3, &iValue); }, 4, "Invalid Polygon index"},
        {"set loop count of polygon -1", [&] { return ax_SetMeshNNumLoop(pzMesh, -1, 1); }, 3,
         "Invalid Polygon index"},
        {"loop 1", [&] { return ax_GetMeshNPolyVertex(pzMesh, 0, 1, &iValue, nullptr); }, 5, "Invalid Loop index"},
        {"vertex 3 of a triangle", [&] { return ax_GetMeshNVertex(pzMesh, 0, 0, 3, &iValue, 0, 0, 0); }, 7,
         "Invalid Vertex index"},
        {"face 1", [&] { return ax_GetMeshNFacePolygon(pzMesh, 1, &iValue, nullptr); }, 3, "Invalid Face index"},
        {"point 6", [&] { return ax_GetMeshNPoint(pzMesh, 6, adXyz, nullptr, nullptr); }, 2, "Invalid index"},
        {"null output", [&] { return ax_GetMeshNNumPnt(pzMesh, nullptr); }, 2, "NULL output pointer"},
        {"null mesh", [&] { return ax_GetMeshNNumPnt(nullptr, &iValue); }, 1, "NULL Mesh pointer"},
        {"null arrays", [&] { return ax_SetMeshNPointArray(pzMesh, nullptr, nullptr, nullptr); }, 2,
         "NULL input pointer"},
    };
    for (const Case& c : aCase) {
        log.Clear();
        EXPECT_EQ(c.iCode, c.fn()) << c.acName;
        EXPECT_TRUE(log.Has(nullptr, c.acComment)) << c.acName;
    }
    // A face without polygons leaves the index output as it was.
    ASSERT_EQ(0, ax_SetMeshNFacePolygon(pzMesh, 0, 0, nullptr));
    ASSERT_EQ(0, ax_GetMeshNFacePolygon(pzMesh, 0, &iValue, &ai));
    EXPECT_EQ(0, iValue);
    EXPECT_EQ(reinterpret_cast<int*>(0x8), ai);
    // Positions asked of a mesh whose points are gone.
    ASSERT_EQ(0, ax_FreeMeshNPoint(pzMesh));
    // Freeing the points also sets their count to 0. The count is restored so that index 0 passes
    // the range check and the call gets as far as the missing array, code 11.
    ASSERT_EQ(0, ax_SetMeshNNumPnt(pzMesh, 6));
    EXPECT_EQ(11, ax_GetMeshNPoint(pzMesh, 0, adXyz, nullptr, nullptr));
    EXPECT_TRUE(log.Has("ax_GetMeshNPoint", "No mesh point data exists"));
    // The vertex and its point index still exist in the loop; only the requested position makes
    // this call fail.
    EXPECT_EQ(11, ax_GetMeshNVertex(pzMesh, 0, 0, 0, nullptr, adXyz, nullptr, nullptr));
    // A negative loop count is refused before it sizes anything.
    ASSERT_EQ(0, ax_SetMeshNNumLoop(pzMesh, 1, -4));
    int n1 = 0, n2 = 0, n3 = 0;
    EXPECT_EQ(3, ax_GetMeshNPolygonArray(pzMesh, &n1, &n2, &n3, nullptr, nullptr, nullptr));
    // The true count is put back so that it matches the loop array again when TearDown frees the
    // mesh.
    ASSERT_EQ(0, ax_SetMeshNNumLoop(pzMesh, 1, 1));
}

TEST_F(MeshDataTest, AVolumeOfAnotherKindOfSetIsRefusedEverywhere)
{
    // Held by a smart pointer of its own and not by m_pzMesh, so the fixture does not free it.
    mox::KxmSmartPtr<KxmPolygonVolume> pzVolume = Make<KxmPolygonVolume>();
    // The class is the right one, but the volume now carries a triangle set, so the lookup of a
    // polygon set finds nothing.
    pzVolume->InitializePolygonSetByTriangleSet();
    KxmPolygonVolume* pz = pzVolume.Get();
    int iValue = 0;
    double ad[3];
    // A sample of getters, setters and release functions, to show that all three groups make the
    // same check before they work on the mesh.
    const std::function<int()> afn[] = {
        [&] { return ax_GetMeshNNumPnt(pz, &iValue); },
        [&] { return ax_GetMeshNPoint(pz, 0, ad, nullptr, nullptr); },
        [&] { return ax_GetMeshNPolyVertex(pz, 0, 0, &iValue, nullptr); },
        [&] { return ax_SetMeshNTol(pz, ad); },
        [&] { return ax_SetMeshNNumPoly(pz, 2); },
        [&] { return ax_FreeMeshNVertexAll(pz); },
        [&] { return ax_FreeMeshNPoint(pz); },
    };
    QrvErrorLogScope log;
    for (size_t i = 0; i < sizeof(afn) / sizeof(afn[0]); ++i) {
        log.Clear();
        // 99 comes from a raised condition and not from one of the numbered argument checks, and
        // the log must hold the text of that condition.
        EXPECT_EQ(99, afn[i]()) << i;
        EXPECT_TRUE(log.Raised("pzMeshNPolygonSet != 0")) << i;
    }
}

TEST_F(MeshDataTest, ReleaseFunctionsLeaveEmptyCounts)
{
    KxmPolygonVolume* pzMesh = NewMesh();
    // With a count of 0 there is nothing to walk, so the missing arrays are no error.
    EXPECT_EQ(0, ax_FreeMeshNVertexAll(pzMesh)) << "no polygons";
    EXPECT_EQ(0, ax_FreeMeshNLoopAll(pzMesh));
    EXPECT_EQ(0, ax_FreeMeshNFacePolygonAll(pzMesh));
    QrvErrorLogScope log;
    // The setter accepts a count with no array behind it. The release functions that walk the
    // polygons notice the mismatch, each with its own code.
    ASSERT_EQ(0, ax_SetMeshNNumPoly(pzMesh, 2));
    EXPECT_EQ(12, ax_FreeMeshNVertexAll(pzMesh)) << "a count without polygons";
    EXPECT_EQ(11, ax_FreeMeshNLoopAll(pzMesh));
    // Count and array agree again before the mesh is freed, which in turn makes room for the one
    // from BuildMesh.
    ASSERT_EQ(0, ax_SetMeshNNumPoly(pzMesh, 0));
    ASSERT_EQ(0, ax_FreeMeshNData(&m_pzMesh));

    pzMesh = BuildMesh();
    // From here the mesh is taken apart from the inside out: polygon lists before faces, vertices
    // before loops, loops before polygons. Each inner array is reached through the outer one, so
    // the reverse order would lose the way to it.
    ASSERT_EQ(0, ax_FreeMeshNFacePolygonAll(pzMesh));
    // Starts at -1 so that the first 0 read back must have been written by the getter.
    int n = -1;
    ASSERT_EQ(0, ax_GetMeshNFacePolygon(pzMesh, 0, &n, nullptr));
    EXPECT_EQ(0, n);
    ASSERT_EQ(0, ax_FreeMeshNFace(pzMesh));
    ASSERT_EQ(0, ax_GetMeshNNumFace(pzMesh, &n));
    EXPECT_EQ(0, n);
    ASSERT_EQ(0, ax_FreeMeshNVertexAll(pzMesh));
    // Polygon 2 and its loop are still there, so the index checks pass and only the vertex count
    // has dropped to 0.
    ASSERT_EQ(0, ax_GetMeshNPolyVertex(pzMesh, 2, 0, &n, nullptr));
    EXPECT_EQ(0, n);
    ASSERT_EQ(0, ax_FreeMeshNLoopAll(pzMesh));
    // The polygon outlives its loops, so it can still be asked for its loop count.
    ASSERT_EQ(0, ax_GetMeshNNumLoop(pzMesh, 2, &n));
    EXPECT_EQ(0, n);
    ASSERT_EQ(0, ax_FreeMeshNPolygon(pzMesh));
    ASSERT_EQ(0, ax_FreeMeshNPoint(pzMesh));
    ASSERT_EQ(0, ax_GetMeshNNumPoly(pzMesh, &n));
    EXPECT_EQ(0, n);
    ASSERT_EQ(0, ax_GetMeshNNumPnt(pzMesh, &n));
    EXPECT_EQ(0, n);
}

// Runs without the fixture, so the mesh has to be freed at the end of the test itself.
TEST(LegacyMesh, FieldsAndTheArraysTheMeshLacks)
{
    QrvErrorLogScope log;
    void* pv = nullptr;
    // The allocator hands out an untyped pointer. pv is kept beside the typed one because the
    // release function needs its address to clear it.
    ASSERT_EQ(0, ax_AllocateMeshData(&pv));
    AX_MESH* pzMesh = static_cast<AX_MESH*>(pv);
    const double adTol[2] = {0.01, 0.2};
    ASSERT_EQ(0, ax_SetMeshTol(pzMesh, adTol));
    ASSERT_EQ(0, ax_SetMeshNumPnt(pzMesh, 3));
    ASSERT_EQ(0, ax_SetMeshNumPoly(pzMesh, 1));
    // Counts without arrays: reading them must not touch memory.
    double adXyz[3] = {-1, -1, -1};
    double adNormal[3] = {-1, -1, -1};
    int aiTri[3] = {-1, -1, -1};
    // Index 1 is within the count of 3, so the range check lets it through and only the check for
    // the array, code 11, stops the read.
    EXPECT_EQ(11, ax_GetMeshPoint(pzMesh, 1, adXyz, nullptr, nullptr));
    EXPECT_EQ(11, ax_GetMeshPolygon(pzMesh, 0, aiTri));
    EXPECT_EQ(-1, aiTri[0]);

    // Nine values make three points, matching the count set above. Normals and UV values are left
    // out with null.
    ASSERT_EQ(0, ax_SetMeshPoint(pzMesh, Block(std::vector<double>{0, 0, 0, 1, 0, 0, 0, 1, 0}), nullptr, nullptr));
    ASSERT_EQ(0, ax_SetMeshPolygon(pzMesh, Block(std::vector<int>{0, 1, 2})));
    ASSERT_EQ(0, ax_GetMeshPoint(pzMesh, 1, adXyz, adNormal, nullptr));
    EXPECT_EQ(1.0, adXyz[0]);
    EXPECT_EQ(-1.0, adNormal[0]) << "no normals: the output stays";
    ASSERT_EQ(0, ax_GetMeshPolygon(pzMesh, 0, aiTri));
    EXPECT_EQ(2, aiTri[2]);
    // Replacing an array frees the old one (the sanitizer build sees a leak).
    ASSERT_EQ(0, ax_SetMeshPoint(pzMesh, Block(std::vector<double>(9, 4.0)), nullptr, nullptr));
    // Point 2 occupies entries 6 to 8 of the new array, so 4.0 shows that the replacement is the
    // one being read.
    ASSERT_EQ(0, ax_GetMeshPoint(pzMesh, 2, adXyz, nullptr, nullptr));
    EXPECT_EQ(4.0, adXyz[2]);
    // The earlier index array is released by the setter here, just as the point array was, so the
    // test frees neither.
    ASSERT_EQ(0, ax_SetMeshPolygon(pzMesh, Block(std::vector<int>{2, 1, 0})));

    double adOut[2] = {};
    ASSERT_EQ(0, ax_GetMeshTol(pzMesh, adOut));
    EXPECT_EQ(0.2, adOut[1]);
    int n = 0;
    ASSERT_EQ(0, ax_GetMeshNumPnt(pzMesh, &n));
    EXPECT_EQ(3, n);
    // The first index past the end and a negative one get the same code 2, which other functions
    // also use for a null output.
    EXPECT_EQ(2, ax_GetMeshPoint(pzMesh, 3, adXyz, nullptr, nullptr));
    EXPECT_EQ(2, ax_GetMeshPolygon(pzMesh, -1, aiTri));
    EXPECT_EQ(2, ax_GetMeshNumPoly(pzMesh, nullptr));
    EXPECT_EQ(1, ax_GetMeshTol(nullptr, adOut));
    EXPECT_TRUE(log.Has("ax_GetMeshTol", "NULL Mesh pointer"));

    ASSERT_EQ(0, ax_FreeMeshPolygon(pzMesh));
    // Read from the record itself, to show that the release also clears the pointer and leaves
    // nothing to be freed twice.
    EXPECT_EQ(nullptr, pzMesh->aiPolygon);
    // Normals were never set, so releasing an absent array counts as success, whereas a null mesh
    // in the next call is an error.
    ASSERT_EQ(0, ax_FreeMeshNormal(pzMesh));
    EXPECT_EQ(1, ax_FreeMeshPoint(nullptr));
    // Releases what the mesh still holds, here the points, together with the record, and clears
    // pv.
    ASSERT_EQ(0, ax_FreeMeshData(&pv));
    EXPECT_EQ(nullptr, pv);
}

} // namespace
