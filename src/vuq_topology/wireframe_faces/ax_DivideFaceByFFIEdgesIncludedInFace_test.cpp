// A face divided by the intersection edges attached to it: the edges' own
// vertices merged with the face's where they coincide on its surface,
// short edges gone, the pieces counted and measured by hand.
#include "vuq_topology/wireframe_faces/ax_DivideFaceByFFIEdgesIncludedInFace.h"

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/element_ops/properties/ax_CalculateFaceArea.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using duptest::Point3;

const double kTol = 0.01;

class DivideFaceByFFIEdgesTest : public duptest::DuplicateFaceFixture {
protected:
    // The square [0, 10]^2 of z = 0, its sides broken at their midpoints.
    void BuildSquare()
    {
        m_pzFaces = std::make_unique<duptest::FactoryFaces>(m_pShell);
        m_pFace = m_pzFaces->Face({0, 0, 0}, {10, 0, 0}, {0, 10, 0},
                                  {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 5, 0}, {10, 10, 0}, {5, 10, 0}, {0, 10, 0},
                                   {0, 5, 0}});
        m_iFaceId = axtest::BrepIdOf(m_pFace);
    }
    // A straight wire edge with vertices of its own, lifted by dLift off
    // the ends of its curve.
    AX_ELEMENT* Wire(const Point3& a, const Point3& b, double dLift = 0.0)
    {
        geotest::CurvePtr pz = geotest::Line(a, b);
        const Point3 aLifted = {a[0], a[1], a[2] + dLift}, bLifted = {b[0], b[1], b[2] + dLift};
        return m_zFactory.CreateEdge(pz.get(), m_zFactory.CreateVertex(aLifted.data(), nullptr),
                                     m_zFactory.CreateVertex(bLifted.data(), nullptr), nullptr);
    }
    void Attach(const std::vector<AX_ELEMENT*>& vEdge)
    {
        ASSERT_EQ(0, ax_AddFaceFFIEdge(m_pFace, static_cast<int>(vEdge.size()), vEdge.data()));
    }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE); }
    bool FaceStays() const
    {
        AX_ELEMENT* pz = nullptr;
        const bool b = ax_ckfcid(m_iFaceId, &pz) == 0 && pz != nullptr;
        erClear();
        return b;
    }
    static double Area(AX_ELEMENT* pzFace)
    {
        const double adMeshTol[2] = {0.1, 15.0};
        double d = -1.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pzFace, &d));
        return d;
    }
    static std::vector<double> SortedAreas(const std::vector<AX_ELEMENT*>& vFace)
    {
        std::vector<double> v;
        for (AX_ELEMENT* p : vFace)
            v.push_back(Area(p));
        std::sort(v.begin(), v.end());
        return v;
    }
    static int FFIEdgeCount(AX_ELEMENT* pzFace)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetFaceFFIEdge(pzFace, &n, nullptr));
        return n;
    }
    static int FFIAttributes(AX_ELEMENT* pzFace)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(pzFace, AX_ATTR_FFI_EDGE, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    static int Uses(AX_ELEMENT* pzFace) { return static_cast<int>(axtest::BrepListOf(pzFace, AX_LIST_FACE_TFACE).size()); }

    vuq::KelBrepFactory m_zFactory;
    std::unique_ptr<duptest::FactoryFaces> m_pzFaces;
    AX_ELEMENT* m_pFace = nullptr;
    int m_iFaceId = 0;
};

