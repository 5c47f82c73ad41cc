/*
 * Checks the SEdge functions on a cube body supplied by the fixture: stored codes, rebuilds from
 * edges, curves and faces, links to SGeometries, and the STVertices at the ends. A test makes its
 * SEdges through the fixture helpers, changes them with a rebuild or setter and reads them back
 * through the matching reader. Refused calls run inside Fails together with a piece of the
 * expected log text. Where a refusal must leave the body alone, a DumpSbrep text taken beforehand
 * is compared with one taken afterwards, so everything the later calls need has to be created
 * before the first dump.
 */
#include "vuq_sbrep/ax_HandleSEdge.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/ax_HandleSVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using sbreptest::DumpSbrep;
using sbreptest::Fails;
using sbreptest::Take;
using Util = vuq::KsbSbrepAccessorUtil;

// The helpers use EXPECT, not ASSERT, because they return values; a failed call inside one is
// recorded and the test runs on with whatever the helper returns.
class SEdgeTest : public sbreptest::SbrepFixture {
protected:
    AX_ELEMENT* NewSEdge(int eType)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, eType, &pz));
        return pz;
    }
    // Null stands for the fixture's own body, as a default argument cannot name a non-static
    // member.
    AX_ELEMENT* NewSVertex(AX_ELEMENT* pzBody = nullptr)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySVertex(pzBody != nullptr ? pzBody : m_pzBody, &pz));
        return pz;
    }
    static int GeometryType(AX_ELEMENT* pzSEdge)
    {
        // Starts at -2 because -1 is a real answer here, that of an SEdge without SGeometry; an
        // output left unwritten would therefore show.
        int eType = -2;
        EXPECT_EQ(0, ax_GetSEdgeGeometryType(pzSEdge, &eType));
        return eType;
    }
    // Gives the parameter at one end of the edge's own curve, whatever direction a chain runs
    // through the edge. The tests derive the expected chain parameters from it.
    static double CurveParam(AX_ELEMENT* pzEdge, bool bStart)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pz));
        double d = -99.0;
        EXPECT_EQ(0, bStart ? ac_GetNbcStartParam(pz, &d) : ac_GetNbcEndParam(pz, &d));
        return d;
    }
    // Counts on the body and not through an SEdge, so an SGeometry that a rebuild unlinked but did
    // not delete would still raise the number.
    size_t SGeometries() const { return sbreptest::AttributesOfKind(m_pzBody, AX_SGEOMETRY).size(); }
};

// The codes read -1 until written; the readers of the geometry refuse an
// SEdge of the wrong class.
TEST_F(SEdgeTest, CodesAndTheClassOfTheType)
{
    AX_ELEMENT* pzNone = NewSEdge(-1);
    // 5 is a start value that the read has to replace with -1.
    int eType = 5;
    ASSERT_EQ(0, ax_GetSEdgeType(pzNone, &eType));
    EXPECT_EQ(-1, eType);
    ASSERT_EQ(0, ax_GetSEdgeConvexityType(pzNone, &eType));
    EXPECT_EQ(AX_SEDGE_CONVEXITY_UNKNOWN, eType);
    ASSERT_EQ(0, ax_SetSEdgeConvexityType(pzNone, AX_SEDGE_CONVEXITY_CONCAVE));
    ASSERT_EQ(0, ax_GetSEdgeConvexityType(pzNone, &eType));
    EXPECT_EQ(AX_SEDGE_CONVEXITY_CONCAVE, eType);
    EXPECT_EQ(-1, GeometryType(pzNone));
    AX_ELEMENT* pzSharp = NewSEdge(AX_SEDGE_TYPE_SHARP);
    AX_ELEMENT* pzSVertex = NewSVertex();

    int n = 0;
    // Each row is a call that must be refused, with the text of the check expected to refuse it.
    // The lambdas capture by reference and run in the loop below, while the locals are still
    // alive.
    const struct {
        const char* acCase;
        std::function<int()> fn;
        const char* acText;
    } aCase[] = {
        {"edges of no type", [&] { return ax_GetSEdgeAllEdge(pzNone, &n, nullptr, nullptr, nullptr, nullptr); },
         "invalid s-edge type"},
        {"faces of no type",
         [&] {
             // This SEdge has no SGeometry either, yet the answer is a failure and not the 0 given
             // for missing geometry: the type is checked before the geometry is looked up.
             return ax_GetSEdgeAllFace(pzNone, &n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr);
         },
         "invalid s-edge type"},
        {"faces of a sharp one",
         [&] {
             return ax_GetSEdgeAllFace(pzSharp, &n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr);
         },
         "invalid s-edge type"},
        {"curves of no type", [&] { return ax_GetSEdgeAll3DCurve(pzNone, &n, nullptr, nullptr); },
         "invalid s-edge type"},
        {"type of an SVertex", [&] { return ax_GetSEdgeType(pzSVertex, &eType); }, "eExpectedType == eActualType"},
        {"no type out", [&] { return ax_GetSEdgeType(pzSharp, nullptr); }, "peType != 0"},
        {"no SEdge out", [&] { return ax_CreateEmptySEdge(m_pzBody, 0, nullptr); }, "ppzSEdge != 0"},
    };
    for (const auto& c : aCase)
        EXPECT_TRUE(Fails(c.fn, c.acText)) << c.acCase;
}

