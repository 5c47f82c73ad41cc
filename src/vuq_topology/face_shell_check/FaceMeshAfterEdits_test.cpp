// The meshes that faces and trimmed surfaces keep for the checks against
// the edits that change what a mesh was made from: a mesh that stays must
// still lie on its surface at its own uv and face the way a new one would,
// and the volume taken from the meshes must be the one new meshes give.

#include "vuq_topology/face_shell_check/SolidTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForSurface.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/st_TransformBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_ReverseSurface.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_SetNoSeamFaceEdgeDirUnknown.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Fixture that builds one body, gives its faces and trimmed surfaces meshes, and judges whichever
// meshes an edit leaves behind. Build must run first, since the other helpers read the shape and
// side face it sets. MeshAll and CountMeshes fix the state before the edit; KeptMeshesFit and
// MeshVolume judge the state after it.
class FaceMeshAfterEditsTest : public solidtest::SolidFixture {
protected:
    // Shared by every meshing call here, so that two volumes of the same body differ by what the
    // edit did to the meshes and not by their fineness.
    static constexpr double s_adMeshTol[2] = {0.1, 10.0};
    static double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

    enum class Shape { BOX, CYLINDER };

    void Build(Shape e)
    {
        if (e == Shape::BOX) {
            m_zShape = AddBoxBody({0, 0, 0}, {3, 3, 3});
            m_pSide = m_zShape.vFace.at(0);
        } else {
            BuildSeamCylinder();
        }
    }
    AX_ELEMENT* Face() const { return m_pSide; }
    AX_ELEMENT* TSurOf(AX_ELEMENT* pFace) const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &p));
        return p;
    }
    AX_ELEMENT* FirstUse(AX_ELEMENT* pFace) const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstTFace(pFace, &p));
        return p;
    }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE); }
    std::vector<AX_ELEMENT*> TSurs() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_TSUR); }

    // Meshes are left on the faces as a side effect, which MeshAll relies on.
    double MeshVolume() const
    {
        const double adRef[3] = {0.0, 0.0, 0.0};
        double dV = 0.0;
        EXPECT_EQ(0, ax_CalculateShellVolume(s_adMeshTol, Shell(m_zShape), 0, 1, adRef, &dV, nullptr, nullptr));
        return dV;
    }
    void MeshAll()
    {
        // The volume itself is dropped; the call is made for the face meshes. An ASSERT below
        // leaves only this helper, so the test compares the mesh count afterwards to notice a
        // meshing that stopped early.
        MeshVolume();
        for (AX_ELEMENT* pTSur : TSurs())
            ASSERT_EQ(0, ax_PrepareMeshForSurface(s_adMeshTol, pTSur, nullptr));
    }
    int CountMeshes() const
    {
        int n = 0;
        AX_MESH* pzMesh = nullptr;
        // The return code is tested before the pointer, because pzMesh still holds the previous
        // element's mesh when a call fails. An element that cannot be read counts as having no
        // mesh.
        for (AX_ELEMENT* pFace : Faces())
            n += ax_GetFaceMesh(pFace, &pzMesh) == 0 && pzMesh != nullptr ? 1 : 0;
        for (AX_ELEMENT* pTSur : TSurs())
            n += ax_GetTSurMesh(pTSur, &pzMesh) == 0 && pzMesh != nullptr ? 1 : 0;
        return n;
    }

    // A mesh is made along the surface normal, turned for a face whose first
    // use runs against it (iSide -1): its points lie on the surface at their
    // uv, and its normals and triangles face that way.
    ::testing::AssertionResult MeshFits(const AX_MESH* pzMesh, NF_SURFACE* pzSurface, int iSide) const
    {
        int nPoint = 0, nTri = 0;
        if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0 || ax_GetMeshNumPoly(pzMesh, &nTri) != 0)
            return ::testing::AssertionFailure() << "unreadable mesh";
        // Points and uv are collected for the whole mesh first, because the triangles further down
        // refer to them by index.
        std::vector<double> vPoint(3 * static_cast<size_t>(nPoint)), vUv(2 * static_cast<size_t>(nPoint));
        for (int i = 0; i < nPoint; ++i) {
            double adNormal[3], adOn[3], adSurfNormal[3];
            double* pdPoint = &vPoint[3 * static_cast<size_t>(i)];
            double* pdUv = &vUv[2 * static_cast<size_t>(i)];
            if (ax_GetMeshPoint(pzMesh, i, pdPoint, adNormal, pdUv) != 0 ||
                gm_GetVectorsOnSrf(m_adTol, pzSurface, pdUv, adOn, nullptr, nullptr, adSurfNormal) != 0)
                return ::testing::AssertionFailure() << "point " << i << " unreadable";
            // The surface is evaluated at the mesh's own uv, so a mesh fails if either its points
            // or its parameters are out of date. After the move by (5, -2, 1), a mesh left in the
            // old place would be off by sqrt(30), about 5.5.
            const double adOff[3] = {adOn[0] - pdPoint[0], adOn[1] - pdPoint[1], adOn[2] - pdPoint[2]};
            if (std::sqrt(Dot(adOff, adOff)) > 1e-6)
                return ::testing::AssertionFailure() << "point " << i << " off the surface at its uv";
            // With iSide -1, a mesh normal (0, 0, -1) on a surface normal (0, 0, 1) gives -1 * -1
            // = 1 and passes. A zero or perpendicular normal gives 0 and fails.
            if (iSide * Dot(adNormal, adSurfNormal) <= 0.0)
                return ::testing::AssertionFailure() << "normal " << i << " faces the other way";
        }
        // The winding is tested separately from the point normals, since an edit could turn one
        // and leave the other.
        for (int t = 0; t < nTri; ++t) {
            int ai[3];
            if (ax_GetMeshPolygon(pzMesh, t, ai) != 0)
                return ::testing::AssertionFailure() << "triangle " << t << " unreadable";
            const double* p0 = &vPoint[3 * static_cast<size_t>(ai[0])];
            const double* p1 = &vPoint[3 * static_cast<size_t>(ai[1])];
            const double* p2 = &vPoint[3 * static_cast<size_t>(ai[2])];
            const double a[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
            const double b[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
            const double adCross[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
            // The cross product's length is twice the triangle's area. A sliver this small has no
            // dependable direction, so it is passed over and not counted as a failure.
            if (std::sqrt(Dot(adCross, adCross)) < 1e-9)
                continue;
            // The surface normal is taken at the mean uv of the three corners, which lies inside
            // the triangle in parameter space: (0, 0), (0.3, 0) and (0, 0.3) give (0.1, 0.1).
            double adUv[2] = {0.0, 0.0};
            for (int k = 0; k < 3; ++k)
                for (int j = 0; j < 2; ++j)
                    adUv[j] += vUv[2 * static_cast<size_t>(ai[k]) + static_cast<size_t>(j)] / 3.0;
            double adSurfNormal[3];
            if (gm_GetVectorsOnSrf(m_adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adSurfNormal) != 0)
                return ::testing::AssertionFailure() << "triangle " << t << " normal unreadable";
            if (iSide * Dot(adCross, adSurfNormal) <= 0.0)
                return ::testing::AssertionFailure() << "triangle " << t << " faces the other way";
        }
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult KeptMeshesFit() const
    {
        for (AX_ELEMENT* pFace : Faces()) {
            AX_MESH* pzMesh = nullptr;
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceMesh(pFace, &pzMesh) != 0 || ax_GetFaceSurfGeometryPtr(pFace, &pzSurface) != 0)
                return ::testing::AssertionFailure() << "face unreadable";
            // A dropped mesh is a correct outcome, since it can no longer mislead a check; only
            // meshes still present are judged.
            if (pzMesh == nullptr)
                continue;
            // A face without a use is judged along its surface normal, and so is one whose first
            // use has direction 0; only -1 turns the expected side.
            int iSide = 1;
            AX_ELEMENT* pUse = FirstUse(pFace);
            if (pUse != nullptr && ax_GetTFaceDirection(pUse, &iSide) != 0)
                return ::testing::AssertionFailure() << "use unreadable";
            ::testing::AssertionResult r = MeshFits(pzMesh, pzSurface, iSide == -1 ? -1 : 1);
            if (!r)
                return r << " (face " << axtest::BrepIdOf(pFace) << ")";
        }
        // A trimmed surface is judged without regard to any face use, so its mesh must follow the
        // surface normal itself.
        for (AX_ELEMENT* pTSur : TSurs()) {
            AX_MESH* pzMesh = nullptr;
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetTSurMesh(pTSur, &pzMesh) != 0 || ax_GetTSurGeometryPtr(pTSur, &pzSurface) != 0)
                return ::testing::AssertionFailure() << "trimmed surface unreadable";
            if (pzMesh == nullptr)
                continue;
            ::testing::AssertionResult r = MeshFits(pzMesh, pzSurface, 1);
            if (!r)
                return r << " (trimmed surface " << axtest::BrepIdOf(pTSur) << ")";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(FaceMeshAfterEditsTest, NoMeshOutlastsWhatItWasMadeFrom)
{
    using Shape = FaceMeshAfterEditsTest::Shape;
    // Takes (1, 2, 3) to (-1, 2, 3). The determinant is -1, so handedness changes along with
    // position.
    const double adMirror[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // A pure translation: (1, 2, 3) goes to (6, 0, 4) and normals keep their direction.
    const double adMove[16] = {1, 0, 0, 5, 0, 1, 0, -2, 0, 0, 1, 1, 0, 0, 0, 1};
    struct Edit {
        const char* acName;
        Shape eShape;
        std::function<void()> fnRun;
        // The edit changes nothing a mesh was made from: every mesh stays.
        bool bMeshesStay;
    };
    // The lambdas look up Face() and m_zShape when they run, so each edit acts on the body built
    // in its own pass of the loop. Exchanging u and v, or turning one of them, reverses the
    // normal, as dv x du = -(du x dv), and also changes the uv that belongs to a point.
    const Edit az[] = {
        {"surface with u and v exchanged", Shape::CYLINDER,
         [&] { ASSERT_EQ(0, ax_ReverseSurface(AX_REVERSE_EXCHANGE_UV, TSurOf(Face()))); }, false},
        {"surface turned in u", Shape::CYLINDER,
         [&] { ASSERT_EQ(0, ax_ReverseSurface(AX_REVERSE_TURN_U, TSurOf(Face()))); }, false},
        {"surface turned in v", Shape::BOX,
         [&] { ASSERT_EQ(0, ax_ReverseSurface(AX_REVERSE_TURN_V, TSurOf(Face()))); }, false},
        // A use of direction 0 stays 0, so only the surface turns the
        // normal; set to 1 again, the use does not turn.
        {"surface turned under a use of unknown direction", Shape::BOX,
         [&] {
             ASSERT_EQ(0, ax_SetTFaceDirection(FirstUse(Face()), 0));
             ASSERT_EQ(0, ax_ReverseSurface(AX_REVERSE_TURN_U, TSurOf(Face())));
             ASSERT_EQ(0, ax_SetTFaceDirection(FirstUse(Face()), 1));
         },
         false},
        {"body mirrored", Shape::CYLINDER, [&] { ASSERT_EQ(0, st_TransformBody(m_pzBody, 1e-6, adMirror)); }, false},
        {"body moved", Shape::CYLINDER, [&] { ASSERT_EQ(0, st_TransformBody(m_pzBody, 1e-6, adMove)); }, false},
        {"only use replaced by one against the normal", Shape::BOX,
         [&] {
             // The face has no use between the two calls. Afterwards its first use has direction
             // -1, so a mesh made for the old use would face the wrong way.
             ASSERT_EQ(0, ax_deltfc(FirstUse(Face())));
             ASSERT_EQ(0, ax_addtfc(Face(), Shell(m_zShape), -1, nullptr));
         },
         false},
        {"first of two uses removed, the other against the normal", Shape::BOX,
         [&] {
             // The added use belongs to no shell. The case relies on it following the original in
             // the face's list, so that it becomes the first use once the original is deleted.
             ASSERT_EQ(0, ax_addtfc(Face(), nullptr, -1, nullptr));
             ASSERT_EQ(0, ax_deltfc(FirstUse(Face())));
         },
         false},
        // The uv-curves' senses describe the same loops: the meshes stay.
        {"uv-curve senses forgotten and found again", Shape::BOX,
         [&] {
             for (AX_ELEMENT* pFace : Faces())
                 ASSERT_EQ(0, ax_SetNoSeamFaceEdgeDirUnknown(pFace, nullptr));
             // The value in iDir is not looked at; the call is made so that the direction is
             // worked out again.
             for (AX_ELEMENT* pUvc : m_zShape.vUvc) {
                 int iDir = 0;
                 ASSERT_EQ(0, ax_getdir(pUvc, &iDir));
             }
         },
         true},
    };
    for (const Edit& c : az) {
        SCOPED_TRACE(c.acName);
        // Edits are not undone, so each case starts from a newly built shape.
        Build(c.eShape);
        MeshAll();
        const int nMeshed = CountMeshes();
        // Every element must have a mesh before the edit; otherwise KeptMeshesFit could pass with
        // nothing to judge.
        ASSERT_EQ(static_cast<int>(Faces().size() + TSurs().size()), nMeshed);
        c.fnRun();
        // Survivors have to be judged and counted before MeshVolume runs, because it makes missing
        // face meshes anew and would hide what the edit dropped.
        EXPECT_TRUE(KeptMeshesFit());
        if (c.bMeshesStay) {
            EXPECT_EQ(nMeshed, CountMeshes());
        }
        const double dKept = MeshVolume();
        // With all meshes gone, the second volume comes from new ones only and serves as the
        // reference for the first.
        meshtest::ReleaseMeshes(m_pzModel);
        const double dNew = MeshVolume();
        // The tolerance is relative: a volume of 27, that of the 3 x 3 x 3 box, allows a
        // difference of 0.027.
        EXPECT_NEAR(dNew, dKept, 1e-3 * std::fabs(dNew));
        meshtest::ReleaseMeshes(m_pzModel);
    }
}

} // namespace
