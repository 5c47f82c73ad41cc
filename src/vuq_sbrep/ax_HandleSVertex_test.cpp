/*
 * Exercises the SVertex and STVertex functions on a body with a cube: one SVertex changing its
 * geometry through five types, the way between SVertices, STVertices and SEdges, and the deletion
 * cascade. Counting the attributes of a kind on the body shows whether a replaced or deleted one
 * is really gone. Refusals are recognised by the text of the failed check, so rewording such a
 * check in the code also means changing it here.
 */
#include "vuq_sbrep/ax_HandleSVertex.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/ax_HandleSTVertex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sbreptest::DumpSbrep;
using sbreptest::Fails;
using sbreptest::Take;

class SVertexTest : public sbreptest::SbrepFixture {
protected:
    AX_ELEMENT* NewSVertex(AX_ELEMENT* pzBody = nullptr)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySVertex(pzBody != nullptr ? pzBody : m_pzBody, &pz));
        return pz;
    }
    AX_ELEMENT* NewSEdge()
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pz));
        return pz;
    }
    static int GeometryType(AX_ELEMENT* pzSVertex)
    {
        // Differs from -1, the value without SGeometry, so a getter that writes nothing is
        // noticed.
        int eType = -2;
        EXPECT_EQ(0, ax_GetSVertexGeometryType(pzSVertex, &eType));
        return eType;
    }
    size_t Count(int eKind) const { return sbreptest::AttributesOfKind(m_pzBody, eKind).size(); }
};

// Any geometry goes on an SVertex; a rebuild replaces the former one.
TEST_F(SVertexTest, GeometryOfAnyTypeReplacesTheFormer)
{
    AX_ELEMENT* pzSVertex = NewSVertex();
    EXPECT_EQ(-1, GeometryType(pzSVertex));
    // An edge can't be the answer of the vertex reader, so finding it unchanged after the call
    // proves that nothing was written.
    AX_ELEMENT* pzMarker = m_zCube.vEdge[0];
    AX_ELEMENT* pzVertex = pzMarker;
    ASSERT_EQ(0, ax_GetSVertexVertex(pzSVertex, &pzVertex));
    EXPECT_EQ(pzMarker, pzVertex);

    ASSERT_EQ(0, ax_UpdateSVertexBrepByVertex(pzSVertex, m_zCube.vVertex[4]));
    ASSERT_EQ(0, ax_GetSVertexVertex(pzSVertex, &pzVertex));
    EXPECT_EQ(m_zCube.vVertex[4], pzVertex);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetElementAllSVertex(m_zCube.vVertex[4], &n, &apz));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzSVertex}, Take(n, apz));

    AX_ELEMENT* const apzFace[2] = {m_zCube.vFace[1], m_zCube.vFace[4]};
    const int aeDir[2] = {1, 1};
    ASSERT_EQ(0, ax_UpdateSVertexBrepByFace(pzSVertex, 2, apzFace, aeDir));
    EXPECT_EQ(AX_SGEOM_TYPE_FACE, GeometryType(pzSVertex));
    // Still one SGeometry: the vertex one was deleted, not just unlinked, when the face one took
    // its place.
    EXPECT_EQ(1u, Count(AX_SGEOMETRY));
    EXPECT_TRUE(Fails([&] { return ax_GetSVertexVertex(pzSVertex, &pzVertex); }, "eActual == eExpected"));
    ASSERT_EQ(0, ax_GetSVertexAllFace(pzSVertex, &n, &apz, nullptr));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apzFace[0], apzFace[1]}), Take(n, apz));
    // The old vertex must no longer lead to the SVertex, as its reference went with the old
    // SGeometry. The null array asks for the count alone.
    ASSERT_EQ(0, ax_GetElementAllSVertex(m_zCube.vVertex[4], &n, nullptr));
    EXPECT_EQ(0, n);

    AX_ELEMENT* const apzEdge[1] = {m_zCube.vEdge[6]};
    // Only the first entry of aeDir is used. Both parameters are 0.5, and dStart begins at 0 so
    // that the value read back must come from the SGeometry.
    ASSERT_EQ(0, ax_UpdateSVertexBrepByEdge(pzSVertex, 1, apzEdge, aeDir, 0.5, 0.5));
    double dStart = 0;
    ASSERT_EQ(0, ax_GetSVertexAllEdge(pzSVertex, &n, nullptr, nullptr, &dStart, nullptr));
    EXPECT_EQ(1, n);
    EXPECT_EQ(0.5, dStart);
    sbreptest::CurvePtr pzLine = sbreptest::LineCurve({0, 0, 0}, {1, 1, 0});
    // The array only borrows the curve; pzLine keeps it alive during the call and frees it at the
    // end of the test.
    const NW_CURVE* const apzNbc[1] = {pzLine.get()};
    ASSERT_EQ(0, ax_UpdateSVertexBrepBy3DCurve(pzSVertex, 1, apzNbc, aeDir));
    ASSERT_EQ(0, ax_GetSVertexAll3DCurve(pzSVertex, &n, nullptr, nullptr));
    EXPECT_EQ(1, n);

    // A refused rebuild keeps the geometry there is.
    const std::string strBefore = DumpSbrep(m_pzBody);
    // A direction is 1 or -1, so 0 is refused. This and the next two refusals arise in the filling
    // step, the fourth in the handle check before it. Comparing the whole dump also catches a
    // half-made SGeometry left on the body.
    const int aeBad[1] = {0};
    EXPECT_TRUE(Fails([&] { return ax_UpdateSVertexBrepByFace(pzSVertex, 1, apzFace, aeBad); }, "invalid direction"));
    EXPECT_TRUE(Fails([&] { return ax_UpdateSVertexBrepByVertex(pzSVertex, m_zCube.vFace[0]); },
                      "eType == eWantedType"));
    EXPECT_TRUE(Fails([&] { return ax_UpdateSVertexBrepByEdge(pzSVertex, -1, apzEdge, aeDir, 0, 0); }, "nEdge >= 0"));
    EXPECT_TRUE(Fails([&] { return ax_UpdateSVertexDegenerated(m_zCube.vFace[0]); }, "ax_GetAttrType"));
    EXPECT_EQ(strBefore, DumpSbrep(m_pzBody));

    ASSERT_EQ(0, ax_UpdateSVertexDegenerated(pzSVertex));
    EXPECT_EQ(AX_SGEOM_TYPE_DEGENERATED, GeometryType(pzSVertex));
    EXPECT_EQ(1u, Count(AX_SGEOMETRY));

    AX_ELEMENT* pzForeignGeom = nullptr;
    // The SGeometry is valid but lies on another body, so the body comparison is what has to fail.
    ASSERT_EQ(0, ax_CreateEmptySGeometry(AddBody(2), AX_SGEOM_TYPE_VERTEX, &pzForeignGeom));
    EXPECT_TRUE(Fails([&] { return ax_SetSVertexSGeometry(pzSVertex, pzForeignGeom); },
                      "pzBody == Util::GetSbrepBody( pzSGeometry, AX_SGEOMETRY )"));
}