// Each intersection edge comes with vertices of its own, made before the
// square's, which the division must first merge with the square's and with
// each other (the square's, of higher id, stay). The vertices of one
// diagonal lie 0.02 above its ends: farther than the merge distance from
// the corners in space, within it once put onto the plane.
TEST_F(DivideFaceByFFIEdgesTest, EdgesCrossingTheFaceDivideIt)
{
    const struct {
        const char* acName;
        std::vector<std::pair<Point3, Point3>> vEdge;
        double dLift;
        std::vector<double> vArea;
        int nVertex;
    } azCase[] = {
        {"HalvedAcross", {{{0, 5, 0}, {10, 5, 0}}}, 0.0, {50, 50}, 8},
        {"QuarteredByACross",
         {{{5, 0, 0}, {5, 5, 0}}, {{10, 5, 0}, {5, 5, 0}}, {{5, 10, 0}, {5, 5, 0}}, {{0, 5, 0}, {5, 5, 0}}},
         0.0,
         {25, 25, 25, 25},
         9},
        {"DiagonalWithVerticesAboveTheFace", {{{0, 0, 0}, {10, 10, 0}}}, 0.02, {50, 50}, 8},
        {"CornerCut", {{{5, 0, 0}, {0, 5, 0}}}, 0.0, {12.5, 87.5}, 8},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_pShell = m_zFactory.CreateShell(b.AddVolume(), nullptr);
        std::vector<AX_ELEMENT*> vEdge;
        for (const auto& e : c.vEdge)
            vEdge.push_back(Wire(e.first, e.second, c.dLift));
        BuildSquare();
        Attach(vEdge);
        // The face's groups reach every piece.
        AX_ELEMENT* pGroup = Ax_CreateTempFaceGroup(m_pFace);

        ASSERT_EQ(0, ax_DivideFaceByFFIEdgesIncludedInFace(kTol, m_pFace, 0));
        EXPECT_FALSE(FaceStays());
        const std::vector<AX_ELEMENT*> vFace = Faces();
        ASSERT_EQ(c.vArea.size(), vFace.size());
        const std::vector<double> vArea = SortedAreas(vFace);
        for (size_t i = 0; i < vArea.size(); ++i)
            EXPECT_NEAR(c.vArea[i], vArea[i], 1e-3) << i;
        for (AX_ELEMENT* p : vFace) {
            EXPECT_EQ(0, FFIEdgeCount(p));
            EXPECT_EQ(0, Uses(p));
        }
        EXPECT_EQ(c.nVertex, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetAttrAllElements(pGroup, &n, &apz));
        std::vector<AX_ELEMENT*> vInGroup(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        std::sort(vInGroup.begin(), vInGroup.end());
        std::vector<AX_ELEMENT*> vSorted(vFace);
        std::sort(vSorted.begin(), vSorted.end());
        EXPECT_EQ(vSorted, vInGroup);
    }
}

// Only the low byte of the flag asks for the face's uses.
TEST_F(DivideFaceByFFIEdgesTest, PiecesGetTheFaceUsesOnlyWhenAsked)
{
    for (int fFlag : {0x001, 0x100, 0x101}) {
        SCOPED_TRACE(fFlag);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_pShell = m_zFactory.CreateShell(b.AddVolume(), nullptr);
        BuildSquare();
        ASSERT_EQ(1, Uses(m_pFace));
        Attach({Wire({5, 0, 0}, {5, 10, 0})});
        ASSERT_EQ(0, ax_DivideFaceByFFIEdgesIncludedInFace(kTol, m_pFace, fFlag));
        const std::vector<AX_ELEMENT*> vFace = Faces();
        ASSERT_EQ(2u, vFace.size());
        for (AX_ELEMENT* p : vFace)
            EXPECT_EQ((fFlag & 0xff) != 0 ? 1 : 0, Uses(p));
    }
}

// Nothing left to divide by: no edges at all, an edge that already bounds
// the face, an edge that shrank below the merge distance onto one vertex.
// The face stays as it was and loses its attribute.
TEST_F(DivideFaceByFFIEdgesTest, AFaceWithNothingToDivideByStays)
{
    const struct {
        const char* acName;
        int iKind;  // 0 empty attribute, 1 a side of the face, 2 a short edge
    } azCase[] = {
        {"EmptyList", 0},
        {"ASideOfTheFace", 1},
        {"ShrunkOntoAMidpoint", 2},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_pShell = m_zFactory.CreateShell(b.AddVolume(), nullptr);
        AX_ELEMENT* pShort = c.iKind == 2 ? Wire({5, 0, 0}, {5, 0.004, 0}) : nullptr;
        BuildSquare();
        int iDir = 0;
        if (c.iKind == 0)
            Attach({});
        else if (c.iKind == 1)
            Attach({m_pzFaces->Edge({0, 0, 0}, {5, 0, 0}, &iDir)});
        else
            Attach({pShort});
        ASSERT_EQ(0, ax_DivideFaceByFFIEdgesIncludedInFace(kTol, m_pFace, 1));
        ASSERT_TRUE(FaceStays());
        EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pFace}, Faces());
        EXPECT_EQ(0, FFIAttributes(m_pFace));
        EXPECT_NEAR(100.0, Area(m_pFace), 1e-6);
        EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    }
}

TEST_F(DivideFaceByFFIEdgesTest, AFaceWithoutAttributeIsLeftAlone)
{
    BuildSquare();
    ASSERT_EQ(0, ax_DivideFaceByFFIEdgesIncludedInFace(kTol, m_pFace, 1));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pFace}, Faces());
    EXPECT_NEAR(100.0, Area(m_pFace), 1e-6);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_DivideFaceByFFIEdgesIncludedInFace(kTol, nullptr, 0));
    EXPECT_TRUE(zLog.Raised("pzFace != 0"));
    EXPECT_TRUE(zLog.HasName("ax_DivideFaceByFFIEdgesIncludedInFace"));
}

} // namespace
