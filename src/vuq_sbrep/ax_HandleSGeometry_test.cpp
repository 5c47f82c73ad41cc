/*
 * Exercises the SGeometry functions on the cube body supplied by the shared fixture. The tests
 * write through the public functions and read back through them, turning to KsbSbrepAccessorUtil
 * where a link or a stored curve has to be set or seen without the type check. Refused calls are
 * judged by the text of their failure and by comparing a dump of the body before and after. Output
 * variables are often preset to values that cannot be the right answer, so a passing comparison
 * also shows whether the function wrote to them.
 */
#include "vuq_sbrep/ax_HandleSGeometry.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/SbrepTestSupport.h"

#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using sbreptest::DumpSbrep;
using sbreptest::Fails;
using sbreptest::Take;
using Util = vuq::KsbSbrepAccessorUtil;

class SGeometryTest : public sbreptest::SbrepFixture {
protected:
    AX_ELEMENT* NewSGeometry(int eType)
    {
        AX_ELEMENT* pz = nullptr;
        // EXPECT is used because the ASSERT macros need a function returning void. After a failure
        // the test carries on with the null handle.
        EXPECT_EQ(0, ax_CreateEmptySGeometry(m_pzBody, eType, &pz));
        return pz;
    }
    // A point of the curve at the parameter.
    static std::vector<double> At(const NW_CURVE* pzCurve, double dT)
    {
        // Starts as zeros, so a failed evaluation is reported by the EXPECT and still returns a
        // defined point.
        double ad[3] = {};
        EXPECT_EQ(0, nwCvVect(pzCurve, dT, 0, ad, nullptr));
        return std::vector<double>(ad, ad + 3);
    }
};