// The SEdges at an SVertex, each once; STVertices lead back to their
// SEdge at either end.
TEST_F(SVertexTest, SEdgesEndingAtAnSVertex)
{
    AX_ELEMENT* pzSVertex = NewSVertex();
    AX_ELEMENT* pzOther = NewSVertex();
    int n = -1;
    // An SVertex without STVertices is no failure: the result is 0 and the count 0.
    ASSERT_EQ(0, ax_GetSVertexAllSEdge(pzSVertex, &n, nullptr));
    EXPECT_EQ(0, n);
    AX_ELEMENT* pzClosed = NewSEdge();
    AX_ELEMENT* pzOpen = NewSEdge();
    // These calls give pzSVertex three STVertices, two from pzClosed and one from pzOpen, while
    // two SEdges are expected below.
    ASSERT_EQ(0, ax_SetSEdgeStartSVertex(pzClosed, pzSVertex));
    ASSERT_EQ(0, ax_SetSEdgeEndSVertex(pzClosed, pzSVertex));
    ASSERT_EQ(0, ax_SetSEdgeStartSVertex(pzOpen, pzOther));
    ASSERT_EQ(0, ax_SetSEdgeEndSVertex(pzOpen, pzSVertex));
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetSVertexAllSEdge(pzSVertex, &n, &apz));
    const std::vector<AX_ELEMENT*> v = Take(n, apz);
    EXPECT_EQ(2u, v.size());
    // Counted one by one instead of comparing lists, so the test doesn't depend on the order of
    // the backward search.
    EXPECT_EQ(1, std::count(v.begin(), v.end(), pzClosed));
    EXPECT_EQ(1, std::count(v.begin(), v.end(), pzOpen));

    AX_ELEMENT* pzEndSTVertex = nullptr;
    // An STVertex at the end of its SEdge makes ax_GetSTVertexSEdge fail to find it at the start
    // and take its second lookup.
    ASSERT_EQ(0, ax_GetSEdgeEndSTVertex(pzOpen, &pzEndSTVertex));
    AX_ELEMENT* pzSEdge = nullptr;
    ASSERT_EQ(0, ax_GetSTVertexSEdge(pzEndSTVertex, &pzSEdge));
    EXPECT_EQ(pzOpen, pzSEdge);
    AX_ELEMENT* pzUsed = nullptr;
    ASSERT_EQ(0, ax_GetSTVertexSVertex(pzEndSTVertex, &pzUsed));
    EXPECT_EQ(pzSVertex, pzUsed);
    EXPECT_TRUE(Fails([&] { return ax_GetSTVertexSEdge(pzOpen, &pzSEdge); }, "eExpectedType == eActualType"));
}

