#include "vuq_simplify/step_removal/sp_ApproximateFacesWithSimpleFace.h"

#include "vuq_simplify/step_removal/FaceApproximationTestSupport.h"
#include "vuq_simplify/step_removal/OrientationTestSupport.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"
#include "vuq_simplify/framework/TakeBackTestSupport.h"
#include "vuq_simplify/step_recognition/StepShaftTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/volume_cut/vertex_volume/ax_TransformVolume.h"
#include "nurbs/zb/er_stack.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/scope/KxmEnumAttributeType.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace {

class FaceApproximation : public fptest::CurvedFacesFixture {
protected:
    void TearDown() override
    {
        erClear();
        fptest::CurvedFacesFixture::TearDown();
    }
    // Faces wider and higher than the sliver tolerance of the sets used
    // here, so none is left out of the fit as a sliver.
    apxtest::SplitCylinder BuildCylinder(int n, double h, double r = kR, int nRow = 1, double rTop = -1)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        apxtest::SplitCylinder z = apxtest::AddSplitCylinder(b, r, h, n, nRow, rTop);
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
        return z;
    }
    steptest::BuiltBody BuildPlate(double dScale)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        steptest::BuiltBody z =
            steptest::AddPolyhedron(b, apxtest::HoledPlate(6 * dScale, dScale, 2.5 * dScale, 3.5 * dScale));
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
        return z;
    }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE); }
    // Every face turned to face the other way: the shell round a cavity.
    void TurnInsideOut() const
    {
        for (AX_ELEMENT* pzFace : Faces()) {
            AX_ELEMENT* pzTFace = nullptr;
            int iDir = 0;
            ASSERT_EQ(0, ax_GetFaceFirstTFace(pzFace, &pzTFace));
            ASSERT_EQ(0, ax_GetTFaceDirection(pzTFace, &iDir));
            ASSERT_EQ(0, ax_SetTFaceDirection(pzTFace, -iDir));
        }
    }
    // The faces whose uv-curves use the edge.
    static std::set<AX_ELEMENT*> FacesOfEdge(AX_ELEMENT* pzEdge)
    {
        std::set<AX_ELEMENT*> s;
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pzF = nullptr;
            EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pzF));
            s.insert(pzF);
        }
        return s;
    }
    std::set<int32_t> FaceIds() const
    {
        std::set<int32_t> s;
        for (AX_ELEMENT* p : Faces())
            s.insert(axtest::BrepIdOf(p));
        return s;
    }
    std::map<int, int> AttributeTypes() const
    {
        std::map<int, int> m;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllAttribute(m_pzBody, &n, &apz));
        for (int i = 0; i < n; ++i) {
            int iType = 0;
            EXPECT_EQ(0, ax_GetAttrType(apz[i], &iType));
            ++m[iType];
        }
        void* pv = apz;
        ax_free(&pv);
        return m;
    }
    size_t Shells() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_SHELL).size(); }
    // The enclosed volume from fresh meshes of the faces.
    double MeshVolume() const
    {
        for (AX_ELEMENT* p : Faces())
            EXPECT_EQ(0, ax_RemoveFaceMesh(p));
        const double adMeshTol[2] = {0.001, 2.0};
        double dVolume = 0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, reinterpret_cast<AX_ELEMENT*>(m_pzBody), &dVolume, nullptr));
        return dVolume;
    }

    struct OneFaceInput {
        std::vector<AX_ELEMENT*> vFace, vEdge;
    };
    struct OneFaceCase {
        const char* acName;
        std::function<OneFaceInput()> Build;
        int nVertex, nEdge, nFace;
        double dVolume, dVolumeTol;
        int nNewNote; // one identification per new face
        // Still refused (99); the body must then be as it was.
        bool bMayRefuse = false;
        // Where given, the distance of a point from the input faces'
        // surface: the new faces then lie on it, and the input faces in
        // them, within the model's tolerance.
        std::function<double(const ST_VEC3&)> OffInput = nullptr;
        // Refused (99), the body as it was.
        bool bMustRefuse = false;
    };
    // Points inside the faces, up to 16 of each, with their (u, v).
    static std::vector<std::pair<ST_VEC3, std::array<double, 2>>> PointsIn(AX_ELEMENT* pzFace)
    {
        constexpr int kPoints = 16;
        double adP[3 * kPoints], adUv[2 * kPoints];
        int nPoint = 0;
        const int iRc = ax_GenerateSamplingPointsOnFace2(pzFace, kPoints, adP, adUv, &nPoint);
        EXPECT_TRUE(iRc == 0 || iRc == -1) << iRc;
        std::vector<std::pair<ST_VEC3, std::array<double, 2>>> v;
        for (int k = 0; k < std::min(nPoint, kPoints); ++k)
            v.push_back({{adP[3 * k], adP[3 * k + 1], adP[3 * k + 2]}, {adUv[2 * k], adUv[2 * k + 1]}});
        return v;
    }
    // The distance of p from the face: from the foot on its surface when
    // that lies inside it, else infinite.
    double DistanceToFace(AX_ELEMENT* pzFace, const ST_VEC3& p) const
    {
        NF_SURFACE* pzSurf = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pzSurf, &u0, &u1, &v0, &v1));
        double dBest = std::numeric_limits<double>::infinity();
        // Starts over a grid, as a curved surface may hold several feet.
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 2; ++j) {
                double adFoot[3] = {0, 0, 0}, u = u0 + (u1 - u0) * i / 4, v = v0 + (v1 - v0) * j / 2, dDist = 0;
                int iStatus = 0;
                if (gm_SfPrp1(pzSurf, p.data(), u, v, adFoot, &u, &v, &dDist, &iStatus) != 0)
                    continue;
                int iIn = 1;
                if (ax_CheckUvPntIsInFace2(m_adTol, 1e-6, u, v, pzFace, &iIn, nullptr) == 0 && iIn != 1)
                    dBest = std::min(dBest, std::hypot(adFoot[0] - p[0], adFoot[1] - p[1], adFoot[2] - p[2]));
            }
        return dBest;
    }
    // Each case's faces replaced: the body comes back with the counts, closed,
    // its faces facing one side, of its volume, and with the new faces'
    // identifications as the only new marks; a refusal, where allowed,
    // leaves the body and its attributes as they were.
    void ExpectReplacedByOneFace(const std::vector<OneFaceCase>& vCase)
    {
        for (const OneFaceCase& c : vCase) {
            SCOPED_TRACE(c.acName);
            OneFaceInput zIn = c.Build();
            std::vector<AX_ELEMENT*>& vFace = zIn.vFace;
            ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
            // Sampling caches marks on the body: before the marks are read.
            std::vector<ST_VEC3> vInputPoint;
            if (c.OffInput)
                for (AX_ELEMENT* pzFace : vFace)
                    for (const auto& e : PointsIn(pzFace))
                        vInputPoint.push_back(e.first);
            const std::map<int, int> mAttrBefore = AttributeTypes();
            const std::set<int32_t> setBefore = FaceIds();
            const int nVertexBefore = axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX);
            const int nEdgeBefore = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
            const std::vector<AX_ELEMENT*> vInput = vFace;
            QrvErrorLogScope zLog;
            const int iRc = sp_ApproximateFacesWithSimpleFace(static_cast<int>(vFace.size()), vFace.data(),
                                                              static_cast<int>(zIn.vEdge.size()),
                                                              zIn.vEdge.empty() ? nullptr : zIn.vEdge.data(), 1, 1.0);
            if (c.bMustRefuse) {
                EXPECT_EQ(99, iRc);
            } else if (!c.bMayRefuse) {
                EXPECT_EQ(0, iRc);
            }
            EXPECT_EQ(1u, Shells());
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_TRUE(steptest::EdgesAgainstTheirShell(m_pzBody).empty());
            if (iRc != 0) {
                EXPECT_EQ(99, iRc);
                EXPECT_EQ(vInput, vFace);
                EXPECT_EQ(setBefore, FaceIds());
                EXPECT_EQ(mAttrBefore, AttributeTypes());
                EXPECT_EQ(nVertexBefore, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
                EXPECT_EQ(nEdgeBefore, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
                EXPECT_NEAR(c.dVolume, MeshVolume(), c.dVolumeTol);
                continue;
            }
            EXPECT_EQ((std::vector<AX_ELEMENT*>(vFace.size(), nullptr)), vFace);
            EXPECT_EQ(c.nVertex, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
            EXPECT_EQ(c.nEdge, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
            EXPECT_EQ(c.nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
            // The new faces' identifications; of the marks, only some of those
            // there before (the ones of vertices that went, go with them).
            std::map<int, int> mAttr = AttributeTypes(), mBefore = mAttrBefore;
            EXPECT_EQ(c.nNewNote, mAttr[mox::AX_NOTE] - mBefore[mox::AX_NOTE]);
            for (const auto& e : mAttr)
                if (e.first != mox::AX_NOTE) {
                    EXPECT_NE(0u, mAttrBefore.count(e.first)) << e.first;
                    EXPECT_LE(e.second, mBefore[e.first]) << e.first;
                }
            EXPECT_NEAR(c.dVolume, MeshVolume(), c.dVolumeTol);
            if (c.OffInput) {
                double dModelTol = 0;
                ASSERT_EQ(0, ax_GetTolByIndex(0, &dModelTol));
                std::vector<AX_ELEMENT*> vNew;
                for (AX_ELEMENT* pzFace : Faces())
                    if (setBefore.count(axtest::BrepIdOf(pzFace)) == 0)
                        vNew.push_back(pzFace);
                ASSERT_FALSE(vNew.empty());
                for (AX_ELEMENT* pzFace : vNew)
                    for (const auto& e : PointsIn(pzFace))
                        EXPECT_LE(c.OffInput(e.first), dModelTol)
                            << "new face at " << e.first[0] << " " << e.first[1] << " " << e.first[2];
                for (const ST_VEC3& p : vInputPoint) {
                    double dNear = std::numeric_limits<double>::infinity();
                    for (AX_ELEMENT* pzFace : vNew)
                        dNear = std::min(dNear, DistanceToFace(pzFace, p));
                    EXPECT_LE(dNear, dModelTol) << "input face at " << p[0] << " " << p[1] << " " << p[2];
                }
            }
        }
    }
};

// The split cylinder's meshes enclose pi r^2 h, within what the chords of
// the mesh tolerance cut off the discs (at most twice the chord height
// along the circumference) and the plate's meshes its volume.
TEST_F(FaceApproximation, TheFixturesMeshToTheirVolume)
{
    struct Case {
        const char* acName;
        int nSide;
        double h, r;
    };
    const Case azCase[] = {
        {"eight sides", 8, 2.0, kR},
        {"twelve sides", 12, 1.0, kR},
        {"two halves", 2, 2.0, kR},
        {"three sides", 3, 3.5, 1.25},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        BuildCylinder(c.nSide, c.h, c.r);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(M_PI * c.r * c.r * c.h, MeshVolume(), 2 * 0.001 * 2 * M_PI * c.r * c.h);
    }
    // Frusta of a cone, in one row and in two.
    for (int nRow : {1, 2}) {
        SCOPED_TRACE(nRow);
        const double r = 3.0, rTop = 2.0, h = 1.5;
        BuildCylinder(4, h, r, nRow, rTop);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_TRUE(steptest::EdgesAgainstTheirShell(m_pzBody).empty());
        EXPECT_NEAR(M_PI * h * (r * r + r * rTop + rTop * rTop) / 3, MeshVolume(), 2 * 0.001 * 2 * M_PI * r * h);
    }
    BuildPlate(1.0);
    EXPECT_NEAR(36.0 - 1.0, MeshVolume(), 1e-6);
    for (int nSide : {1, 2, 3}) {
        SCOPED_TRACE(nSide);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        apxtest::AddHalfRoundBar(b, 3.0, 1.5, nSide);
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        EXPECT_EQ(3 + nSide, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_TRUE(steptest::EdgesAgainstTheirShell(m_pzBody).empty());
        EXPECT_NEAR(M_PI * 9.0 * 1.5 / 2, MeshVolume(), 0.001 * 2 * M_PI * 3.0 * 1.5);
    }
}

TEST_F(FaceApproximation, TheFixturesAreClosedShells)
{
    BuildCylinder(12, 1.0);
    EXPECT_EQ(14u, Faces().size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    BuildPlate(1.0);
    EXPECT_EQ(16u, Faces().size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// Two faces of 45 degrees of one cylinder give one new face whose surface
// runs along the cylinder over the area they covered; the body keeps its
// faces and shells and no work copy is left.
TEST_F(FaceApproximation, ACylinderPatchWithoutReplacingAddsOneFaceOnTheCylinder)
{
    apxtest::SplitCylinder z = BuildCylinder(8, 2.0);
    const std::set<int32_t> setBefore = FaceIds();
    std::vector<AX_ELEMENT*> vFace{z.vpzSide[0], z.vpzSide[1]};
    ASSERT_EQ(0, sp_ApproximateFacesWithSimpleFace(2, vFace.data(), 0, nullptr, 0, 1.0));
    EXPECT_EQ(z.vpzSide[0], vFace[0]);
    EXPECT_EQ(1u, Shells());
    std::set<int32_t> setAfter = FaceIds();
    ASSERT_EQ(setBefore.size() + 1, setAfter.size());
    for (int32_t i : setBefore)
        EXPECT_EQ(1u, setAfter.erase(i));
    AX_ELEMENT* pzNew = nullptr;
    for (AX_ELEMENT* p : Faces())
        if (axtest::BrepIdOf(p) == *setAfter.begin())
            pzNew = p;
    NF_SURFACE* pzSurf = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzNew, &pzSurf));
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gm_GetSurfParamRange(pzSurf, &u0, &u1, &v0, &v1));
    // Points of the covered area of the cylinder r = 2, angles 0 .. 90
    // degrees, heights 0 .. 2, lie close to the fitted surface: within a
    // small part of the sagitta r (1 - cos 45 degrees), by which the plane of
    // the chord would miss the middle.
    double dWorst = 0;
    for (int i = 1; i < 6; ++i)
        for (int j = 1; j < 4; ++j) {
            const double a = M_PI / 2 * i / 6, h = 0.5 * j;
            const double p[3] = {kR * std::cos(a), kR * std::sin(a), h};
            double foot[3] = {0, 0, 0}, u = 0, v = 0, d = 0;
            int iStatus = 0;
            ASSERT_EQ(0, gm_SfPrp1(pzSurf, p, 0.5 * (u0 + u1), 0.5 * (v0 + v1), foot, &u, &v, &d, &iStatus));
            dWorst = std::max(dWorst, std::hypot(foot[0] - p[0], foot[1] - p[1], foot[2] - p[2]));
        }
    EXPECT_LT(dWorst, 0.15 * kR * (1 - std::cos(M_PI / 4)));
}

// All edges at most ten times model tolerance 5: no length counts, and that
// tolerance becomes the representative length (an empty list was indexed).
TEST_F(FaceApproximation, ShortEdgesGiveModelToleranceFiveAsRepresentativeLength)
{
    double t5 = 0;
    ASSERT_EQ(0, ax_GetTolByIndex(5, &t5));
    ASSERT_GT(t5, 0);
    steptest::BuiltBody z = BuildPlate(t5);
    std::vector<AX_ELEMENT*> vFace{z.Face(0), z.Face(1), z.Face(2), z.Face(3)};
    double dSliver = 0, dRepresentative = 0, dDiagonal = 0;
    ASSERT_EQ(0, st_DetermineTolSliver(4, vFace.data(), &dSliver, &dRepresentative, &dDiagonal));
    EXPECT_DOUBLE_EQ(t5, dRepresentative);
    EXPECT_DOUBLE_EQ(std::min(1.5, t5), dSliver);
    // The top's edges: the outer ones of 6, the hole's of 1 and the slants
    // of about 3.5: the length at 40 % of the twelve sorted lengths is the
    // fifth.
    steptest::BuiltBody zPlate = BuildPlate(1.0);
    std::vector<AX_ELEMENT*> vTop{zPlate.Face(0), zPlate.Face(1), zPlate.Face(2), zPlate.Face(3)};
    ASSERT_EQ(0, st_DetermineTolSliver(4, vTop.data(), &dSliver, &dRepresentative, &dDiagonal));
    EXPECT_NEAR(std::hypot(2.5, 2.5), dRepresentative, 1e-9);
    EXPECT_DOUBLE_EQ(1.5, dSliver);
    EXPECT_NEAR(std::hypot(6.0, 6.0), dDiagonal, 0.05);
}

// A separating edge that lies between no two faces of the set orders no
// face group: the separation gives -1 and the driver changes nothing, with
// no work copy left behind.
TEST_F(FaceApproximation, SeparatingEdgesThatOrderNoGroupGiveMinusOne)
{
    steptest::BuiltBody z = BuildPlate(1.0);
    const std::set<int32_t> setBefore = FaceIds();
    std::vector<AX_ELEMENT*> vFace{z.Face(0), z.Face(1), z.Face(2), z.Face(3)};
    // The edge shared by the top face 0 and the outer side 8.
    AX_ELEMENT* pzEdge = nullptr;
    for (AX_ELEMENT* pzE : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
        const std::set<AX_ELEMENT*> s = FacesOfEdge(pzE);
        if (s.count(z.Face(0)) != 0 && s.count(z.Face(8)) != 0)
            pzEdge = pzE;
    }
    ASSERT_NE(nullptr, pzEdge);
    EXPECT_EQ(-1, sp_ApproximateFacesWithSimpleFace(4, vFace.data(), 1, &pzEdge, 1, 1.0));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(z.Face(i), vFace[i]);
    // A failed approximation leaves the body as it was: the new faces of
    // the groups, the copies and the work shell are gone.
    EXPECT_EQ(setBefore, FaceIds());
    EXPECT_EQ(1u, Shells());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// Replacing a closed shell whole leaves no boundary to join the new face
// to, and on an open plate (an outer side taken away) the top's edge along
// the gap has no face beyond it: the input faces stay and the new face is
// taken back, so the body is as it was.
TEST_F(FaceApproximation, ReplacingWithoutANeighbourAlongTheBoundaryKeepsTheInputFaces)
{
    struct Case {
        const char* acName;
        bool bWhole;
    };
    const Case azCase[] = {
        {"the whole closed shell", true},
        {"the top of a plate open at a side", false},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        steptest::BuiltBody z = BuildPlate(1.0);
        if (!c.bWhole) {
            AX_ELEMENT* pzSide = z.Face(8);
            ASSERT_EQ(0, sp_RemoveFaceAndRelatedEdge(&pzSide));
        }
        const std::set<int32_t> setBefore = FaceIds();
        const size_t nEdgeBefore = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
        const std::map<int, int> mAttr = AttributeTypes();
        std::vector<AX_ELEMENT*> vFace = z.vFace;
        if (!c.bWhole)
            vFace.assign(z.vFace.begin(), z.vFace.begin() + 4);
        const std::vector<AX_ELEMENT*> vInput = vFace;
        EXPECT_EQ(99,
                  sp_ApproximateFacesWithSimpleFace(static_cast<int>(vFace.size()), vFace.data(), 0, nullptr, 1, 1.0));
        EXPECT_EQ(vInput, vFace);
        EXPECT_EQ(setBefore, FaceIds());
        EXPECT_EQ(nEdgeBefore, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
        EXPECT_EQ(mAttr, AttributeTypes());
        EXPECT_EQ(1u, Shells());
        if (c.bWhole) {
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        }
    }
}

// Sides parted by separating edges, approximated without replacing: five
// faces of eight (225 degrees) with the generator between faces 2 and 3,
// and a whole wall in two bands with the circle between them. Each part
// gets its new face, on the cylinder, and they meet at the separating
// curve; the old faces stay and no work copy is left.
TEST_F(FaceApproximation, AWrapPastHalfATurnGivesOneFacePerGroup)
{
    struct Case {
        const char* acName;
        int nSide, nRow;
        double h, r;
    };
    const Case azCase[] = {
        {"five sides of eight at a generator", 8, 1, 2.0, kR},
        {"a whole wall in two bands", 2, 2, 1.5, 3.0},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        apxtest::SplitCylinder z = BuildCylinder(c.nSide, c.h, c.r, c.nRow);
        const std::set<int32_t> setBefore = FaceIds();
        std::vector<AX_ELEMENT*> vFace = z.vpzSide, vEdge;
        if (c.nRow == 1) {
            vFace.resize(5);
            vEdge = {z.vpzSeam[3]};
        } else {
            for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
                const std::set<AX_ELEMENT*> s = FacesOfEdge(pzEdge);
                if (s.count(z.vpzSide[0]) + s.count(z.vpzSide[1]) == 1 &&
                    s.count(z.vpzSide[2]) + s.count(z.vpzSide[3]) == 1)
                    vEdge.push_back(pzEdge);
            }
            ASSERT_EQ(2u, vEdge.size());
        }
        ASSERT_EQ(0, sp_ApproximateFacesWithSimpleFace(static_cast<int>(vFace.size()), vFace.data(),
                                                       static_cast<int>(vEdge.size()), vEdge.data(), 0, 1.0));
        std::set<int32_t> setAfter = FaceIds();
        for (int32_t i : setBefore)
            EXPECT_EQ(1u, setAfter.erase(i));
        EXPECT_EQ(2u, setAfter.size());
        EXPECT_EQ(1u, Shells());
        // The new faces' corners lie on the cylinder, and the two share an
        // edge.
        std::map<AX_ELEMENT*, int> mEdgeUse;
        for (AX_ELEMENT* pzFace : Faces()) {
            if (setAfter.count(axtest::BrepIdOf(pzFace)) == 0)
                continue;
            std::set<AX_ELEMENT*> setEdge;
            for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
                for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                    AX_ELEMENT* pzEdge = nullptr;
                    ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                    setEdge.insert(pzEdge);
                    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
                    ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
                    for (AX_ELEMENT* pzVertex : {pzStart, pzEnd}) {
                        double p[3] = {0, 0, 0};
                        ASSERT_EQ(0, ax_GetVertexGeometry(pzVertex, p));
                        EXPECT_NEAR(c.r, std::hypot(p[0], p[1]), 1e-6);
                    }
                }
            for (AX_ELEMENT* pzEdge : setEdge)
                ++mEdgeUse[pzEdge];
        }
        int nShared = 0;
        for (const auto& e : mEdgeUse)
            nShared += e.second == 2 ? 1 : 0;
        EXPECT_LT(0, nShared);
    }
}

// The four faces round the hole of the plate's top, or of its bottom, give
// way to one face in their shell, facing out; no work copy is left. The
// walls grow up to the new face and it is cut along them: the shell is
// closed again, the new face has the outer loop and the hole's, and the
// volume is the plate's, a^2 t - (c1 - c0)^2 t.
TEST_F(FaceApproximation, AHoledPlateTopIsReplacedByOneFace)
{
    struct Case {
        const char* acName;
        double dScale;
        size_t iFirstFace;
    };
    const Case azCase[] = {
        {"top", 1.0, 0},
        {"bottom", 1.0, 4},
        {"top of a plate twice the size", 2.0, 0},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        steptest::BuiltBody z = BuildPlate(c.dScale);
        std::set<int32_t> setKept = FaceIds();
        std::vector<AX_ELEMENT*> vFace;
        for (size_t i = c.iFirstFace; i < c.iFirstFace + 4; ++i)
            vFace.push_back(z.Face(i));
        for (AX_ELEMENT* p : vFace)
            setKept.erase(axtest::BrepIdOf(p));
        ASSERT_EQ(0, sp_ApproximateFacesWithSimpleFace(4, vFace.data(), 0, nullptr, 1, c.dScale));
        EXPECT_EQ((std::vector<AX_ELEMENT*>(4, nullptr)), vFace);
        std::set<int32_t> setAfter = FaceIds();
        for (int32_t i : setKept)
            EXPECT_EQ(1u, setAfter.erase(i));
        ASSERT_EQ(1u, setAfter.size());
        EXPECT_EQ(1u, Shells());
        AX_ELEMENT* pzNew = nullptr;
        for (AX_ELEMENT* p : Faces())
            if (axtest::BrepIdOf(p) == *setAfter.begin())
                pzNew = p;
        AX_ELEMENT* pzTFace = nullptr;
        ASSERT_EQ(0, ax_GetFaceFirstTFace(pzNew, &pzTFace));
        ASSERT_NE(nullptr, pzTFace);
        AX_ELEMENT* pzShell = nullptr;
        ASSERT_EQ(0, ax_GetTFaceShell(pzTFace, &pzShell));
        EXPECT_EQ(z.zHandles.vShell.at(0), pzShell);
        EXPECT_EQ(2u, axtest::BrepListOf(pzNew, AX_LIST_FACE_LOOP).size());
        // Every outer side and every hole wall meets the new face.
        std::set<AX_ELEMENT*> setWall;
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            const std::set<AX_ELEMENT*> s = FacesOfEdge(pzEdge);
            EXPECT_EQ(2u, s.size()) << "edge " << axtest::BrepIdOf(pzEdge);
            if (s.count(pzNew) != 0)
                setWall.insert(s.begin(), s.end());
        }
        setWall.erase(pzNew);
        EXPECT_EQ((std::set<AX_ELEMENT*>(z.vFace.begin() + 8, z.vFace.end())), setWall);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        const double a = 6 * c.dScale, t = c.dScale, w = c.dScale;
        EXPECT_NEAR(a * a * t - w * w * t, MeshVolume(), 1e-6 * a * a * t);
    }
}

// Sides of the cylinder replaced: one of eight by the copy the fit gives
// for a single face, on the cylinder of its neighbours; two of eight as one
// face; five of eight split at the generator between faces 2 and 3 into
// two faces. The new faces take the old faces' place in the shell, every face that
// touched the old ones along an edge now meets a new face there, and the
// shell is closed again.
TEST_F(FaceApproximation, ReplacedCylinderSidesCloseTheShellAgain)
{
    struct Case {
        const char* acName;
        int nSide;
        int iSeam; // separating generator, -1 for none
        size_t nNewFace;
    };
    const Case azCase[] = {
        {"one side as one face", 1, -1, 1},
        {"two sides as one face", 2, -1, 1},
        {"five sides as two faces", 5, 3, 2},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        apxtest::SplitCylinder z = BuildCylinder(8, 2.0);
        std::set<int32_t> setKept = FaceIds();
        std::vector<AX_ELEMENT*> vFace(z.vpzSide.begin(), z.vpzSide.begin() + c.nSide);
        for (AX_ELEMENT* p : vFace)
            setKept.erase(axtest::BrepIdOf(p));
        AX_ELEMENT* pzSeam = c.iSeam < 0 ? nullptr : z.vpzSeam[static_cast<size_t>(c.iSeam)];
        ASSERT_EQ(0, sp_ApproximateFacesWithSimpleFace(c.nSide, vFace.data(), pzSeam != nullptr ? 1 : 0,
                                                       pzSeam != nullptr ? &pzSeam : nullptr, 1, 1.0));
        EXPECT_EQ((std::vector<AX_ELEMENT*>(static_cast<size_t>(c.nSide), nullptr)), vFace);
        std::set<int32_t> setNew = FaceIds();
        for (int32_t i : setKept)
            EXPECT_EQ(1u, setNew.erase(i));
        EXPECT_EQ(c.nNewFace, setNew.size());
        EXPECT_EQ(1u, Shells());
        std::set<AX_ELEMENT*> setMet;
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            const std::set<AX_ELEMENT*> s = FacesOfEdge(pzEdge);
            EXPECT_EQ(2u, s.size()) << "edge " << axtest::BrepIdOf(pzEdge);
            bool bNew = false;
            for (AX_ELEMENT* p : s)
                bNew = bNew || setNew.count(axtest::BrepIdOf(p)) != 0;
            if (bNew)
                for (AX_ELEMENT* p : s)
                    if (setNew.count(axtest::BrepIdOf(p)) == 0)
                        setMet.insert(p);
        }
        const std::set<AX_ELEMENT*> setNeighbor{z.vpzSide[static_cast<size_t>(c.nSide)], z.vpzSide[7], z.pzBottom,
                                                z.pzTop};
        EXPECT_EQ(setNeighbor, setMet);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        // One side comes back as a copy on the cylinder itself.
        if (c.nSide == 1) {
            EXPECT_NEAR(M_PI * kR * kR * 2.0, MeshVolume(), 2 * 0.001 * 2 * M_PI * kR * 2.0);
        }
    }
}

// The faces are replaced in their own body whichever body is current: the
// work copies and the copies the result is measured against are made in
// that body and go from it. With another body current (a second cylinder
// of the same ids), two sides of eight still become one face of a closed
// shell, the other body keeps its faces, edges and vertices, and it is
// current again afterwards. The copies had gone into the current body,
// stayed there, and the replace was refused (99).
TEST_F(FaceApproximation, FacesAreReplacedInTheirBodyWhicheverBodyIsCurrent)
{
    for (const int bReplace : {1, 0}) {
        SCOPED_TRACE(bReplace);
        apxtest::SplitCylinder z = BuildCylinder(8, 2.0);
        _AX_BODY* const pzFaces = m_pzBody;
        BuildCylinder(8, 2.0);
        _AX_BODY* const pzOther = m_pzBody;
        const int anOther[3] = {axtest::BrepCount(pzOther, AX_LIST_BODY_FACE),
                                axtest::BrepCount(pzOther, AX_LIST_BODY_EDGE),
                                axtest::BrepCount(pzOther, AX_LIST_BODY_VERTEX)};
        ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
        m_pzBody = pzFaces;
        const size_t nBefore = Faces().size();
        std::map<int, int> mAttrBefore = AttributeTypes();
        std::vector<AX_ELEMENT*> vFace(z.vpzSide.begin(), z.vpzSide.begin() + 2);
        EXPECT_EQ(0, sp_ApproximateFacesWithSimpleFace(2, vFace.data(), 0, nullptr, bReplace, 1.0));
        EXPECT_EQ(bReplace != 0 ? nBefore - 1 : nBefore + 1, Faces().size());
        EXPECT_EQ(1u, Shells());
        if (bReplace != 0) {
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        }
        // The new face's identification is the only new mark.
        std::map<int, int> mAttr = AttributeTypes();
        EXPECT_EQ(1, mAttr[mox::AX_NOTE] - mAttrBefore[mox::AX_NOTE]);
        for (const auto& e : mAttr)
            if (e.first != mox::AX_NOTE) {
                EXPECT_LE(e.second, mAttrBefore[e.first]) << e.first;
            }
        EXPECT_EQ(anOther[0], axtest::BrepCount(pzOther, AX_LIST_BODY_FACE));
        EXPECT_EQ(anOther[1], axtest::BrepCount(pzOther, AX_LIST_BODY_EDGE));
        EXPECT_EQ(anOther[2], axtest::BrepCount(pzOther, AX_LIST_BODY_VERTEX));
        EXPECT_TRUE(axtest::CheckClosedShell(pzOther));
        _AX_BODY* pzCurrent = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(pzOther, pzCurrent);
    }
}

// A separating edge whose id cannot be read ends the driver after the
// copies were made (the copied neighbours too): they go all the same.
TEST_F(FaceApproximation, AFailedDriverStepLeavesNoWorkCopy)
{
    steptest::BuiltBody z = BuildPlate(1.0);
    const std::set<int32_t> setBefore = FaceIds();
    const size_t nEdgeBefore = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
    std::vector<AX_ELEMENT*> vFace{z.Face(0), z.Face(1)};
    AX_ELEMENT* pzNoEdge = nullptr;
    EXPECT_EQ(99, sp_ApproximateFacesWithSimpleFace(2, vFace.data(), 1, &pzNoEdge, 1, 1.0));
    EXPECT_EQ(setBefore, FaceIds());
    EXPECT_EQ(nEdgeBefore, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(1u, Shells());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// Faces on two surfaces replaced by one face: a side of the split cylinder
// with the bottom disc, where the join is refused or leaves a gap, and a
// quarter of the plate's top with the outer side below it, where the join
// left a gap and was taken for a success. The replace fails, and the body
// is as it was: the same faces, edges, vertices and attributes (the new
// face and the work copies take their identification notes along), the
// input faces in the caller's entries, a closed shell and its volume.
TEST_F(FaceApproximation, AFailedJoinLeavesTheBodyAsItWas)
{
    struct Case {
        const char* acName;
        std::function<std::vector<AX_ELEMENT*>()> Build;
        double dVolume, dVolumeTol;
    };
    const double dCylinder = M_PI * kR * kR * 2.0, dCylinderTol = 2 * 0.001 * 2 * M_PI * kR * 2.0;
    const Case azCase[] = {
        {"a side of eight and the bottom",
         [&] {
             const apxtest::SplitCylinder z = BuildCylinder(8, 2.0);
             return std::vector<AX_ELEMENT*>{z.vpzSide[0], z.pzBottom};
         },
         dCylinder, dCylinderTol},
        {"a side of twelve and the bottom",
         [&] {
             const apxtest::SplitCylinder z = BuildCylinder(12, 2.0);
             return std::vector<AX_ELEMENT*>{z.vpzSide[5], z.pzBottom};
         },
         dCylinder, dCylinderTol},
        {"a top quarter and an outer side of the plate",
         [&] {
             const steptest::BuiltBody z = BuildPlate(1.0);
             return std::vector<AX_ELEMENT*>{z.Face(0), z.Face(8)};
         },
         35.0, 1e-6},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<AX_ELEMENT*> vInput = c.Build();
        const std::set<int32_t> setBefore = FaceIds();
        const size_t nEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
        const size_t nVertex = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size();
        const std::map<int, int> mAttr = AttributeTypes();
        std::vector<AX_ELEMENT*> vFace = vInput;
        EXPECT_EQ(99, sp_ApproximateFacesWithSimpleFace(static_cast<int>(vFace.size()), vFace.data(), 0, nullptr, 1,
                                                        1.0));
        erClear();
        EXPECT_EQ(vInput, vFace);
        EXPECT_EQ(setBefore, FaceIds());
        EXPECT_EQ(nEdge, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
        EXPECT_EQ(nVertex, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size());
        EXPECT_EQ(mAttr, AttributeTypes());
        EXPECT_EQ(1u, Shells());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(c.dVolume, MeshVolume(), c.dVolumeTol);
    }
}


// Sides of the cylinder in two groups at a generator, replaced: the sides
// on each side of it become one face of the cylinder, and the two meet at
// the generator. The body is one closed shell with no new face left
// outside it, of the cylinder's volume, and the one new face's pieces share
// its identification; no other note is left (the identifications of the
// separating edges' copies stayed behind, naming nothing). Two sides split
// between them had been refused (-1): no piece of the two groups' sheets,
// trimmed against each other, kept its record.
TEST_F(FaceApproximation, SidesInTwoGroupsAreReplacedByAFaceEach)
{
    struct Case {
        const char* acName;
        int nSide;
        int iSeam;
        int nVertex, nEdge, nFace;
    };
    const Case azCase[] = {
        {"three sides split at generator 1", 3, 1, 14, 21, 9},
        {"two sides split between them", 2, 1, 16, 24, 10},
        {"five sides split at generator 3", 5, 3, 10, 15, 7},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        apxtest::SplitCylinder z = BuildCylinder(8, 2.0);
        const std::map<int, int> mAttrBefore = AttributeTypes();
        std::vector<AX_ELEMENT*> vFace(z.vpzSide.begin(), z.vpzSide.begin() + c.nSide);
        AX_ELEMENT* pzSeam = z.vpzSeam[static_cast<size_t>(c.iSeam)];
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, sp_ApproximateFacesWithSimpleFace(c.nSide, vFace.data(), 1, &pzSeam, 1, 1.0));
        EXPECT_EQ(1u, Shells());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_TRUE(steptest::EdgesAgainstTheirShell(m_pzBody).empty());
        for (AX_ELEMENT* pzFace : Faces()) {
            AX_ELEMENT* pzTFace = nullptr;
            EXPECT_EQ(0, ax_GetFaceFirstTFace(pzFace, &pzTFace));
            EXPECT_NE(nullptr, pzTFace) << "face " << axtest::BrepIdOf(pzFace);
        }
        EXPECT_EQ(c.nVertex, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(c.nEdge, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(c.nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        std::map<int, int> mAttr = AttributeTypes(), mBefore = mAttrBefore;
        EXPECT_EQ(1, mAttr[mox::AX_NOTE] - mBefore[mox::AX_NOTE]);
        EXPECT_NEAR(M_PI * kR * kR * 2.0, MeshVolume(), 2 * 0.001 * 2 * M_PI * kR * 2.0);
    }
}

// A full cylinder face replaced: one face without separating edges is its
// own simple face. Divided first, its pieces went to one fitted sheet that
// covered part of the turn only, and the stitch left the shell open (99).
// The shaft comes back F3 E3 V2, closed, of its volume.
TEST_F(FaceApproximation, AFullCylinderFaceIsReplacedByTheCylinder)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    const steptest::PlainShaft z = steptest::AddPlainShaft(b, kR, 3.0);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    AX_ELEMENT* pzFace = z.pzSide;
    ASSERT_EQ(0, sp_ApproximateFacesWithSimpleFace(1, &pzFace, 0, nullptr, 1, 1.0));
    EXPECT_EQ(nullptr, pzFace);
    EXPECT_EQ(3u, Faces().size());
    EXPECT_EQ(3u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(2u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size());
    EXPECT_EQ(1u, Shells());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(z.dVolume, MeshVolume(), 2 * 0.001 * 2 * M_PI * kR * 3.0);
}

// Sides that no one simple face covers: two pairs of sides facing away from
// each other across the axis (two connected groups, no separating edge),
// where the fit stays farther from the points than half the faces' size
// (the replace ran for minutes in the stitch); and the eight sides of an
// octagonal prism, which close round its axis but lie on no cylinder. The
// replace fails at once and the body is as it was.
TEST_F(FaceApproximation, SidesNoOneSheetCoversAreLeftAsTheyWere)
{
    struct Case {
        const char* acName;
        std::function<std::vector<AX_ELEMENT*>()> Build;
        double dVolume, dVolumeTol;
    };
    const double dOctagon = 2 * std::sqrt(2.0) * kR * kR * 2.0;
    const Case azCase[] = {
        {"two pairs facing away",
         [&] {
             const apxtest::SplitCylinder z = BuildCylinder(8, 2.0);
             return std::vector<AX_ELEMENT*>{z.vpzSide[0], z.vpzSide[1], z.vpzSide[4], z.vpzSide[5]};
         },
         M_PI * kR * kR * 2.0, 2 * 0.001 * 2 * M_PI * kR * 2.0},
        {"the sides of an octagonal prism",
         [&] {
             std::vector<std::array<double, 2>> vProfile;
             for (int k = 0; k < 8; ++k)
                 vProfile.push_back({kR * std::cos(M_PI * k / 4), kR * std::sin(M_PI * k / 4)});
             m_pzBody = NewBody();
             axtest::BrepBodyBuilder b(m_pzBody);
             const steptest::BuiltBody z = steptest::AddPolyhedron(b, steptest::Prism(vProfile, 2.0));
             EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
             return std::vector<AX_ELEMENT*>(z.vFace.begin(), z.vFace.begin() + 8);
         },
         dOctagon, 1e-6 * dOctagon},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<AX_ELEMENT*> vInput = c.Build();
        const std::set<int32_t> setBefore = FaceIds();
        const size_t nEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
        std::vector<AX_ELEMENT*> vFace = vInput;
        for (int bReplace : {1, 0}) {
            SCOPED_TRACE(bReplace);
            QrvErrorLogScope zLog;
            EXPECT_EQ(99, sp_ApproximateFacesWithSimpleFace(static_cast<int>(vFace.size()), vFace.data(), 0, nullptr,
                                                            bReplace, 1.0));
            EXPECT_EQ(vInput, vFace);
            EXPECT_EQ(setBefore, FaceIds());
            EXPECT_EQ(nEdge, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
            EXPECT_EQ(1u, Shells());
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        }
        EXPECT_NEAR(c.dVolume, MeshVolume(), c.dVolumeTol);
    }
}

// The whole wall of a cylinder in several faces (round the axis, in rows
// along it, and round a cavity), replaced: the faces all round the axis
// give a cylinder closed round it, with its seam, and the shaft comes back
// with one wall, F3 E3 V2, closed, of its volume, with no mark of the run
// left. The wall had been refused (99), its fit a sheet far from the points.
TEST_F(FaceApproximation, AWholeWallOfSidesIsReplacedByOneCylinder)
{
    struct Case {
        const char* acName;
        int nSide, nRow;
        double h, r;
        bool bCavity; // the shell turned inside out: the wall faces the axis
    };
    const Case azCase[] = {
        {"eight sides", 8, 1, 2.0, kR, false},
        {"two halves", 2, 1, 2.0, kR, false},
        {"three sides, slimmer and taller", 3, 1, 3.5, 1.25, false},
        {"two rows of six sides", 6, 2, 3.0, 1.5, false},
        {"two halves round a cavity", 2, 1, 2.0, kR, true},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        const apxtest::SplitCylinder z = BuildCylinder(c.nSide, c.h, c.r, c.nRow);
        if (c.bCavity)
            TurnInsideOut();
        std::vector<AX_ELEMENT*> vFace = z.vpzSide;
        EXPECT_EQ(0, sp_ApproximateFacesWithSimpleFace(static_cast<int>(vFace.size()), vFace.data(), 0, nullptr, 1,
                                                       1.0));
        EXPECT_EQ((std::vector<AX_ELEMENT*>(z.vpzSide.size(), nullptr)), vFace);
        const std::vector<AX_ELEMENT*> vAfter = Faces();
        EXPECT_EQ(3u, vAfter.size());
        EXPECT_EQ(3u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
        EXPECT_EQ(2u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size());
        EXPECT_EQ(1u, Shells());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        // No mark of the run stays; the old vertices' marks went with them,
        // and the wall carries its identification.
        EXPECT_EQ((std::map<int, int>{{mox::AX_NOTE, 1}}), AttributeTypes());
        EXPECT_NEAR((c.bCavity ? -1 : 1) * M_PI * c.r * c.r * c.h, MeshVolume(), 2 * 0.001 * 2 * M_PI * c.r * c.h);
        // The wall lies on the cylinder of radius r.
        for (AX_ELEMENT* pzFace : vAfter) {
            if (pzFace == z.pzBottom || pzFace == z.pzTop)
                continue;
            NF_SURFACE* pzSurf = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf));
            double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
            ASSERT_EQ(0, gm_GetSurfParamRange(pzSurf, &u0, &u1, &v0, &v1));
            for (int i = 0; i <= 8; ++i)
                for (int j = 0; j <= 2; ++j) {
                    const double adUv[2] = {u0 + (u1 - u0) * i / 8, v0 + (v1 - v0) * j / 2};
                    double adP[3] = {0, 0, 0};
                    ASSERT_EQ(0, gm_GetVectorsOnSrf(m_adTol, pzSurf, adUv, adP, nullptr, nullptr, nullptr));
                    EXPECT_NEAR(c.r, std::hypot(adP[0], adP[1]), 1e-9) << "u " << adUv[0] << " v " << adUv[1];
                }
        }
    }
}

// The same walls approximated without replacing: the body keeps its faces
// and its shell, and one new face is added beside them, the full turn of the
// cylinder, bounded by its two circles and its seam.
TEST_F(FaceApproximation, AWholeWallApproximatedAloneGivesTheFullCylinder)
{
    for (int nSide : {8, 2}) {
        SCOPED_TRACE(nSide);
        const apxtest::SplitCylinder z = BuildCylinder(nSide, 2.0);
        const std::set<int32_t> setBefore = FaceIds();
        std::vector<AX_ELEMENT*> vFace = z.vpzSide;
        EXPECT_EQ(0, sp_ApproximateFacesWithSimpleFace(nSide, vFace.data(), 0, nullptr, 0, 1.0));
        EXPECT_EQ(z.vpzSide, vFace);
        std::set<int32_t> setNew = FaceIds();
        for (int32_t i : setBefore)
            EXPECT_EQ(1u, setNew.erase(i));
        ASSERT_EQ(1u, setNew.size());
        AX_ELEMENT* pzNew = nullptr;
        for (AX_ELEMENT* p : Faces())
            if (axtest::BrepIdOf(p) == *setNew.begin())
                pzNew = p;
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzNew, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        std::map<AX_ELEMENT*, int> mUse;
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            ++mUse[pzEdge];
        }
        // Two circles used once, the seam twice.
        std::multiset<int> setUse;
        for (const auto& e : mUse)
            setUse.insert(e.second);
        EXPECT_EQ((std::multiset<int>{1, 1, 2}), setUse);
        EXPECT_EQ(1u, Shells());
    }
}

// Faces that one simple face covers, replaced: a half turn of a cylinder in
// two faces (two sides of four, one side in two rows, the wall of a
// half-round bar), a block's top cut into four faces about an inner corner;
// and, with separating edges, a whole wall in bands at the circles between
// them and that top kept in two halves. The body comes back with the plain
// shape's faces (each band or half one face), closed, its faces facing one
// side, of its volume, and with no mark of the run. Each was refused (99):
// a sheet fitted over one frame bends away from a half turn's ends, and the
// plane fitted to the cut top came out shifted off it, so neither met the
// faces around; in two rows, the half-turn neighbour grown across both its
// ends closes on its seam, and the pieces of its intersection along that
// seam were taken apart. The bands were cut into sectors of a third of a
// turn, whose sheets the fit could not make, and bands on one cylinder
// would get coinciding surfaces, which no intersection trims. Separating
// arcs that leave bands joined were refused too; the joined bands are one
// face.
TEST_F(FaceApproximation, AHalfTurnOrACutTopIsReplacedByOneFace)
{
    const double r = 3.0, h = 1.5;
    const double dCylTol = 2 * 0.001 * 2 * M_PI * r * h;
    const double L = 4, d = 3, H = 1, x = 1.5, y = 1;
    const auto EdgeBetween = [&](AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1) {
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            const std::set<AX_ELEMENT*> s = FacesOfEdge(pzEdge);
            if (s == std::set<AX_ELEMENT*>{pzFace0, pzFace1})
                return pzEdge;
        }
        ADD_FAILURE() << "no edge between the faces";
        return static_cast<AX_ELEMENT*>(nullptr);
    };
    // The whole wall of n sides in rows, separated at the circles between
    // the rows; of the circle above row l only the arcs k < anArc[l] when
    // given.
    const auto Bands = [&](int n, int nRow, std::vector<size_t> vnArc = {}) {
        const apxtest::SplitCylinder z = BuildCylinder(n, h, r, nRow);
        std::vector<AX_ELEMENT*> vCircle;
        for (size_t l = 0; l + 1 < static_cast<size_t>(nRow); ++l)
            for (size_t k = 0; k < (vnArc.empty() ? static_cast<size_t>(n) : vnArc[l]); ++k)
                vCircle.push_back(EdgeBetween(z.vpzSide[l * n + k], z.vpzSide[(l + 1) * n + k]));
        return OneFaceInput{z.vpzSide, vCircle};
    };
    const auto BlockTopInFour = [&] {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        // Corners: bottom 0-3, top corners 4-7, top edge middles 8-11
        // (front, right, back, left), the inner corner 12.
        steptest::Polyhedron zP;
        zP.vCorner = {{0, 0, 0}, {L, 0, 0}, {L, d, 0}, {0, d, 0}, {0, 0, H}, {L, 0, H}, {L, d, H},
                      {0, d, H}, {x, 0, H}, {L, y, H}, {x, d, H}, {0, y, H}, {x, y, H}};
        zP.vFace = {{{0, 3, 2, 1}, {}},     {{0, 1, 5, 8, 4}, {}},  {{1, 2, 6, 9, 5}, {}},
                    {{2, 3, 7, 10, 6}, {}}, {{3, 0, 4, 11, 7}, {}}, {{4, 8, 12, 11}, {}},
                    {{8, 5, 9, 12}, {}},    {{12, 9, 6, 10}, {}},   {{11, 12, 10, 7}, {}}};
        const steptest::BuiltBody z = steptest::AddPolyhedron(b, zP);
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
        return OneFaceInput{{z.Face(5), z.Face(6), z.Face(7), z.Face(8)}, {}};
    };
    const OneFaceCase azCase[] = {
        {"two sides of four", [&] {
             const apxtest::SplitCylinder z = BuildCylinder(4, h, r);
             return OneFaceInput{{z.vpzSide[0], z.vpzSide[1]}, {}};
         },
         6, 9, 5, M_PI * r * r * h, dCylTol, 1},
        {"a half turn in two rows", [&] {
             const apxtest::SplitCylinder z = BuildCylinder(2, h, r, 2);
             return OneFaceInput{{z.vpzSide[0], z.vpzSide[2]}, {}};
         },
         6, 9, 5, M_PI * r * r * h, dCylTol, 1},
        {"the wall of a half-round bar in two quarters", [&] {
             m_pzBody = NewBody();
             axtest::BrepBodyBuilder b(m_pzBody);
             const apxtest::HalfRoundBar z = apxtest::AddHalfRoundBar(b, r, h, 2);
             EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
             return OneFaceInput{z.vpzSide, {}};
         },
         4, 6, 4, M_PI * r * r * h / 2, dCylTol / 2, 1},
        {"a block's top in four", BlockTopInFour, 8, 12, 6, L * d * H, 1e-6, 1},
        // The bands keep the circles between them; the pieces of the one
        // new face share its identification.
        {"a whole wall in two bands", [&] { return Bands(2, 2); }, 3, 5, 4, M_PI * r * r * h, dCylTol, 1},
        {"a whole wall of four sides in three bands", [&] { return Bands(4, 3); }, 4, 7, 5, M_PI * r * r * h,
         dCylTol, 1},
        // Arcs that leave the bands joined part nothing: the bands they
        // join are one face.
        {"a whole wall in two bands parted at one arc of two", [&] { return Bands(2, 2, {1}); }, 2, 3, 3,
         M_PI * r * r * h, dCylTol, 1},
        {"a whole wall of four sides in three bands, the upper circle in part", [&] { return Bands(4, 3, {4, 3}); },
         3, 5, 4, M_PI * r * r * h, dCylTol, 1},
        // Two faces, met by both discs and by each other at the generators.
        {"a whole wall of two sides parted at its generators", [&] {
             const apxtest::SplitCylinder z = BuildCylinder(2, h, r);
             OneFaceInput zIn{z.vpzSide, {}};
             for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
                 if (FacesOfEdge(pzEdge) == std::set<AX_ELEMENT*>{z.vpzSide[0], z.vpzSide[1]})
                     zIn.vEdge.push_back(pzEdge);
             EXPECT_EQ(2u, zIn.vEdge.size());
             return zIn;
         },
         4, 6, 4, M_PI * r * r * h, dCylTol, 1},
        {"a block's top in four, kept in two halves", [&] {
             OneFaceInput z = BlockTopInFour();
             // The edges from the front middle to the inner corner and on to
             // the back middle.
             z.vEdge = {EdgeBetween(z.vFace[0], z.vFace[1]), EdgeBetween(z.vFace[2], z.vFace[3])};
             return z;
         },
         10, 15, 7, L * d * H, 1e-6, 1},
    };
    ExpectReplacedByOneFace(std::vector<OneFaceCase>(std::begin(azCase), std::end(azCase)));
}

// Faces that one simple face covers, off the axes or off one surface, come
// back as one face each as above, or are refused leaving the body as it
// was. The body built for each case is moved by a 4 x 4 matrix (row by
// row): z to x, or a turn about (1, 1, 1) by 40 degrees.
class FaceApproximationMoved : public FaceApproximation {
protected:
    void Move(const std::array<double, 16>& adMatrix)
    {
        for (AX_ELEMENT* pzVolume : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME))
            EXPECT_EQ(0, ax_TransformVolume(pzVolume, adMatrix.data()));
    }
    // The wall of n sides in nRow rows from radius r at the bottom to rTop
    // at the top, over h, drawn out along y by dStretch, with the edges of
    // the circles between the rows; of the circle above row l only the arcs
    // k < vnArc[l] where given.
    OneFaceInput WallInBands(int n, int nRow, double h, double r, double rTop, double dStretch,
                             const std::vector<size_t>& vnArc = {})
    {
        const apxtest::SplitCylinder z = BuildCylinder(n, h, r, nRow, rTop);
        std::vector<AX_ELEMENT*> vCircle;
        const std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE);
        for (size_t l = 0; l + 1 < static_cast<size_t>(nRow); ++l)
            for (size_t k = 0; k < (vnArc.empty() ? static_cast<size_t>(n) : vnArc[l]); ++k)
                for (AX_ELEMENT* pzEdge : vEdge)
                    if (FacesOfEdge(pzEdge) == std::set<AX_ELEMENT*>{z.vpzSide[l * n + k], z.vpzSide[(l + 1) * n + k]})
                        vCircle.push_back(pzEdge);
        size_t nArc = 0;
        for (size_t l = 0; l + 1 < static_cast<size_t>(nRow); ++l)
            nArc += vnArc.empty() ? static_cast<size_t>(n) : vnArc[l];
        EXPECT_EQ(nArc, vCircle.size());
        Move({1, 0, 0, 0, 0, dStretch, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
        return OneFaceInput{z.vpzSide, vCircle};
    }
    static constexpr std::array<double, 16> kZToX = {0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    // A cylinder about z drawn out to an ellipse, 2% wider along y.
    static constexpr std::array<double, 16> kStretchY = {1, 0, 0, 0, 0, 1.02, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static std::array<double, 16> Slant()
    {
        const double c = std::cos(40 * M_PI / 180), sn = std::sin(40 * M_PI / 180), t = 1 - c;
        const double k = 1 / std::sqrt(3.0);
        return {t * k * k + c,      t * k * k - sn * k, t * k * k + sn * k, 0,
                t * k * k + sn * k, t * k * k + c,      t * k * k - sn * k, 0,
                t * k * k - sn * k, t * k * k + sn * k, t * k * k + c,      0,
                0,                  0,                  0,                  1};
    }
};

// A half turn of a cylinder along x, and a narrower one in two rows on a
// slanted axis (whose neighbour grown across both its ends closes on its
// seam).
TEST_F(FaceApproximationMoved, CylinderSidesOffTheAxesAreReplacedByOneFace)
{
    const double r = 3.0, h = 1.5, r2 = 1.7;
    const double dCylTol = 2 * 0.001 * 2 * M_PI * r * h;
    const OneFaceCase azCase[] = {
        {"two sides of four of a cylinder along x", [&] {
             const apxtest::SplitCylinder z = BuildCylinder(4, h, r);
             Move(kZToX);
             return OneFaceInput{{z.vpzSide[0], z.vpzSide[1]}, {}};
         },
         6, 9, 5, M_PI * r * r * h, dCylTol, 1},
        {"a half turn in two rows, narrower, on a slanted axis", [&] {
             const apxtest::SplitCylinder z = BuildCylinder(2, h, r2, 2);
             Move(Slant());
             return OneFaceInput{{z.vpzSide[0], z.vpzSide[2]}, {}};
         },
         6, 9, 5, M_PI * r2 * r2 * h, 2 * 0.001 * 2 * M_PI * r2 * h, 1},
        {"a narrower wall of three sides along x in two bands", [&] {
             const apxtest::SplitCylinder z = BuildCylinder(3, h, r2, 2);
             Move(kZToX);
             std::vector<AX_ELEMENT*> vCircle;
             for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
                 const std::set<AX_ELEMENT*> sF = FacesOfEdge(pzEdge);
                 size_t nLow = 0, nHigh = 0;
                 for (size_t k = 0; k < 3; ++k) {
                     nLow += sF.count(z.vpzSide[k]);
                     nHigh += sF.count(z.vpzSide[3 + k]);
                 }
                 if (nLow == 1 && nHigh == 1)
                     vCircle.push_back(pzEdge);
             }
             EXPECT_EQ(3u, vCircle.size());
             return OneFaceInput{z.vpzSide, vCircle};
         },
         3, 5, 4, M_PI * r2 * r2 * h, 2 * 0.001 * 2 * M_PI * r2 * h, 1},
    };
    ExpectReplacedByOneFace(std::vector<OneFaceCase>(std::begin(azCase), std::end(azCase)));
}

// Sides of a cylinder drawn out to an ellipse lie on no one cylinder: they
// get the sweep of their profile, which the faces around meet, and lie on
// it within the model tolerance both ways: a half turn in one or two rows,
// the wall of a half-round bar, three sides of four on a slanted axis. They
// were refused (99): the fitted sheet bent away at a half turn's ends.
TEST_F(FaceApproximationMoved, SidesOfADrawnCylinderAreReplacedByTheSweepOfTheirProfile)
{
    const double r = 3.0, h = 1.5;
    const double dCylTol = 2 * 0.001 * 2 * M_PI * r * h;
    // Off the wall drawn out along y: the radius of the point drawn back,
    // against r, times the most the drawing lengthens.
    const auto OffEllipse = [&](const ST_VEC3& p) { return 1.02 * std::fabs(std::hypot(p[0], p[1] / 1.02) - r); };
    const OneFaceCase azCase[] = {
        {"two sides of four of a cylinder drawn out to an ellipse", [&] {
             const apxtest::SplitCylinder z = BuildCylinder(4, h, r);
             Move(kStretchY);
             return OneFaceInput{{z.vpzSide[0], z.vpzSide[1]}, {}};
         },
         6, 9, 5, 1.02 * M_PI * r * r * h, 1.02 * dCylTol, 1, false, OffEllipse},
        {"a half turn in two rows of a cylinder drawn out to an ellipse", [&] {
             const apxtest::SplitCylinder z = BuildCylinder(2, h, r, 2);
             Move(kStretchY);
             return OneFaceInput{{z.vpzSide[0], z.vpzSide[2]}, {}};
         },
         6, 9, 5, 1.02 * M_PI * r * r * h, 1.02 * dCylTol, 1, false, OffEllipse},
        {"three sides of four of a cylinder drawn out to an ellipse, slanted", [&] {
             const apxtest::SplitCylinder z = BuildCylinder(4, h, r);
             Move(kStretchY);
             Move(Slant());
             return OneFaceInput{{z.vpzSide[0], z.vpzSide[1], z.vpzSide[2]}, {}};
         },
         4, 6, 4, 1.02 * M_PI * r * r * h, 1.02 * dCylTol, 1},
        {"the wall of a half-round bar drawn out to an ellipse", [&] {
             m_pzBody = NewBody();
             axtest::BrepBodyBuilder b(m_pzBody);
             const apxtest::HalfRoundBar z = apxtest::AddHalfRoundBar(b, r, h, 2);
             EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
             Move(kStretchY);
             return OneFaceInput{z.vpzSide, {}};
         },
         4, 6, 4, 1.02 * M_PI * r * r * h / 2, 1.02 * dCylTol / 2, 1, false, OffEllipse},
    };
    ExpectReplacedByOneFace(std::vector<OneFaceCase>(std::begin(azCase), std::end(azCase)));
}

// Sides of a cone, drawn out to an ellipse or not, lie on no cylinder,
// plane or sweep: they get the ruled surface between their boundary at the
// low end and at the high end, which is taken only where every point of
// the faces and their edges lies within the model tolerance of it, and the
// result only where it lies that near the faces both ways. Part of a turn
// comes back as one face, a whole turn as one wall closed round the axis
// (F3 E3 V2: the ends and the seam); closed, facing one side, of the
// frustum's volume pi h (r0^2 + r0 r1 + r1^2) / 3 (times the drawing), the
// new face on the cone and the old sides on it. They had been refused (99):
// the fitted sheet stands off such faces by more than the tolerance.
class FaceApproximationCone : public FaceApproximationMoved {
protected:
    static constexpr double kBottom = 3.0, kHeight = 1.5;
    // The sides viSide of n round a cone about z from kBottom to rTop over
    // kHeight, drawn out along y by dStretch.
    std::function<OneFaceInput()> Cone(int n, double rTop, double dStretch, std::vector<size_t> viSide)
    {
        return [=] {
            const apxtest::SplitCylinder z = BuildCylinder(n, kHeight, kBottom, 1, rTop);
            Move({1, 0, 0, 0, 0, dStretch, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
            OneFaceInput zIn;
            for (size_t i : viSide)
                zIn.vFace.push_back(z.vpzSide[i]);
            return zIn;
        };
    }
    static double Volume(double rTop, double dStretch)
    {
        return dStretch * M_PI * kHeight * (kBottom * kBottom + kBottom * rTop + rTop * rTop) / 3;
    }
    // Off the cone drawn out along y: the radius of the point drawn back,
    // against the cone's radius at its height, times the most the drawing
    // lengthens.
    static std::function<double(const ST_VEC3&)> OffCone(double rTop, double dStretch)
    {
        return [=](const ST_VEC3& p) {
            return dStretch *
                   std::fabs(std::hypot(p[0], p[1] / dStretch) - (kBottom + (rTop - kBottom) * p[2] / kHeight));
        };
    }
    // What the meshes' chords cut off.
    static constexpr double kVolumeTol = 1.02 * 2 * 0.001 * 2 * M_PI * kBottom * kHeight;
    // Replaced by one face on the cone.
    OneFaceCase OnCone(const char* acName, int n, double rTop, double dStretch, std::vector<size_t> viSide,
                       int nVertex, int nEdge, int nFace)
    {
        return {acName,    Cone(n, rTop, dStretch, viSide), nVertex, nEdge, nFace, Volume(rTop, dStretch),
                kVolumeTol, 1, false, OffCone(rTop, dStretch)};
    }
    // The same, turned about (1, 1, 1) by 40 degrees and shifted off the
    // origin: the axis read off the edges is then no coordinate axis, and
    // the heights along it do not start at 0.
    OneFaceCase OnMovedCone(const char* acName, int n, double rTop, double dStretch, std::vector<size_t> viSide,
                            int nVertex, int nEdge, int nFace)
    {
        OneFaceCase c = OnCone(acName, n, rTop, dStretch, viSide, nVertex, nEdge, nFace);
        std::array<double, 16> m = Slant();
        m[3] = 5.0;
        m[7] = -2.0;
        m[11] = 3.0;
        c.Build = [this, m, Build = c.Build] {
            OneFaceInput zIn = Build();
            Move(m);
            return zIn;
        };
        // Back by the turn's transpose after the shift.
        c.OffInput = [m, Off = c.OffInput](const ST_VEC3& p) {
            const double d[3] = {p[0] - m[3], p[1] - m[7], p[2] - m[11]};
            return Off({m[0] * d[0] + m[4] * d[1] + m[8] * d[2], m[1] * d[0] + m[5] * d[1] + m[9] * d[2],
                        m[2] * d[0] + m[6] * d[1] + m[10] * d[2]});
        };
        return c;
    }
};

TEST_F(FaceApproximationCone, PartOfATurnOfADrawnConeBecomesOneRuledFace)
{
    ExpectReplacedByOneFace({
        OnCone("half a cone from 3 to 2.9 drawn out by 2%, in two sides", 4, 2.9, 1.02, {0, 1}, 6, 9, 5),
        OnCone("two sides of three of a cone from 3 to 2.9 drawn out by 2%", 3, 2.9, 1.02, {0, 1}, 4, 6, 4),
        OnCone("half a cone from 3 to 2 drawn out by 2%, in two sides", 4, 2.0, 1.02, {0, 1}, 6, 9, 5),
        OnCone("half a cone from 3 to 2.5 drawn out by 2%, in two sides", 4, 2.5, 1.02, {0, 1}, 6, 9, 5),
        OnCone("half a cone from 3 to 2.9 drawn out by 2%, in three sides", 6, 2.9, 1.02, {0, 1, 2}, 8, 12, 6),
        OnMovedCone("half a cone from 3 to 2.5 drawn out by 2%, turned and shifted", 4, 2.5, 1.02, {0, 1}, 6, 9, 5),
    });
}

TEST_F(FaceApproximationCone, PartOfATurnOfAPlainConeBecomesOneRuledFace)
{
    ExpectReplacedByOneFace({
        OnCone("half a cone from 3 to 2.7, in three sides", 6, 2.7, 1.0, {0, 1, 2}, 8, 12, 6),
        OnCone("half a cone from 3 to 2, in two sides", 4, 2.0, 1.0, {0, 1}, 6, 9, 5),
        OnCone("a third of a cone from 3 to 2, in two sides", 6, 2.0, 1.0, {0, 1}, 10, 15, 7),
        OnCone("a third of a cone from 3 to 2, in three sides", 9, 2.0, 1.0, {0, 1, 2}, 14, 21, 9),
        OnMovedCone("half a cone from 3 to 2, in two sides, turned and shifted", 4, 2.0, 1.0, {0, 1}, 6, 9, 5),
        OnMovedCone("a third of a cone from 3 to 2, in two sides, turned and shifted", 6, 2.0, 1.0, {0, 1}, 10, 15,
                    7),
    });
}

TEST_F(FaceApproximationCone, AWholeTurnOfAConeBecomesOneRuledWall)
{
    ExpectReplacedByOneFace({
        OnCone("a whole cone from 3 to 2, in two sides", 2, 2.0, 1.0, {0, 1}, 2, 3, 3),
        OnCone("a whole cone from 3 to 2, in three sides", 3, 2.0, 1.0, {0, 1, 2}, 2, 3, 3),
        OnCone("a whole cone from 3 to 2 drawn out by 2%, in three sides", 3, 2.0, 1.02, {0, 1, 2}, 2, 3, 3),
        OnMovedCone("a whole cone from 3 to 2, in three sides, turned and shifted", 3, 2.0, 1.0, {0, 1, 2}, 2, 3, 3),
    });
}

// The whole wall of a cone, plain or drawn out to an ellipse, in bands
// separated at the circles between them or at some of their arcs: every
// band lies on the ruled surface between the wall's ends, which comes back
// divided along the separating curves as a drawn wall's sweep does, each
// band one face, on the cone and the old sides on it. They were refused
// (99) as the drawn wall's bands were.
TEST_F(FaceApproximationCone, BandsOfAConeAreItsRuledWallDividedAtTheCircles)
{
    // The sides viSide, all where none are given.
    const auto Bands = [&](const char* acName, int n, int nRow, double rTop, double dStretch,
                           std::vector<size_t> vnArc, std::vector<size_t> viSide, int nVertex, int nEdge, int nFace) {
        const auto Build = [=] {
            OneFaceInput zIn = WallInBands(n, nRow, kHeight, kBottom, rTop, dStretch, vnArc);
            if (!viSide.empty()) {
                std::vector<AX_ELEMENT*> vFace;
                for (size_t i : viSide)
                    vFace.push_back(zIn.vFace[i]);
                zIn.vFace = vFace;
            }
            return zIn;
        };
        return OneFaceCase{acName,    Build, nVertex, nEdge, nFace, Volume(rTop, dStretch), kVolumeTol, 1, false,
                           OffCone(rTop, dStretch)};
    };
    ExpectReplacedByOneFace({
        Bands("three sides of a cone from 3 to 2 in three bands", 3, 3, 2.0, 1.0, {}, {}, 4, 7, 5),
        Bands("two sides of a cone from 3 to 2 drawn out by 2% in two bands", 2, 2, 2.0, 1.02, {}, {}, 3, 5, 4),
        Bands("three sides of a cone from 3 to 2.5 in three bands, one arc of the lower circle", 3, 3, 2.5, 1.0,
              {1, 3}, {}, 3, 5, 4),
        Bands("half of four sides of a cone from 3 to 2 drawn out by 2% in two bands", 4, 2, 2.0, 1.02, {2},
              {0, 1, 4, 5}, 9, 15, 8),
    });
}

// A wall bent in its height, two frusta from 3 to 2.5 and on to 2.4, lies
// on no straight line between its ends: the ruled surface between them
// stands 0.2 off the bend and is not taken. The faces are refused with the
// body as it was, or get a surface that lies within the tolerance of them.
TEST_F(FaceApproximationCone, AWallBentInItsHeightGetsNoRuledSurface)
{
    const double h = kHeight, dMid = 0.5 * h;
    const std::vector<double> vdRadius = {kBottom, 2.5, 2.4};
    const auto Frustum = [&](double r0, double r1) { return M_PI * dMid * (r0 * r0 + r0 * r1 + r1 * r1) / 3; };
    const double dVolume = Frustum(vdRadius[0], vdRadius[1]) + Frustum(vdRadius[1], vdRadius[2]);
    const auto OffWall = [&](const ST_VEC3& p) {
        const double t = std::min(1.0, std::max(0.0, p[2] / dMid - (p[2] > dMid ? 1.0 : 0.0)));
        const size_t l = p[2] > dMid ? 1 : 0;
        return std::fabs(std::hypot(p[0], p[1]) - (vdRadius[l] + (vdRadius[l + 1] - vdRadius[l]) * t));
    };
    const auto Bent = [&](std::vector<size_t> viSide) {
        return [=] {
            m_pzBody = NewBody();
            axtest::BrepBodyBuilder b(m_pzBody);
            const apxtest::SplitCylinder z = apxtest::AddSplitCylinder(b, kBottom, h, 4, 2, -1, vdRadius);
            EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
            OneFaceInput zIn;
            for (size_t i : viSide)
                zIn.vFace.push_back(z.vpzSide[i]);
            return zIn;
        };
    };
    const OneFaceCase azCase[] = {
        {"half the wall, both rows", Bent({0, 1, 4, 5}), 8, 13, 7, dVolume, kVolumeTol, 1, true, OffWall},
        {"the whole wall, both rows", Bent({0, 1, 2, 3, 4, 5, 6, 7}), 2, 3, 3, dVolume, kVolumeTol, 1, true,
         OffWall},
        // Each band on its own frustum: no one surface holds both to be
        // divided at the bend.
        {"the whole wall in two bands parted at the bend", [&] {
             OneFaceInput zIn = Bent({0, 1, 2, 3, 4, 5, 6, 7})();
             for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
                 for (size_t k = 0; k < 4; ++k)
                     if (FacesOfEdge(pzEdge) == std::set<AX_ELEMENT*>{zIn.vFace[k], zIn.vFace[4 + k]})
                         zIn.vEdge.push_back(pzEdge);
             EXPECT_EQ(4u, zIn.vEdge.size());
             return zIn;
         },
         3, 5, 4, dVolume, kVolumeTol, 1, true, OffWall},
    };
    ExpectReplacedByOneFace(std::vector<OneFaceCase>(std::begin(azCase), std::end(azCase)));
}

// The whole wall of a cylinder drawn out to an ellipse, in sides round the
// axis, in rows along it, on a slanted axis and round a cavity: the profile
// closes, and the wall gets its sweep closed round the axis, its seam on a
// vertex of the low ellipse. The shaft comes back with one wall, F3 E3 V2
// (the ellipses and the seam), closed, its faces facing one side, of its
// volume, the wall on the ellipse and the old sides on the new wall within
// the model tolerance. It was refused (99): the sweep took open profiles
// only, and no sheet closes round an axis.
TEST_F(FaceApproximationMoved, AWholeWallOfADrawnCylinderIsReplacedByTheClosedSweepOfItsProfile)
{
    const double r = 3.0, h = 1.5;
    const double dTol = 1.02 * 2 * 0.001 * 2 * M_PI * r * h;
    const auto OffEllipse = [&](const ST_VEC3& p) { return 1.02 * std::fabs(std::hypot(p[0], p[1] / 1.02) - r); };
    const auto Wall = [&](int n, int nRow) {
        return [=] {
            const apxtest::SplitCylinder z = BuildCylinder(n, h, r, nRow);
            Move(kStretchY);
            return OneFaceInput{z.vpzSide, {}};
        };
    };
    const OneFaceCase azCase[] = {
        {"two halves", Wall(2, 1), 2, 3, 3, 1.02 * M_PI * r * r * h, dTol, 1, false, OffEllipse},
        {"three sides", Wall(3, 1), 2, 3, 3, 1.02 * M_PI * r * r * h, dTol, 1, false, OffEllipse},
        {"two rows of four sides", Wall(4, 2), 2, 3, 3, 1.02 * M_PI * r * r * h, dTol, 1, false, OffEllipse},
        {"three sides, slanted", [&] {
             OneFaceInput zIn = Wall(3, 1)();
             Move(Slant());
             return zIn;
         },
         2, 3, 3, 1.02 * M_PI * r * r * h, dTol, 1},
        // The shell turned inside out: the wall faces the axis.
        {"two halves round a cavity", [&] {
             OneFaceInput zIn = Wall(2, 1)();
             TurnInsideOut();
             return zIn;
         },
         2, 3, 3, -1.02 * M_PI * r * r * h, dTol, 1, false, OffEllipse},
    };
    ExpectReplacedByOneFace(std::vector<OneFaceCase>(std::begin(azCase), std::end(azCase)));
}

// The whole wall of a cylinder drawn out to an ellipse in bands, separated
// at the circles between them or at some of their arcs: every band lies on
// the closed sweep of the wall's profile, as the bands of a plain cylinder
// lie on one cylinder. The wall comes back as that one sweep divided along
// the separating curves, each band one face (bands that arcs left out
// join are one face), closed, its faces facing one side, of the drawn
// volume, the bands on the ellipse and the old sides on them within the
// model tolerance. They were refused (99): only a cylinder or a plane was
// divided along the edges, and no band's own sheet closes round the axis.
TEST_F(FaceApproximationMoved, BandsOfADrawnWallAreTheSweepOfItsProfileDividedAtTheCircles)
{
    const double r = 3.0, h = 1.5;
    const double dTol = 1.02 * 2 * 0.001 * 2 * M_PI * r * h;
    const double dVolume = 1.02 * M_PI * r * r * h;
    const auto OffEllipse = [&](const ST_VEC3& p) { return 1.02 * std::fabs(std::hypot(p[0], p[1] / 1.02) - r); };
    const auto Drawn = [&](int n, int nRow, std::vector<size_t> vnArc = {}) {
        return [=] { return WallInBands(n, nRow, h, r, r, 1.02, vnArc); };
    };
    const OneFaceCase azCase[] = {
        {"two sides in two bands", Drawn(2, 2), 3, 5, 4, dVolume, dTol, 1, false, OffEllipse},
        {"three sides in three bands", Drawn(3, 3), 4, 7, 5, dVolume, dTol, 1, false, OffEllipse},
        {"two sides in three bands, one arc of the lower circle", Drawn(2, 3, {1, 2}), 3, 5, 4, dVolume, dTol, 1,
         false, OffEllipse},
        {"four sides in three bands, the upper circle in part", Drawn(4, 3, {4, 3}), 3, 5, 4, dVolume, dTol, 1, false,
         OffEllipse},
        // Half the wall: the sweep runs on past the profile's ends, and
        // the separating curve is cut across it.
        {"half of four sides in two bands", [&] {
             OneFaceInput zIn = Drawn(4, 2, {2})();
             zIn.vFace = {zIn.vFace[0], zIn.vFace[1], zIn.vFace[4], zIn.vFace[5]};
             return zIn;
         },
         9, 15, 8, dVolume, dTol, 1, false, OffEllipse},
        {"three sides in two bands, slanted", [&] {
             OneFaceInput zIn = Drawn(3, 2)();
             Move(Slant());
             return zIn;
         },
         3, 5, 4, dVolume, dTol, 1},
        // Sides parted at generators: the sweep is divided along them as
        // well, and the faces at both its ends meet its pieces. The top
        // had not: its cut with the pieces came in fragments, one shorter
        // than the tolerance at a generator, which fell out and left the
        // cut open there, and the stitch was refused.
        {"two sides parted at their generators", [&] {
             OneFaceInput zIn = Drawn(2, 1)();
             for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
                 if (FacesOfEdge(pzEdge) == std::set<AX_ELEMENT*>{zIn.vFace[0], zIn.vFace[1]})
                     zIn.vEdge.push_back(pzEdge);
             EXPECT_EQ(2u, zIn.vEdge.size());
             return zIn;
         },
         4, 6, 4, dVolume, dTol, 1, false, OffEllipse},
        // The shell turned inside out: the wall faces the axis.
        {"three sides in three bands round a cavity", [&] {
             OneFaceInput zIn = Drawn(3, 3)();
             TurnInsideOut();
             return zIn;
         },
         4, 7, 5, -dVolume, dTol, 1, false, OffEllipse},
    };
    ExpectReplacedByOneFace(std::vector<OneFaceCase>(std::begin(azCase), std::end(azCase)));
}

// A slanted block's top in three strips across it, and two of the strips
// with the third between them: the strips apart were refused (99), as the
// plane through the faces served one connected set only.
TEST_F(FaceApproximationMoved, StripsOfASlantedTopTogetherOrApartAreReplacedByOneFace)
{
    const double L = 4, d = 3, H = 1, x1 = 1, x2 = 2.5;
    // Corners: bottom 0-3, top 4-7, the strips' ends 8, 9 in front, 10, 11
    // behind.
    const auto BuildStrips = [&]() {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        steptest::Polyhedron zP;
        zP.vCorner = {{0, 0, 0}, {L, 0, 0}, {L, d, 0}, {0, d, 0},  {0, 0, H},  {L, 0, H},
                      {L, d, H}, {0, d, H}, {x1, 0, H}, {x2, 0, H}, {x2, d, H}, {x1, d, H}};
        zP.vFace = {{{0, 3, 2, 1}, {}},         {{0, 1, 5, 9, 8, 4}, {}}, {{1, 2, 6, 5}, {}},
                    {{2, 3, 7, 11, 10, 6}, {}}, {{3, 0, 4, 7}, {}},       {{4, 8, 11, 7}, {}},
                    {{8, 9, 10, 11}, {}},       {{9, 5, 6, 10}, {}}};
        const steptest::BuiltBody z = steptest::AddPolyhedron(b, zP);
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
        Move(Slant());
        return z;
    };
    const OneFaceCase azCase[] = {
        {"three strips", [&] {
             const steptest::BuiltBody z = BuildStrips();
             return OneFaceInput{{z.Face(5), z.Face(6), z.Face(7)}, {}};
         },
         8, 12, 6, L * d * H, 1e-6, 1},
        // The new face's two pieces share one identification.
        {"two strips apart", [&] {
             const steptest::BuiltBody z = BuildStrips();
             return OneFaceInput{{z.Face(5), z.Face(7)}, {}};
         },
         12, 18, 8, L * d * H, 1e-6, 1},
    };
    ExpectReplacedByOneFace(std::vector<OneFaceCase>(std::begin(azCase), std::end(azCase)));
}


// Plane faces that meet at a crease lie on no one simple surface: a group
// of them is refused with the body as it was, whichever faces of a box meet
// there and however large the box is. A wall bent in its height is refused
// alike, alone or with the faces beside it.
TEST_F(FaceApproximationMoved, FacesMeetingAtACreaseAreRefused)
{
    const auto BuildBox = [&](double L, double d, double H) {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const steptest::BuiltBody z = steptest::AddPolyhedron(b, steptest::Prism({{0, 0}, {L, 0}, {L, H}, {0, H}}, d));
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
        return z;
    };
    const auto Box = [&](double L, double d, double H, std::vector<size_t> viFace) {
        return [=, &BuildBox] {
            const steptest::BuiltBody z = BuildBox(L, d, H);
            OneFaceInput zIn;
            for (size_t i : viFace)
                zIn.vFace.push_back(z.Face(i));
            return zIn;
        };
    };
    const auto Bent = [&](double dOut) {
        return [=] {
            m_pzBody = NewBody();
            axtest::BrepBodyBuilder b(m_pzBody);
            const steptest::BuiltBody z =
                steptest::AddPolyhedron(b, steptest::Prism({{0, 0}, {4, 0}, {4 + dOut, 1}, {4, 2}, {0, 2}}, 3));
            EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
            return OneFaceInput{{z.Face(1), z.Face(2)}, {}};
        };
    };
    std::vector<OneFaceCase> vCase;
    const auto Refused = [&](const char* acName, std::function<OneFaceInput()> Build, double dVolume) {
        OneFaceCase c{acName, std::move(Build), 0, 0, 0, dVolume, 1e-6 * dVolume, 0};
        c.bMustRefuse = true;
        vCase.push_back(c);
    };
    // A prism's faces are its profile's edges (for the box bottom, x = L,
    // top, x = 0), then its ends y = 0 and y = d.
    Refused("the top and a side", Box(4, 3, 2, {2, 1}), 24);
    Refused("the top and an end", Box(4, 3, 2, {2, 4}), 24);
    Refused("two sides", Box(4, 3, 2, {1, 5}), 24);
    Refused("three faces round a corner", Box(4, 3, 2, {1, 2, 5}), 24);
    Refused("the top and a side of a larger box", Box(40, 30, 20, {2, 1}), 24000);
    Refused("a wall bent by 62 degrees", Bent(0.6), 3 * (8 + 0.6));
    Refused("a wall bent by 22 degrees", Bent(0.2), 3 * (8 + 0.2));
    ExpectReplacedByOneFace(vCase);
}


// A box L x d x H whose top is cut along x at the given positions into
// strips: faces 0 .. 4 the bottom and the sides, 5 on the strips from x = 0.
steptest::BuiltBody AddStripTopBox(axtest::BrepBodyBuilder& b, double L, double d, double H,
                                   const std::vector<double>& vdCut)
{
    steptest::Polyhedron zP;
    zP.vCorner = {{0, 0, 0}, {L, 0, 0}, {L, d, 0}, {0, d, 0}, {0, 0, H}, {L, 0, H}, {L, d, H}, {0, d, H}};
    // Top corners along the front (y = 0) and the back, x ascending.
    std::vector<int> viFront{4}, viBack{7};
    for (double x : vdCut) {
        viFront.push_back(static_cast<int>(zP.vCorner.size()));
        zP.vCorner.push_back({x, 0, H});
        viBack.push_back(static_cast<int>(zP.vCorner.size()));
        zP.vCorner.push_back({x, d, H});
    }
    viFront.push_back(5);
    viBack.push_back(6);
    steptest::PolyFace zFront{{0, 1}, {}}, zBack{{2, 3}, {}};
    for (auto it = viFront.rbegin(); it != viFront.rend(); ++it)
        zFront.vOuter.push_back(*it);
    for (int i : viBack)
        zBack.vOuter.push_back(i);
    zP.vFace = {{{0, 3, 2, 1}, {}}, zFront, {{1, 2, 6, 5}, {}}, zBack, {{3, 0, 4, 7}, {}}};
    for (size_t k = 0; k + 1 < viFront.size(); ++k)
        zP.vFace.push_back({{viFront[k], viFront[k + 1], viBack[k + 1], viBack[k]}, {}});
    return steptest::AddPolyhedron(b, zP);
}

// A host that stops the run at any of its polls, early or late, stops it:
// the answer is 99 and the body, its elements under their ids and its
// attributes are as they were. A run whose polls all answer 0 merges.
TEST_F(FaceApproximation, AStopAtAnyPollLeavesTheBodyAsItWas)
{
    struct Case {
        const char* acName;
        std::function<std::vector<AX_ELEMENT*>()> Build;
        double dVolume, dVolumeTol;
    };
    const auto Strips = [&](std::vector<double> vdCut, std::vector<size_t> viFace) {
        return [=] {
            m_pzBody = NewBody();
            axtest::BrepBodyBuilder b(m_pzBody);
            const steptest::BuiltBody z = AddStripTopBox(b, 4, 3, 2, vdCut);
            EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
            std::vector<AX_ELEMENT*> v;
            for (size_t i : viFace)
                v.push_back(z.Face(i));
            return v;
        };
    };
    const double h = 2 * kR;
    const Case azCase[] = {
        {"a top in two strips", Strips({2}, {5, 6}), 24, 1e-6},
        {"a top in three strips", Strips({1, 2.5}, {5, 6, 7}), 24, 1e-6},
        {"two sectors of a cylinder", [&] {
             const apxtest::SplitCylinder z = BuildCylinder(8, h);
             return std::vector<AX_ELEMENT*>{z.vpzSide[2], z.vpzSide[3]};
         },
         M_PI * kR * kR * h, 2 * 0.001 * 2 * M_PI * kR * h},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        int nPoll = 0;
        {
            std::vector<AX_ELEMENT*> vFace = c.Build();
            const sptest::ScopedStop zStop(sptest::StopAt::POLL, std::numeric_limits<int>::max());
            ASSERT_EQ(0, sp_ApproximateFacesWithSimpleFace(static_cast<int>(vFace.size()), vFace.data(), 0, nullptr,
                                                           1, 1.0));
            EXPECT_EQ(0, ax_GetInterruptStatus());
            nPoll = sptest::ScopedStop::Seen();
        }
        ASSERT_GT(nPoll, 4);
        std::set<int> setAt{1, 2};
        for (int k = 1; k <= 8; ++k)
            setAt.insert(std::max(1, nPoll * k / 8));
        setAt.insert(nPoll - 1);
        for (int n : setAt) {
            SCOPED_TRACE("stopped at poll " + std::to_string(n) + " of " + std::to_string(nPoll));
            std::vector<AX_ELEMENT*> vFace = c.Build();
            const std::vector<AX_ELEMENT*> vInput = vFace;
            const auto vIdsBefore = sptest::AllIdsOf(m_pzBody);
            int iRc = 0;
            {
                QrvErrorLogScope zLog;
                const sptest::ScopedStop zStop(sptest::StopAt::POLL, n);
                iRc = sp_ApproximateFacesWithSimpleFace(static_cast<int>(vFace.size()), vFace.data(), 0, nullptr, 1,
                                                        1.0);
                EXPECT_TRUE(sptest::ScopedStop::Stopped());
            }
            EXPECT_EQ(99, iRc);
            EXPECT_EQ(vInput, vFace);
            EXPECT_EQ(vIdsBefore, sptest::AllIdsOf(m_pzBody));
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_NEAR(c.dVolume, MeshVolume(), c.dVolumeTol);
        }
    }
}

// A top cut in two round a through hole: the two faces that take the place
// of the top meet the hole's walls along their intersection edges, whose
// marks are the run's working data and go with it.
TEST_F(FaceApproximation, ATopCutRoundAHoleMergesAndLeavesNoWorkingMark)
{
    struct Case {
        const char* acName;
        double dCut; // where the top is cut, between the hole's x = 2 and 4 or beside it
    };
    const Case azCase[] = {{"cut through the hole's middle", 3}, {"cut off its middle", 2.5}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        steptest::Polyhedron zP;
        const double x = c.dCut;
        // Top 0-7 outer then hole, the cut's ends 8-11 (front, hole front,
        // hole back, back); bottom 12-19.
        zP.vCorner = {{0, 0, 2},   {6, 0, 2},   {6, 4, 2},     {0, 4, 2},     {2, 1.5, 2}, {4, 1.5, 2},
                      {4, 2.5, 2}, {2, 2.5, 2}, {x, 0, 2},     {x, 1.5, 2},   {x, 2.5, 2}, {x, 4, 2},
                      {0, 0, 0},   {6, 0, 0},   {6, 4, 0},     {0, 4, 0},     {2, 1.5, 0}, {4, 1.5, 0},
                      {4, 2.5, 0}, {2, 2.5, 0}};
        zP.vFace = {
            {{0, 8, 9, 4, 7, 10, 11, 3}, {}},  // the top's left U
            {{8, 1, 2, 11, 10, 6, 5, 9}, {}},  // the top's right U
            {{12, 15, 14, 13}, {{16, 17, 18, 19}}},
            {{12, 13, 1, 8, 0}, {}},
            {{13, 14, 2, 1}, {}},
            {{14, 15, 3, 11, 2}, {}},
            {{15, 12, 0, 3}, {}},
            {{4, 9, 5, 17, 16}, {}},  // hole wall y = 1.5
            {{5, 6, 18, 17}, {}},     // x = 4
            {{6, 10, 7, 19, 18}, {}}, // y = 2.5
            {{7, 4, 16, 19}, {}},     // x = 2
        };
        const steptest::BuiltBody z = steptest::AddPolyhedron(b, zP);
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        const std::map<int, int> mBefore = AttributeTypes();
        std::vector<AX_ELEMENT*> vFace{z.Face(0), z.Face(1)};
        ASSERT_EQ(0, sp_ApproximateFacesWithSimpleFace(2, vFace.data(), 0, nullptr, 1, 1.0));
        EXPECT_EQ(16, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(24, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(10, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        std::map<int, int> mAfter = AttributeTypes();
        mAfter.erase(mox::AX_NOTE);
        EXPECT_NEAR(44, MeshVolume(), 1e-6);
        for (const auto& e : mAfter)
            EXPECT_LE(e.second, mBefore.count(e.first) != 0 ? mBefore.at(e.first) : 0) << "attribute type " << e.first;
    }
}

} // namespace

