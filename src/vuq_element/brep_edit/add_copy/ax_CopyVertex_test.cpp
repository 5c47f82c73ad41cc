/*
 * Runs the copies of single vertices, edges and trimmed surfaces, and of attributes, from a unit
 * cube in a source body into an empty target body, which is the current body unless a test changes
 * it. A result is judged by more than its return code: the handle, the id, the position and the
 * lengths of the target's lists show whether a copy was made or reused. Some tests keep one
 * mapping array over two calls to see sharing, others pass null to see what the copy functions do
 * by themselves. Refused calls must leave the target without elements.
 */
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmBrepTSurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace axtest;

namespace {

// In row order the translation stands in the fourth column, at indices 3, 7 and 11, so a point (x,
// y, z) becomes (x + 10, y + 20, z + 30).
const double kMove[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};

class CopyVertexTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        m_pzSource = NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
        m_pzTarget = NewKernelBody();
        // The target is made current last and explicitly, so where the copies go does not depend
        // on which body the helpers before it left current.
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzTarget));
    }
    _AX_BODY* m_pzSource = nullptr;
    _AX_BODY* m_pzTarget = nullptr;
    BrepHandles m_zCube;
};

// The second call with the same array must return the first handle; one vertex in the target's
// list shows that it was not merely given an equal point.
TEST_F(CopyVertexTest, AVertexCopyIsTransformedAndSharedThroughTheMappingArray)
{
    KelAutoMappingArrayPtr zMap;
    ASSERT_EQ(0, zMap.Init());
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzAgain = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyVertex(m_zCube.vVertex[6], 1, kMove, zMap.Get(), &pzFirst)) << ErrorStackText();
    ASSERT_EQ(0, ax_CopyVertex(m_zCube.vVertex[6], 1, kMove, zMap.Get(), &pzAgain));
    EXPECT_EQ(pzFirst, pzAgain);
    // Corner 6 of the cube is (1, 1, 1), which kMove takes to (11, 21, 31).
    EXPECT_EQ((BrepPoint3{11, 21, 31}), BrepBodyBuilder::PointOf(pzFirst));
    EXPECT_EQ(1, BrepCount(m_pzTarget, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(1, BrepIdOf(pzFirst));
    // Without a mapping array every call makes a copy.
    ASSERT_EQ(0, ax_CopyVertex(m_zCube.vVertex[6], 0, nullptr, nullptr, &pzAgain));
    EXPECT_NE(pzFirst, pzAgain);
    EXPECT_EQ((BrepPoint3{1, 1, 1}), BrepBodyBuilder::PointOf(pzAgain));
    // Ids are counted in the target: the shared copy took 1 although it was asked for twice, so
    // the next vertex really made gets 2.
    EXPECT_EQ(2, BrepIdOf(pzAgain));
}

// An edge copy brings copies of its vertices; the two ends of a closed edge
// are one vertex and get one copy, also without a mapping array.
TEST_F(CopyVertexTest, AClosedEdgeGetsOneCopyOfItsOneVertex)
{
    AX_ELEMENT* pzClosed = nullptr;
    {
        // The builder lives only in this block, so its destructor has run before the edge is
        // copied.
        BrepBodyBuilder zBuilder(m_pzSource);
        AX_ELEMENT* pzVertex = zBuilder.AddVertex({4, 4, 4});
        pzClosed = zBuilder.AddLineEdge(pzVertex, pzVertex);
    }
    AX_ELEMENT* pzNew = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyEdge(pzClosed, 1, kMove, 0, nullptr, &pzNew)) << ErrorStackText();
    // No mapping array is passed, so ax_CopyEdge itself has to notice that both ends are the same
    // vertex; copying each end separately would give a count of 2 and an edge that is no longer
    // closed.
    EXPECT_EQ(1, BrepCount(m_pzTarget, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(1, BrepCount(m_pzTarget, AX_LIST_BODY_EDGE));
    EXPECT_EQ(BrepBodyBuilder::StartOf(pzNew), BrepBodyBuilder::EndOf(pzNew));
    EXPECT_EQ((BrepPoint3{14, 24, 34}), BrepBodyBuilder::PointOf(BrepBodyBuilder::StartOf(pzNew)));

    // An open edge: two new vertices at the mapped points.
    ASSERT_EQ(0, ax_CopyEdge(m_zCube.vEdge[0], 1, kMove, 0, nullptr, &pzNew));
    // One vertex from the closed edge plus two from this one. Edge 0 runs from (0, 0, 0) to (1, 0,
    // 0), hence the ends (10, 20, 30) and (11, 20, 30).
    EXPECT_EQ(3, BrepCount(m_pzTarget, AX_LIST_BODY_VERTEX));
    EXPECT_EQ((BrepPoint3{10, 20, 30}), BrepBodyBuilder::PointOf(BrepBodyBuilder::StartOf(pzNew)));
    EXPECT_EQ((BrepPoint3{11, 20, 30}), BrepBodyBuilder::PointOf(BrepBodyBuilder::EndOf(pzNew)));
}

// The original vertices: only without a transform and for an edge of the
// current body.
TEST_F(CopyVertexTest, AnEdgeOnTheOriginalVerticesOnlyInItsOwnBodyAndUntransformed)
{
    AX_ELEMENT* pzNew = nullptr;
    {
        QrvErrorLogScope zLog;
        // This edge is also outside the current body, yet the answer is 1 and not 22: the
        // transform is ruled out before the body is looked at.
        EXPECT_EQ(1, ax_CopyEdge(m_zCube.vEdge[0], 1, kMove, 1, nullptr, &pzNew));
        EXPECT_TRUE(zLog.Has("ax_CopyEdge", "Cannot use original vertex when transform matrix is applied"));
        EXPECT_EQ(22, ax_CopyEdge(m_zCube.vEdge[0], 0, nullptr, 1, nullptr, &pzNew));
        EXPECT_TRUE(zLog.Has("ax_CopyEdge", "pzEdgeOrg is not in the current body."));
    }
    EXPECT_EQ(nullptr, pzNew);
    // The braces give an array of seven zeros, so neither refusal left an element of a counted
    // kind in the target.
    EXPECT_EQ(BodyCounts(m_pzTarget), (std::array<int, 7>{}));
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzSource));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyEdge(m_zCube.vEdge[0], 0, nullptr, 1, nullptr, &pzNew)) << ErrorStackText();
    EXPECT_EQ(m_zCube.vVertex[0], BrepBodyBuilder::StartOf(pzNew));
    EXPECT_EQ(m_zCube.vVertex[1], BrepBodyBuilder::EndOf(pzNew));
    // The cube has 8 vertices and 12 edges. Using the original vertices adds only the edge, which
    // becomes the 13th and takes 13 as its id.
    EXPECT_EQ(8, BrepCount(m_pzSource, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(13, BrepCount(m_pzSource, AX_LIST_BODY_EDGE));
    EXPECT_EQ(13, BrepIdOf(pzNew));
}

// The second call asks for no transform and for the mesh, but still gets the moved first copy:
// once the array holds the original, the other arguments no longer matter. It also shows that
// ax_CopyTSur and ax_CopyTSur2 share the same map.
TEST_F(CopyVertexTest, ATrimmedSurfaceCopyIsOnACopyOfItsSurface)
{
    KelAutoMappingArrayPtr zMap;
    ASSERT_EQ(0, zMap.Init());
    AX_ELEMENT* pzNew = nullptr;
    AX_ELEMENT* pzAgain = nullptr;
    ASSERT_EQ(0, ax_CopyTSur(m_zCube.vTSur[2], 1, kMove, zMap.Get(), &pzNew));
    ASSERT_EQ(0, ax_CopyTSur2(m_zCube.vTSur[2], 0, nullptr, 1, zMap.Get(), &pzAgain));
    EXPECT_EQ(pzNew, pzAgain);
    EXPECT_EQ(1, BrepCount(m_pzTarget, AX_LIST_BODY_TSUR));
    const auto pzOrg = BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[2]);
    const auto pzCopy = BrepObjectOf<mox::KxmBrepTSurface>(pzNew);
    ASSERT_FALSE(pzCopy.IsNull());
    // Both levels have to differ, the surface object and the geometry below it; with shared
    // geometry, moving the copy would move the original as well.
    EXPECT_NE(pzOrg->GetSurface(), pzCopy->GetSurface());
    EXPECT_NE(pzOrg->GetSurface()->GetGeometryPtr(), pzCopy->GetSurface()->GetGeometryPtr());
}