// A degenerate SGeometry carries its type only; every content function
// refuses it and leaves its outputs alone.
TEST_F(SGeometryTest, ContentGoesOnlyWithItsOwnType)
{
    AX_ELEMENT* pzDegen = NewSGeometry(AX_SGEOM_TYPE_DEGENERATED);
    // No type has the code -1, so the comparison below can pass only if the function wrote the
    // value.
    int eType = -1;
    ASSERT_EQ(0, ax_GetSGeometryType(pzDegen, &eType));
    EXPECT_EQ(AX_SGEOM_TYPE_DEGENERATED, eType);
    // Together with the degenerate one this gives both ways to be wrong: the right kind with
    // another type, and, with the SFace below, another kind altogether.
    AX_ELEMENT* pzEdgeGeom = NewSGeometry(AX_SGEOM_TYPE_EDGE);
    AX_ELEMENT* pzSFace = Util::CreateSbrepSkeleton(m_pzBody, AX_SFACE);
    // Taken once the setup is complete, so that one dump serves as the reference for every case in
    // the table.
    const std::string strBefore = DumpSbrep(m_pzBody);

    // A real vertex as the preset shows up an overwrite with null as well as one with another
    // vertex.
    AX_ELEMENT* pzMarker = m_zCube.vVertex[3];
    AX_ELEMENT* pzVertex = pzMarker;
    int n = 0;
    AX_ELEMENT* const apzFace[1] = {m_zCube.vFace[0]};
    const int aeDir[1] = {1};
    // The faces, curves and directions are valid in themselves, which leaves the type as the
    // reason for the refusal.
    sbreptest::CurvePtr pzLine = sbreptest::LineCurve({0, 0, 0}, {1, 0, 0});
    const NW_CURVE* const apzNbc[1] = {pzLine.get()};
    // Each case names the text its failure must carry. "eActual == eExpected" belongs to the type
    // check and "eExpectedType == eActualType" to the kind check, so a call refused for the wrong
    // reason is caught too. The lambdas capture by reference and work on the locals above.
    const struct {
        const char* acCase;
        std::function<int()> fn;
        const char* acText;
    } aCase[] = {
        {"vertex of a degenerate", [&] { return ax_GetSGeometryVertex(pzDegen, &pzVertex); }, "eActual == eExpected"},
        {"vertex of an edge one", [&] { return ax_GetSGeometryVertex(pzEdgeGeom, &pzVertex); },
         "eActual == eExpected"},
        {"edges of a degenerate",
         [&] { return ax_GetSGeometryAllEdge(pzDegen, &n, nullptr, nullptr, nullptr, nullptr); },
         "eActual == eExpected"},
        {"faces of a degenerate", [&] { return ax_GetSGeometryAllFace(pzDegen, &n, nullptr, nullptr); },
         "eActual == eExpected"},
        {"curves of a degenerate", [&] { return ax_GetSGeometryAll3DCurve(pzDegen, &n, nullptr, nullptr); },
         "eActual == eExpected"},
        {"faces into an edge one", [&] { return ax_UpdateSGeometryBrepByFace(pzEdgeGeom, 1, apzFace, aeDir); },
         "eActual == eExpected"},
        {"curves into an edge one", [&] { return ax_UpdateSGeometryBrepBy3DCurve(pzEdgeGeom, 1, apzNbc, aeDir); },
         "eActual == eExpected"},
        {"a vertex into an edge one", [&] { return ax_UpdateSGeometryBrepByVertex(pzEdgeGeom, pzMarker); },
         "eActual == eExpected"},
        {"an SFace as SGeometry", [&] { return ax_GetSGeometryType(pzSFace, &eType); },
         "eExpectedType == eActualType"},
        {"an SFace reset", [&] { return ax_ResetSGeometryBrep(pzSFace, 1); }, "eExpectedType == eActualType"},
        {"no type out", [&] { return ax_GetSGeometryType(pzDegen, nullptr); }, "peType != 0"},
        {"no count", [&] { return ax_GetSGeometryAllEdge(pzEdgeGeom, nullptr, nullptr, nullptr, nullptr, nullptr); },
         "pnEdge != 0"},
        {"no out handle", [&] { return ax_CreateEmptySGeometry(m_pzBody, 1, nullptr); }, "ppzSGeometry != 0"},
        {"no body", [&] { AX_ELEMENT* pz = nullptr; return ax_CreateEmptySGeometry(nullptr, 1, &pz); },
         "ax_MaxAttrIdBody"},
        {"no holder out", [&] { return ax_GetSGeometrySEdge(pzDegen, nullptr); }, "ppzSEdge != 0"},
        {"an SFace deleted as SGeometry", [&] { AX_ELEMENT* pz = pzSFace; return ax_DeleteSGeometry(&pz); },
         "eExpectedType == eActualType"},
    };
    for (const auto& c : aCase) {
        EXPECT_TRUE(Fails(c.fn, c.acText)) << c.acCase;
        // Compared after each call rather than once at the end, so the message names the case that
        // changed the body.
        EXPECT_EQ(strBefore, DumpSbrep(m_pzBody)) << c.acCase;
    }
    // Covers both vertex cases, which share this variable as their output.
    EXPECT_EQ(pzMarker, pzVertex);
}