// The chain's parameters come from the ends of its first and last edge in
// their traversal sense; a refused rebuild keeps the old geometry.
TEST_F(SEdgeTest, EdgeRebuildTakesTheParametersFromTheChainEnds)
{
    AX_ELEMENT* pzSEdge = NewSEdge(AX_SEDGE_TYPE_SHARP);
    AX_ELEMENT* pzE1 = m_zCube.vEdge[0];
    AX_ELEMENT* pzE2 = m_zCube.vEdge[1];
    // With equal parameters at both ends of the second edge, the checks below could not tell which
    // end was taken.
    ASSERT_NE(CurveParam(pzE2, true), CurveParam(pzE2, false));
    AX_ELEMENT* const apzEdge[2] = {pzE1, pzE2};
    // The first edge is run forward, so the chain starts at its start parameter; the second is run
    // backward, so the chain ends at that edge's start parameter, not at its end.
    const int aeDir[2] = {1, -1};
    ASSERT_EQ(0, ax_UpdateSEdgeBrepByEdge(pzSEdge, 2, apzEdge, aeDir));
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    double dStart = -9, dEnd = -9;
    ASSERT_EQ(0, ax_GetSEdgeAllEdge(pzSEdge, &n, &apz, nullptr, &dStart, &dEnd));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzE1, pzE2}), Take(n, apz));
    EXPECT_EQ(CurveParam(pzE1, true), dStart);
    EXPECT_EQ(CurveParam(pzE2, true), dEnd);
    EXPECT_EQ(AX_SGEOM_TYPE_EDGE, GeometryType(pzSEdge));
    int nSTEdge = -1;
    // Looks backwards from the second edge to the SEdges whose geometry refers to it; a null array
    // address asks for the count alone.
    ASSERT_EQ(0, ax_GetElementAllSEdge(pzE2, &nSTEdge, nullptr));
    EXPECT_EQ(1, nSTEdge);

    // Rebuilding replaces the SGeometry: one is left.
    const int aeAgainst[1] = {-1};
    // Passes the second edge alone, against its direction. It is both first and last, so the two
    // parameters come out swapped: the chain starts at the curve's end and ends at its start.
    ASSERT_EQ(0, ax_UpdateSEdgeBrepByEdge(pzSEdge, 1, apzEdge + 1, aeAgainst));
    ASSERT_EQ(0, ax_GetSEdgeAllEdge(pzSEdge, &n, nullptr, nullptr, &dStart, &dEnd));
    EXPECT_EQ(CurveParam(pzE2, false), dStart);
    EXPECT_EQ(CurveParam(pzE2, true), dEnd);
    EXPECT_EQ(1u, SGeometries());

    // The fillet gets valid geometry before the dump is taken, so that the refused face rebuilds
    // below have something old to keep.
    AX_ELEMENT* pzFillet = NewSEdge(AX_SEDGE_TYPE_FILLET);
    AX_ELEMENT* const apzFace[1] = {m_zCube.vFace[0]};
    const int aeOne[1] = {1};
    ASSERT_EQ(0, ax_UpdateSEdgeBrepByFace(pzFillet, 1, apzFace, aeOne, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                          nullptr));
    const std::string strBefore = DumpSbrep(m_pzBody);
    // The bad entry comes second, behind a valid one, so a check of the first entry alone would
    // miss it. The face case passes aeZero + 1 and so gets 0 as its only direction.
    const int aeZero[2] = {1, 0};
    AX_ELEMENT* const apzNull[2] = {pzE1, nullptr};
    // Used with the form that is given its parameters, so none has to be derived from the face at
    // the end of the chain.
    AX_ELEMENT* const apzWithFace[2] = {pzE1, m_zCube.vFace[1]};
    sbreptest::CurvePtr pzLine = sbreptest::LineCurve({0, 0, 0}, {1, 0, 0});
    const NW_CURVE* const apzNbc[2] = {pzLine.get(), nullptr};
    // A B-rep edge where a UV curve belongs; the face case passes it as the first end list, with
    // the other lists empty.
    const AX_SBREP_TRIM_CURVE azEdgeAsUvc[1] = {{pzE1, nullptr}};
    const struct {
        const char* acCase;
        std::function<int()> fn;
        const char* acText;
    } aCase[] = {
        {"no edges", [&] { return ax_UpdateSEdgeBrepByEdge(pzSEdge, 0, apzEdge, aeDir); }, "nEdge > 0"},
        {"no edge array", [&] { return ax_UpdateSEdgeBrepByEdge(pzSEdge, 2, nullptr, aeDir); }, "apzEdge != 0"},
        {"a null last edge", [&] { return ax_UpdateSEdgeBrepByEdge(pzSEdge, 2, apzNull, aeDir); }, "pzEdge != 0"},
        {"direction 0", [&] { return ax_UpdateSEdgeBrepByEdge(pzSEdge, 2, apzEdge, aeZero); }, "invalid direction"},
        {"a face among the edges",
         [&] { return ax_UpdateSEdgeBrepByEdgeWithParam(pzSEdge, 2, apzWithFace, aeDir, 0, 1); },
         "eType == eWantedType"},
        {"edges of a fillet", [&] { return ax_UpdateSEdgeBrepByEdge(pzFillet, 2, apzEdge, aeDir); },
         "invalid s-edge type"},
        {"a null curve", [&] { return ax_UpdateSEdgeBrepBy3DCurve(pzSEdge, 2, apzNbc, aeDir); },
         "curve is not set."},
        {"faces of a sharp one",
         [&] {
             return ax_UpdateSEdgeBrepByFace(pzSEdge, 1, apzFace, aeOne, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                             nullptr);
         },
         "invalid s-edge type"},
        {"face direction 0",
         [&] {
             return ax_UpdateSEdgeBrepByFace(pzFillet, 1, apzFace, aeZero + 1, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                             nullptr);
         },
         "invalid direction"},
        {"an edge as trimming uv-curve",
         [&] {
             return ax_UpdateSEdgeBrepByFace(pzFillet, 1, apzFace, aeOne, 0, nullptr, 0, nullptr, 1, azEdgeAsUvc, 0,
                                             nullptr);
         },
         "invalid trimming uv-curve"},
        {"a negative trim count",
         [&] {
             // The record form refuses a negative count, whereas the form with UV curves only
             // takes 0 or less as an empty list.
             return ax_UpdateSEdgeBrepByFace(pzFillet, 1, apzFace, aeOne, 0, nullptr, -1, nullptr, 0, nullptr, 0,
                                             nullptr);
         },
         "nCurve >= 0"},
    };
    for (const auto& c : aCase) {
        EXPECT_TRUE(Fails(c.fn, c.acText)) << c.acCase;
        // Compared after each row, so a change is reported under the case that made it and the
        // next row is known to start from the same body.
        EXPECT_EQ(strBefore, DumpSbrep(m_pzBody)) << c.acCase;
    }
}