TEST_F(CopyVertexTest, SingleCopiesRefuseWhatIsNotOfTheirKind)
{
    AX_ELEMENT* pzNew = nullptr;
    // Each row holds a label for the failure message, the call and the code expected from it. The
    // calls capture pzNew by reference, so a copy made by any row would show in the check after
    // the loop.
    const struct {
        const char* acCase;
        std::function<int()> fn;
        int iCode;
    } azCase[] = {
        {"edge as vertex", [&] { return ax_CopyVertex(m_zCube.vEdge[0], 0, nullptr, nullptr, &pzNew); }, 1},
        {"null vertex", [&] { return ax_CopyVertex(nullptr, 0, nullptr, nullptr, &pzNew); }, 1},
        {"vertex as edge", [&] { return ax_CopyEdge(m_zCube.vVertex[0], 0, nullptr, 0, nullptr, &pzNew); }, 1},
        {"face as trimmed surface", [&] { return ax_CopyTSur(m_zCube.vFace[0], 0, nullptr, nullptr, &pzNew); }, 1},
        {"transform without matrix", [&] { return ax_CopyVertex(m_zCube.vVertex[0], 1, nullptr, nullptr, &pzNew); },
         3},
    };
    for (const auto& zCase : azCase) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(zCase.iCode, zCase.fn()) << zCase.acCase;
    }
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_EQ(BodyCounts(m_pzTarget), (std::array<int, 7>{}));
}