// A curve given against the holder is stored reversed; every curve reads
// back along it.
TEST_F(SGeometryTest, CurvesAreStoredAlongTheHolder)
{
    AX_ELEMENT* pzGeom = NewSGeometry(AX_SGEOM_TYPE_3DCURVE);
    sbreptest::CurvePtr pzA = sbreptest::LineCurve({0, 0, 0}, {1, 0, 0});
    // Another axis and another length than the first line, so swapped curves or a reversal of the
    // wrong one would give different end points.
    sbreptest::CurvePtr pzB = sbreptest::LineCurve({0, 0, 0}, {0, 2, 0});
    const NW_CURVE* const apz[2] = {pzA.get(), pzB.get()};
    const int aeDir[2] = {1, -1};
    ASSERT_EQ(0, ax_UpdateSGeometryBrepBy3DCurve(pzGeom, 2, apz, aeDir));
    int n = -1;
    NW_CURVE** apzOut = nullptr;
    int* aeOut = nullptr;
    ASSERT_EQ(0, ax_GetSGeometryAll3DCurve(pzGeom, &n, &apzOut, &aeOut));
    // The -1 passed in is gone: the reversal now lies in the curve itself.
    EXPECT_EQ((std::vector<int>{1, 1}), Take(n, aeOut));
    std::vector<NW_CURVE*> vpz = Take(n, apzOut);
    // ASSERT, because the lines below index both entries.
    ASSERT_EQ(2u, vpz.size());
    EXPECT_EQ((std::vector<double>{0, 0, 0}), At(vpz[0], 0.0));
    EXPECT_EQ((std::vector<double>{1, 0, 0}), At(vpz[0], 1.0));
    // The second line went in from (0,0,0) to (0,2,0), so its stored start is the old end.
    EXPECT_EQ((std::vector<double>{0, 2, 0}), At(vpz[1], 0.0));
    EXPECT_EQ((std::vector<double>{0, 0, 0}), At(vpz[1], 1.0));
    // The curves read are copies that belong to the caller, and the vector frees only its own
    // storage.
    for (NW_CURVE*& p : vpz)
        nwFreNbs(&p);

    // Bad input of any entry changes nothing.
    const std::string strBefore = DumpSbrep(m_pzBody);
    // The first entry is valid and the second is not, so a writer that stored entries while still
    // checking would alter the dump.
    const int aeBad[2] = {1, 0};
    const NW_CURVE* const apzNull[2] = {pzA.get(), nullptr};
    EXPECT_TRUE(Fails([&] { return ax_UpdateSGeometryBrepBy3DCurve(pzGeom, 2, apz, aeBad); }, "invalid direction"));
    EXPECT_TRUE(Fails([&] { return ax_UpdateSGeometryBrepBy3DCurve(pzGeom, 2, apzNull, aeDir); },
                      "curve is not set."));
    EXPECT_TRUE(Fails([&] { return ax_UpdateSGeometryBrepBy3DCurve(pzGeom, 2, nullptr, aeDir); }, "apzNbc != 0"));
    EXPECT_TRUE(Fails([&] { return ax_UpdateSGeometryBrepBy3DCurve(pzGeom, -1, apz, aeDir); }, "nNbc >= 0"));
    EXPECT_EQ(strBefore, DumpSbrep(m_pzBody));

    // Replaces the two stored curves by none; null arrays are fine because the count is zero.
    ASSERT_EQ(0, ax_UpdateSGeometryBrepBy3DCurve(pzGeom, 0, nullptr, nullptr));
    // Null array outputs ask for the count alone.
    ASSERT_EQ(0, ax_GetSGeometryAll3DCurve(pzGeom, &n, nullptr, nullptr));
    EXPECT_EQ(0, n);
}

// Edges go in as given; the parameters are stored also without edges, and
// parameters never stored leave the caller's variables as they were.
TEST_F(SGeometryTest, EdgesAndTheirParameters)
{
    AX_ELEMENT* pzGeom = NewSGeometry(AX_SGEOM_TYPE_EDGE);
    // Neither value is stored anywhere, so finding them unchanged shows that missing parameters
    // were not replaced by a default such as 0.
    double dStart = -7.0, dEnd = -8.0;
    int n = -1;
    ASSERT_EQ(0, ax_GetSGeometryAllEdge(pzGeom, &n, nullptr, nullptr, &dStart, &dEnd));
    EXPECT_EQ(0, n);
    EXPECT_EQ(-7.0, dStart);
    EXPECT_EQ(-8.0, dEnd);

    // Edge 4 precedes edge 1 and carries -1. Edges must come back in just this order, whereas
    // faces with the same directions would have the forward one moved to the front.
    AX_ELEMENT* const apzEdge[2] = {m_zCube.vEdge[4], m_zCube.vEdge[1]};
    const int aeDir[2] = {-1, 1};
    // Both parameters are exact in binary, so they can be compared without a tolerance.
    ASSERT_EQ(0, ax_UpdateSGeometryBrepByEdge(pzGeom, 2, apzEdge, aeDir, 0.25, 0.75));
    AX_ELEMENT** apzOut = nullptr;
    int* aeOut = nullptr;
    ASSERT_EQ(0, ax_GetSGeometryAllEdge(pzGeom, &n, &apzOut, &aeOut, &dStart, &dEnd));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apzEdge[0], apzEdge[1]}), Take(n, apzOut));
    EXPECT_EQ((std::vector<int>{-1, 1}), Take(n, aeOut));
    EXPECT_EQ(0.25, dStart);
    EXPECT_EQ(0.75, dEnd);

    // The edges go and the new parameters stay, which the reads below confirm separately.
    ASSERT_EQ(0, ax_UpdateSGeometryBrepByEdge(pzGeom, 0, nullptr, nullptr, 2.0, 3.0));
    // Null parameter outputs must be accepted even though both values are stored.
    ASSERT_EQ(0, ax_GetSGeometryAllEdge(pzGeom, &n, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, n);
    ASSERT_EQ(0, ax_GetSGeometryAllEdge(pzGeom, &n, nullptr, nullptr, &dStart, &dEnd));
    EXPECT_EQ(2.0, dStart);
    EXPECT_EQ(3.0, dEnd);
}