// Curves and the degenerated rebuild keep the type and change the kind of
// geometry, and the readers follow it.
TEST_F(SEdgeTest, OtherRebuildsKeepTheType)
{
    AX_ELEMENT* pzSEdge = NewSEdge(AX_SEDGE_TYPE_SHARP);
    sbreptest::CurvePtr pzLine = sbreptest::LineCurve({0, 0, 0}, {1, 0, 0});
    const NW_CURVE* const apzNbc[1] = {pzLine.get()};
    const int aeDir[1] = {-1};
    ASSERT_EQ(0, ax_UpdateSEdgeBrepBy3DCurve(pzSEdge, 1, apzNbc, aeDir));
    EXPECT_EQ(AX_SGEOM_TYPE_3DCURVE, GeometryType(pzSEdge));
    int n = -1;
    int* ae = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeAll3DCurve(pzSEdge, &n, nullptr, &ae));
    // The curve went in with direction -1 and is read back with 1, so a caller cannot recover the
    // direction it passed from this array.
    EXPECT_EQ(std::vector<int>{1}, Take(n, ae));
    // The SEdge is sharp, so its type passes; what refuses is the SGeometry, which now holds
    // curves and not edges. Hence a different text from that of a wrong SEdge type.
    EXPECT_TRUE(Fails([&] { return ax_GetSEdgeAllEdge(pzSEdge, &n, nullptr, nullptr, nullptr, nullptr); },
                      "eActual == eExpected"));

    ASSERT_EQ(0, ax_UpdateSEdgeDegenerated(pzSEdge));
    int eType = -2;
    ASSERT_EQ(0, ax_GetSEdgeType(pzSEdge, &eType));
    // The type of the SEdge and that of its SGeometry are separate: a sharp SEdge may carry
    // degenerated geometry, and callers have to ask for both.
    EXPECT_EQ(AX_SEDGE_TYPE_SHARP, eType);
    EXPECT_EQ(AX_SGEOM_TYPE_DEGENERATED, GeometryType(pzSEdge));
    EXPECT_TRUE(Fails([&] { return ax_GetSEdgeAllEdge(pzSEdge, &n, nullptr, nullptr, nullptr, nullptr); },
                      "eActual == eExpected"));
    EXPECT_EQ(1u, SGeometries());

    // Without SGeometry the readers answer 0 and leave their outputs.
    AX_ELEMENT* pzBare = NewSEdge(AX_SEDGE_TYPE_SHARP);
    // Both readers succeed without touching this 42, so a caller must set its count beforehand and
    // cannot rely on 0 meaning that it was written.
    n = 42;
    ASSERT_EQ(0, ax_GetSEdgeAllEdge(pzBare, &n, nullptr, nullptr, nullptr, nullptr));
    ASSERT_EQ(0, ax_GetSEdgeAll3DCurve(pzBare, &n, nullptr, nullptr));
    EXPECT_EQ(42, n);

    // The initialisation drops the SGeometry and rewrites the type.
    ASSERT_EQ(0, ax_InitializeSEdge(pzSEdge, AX_SEDGE_TYPE_DEGENERATE));
    EXPECT_EQ(-1, GeometryType(pzSEdge));
    ASSERT_EQ(0, ax_GetSEdgeType(pzSEdge, &eType));
    EXPECT_EQ(AX_SEDGE_TYPE_DEGENERATE, eType);
    // No SGeometry is left on the whole body, so the initialisation deleted it and did not merely
    // unlink it.
    EXPECT_EQ(0u, SGeometries());
}