// The last STVertex of an SVertex takes the SVertex and its SGeometry with
// it unless the SVertex is kept; an SVertex deleted alone can keep its
// SGeometry.
TEST_F(SVertexTest, DeletionsCascadeAsFarAsTheFlagsLet)
{
    AX_ELEMENT* pzSEdge = NewSEdge();
    AX_ELEMENT* pzSVertex = NewSVertex();
    ASSERT_EQ(0, ax_UpdateSVertexBrepByVertex(pzSVertex, m_zCube.vVertex[0]));
    // Both ends share the SVertex, so it has two STVertices and the first deletion below must
    // leave it alone although the flag is 0.
    ASSERT_EQ(0, ax_SetSEdgeStartSVertex(pzSEdge, pzSVertex));
    ASSERT_EQ(0, ax_SetSEdgeEndSVertex(pzSEdge, pzSVertex));
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeStartSTVertex(pzSEdge, &pzStart));
    ASSERT_EQ(0, ax_GetSEdgeEndSTVertex(pzSEdge, &pzEnd));

    ASSERT_EQ(0, ax_DeleteSTVertex(0, &pzStart));
    EXPECT_EQ(nullptr, pzStart);
    EXPECT_EQ(1u, Count(AX_SVERTEX)) << "still used at the end";
    ASSERT_EQ(0, ax_DeleteSTVertex(1, &pzEnd));
    EXPECT_EQ(1u, Count(AX_SVERTEX)) << "kept";
    EXPECT_EQ(0u, Count(AX_STVERTEX));
    // Starts non-null so that the null checked below must have been written by the call. It shows
    // that the SEdge no longer reaches the SVertex.
    AX_ELEMENT* pzNone = pzSEdge;
    ASSERT_EQ(0, ax_GetSEdgeSVertices(pzSEdge, &pzNone, nullptr));
    EXPECT_EQ(nullptr, pzNone);

    // The kept SVertex is used again, this time by a single STVertex. Deleting that one with flag
    // 0 takes the SVertex and its SGeometry along.
    ASSERT_EQ(0, ax_SetSEdgeStartSVertex(pzSEdge, pzSVertex));
    ASSERT_EQ(0, ax_GetSEdgeStartSTVertex(pzSEdge, &pzStart));
    ASSERT_EQ(0, ax_DeleteSTVertex(0, &pzStart));
    EXPECT_EQ(0u, Count(AX_SVERTEX));
    EXPECT_EQ(0u, Count(AX_SGEOMETRY));

    AX_ELEMENT* pzKeeper = NewSVertex();
    ASSERT_EQ(0, ax_UpdateSVertexDegenerated(pzKeeper));
    ASSERT_EQ(0, ax_DeleteSVertex(1, &pzKeeper));
    EXPECT_EQ(nullptr, pzKeeper);
    // The count was 0 before pzKeeper got its geometry, so the one found is the SGeometry that
    // outlived it.
    EXPECT_EQ(1u, Count(AX_SGEOMETRY));
    AX_ELEMENT* pzGeom = sbreptest::AttributesOfKind(m_pzBody, AX_SGEOMETRY)[0];
    AX_ELEMENT* pzHolder = m_pzBody;
    ASSERT_EQ(0, ax_GetSGeometrySVertex(pzGeom, &pzHolder));
    EXPECT_EQ(nullptr, pzHolder);
    // pzKeeper is null since its deletion, and both functions accept that as nothing to do. A null
    // pointer in place of the handle's address is a failure instead.
    EXPECT_EQ(0, ax_DeleteSVertex(0, &pzKeeper));
    EXPECT_EQ(0, ax_DeleteSTVertex(0, &pzKeeper));
    EXPECT_TRUE(Fails([&] { return ax_DeleteSVertex(0, nullptr); }, "ppzSVertex != 0"));
    EXPECT_TRUE(Fails([&] { AX_ELEMENT* pz = pzSEdge; return ax_DeleteSTVertex(0, &pz); },
                      "eExpectedType == eActualType"));
}

} // namespace
