// The trimming-edge container on planar faces of the factory: entries per
// face in the order added, the edges it refuses, look-ups by edge, faces
// gone from the body, and the re-trim of every face with its division.
#include "vuq_topology/volume_cut/retrim/KtpTrimmingEdgeContainer.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpTrimmingEdgeContainer;
using P = axtest::BrepPoint3;

class TrimmingEdgeContainerTest : public fetest::FaceExtensionFixture {
protected:
    static std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** apz)
    {
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static std::vector<AX_ELEMENT*> Trimmed(const KtpTrimmingEdgeContainer& z)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        z.GetAllTrimmedFace(&n, &apz);
        return Take(n, apz);
    }
    static std::vector<AX_ELEMENT*> FacesOf(const KtpTrimmingEdgeContainer& z, AX_ELEMENT* pzEdge)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        z.GetFacesForEdge(pzEdge, &n, &apz);
        return Take(n, apz);
    }
    static int32_t Id(AX_ELEMENT* pz)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(pz, &i));
        return i;
    }
    // The square [0, 4]^2 and inside it the counter-clockwise squares of
    // side 1 from the corners given.
    PolygonFace SquareWithIslands(const std::vector<P>& vCorner, std::vector<KtpDirectedEdge>* pvz)
    {
        PolygonFace zFace = Polygon({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
        for (const P& c : vCorner) {
            std::vector<AX_ELEMENT*> vV;
            for (const P& d : {P{0, 0, 0}, P{1, 0, 0}, P{1, 1, 0}, P{0, 1, 0}})
                vV.push_back(Vertex({c[0] + d[0], c[1] + d[1], 0}));
            for (size_t i = 0; i < 4; ++i)
                pvz->emplace_back(Edge(vV[i], vV[(i + 1) % 4]), 1);
        }
        return zFace;
    }
};

// Entries of a face come back in the order added, never those of another
// face; the faces come in ascending id order; an edge used by one face both
// ways names it once.
TEST_F(TrimmingEdgeContainerTest, EntriesByFaceAndByEdge)
{
    const PolygonFace zA = Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    const PolygonFace zB = Polygon({{5, 0, 0}, {6, 0, 0}, {6, 1, 0}});
    AX_ELEMENT* pzShared = zA.vEdge[0];
    KtpTrimmingEdgeContainer z;
    z.AddEdge(zB.pFace, zB.vEdge[2], false);
    z.AddEdge(zA.pFace, zA.vEdge[1], true);
    z.AddEdge(zB.pFace, KtpDirectedEdge(pzShared, 1));
    z.AddEdge(zA.pFace, KtpDirectedEdge(pzShared, 1));
    z.AddEdge(zA.pFace, pzShared, true);

    std::vector<KtpDirectedEdge> vz = {KtpDirectedEdge(zB.vEdge[0], 1)};
    z.GetEdgesForFace(zA.pFace, &vz);
    EXPECT_EQ((std::vector<KtpDirectedEdge>{KtpDirectedEdge(zA.vEdge[1], -1), KtpDirectedEdge(pzShared, 1),
                                            KtpDirectedEdge(pzShared, -1)}),
              vz);
    z.GetEdgesForFace(zB.pFace, &vz);
    EXPECT_EQ((std::vector<KtpDirectedEdge>{KtpDirectedEdge(zB.vEdge[2], 1), KtpDirectedEdge(pzShared, 1)}), vz);

    ASSERT_LT(Id(zA.pFace), Id(zB.pFace));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{zA.pFace, zB.pFace}), Trimmed(z));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{zA.pFace, zB.pFace}), FacesOf(z, pzShared));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{zA.pFace}, FacesOf(z, zA.vEdge[1]));
    EXPECT_TRUE(FacesOf(z, zA.vEdge[2]).empty());

    // A face gone from the body is left out.
    ASSERT_EQ(0, ax_delfac(0, zA.pFace));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{zB.pFace}, Trimmed(z));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{zB.pFace}, FacesOf(z, pzShared));
}