// Trimming uv-curve lists: an empty one is read with count 0 and leaves
// its array output as it was.
TEST_F(SEdgeTest, FilletFacesAndTheirTrimmingUvcs)
{
    AX_ELEMENT* pzSEdge = NewSEdge(AX_SEDGE_TYPE_FILLET);
    AX_ELEMENT* const apzFace[2] = {m_zCube.vFace[2], m_zCube.vFace[3]};
    // The backward face is given first on purpose: the reader puts forward faces first, so faces 2
    // and 3 with -1, 1 come back as 3 and 2 with 1, -1.
    const int aeDir[2] = {-1, 1};
    // The lists draw on four different edges and side 1 stays empty, so curves that land in the
    // wrong list show up, as do wrong counts: 2, 0, 1, 1 is expected.
    AX_ELEMENT* const apzSide0[2] = {UvcsOfEdge(0)[0], UvcsOfEdge(1)[0]};
    AX_ELEMENT* const apzTerm0[1] = {UvcsOfEdge(2)[1]};
    AX_ELEMENT* const apzTerm1[1] = {UvcsOfEdge(3)[1]};
    ASSERT_EQ(0, ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(pzSEdge, 2, apzFace, aeDir, 2, apzSide0, 0, nullptr, 1,
                                                         apzTerm0, 1, apzTerm1));
    int nFace = -1, an[4] = {-1, -1, -1, -1};
    AX_ELEMENT** apzFaceOut = nullptr;
    int* aeOut = nullptr;
    AX_ELEMENT** aapz[4] = {nullptr, nullptr, nullptr, nullptr};
    // A real address, not null, marks the output of the empty list, since a reader that wrote null
    // would otherwise go unnoticed. It points to a local and is no array of the reader, so it is
    // not handed to Take.
    AX_ELEMENT* pzMarker = m_zCube.vFace[5];
    AX_ELEMENT** apzUntouched = &pzMarker;
    aapz[1] = apzUntouched;
    ASSERT_EQ(0, ax_GetSEdgeAllFaceWithTrimmingUvc(pzSEdge, &nFace, &apzFaceOut, &aeOut, &an[0], &aapz[0], &an[1],
                                                   &aapz[1], &an[2], &aapz[2], &an[3], &aapz[3]));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apzFace[1], apzFace[0]}), Take(nFace, apzFaceOut));
    EXPECT_EQ((std::vector<int>{1, -1}), Take(nFace, aeOut));
    EXPECT_EQ((std::vector<int>{2, 0, 1, 1}), std::vector<int>(an, an + 4));
    EXPECT_EQ(apzUntouched, aapz[1]);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apzSide0[0], apzSide0[1]}), Take(an[0], aapz[0]));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{apzTerm0[0]}, Take(an[2], aapz[2]));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{apzTerm1[0]}, Take(an[3], aapz[3]));

    // The record form hands out copies of the 3D curves.
    sbreptest::CurvePtr pzLine = sbreptest::LineCurve({0, 0, 0}, {0, 0, 1});
    // An entry may hold a 3D curve and no UV curve; the reader then gives null for the missing
    // one.
    const AX_SBREP_TRIM_CURVE azSide1[1] = {{nullptr, pzLine.get()}};
    ASSERT_EQ(0, ax_UpdateSEdgeBrepByFace(pzSEdge, 1, apzFace, aeDir, 0, nullptr, 1, azSide1, 0, nullptr, 0, nullptr));
    AX_SBREP_TRIM_CURVE* az = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeAllFace(pzSEdge, nullptr, nullptr, nullptr, &an[0], nullptr, &an[1], &az, nullptr,
                                    nullptr, nullptr, nullptr));
    // Side 0 held two curves after the first rebuild; 0 shows that a rebuild replaces all the
    // lists and does not add to them.
    EXPECT_EQ(0, an[0]);
    std::vector<AX_SBREP_TRIM_CURVE> vz = Take(an[1], az);
    ASSERT_EQ(1u, vz.size());
    EXPECT_EQ(nullptr, vz[0].pzUvc);
    ASSERT_NE(nullptr, vz[0].pzCurve);
    EXPECT_NE(pzLine.get(), vz[0].pzCurve);
    // The curve in a record is a copy owned by the caller and has to be freed apart from the array
    // that held it.
    nwFreNbs(&vz[0].pzCurve);
    EXPECT_TRUE(Fails(
        [&] {
            // Side 0 is empty at this point, yet its count without an array address is refused;
            // the record form accepted the same pair above.
            return ax_GetSEdgeAllFaceWithTrimmingUvc(pzSEdge, nullptr, nullptr, nullptr, &an[0], nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr);
        },
        "apapzOut[i] != 0"));
}