// A reset changes the type and empties the B-rep references; the curves
// stay stored, unreadable under the new type.
TEST_F(SGeometryTest, AResetRetypesAndEmptiesTheBrepReferences)
{
    AX_ELEMENT* pzGeom = NewSGeometry(AX_SGEOM_TYPE_3DCURVE);
    sbreptest::CurvePtr pzLine = sbreptest::LineCurve({0, 0, 0}, {1, 0, 0});
    const NW_CURVE* const apz[1] = {pzLine.get()};
    const int aeDir[1] = {1};
    ASSERT_EQ(0, ax_UpdateSGeometryBrepBy3DCurve(pzGeom, 1, apz, aeDir));
    // The reset goes to a type other than the stored content, leaving a curve behind under an edge
    // type.
    ASSERT_EQ(0, ax_ResetSGeometryBrep(pzGeom, AX_SGEOM_TYPE_EDGE));
    int eType = -1, n = -1;
    ASSERT_EQ(0, ax_GetSGeometryType(pzGeom, &eType));
    EXPECT_EQ(AX_SGEOM_TYPE_EDGE, eType);
    EXPECT_TRUE(Fails([&] { return ax_GetSGeometryAll3DCurve(pzGeom, &n, nullptr, nullptr); },
                      "eActual == eExpected"));
    // Util does not compare the type, so it still sees the curve that the public reader has just
    // refused.
    Util::GetSbrepChild3DCurve(pzGeom, &n, nullptr, nullptr);
    EXPECT_EQ(1, n);

    AX_ELEMENT* pzVertexGeom = NewSGeometry(AX_SGEOM_TYPE_VERTEX);
    ASSERT_EQ(0, ax_UpdateSGeometryBrepByVertex(pzVertexGeom, m_zCube.vVertex[2]));
    AX_ELEMENT* pzVertex = nullptr;
    ASSERT_EQ(0, ax_GetSGeometryVertex(pzVertexGeom, &pzVertex));
    EXPECT_EQ(m_zCube.vVertex[2], pzVertex);
    // A failed call yields -1 here, so the single comparison covers the return code and the count.
    EXPECT_EQ(1, ax_GetElementAllSGeometry(m_zCube.vVertex[2], &n, nullptr) == 0 ? n : -1);
    // Resetting to the type it already has must still empty the vertex.
    ASSERT_EQ(0, ax_ResetSGeometryBrep(pzVertexGeom, AX_SGEOM_TYPE_VERTEX));
    ASSERT_EQ(0, ax_GetSGeometryVertex(pzVertexGeom, &pzVertex));
    // The variable held vertex 2 from the earlier read, so null shows that the getter wrote it.
    EXPECT_EQ(nullptr, pzVertex);
    // The search from the vertex side must lose the reference as well, not just the read from the
    // SGeometry.
    ASSERT_EQ(0, ax_GetElementAllSGeometry(m_zCube.vVertex[2], &n, nullptr));
    EXPECT_EQ(0, n);

    // Without its type an SGeometry is refused.
    ASSERT_EQ(0, q3_RemoveElementProperty(sbreptest::Qox3(pzGeom), AX_SBREP_KEY_TYPE));
    // The element is still an SGeometry and passes the kind check; it is the read of the property
    // that fails.
    EXPECT_TRUE(Fails([&] { return ax_GetSGeometryType(pzGeom, &eType); }, "q3_GetElementIntegerProperty"));
}