// An attribute copy is a new attribute of the owner with the original's
// type and properties.
TEST_F(CopyVertexTest, AnAttributeCopyTakesTheTypeAndProperties)
{
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(-1, 23, m_pzSource, &pzAttr));
    mox::KxmSmartPtr<mox::KxmAttribute> pzQox3;
    // The property is set on the format-3 object behind the handle and later read from the copy's
    // own object, so the test sees whether the copy carried that side over as well.
    ASSERT_EQ(0, ax_GetAttrQox3Attribute(pzAttr, &pzQox3));
    pzQox3->SetTextProperty("Note", "kept");
    AX_ELEMENT* pzCopy = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyAttribute(pzAttr, m_pzTarget, &pzCopy)) << ErrorStackText();
    ASSERT_NE(nullptr, pzCopy);
    EXPECT_NE(pzAttr, pzCopy);
    int iType = 0;
    ASSERT_EQ(0, ax_GetAttrType(pzCopy, &iType));
    EXPECT_EQ(23, iType);
    // The list must hold exactly this handle, which shows both that the copy belongs to the target
    // and that it was entered once.
    EXPECT_EQ(BrepListOf(m_pzTarget, AX_LIST_BODY_ATTRIBUTE), (std::vector<AX_ELEMENT*>{pzCopy}));
    mox::KxmSmartPtr<mox::KxmAttribute> pzCopyQox3;
    ASSERT_EQ(0, ax_GetAttrQox3Attribute(pzCopy, &pzCopyQox3));
    std::string str;
    EXPECT_TRUE(pzCopyQox3->GetTextProperty("Note", &str));
    EXPECT_EQ("kept", str);
    // What is no attribute is refused, and nothing is made.
    EXPECT_EQ(99, ax_CopyAttribute2(m_zCube.vFace[0], m_pzTarget, kMove, &pzCopy));
    EXPECT_EQ(1u, BrepListOf(m_pzTarget, AX_LIST_BODY_ATTRIBUTE).size());
}

} // namespace