// An SGeometry is linked only to an SEdge of its body whose class fits it.
TEST_F(SEdgeTest, LinkedSGeometriesMustFit)
{
    AX_ELEMENT* pzSharp = NewSEdge(AX_SEDGE_TYPE_SHARP);
    auto NewGeom = [&](int eType, AX_ELEMENT* pzBody) {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySGeometry(pzBody, eType, &pz));
        return pz;
    };
    // Three ways not to fit a sharp SEdge: vertex geometry suits no SEdge, face geometry needs a
    // fillet or chamfer, and the edge geometry on the other body has the right kind, so only the
    // body check can refuse it.
    AX_ELEMENT* pzVertexGeom = NewGeom(AX_SGEOM_TYPE_VERTEX, m_pzBody);
    AX_ELEMENT* pzFaceGeom = NewGeom(AX_SGEOM_TYPE_FACE, m_pzBody);
    AX_ELEMENT* pzEdgeGeom = NewGeom(AX_SGEOM_TYPE_EDGE, m_pzBody);
    AX_ELEMENT* pzOtherBody = AddBody(2);
    AX_ELEMENT* pzForeign = NewGeom(AX_SGEOM_TYPE_EDGE, pzOtherBody);
    EXPECT_TRUE(Fails([&] { return ax_SetSEdgeSGeometry(pzSharp, pzVertexGeom); },
                      "invalid s-geometry type for s-edge"));
    EXPECT_TRUE(Fails([&] { return ax_SetSEdgeSGeometry(pzSharp, pzFaceGeom); }, "invalid s-edge type"));
    EXPECT_TRUE(Fails([&] { return ax_SetSEdgeSGeometry(pzSharp, pzForeign); },
                      "pzBody == Util::GetSbrepBody( pzSGeometry, AX_SGEOMETRY )"));
    EXPECT_EQ(-1, GeometryType(pzSharp));
    // The SGeometry is still empty; its type and its body are enough for the link.
    ASSERT_EQ(0, ax_SetSEdgeSGeometry(pzSharp, pzEdgeGeom));
    AX_ELEMENT* pzGeom = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeSGeometry(pzSharp, &pzGeom));
    EXPECT_EQ(pzEdgeGeom, pzGeom);
}