// Holders are found backwards by kind; the deletion clears the caller's
// handle and the holder's link.
TEST_F(SGeometryTest, HoldersBodyAndDeletion)
{
    AX_ELEMENT* pzGeom = NewSGeometry(AX_SGEOM_TYPE_FACE);
    // The face with sense -1 is given first on purpose, so the reordering on reading becomes
    // visible.
    AX_ELEMENT* const apzFace[2] = {m_zCube.vFace[3], m_zCube.vFace[1]};
    const int aeDir[2] = {-1, 1};
    ASSERT_EQ(0, ax_UpdateSGeometryBrepByFace(pzGeom, 2, apzFace, aeDir));
    AX_ELEMENT* pzSFace = Util::CreateSbrepSkeleton(m_pzBody, AX_SFACE);
    // Links the SGeometry below an SFace, which gives the holder search something to find.
    Util::SetSbrepChild(AX_SFACE, pzSFace, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY, pzGeom);

    // Preset to the body, so a null afterwards must have been written by the getter. The next two
    // calls expect success with null, because the holder is of another kind.
    AX_ELEMENT* pzHolder = m_pzBody;
    ASSERT_EQ(0, ax_GetSGeometrySEdge(pzGeom, &pzHolder));
    EXPECT_EQ(nullptr, pzHolder);
    ASSERT_EQ(0, ax_GetSGeometrySVertex(pzGeom, &pzHolder));
    EXPECT_EQ(nullptr, pzHolder);
    ASSERT_EQ(0, ax_GetSGeometrySFace(pzGeom, &pzHolder));
    EXPECT_EQ(pzSFace, pzHolder);
    AX_ELEMENT* pzOwner = nullptr;
    ASSERT_EQ(0, ax_GetSGeometryBody(pzGeom, &pzOwner));
    EXPECT_EQ(m_pzBody, pzOwner);

    int n = -1;
    AX_ELEMENT** apz = nullptr;
    int* ae = nullptr;
    ASSERT_EQ(0, ax_GetSGeometryAllFace(pzGeom, &n, &apz, &ae));
    // Given as face 3, face 1 with -1, 1; the forward face 1 now leads, and its sense has moved
    // with it.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apzFace[1], apzFace[0]}), Take(n, apz));
    EXPECT_EQ((std::vector<int>{1, -1}), Take(n, ae));
    ASSERT_EQ(0, ax_GetElementAllSGeometry(apzFace[0], &n, &apz));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzGeom}, Take(n, apz));
    // A second SGeometry on the same body shows that the listing finds both and that the deletion
    // below takes just one.
    AX_ELEMENT* pzOther = NewSGeometry(AX_SGEOM_TYPE_DEGENERATED);
    ASSERT_EQ(0, ax_GetBodyAllSGeometry(m_pzBody, &n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzGeom, pzOther}), Take(n, apz));

    AX_ELEMENT* pzNone = nullptr;
    EXPECT_EQ(0, ax_DeleteSGeometry(&pzNone));
    // Deletes through a copy of the handle. pzGeom still holds the old address afterwards and must
    // not be used again.
    AX_ELEMENT* pzDoomed = pzGeom;
    ASSERT_EQ(0, ax_DeleteSGeometry(&pzDoomed));
    EXPECT_EQ(nullptr, pzDoomed);
    // The SFace itself survives; its link reads as null instead of pointing to the deleted
    // element.
    EXPECT_EQ(nullptr, Util::GetSbrepChild(pzSFace, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY));
    // The reference to the face went with the SGeometry, although the face was not touched
    // directly.
    ASSERT_EQ(0, ax_GetElementAllSGeometry(apzFace[0], &n, nullptr));
    EXPECT_EQ(0, n);
    ASSERT_EQ(0, ax_GetBodyAllSGeometry(m_pzBody, &n, &apz));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzOther}, Take(n, apz));
}

} // namespace