// A degenerate edge is not stored; an edge closed on one vertex only when
// its curve closes.
TEST_F(TrimmingEdgeContainerTest, EdgesThatCannotTrimAreNotStored)
{
    const PolygonFace zA = Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    AX_ELEMENT* pzDegen = Edge(zA.vVertex[0], zA.vVertex[2]);
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pzDegen, &pzCurve));
    ASSERT_EQ(0, ax_SetCurveDegenFlag(pzCurve, 1));
    AX_ELEMENT* pzV = Vertex({0.5, 0.2, 0});
    AX_ELEMENT* pzOpen = Edge(pzV, pzV, Polyline({{0.5, 0.2, 0}, {0.8, 0.2, 0}}));
    AX_ELEMENT* pzW = Vertex({2, 0, 0});
    AX_ELEMENT* pzCircle = Edge(pzW, pzW, geotest::Arc({0, 0, 0}, 2.0, 0, 2 * M_PI, 4));
    KtpTrimmingEdgeContainer z;
    for (AX_ELEMENT* pz : {pzDegen, pzOpen, pzCircle})
        z.AddEdge(zA.pFace, pz, false);
    std::vector<KtpDirectedEdge> vz;
    z.GetEdgesForFace(zA.pFace, &vz);
    EXPECT_EQ(std::vector<KtpDirectedEdge>{KtpDirectedEdge(pzCircle, 1)}, vz);
}

TEST_F(TrimmingEdgeContainerTest, EmptyContainer)
{
    const PolygonFace zA = Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    KtpTrimmingEdgeContainer z;
    int n = -1;
    AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(&n);
    z.GetAllTrimmedFace(&n, &apz);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    z.GetAllTrimmedFace(nullptr, nullptr);
    std::vector<AX_ELEMENT*> v = {zA.pFace};
    z.TrimFacesByAddedData(&v);
    EXPECT_TRUE(v.empty());
    z.TrimFacesByAddedData(nullptr);
    EXPECT_THROW(z.GetFacesForEdge(zA.vEdge[0], nullptr, &apz), KxuException);
}

// Each face is re-trimmed by its edges and divided: a face that keeps one
// outer loop stays and is the result; a face that gets two islands becomes
// two new faces and goes itself.
TEST_F(TrimmingEdgeContainerTest, TrimFacesByAddedData)
{
    std::vector<KtpDirectedEdge> vzIslands;
    const PolygonFace zSquare = SquareWithIslands({{0.5, 0.5, 0}, {2.5, 2.5, 0}}, &vzIslands);
    const KtpDirectedEdge zSquareEdge(zSquare.vEdge[0], 1);
    PolygonFace zHex = Polygon({{10, 0, 0}, {11, 0, 0}, {12, 0, 0}, {12, 2, 0}, {11, 2, 0}, {10, 2, 0}});
    AX_ELEMENT* pzCut = Edge(zHex.vVertex[4], zHex.vVertex[1]);

    KtpTrimmingEdgeContainer z;
    for (const KtpDirectedEdge& ze : vzIslands)
        z.AddEdge(zSquare.pFace, ze);
    z.AddEdge(zHex.pFace, pzCut, false);
    const int32_t iSquareId = Id(zSquare.pFace);
    std::vector<AX_ELEMENT*> vResult;
    z.TrimFacesByAddedData(&vResult);

    ASSERT_EQ(3u, vResult.size());
    EXPECT_NE(vResult.end(), std::find(vResult.begin(), vResult.end(), zHex.pFace));
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_NE(0, ax_SearchElementById(0, AX_TYPE_FACE, iSquareId, &pzFound));
    EXPECT_FALSE(zSquareEdge.IsValid());
    for (AX_ELEMENT* pzFace : vResult) {
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        EXPECT_EQ(4u, axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
    }
}

} // namespace