// An end's STVertex is made once and reused; the former SVertex no longer
// has it.
TEST_F(SEdgeTest, EndsReuseTheirSTVertex)
{
    AX_ELEMENT* pzSEdge = NewSEdge(AX_SEDGE_TYPE_SHARP);
    AX_ELEMENT* pzA = NewSVertex();
    AX_ELEMENT* pzB = NewSVertex();
    ASSERT_EQ(0, ax_SetSEdgeStartSVertex(pzSEdge, pzA));
    AX_ELEMENT* pzSTVertex = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeStartSTVertex(pzSEdge, &pzSTVertex));
    ASSERT_NE(nullptr, pzSTVertex);
    ASSERT_EQ(0, ax_SetSEdgeStartSVertex(pzSEdge, pzB));
    // The first SVertex moves from the start to the end. It gets the end's own new STVertex, while
    // the start's STVertex now belongs to the second SVertex.
    ASSERT_EQ(0, ax_SetSEdgeEndSVertex(pzSEdge, pzA));
    AX_ELEMENT* pzAgain = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeStartSTVertex(pzSEdge, &pzAgain));
    EXPECT_EQ(pzSTVertex, pzAgain);
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeSVertices(pzSEdge, &pzStart, &pzEnd));
    EXPECT_EQ(pzB, pzStart);
    EXPECT_EQ(pzA, pzEnd);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetSVertexAllSTVertex(pzA, &n, &apz));
    const std::vector<AX_ELEMENT*> v = Take(n, apz);
    ASSERT_EQ(1u, v.size());
    EXPECT_NE(pzSTVertex, v[0]);
    // Three settings on two ends made two STVertices, one for each end.
    EXPECT_EQ(2u, sbreptest::AttributesOfKind(m_pzBody, AX_STVERTEX).size());

    // A refused SVertex makes no STVertex.
    AX_ELEMENT* pzOther = NewSEdge(AX_SEDGE_TYPE_SHARP);
    AX_ELEMENT* pzForeign = NewSVertex(AddBody(2));
    // Taken after the new SEdge exists and before its end is set, so an STVertex made ahead of the
    // checks on the SVertex would show as a difference.
    const std::string strBefore = DumpSbrep(m_pzBody);
    EXPECT_TRUE(Fails([&] { return ax_SetSEdgeEndSVertex(pzOther, pzForeign); },
                      "pzBody == Util::GetSbrepBody( pzSVertex, AX_SVERTEX )"));
    // An SEdge of the same body passes for the body but not for the class, so here the class check
    // has to refuse.
    EXPECT_TRUE(Fails([&] { return ax_SetSEdgeEndSVertex(pzOther, pzSEdge); }, "eExpectedType == eActualType"));
    EXPECT_TRUE(Fails([&] { return ax_SetSEdgeEndSVertex(pzOther, nullptr); }, nullptr));
    EXPECT_EQ(strBefore, DumpSbrep(m_pzBody));
}

} // namespace
