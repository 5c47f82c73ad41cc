// The saved input of the edge-sequence step: written, read and written
// again to the same bytes; every malformed file refused with its check and
// the outputs left as they were.
#include "vuq_intersect/surface_surface/KitSsi2InputCalculateEdgeSequences.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/TestDir.h"
#include "mox_utility/base/KxuException.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>
#include <string>
#include <vector>

namespace {

using vuq::KitSsi2Edge;
using vuq::KitSsi2EdgePtr;
using vuq::KitSsi2Option;
using vuq::KitSsi2Vertex;
using vuq::KitSsi2VertexPtr;
namespace util = vuq::KitSsi2Util;

// Each seed written by these tests goes to this one target, so the triangle, terms, kinds and
// malformed texts all gather under the same name.
const char* const c_acSeedTarget = "ssi2_edge_sequence_input";

// Each test runs on a new fixture object, so it has its own directory and starts with tolerance 3
// of the model at 2.0.
class KitSsi2InputCalculateEdgeSequencesTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
        // Tolerance 3 is the angle in degrees that an option block takes over when it is made, so
        // it has to be set before a test calls Option().
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 2.0));
    }
    // Makes a new block at each call, with the angle of the model at that moment. 1e-6 has no
    // exact binary form, which is why the expected text shows 9.9999999999999995e-07.
    KitSsi2Option Option() const
    {
        const double adTol[3] = {1e-6, 1e-9, 0.001};
        return KitSsi2Option(adTol, 0.01);
    }
    // Derives the reference parameters from the dividing ones as (-u, 0.5 * v): (0.5, 0.25) gives
    // (-0.5, 0.125). With such values the four doubles of a vertex row differ, and swapped columns
    // would show.
    static KitSsi2VertexPtr Vtx(int32_t iClass, double u, double v, int32_t iPos)
    {
        const double adDiv[2] = {u, v};
        const double adRef[2] = {-u, 0.5 * v};
        return KitSsi2Vertex::Create(iClass, adDiv, adRef, iPos);
    }

    QrvTestDir m_zDir;
};

// The expected text of the triangle A -> B -> C -> A below.
const char* const c_acTriangle =
    "Ssi2CalculateEdgeSequence,1\n"
    "9.9999999999999995e-07,1.0000000000000001e-09,1.0000000000000000e-03,1.0000000000000000e-02\n"
    "Vtx1,0,1.0000000000000001e-01,2.0000000000000001e-01,-1.0000000000000001e-01,1.0000000000000001e-01,0\n"
    "Vtx2,1,5.0000000000000000e-01,2.5000000000000000e-01,-5.0000000000000000e-01,1.2500000000000000e-01,4\n"
    "Edge1,Vtx1,Vtx2,2\n"
    "Vtx3,3,-3.3333333333333331e-01,1.0000000000000000e+00,3.3333333333333331e-01,5.0000000000000000e-01,8\n"
    "Edge2,Vtx2,Vtx3,0\n"
    "Edge3,Vtx3,Vtx1,0\n"
    "KnownIntCurveTerm,0.0000000000000000e+00,1.0000000000000000e+00\n"
    "KnownIntCurveTerm,-2.5000000000000000e+00,1.0000000000000000e+20\n";

// Compares the written text with c_acTriangle, reads it back and writes the result to a second
// file. The first comparison fixes the format, the second shows that reading lost nothing the
// format holds.
TEST_F(KitSsi2InputCalculateEdgeSequencesTest, TriangleRoundTripsToTheSameBytes)
{
    const KitSsi2VertexPtr a = Vtx(KitSsi2Vertex::PC_ON, 0.1, 0.2, 0);
    const KitSsi2VertexPtr b = Vtx(KitSsi2Vertex::PC_POSITIVE, 0.5, 0.25, 4);
    // -1/3 is exact neither in binary nor in decimal. Sixteen decimals in scientific notation are
    // 17 significant digits, enough to bring back the same double, so the read value can be
    // compared with EXPECT_EQ.
    const KitSsi2VertexPtr c = Vtx(KitSsi2Vertex::PC_UNDETERMINED, -1.0 / 3.0, 1.0, 8);
    // The edges share their end vertices, so the file must name three vertices and not six. The
    // bool given to Create has no column in an edge row.
    std::vector<KitSsi2EdgePtr> vpzEdge = {KitSsi2Edge::Create(a, b, true), KitSsi2Edge::Create(b, c, false),
                                           KitSsi2Edge::Create(c, a, true)};
    vpzEdge[0]->m_nPatchBoundary = 2;
    // A count below zero is written as 0.
    vpzEdge[2]->m_nPatchBoundary = -3;
    const util::KitSsi2KnownTermList vTerm = {{0.0, 1.0}, {-2.5, 1e20}};
    const std::string strPath = m_zDir.File("input.csv");
    util::WriteInputCalculateEdgeSequences(strPath.c_str(), Option(), vpzEdge, vTerm);
    const std::string strText = QrvTestDir::Read(strPath);
    // The place of the vertex rows matters: Edge1 brings in Vtx1 and Vtx2, Edge2 needs only Vtx3
    // in addition, and Edge3 finds both its vertices already written.
    EXPECT_EQ(c_acTriangle, strText);
    QrvWriteFuzzSeed(c_acSeedTarget, "triangle", strText);

    KitSsi2Option zRead = Option();
    std::vector<KitSsi2EdgePtr> vpzRead;
    util::KitSsi2KnownTermList vTermRead;
    int32_t iVersion = 0;
    util::KitSsi2VertexMap mapVertex;
    util::ReadInputCalculateEdgeSequences(strPath.c_str(), &zRead, &vpzRead, &vTermRead, &iVersion, &mapVertex);
    EXPECT_EQ(1, iVersion);
    EXPECT_EQ(0.001, zRead.m_adTol[2]);
    EXPECT_EQ(0.01, zRead.m_dTol);
    EXPECT_EQ(vTerm, vTermRead);
    ASSERT_EQ(3u, vpzRead.size());
    ASSERT_EQ(3u, mapVertex.size());
    EXPECT_EQ(2, vpzRead[0]->m_nPatchBoundary);
    EXPECT_EQ(0, vpzRead[1]->m_nPatchBoundary);
    EXPECT_EQ(0, vpzRead[2]->m_nPatchBoundary);
    // Shared vertices come back shared.
    EXPECT_EQ(vpzRead[0]->GetVertex(1), vpzRead[1]->GetVertex(0));
    // Edge3 runs from C back to A, so its end is the vertex that Edge1 started from.
    EXPECT_EQ(mapVertex["Vtx1"], vpzRead[2]->GetVertex(1));
    // C ends Edge2 and starts Edge3. Both must be registered at it, so the reader restores the
    // links from vertex to edge as well as those from edge to vertex.
    EXPECT_EQ(2u, mapVertex["Vtx3"]->m_vpzRelatedEdge.size());
    const KitSsi2VertexPtr& pzC = mapVertex["Vtx3"];
    EXPECT_EQ(KitSsi2Vertex::PC_UNDETERMINED, pzC->m_iClass);
    EXPECT_EQ(-1.0 / 3.0, pzC->m_adUvDiv[0]);
    EXPECT_EQ(0.5, pzC->m_adUvRef[1]);
    EXPECT_EQ(8, pzC->m_iRefBoundaryPos);

    vpzRead[2]->m_nPatchBoundary = 0;
    const std::string strAgain = m_zDir.File("again.csv");
    util::WriteInputCalculateEdgeSequences(strAgain.c_str(), zRead, vpzRead, vTermRead);
    EXPECT_EQ(strText, QrvTestDir::Read(strAgain));
    // No file of the writing is left beside the targets.
    size_t nFile = 0;
    // Only input.csv and again.csv may be there. A temporary file that was not renamed into place
    // would raise the count to 3.
    for (const auto& e : std::filesystem::directory_iterator(m_zDir.Path()))
        nFile += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(2u, nFile);
}

// Uses the overloads without edges, and null for the version and the vertex map, so that only the
// option block and the terminals come back.
TEST_F(KitSsi2InputCalculateEdgeSequencesTest, NoEdgesAndTheAngleOfTheReadingModel)
{
    const std::string strPath = m_zDir.File("terms.csv");
    util::WriteInputCalculateEdgeSequences(strPath.c_str(), Option(), {{0.25, 0.75}});
    QrvWriteFuzzSeed(c_acSeedTarget, "terms", QrvTestDir::Read(strPath));
    // Changed after the file was written. The file has no column for the angle, so 45.0 in the
    // option block can come only from the model and not from the time of writing.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 45.0));
    KitSsi2Option zRead = Option();
    // Two entries are there beforehand. One pair afterwards shows that the read replaces the list
    // and does not append to it.
    util::KitSsi2KnownTermList vTerm = {{9, 9}, {8, 8}};
    util::ReadInputCalculateEdgeSequences(strPath.c_str(), &zRead, &vTerm, nullptr, nullptr);
    EXPECT_EQ(45.0, zRead.m_dTolAngleDeg);
    // The tangent of 45 degrees is 1. The margin covers the rounding in the conversion to radians.
    EXPECT_NEAR(1.0, zRead.m_dTanTolAngle, 1e-15);
    EXPECT_EQ((util::KitSsi2KnownTermList{{0.25, 0.75}}), vTerm);
}

// Fixes what the reader accepts beyond the writer's own output: short number forms, blanks around
// numbers, rows of unknown kinds, an empty line and a vertex name with a space.
TEST_F(KitSsi2InputCalculateEdgeSequencesTest, RecordKindsAndNumberFields)
{
    // Version 7 is read like version 1 and handed back, so the number is reported to the caller
    // and does not decide whether the file is accepted.
    const std::string strHead = "Ssi2CalculateEdgeSequence,7\n1e-6,1e-9,1e-3,1e-2\n";
    const std::string strText = strHead +
                                // Vertex and edge records are known by prefix,
                                "VtxA,0,0,0,0,0,0\n"
                                "Vtx Second,2,1,0 ,1,0,0\n"
                                "EdgeX,VtxA,Vtx Second,2147483647\n"
                                // the known terminal by its exact name only;
                                "KnownIntCurveTermX,1,1\n"
                                "CurveTermPair,1,2,3\n"
                                "\n"
                                "KnownIntCurveTerm,  0.5,2   \n"
                                // a repeated vertex name replaces the first.
                                "VtxA,1,5,5,5,5,5\n";
    const std::string strPath = m_zDir.Write("kinds.csv", strText);
    QrvWriteFuzzSeed(c_acSeedTarget, "kinds", strText);
    KitSsi2Option zRead = Option();
    std::vector<KitSsi2EdgePtr> vpzEdge;
    util::KitSsi2KnownTermList vTerm;
    int32_t iVersion = 0;
    util::KitSsi2VertexMap mapVertex;
    util::ReadInputCalculateEdgeSequences(strPath.c_str(), &zRead, &vpzEdge, &vTerm, &iVersion, &mapVertex);
    EXPECT_EQ(7, iVersion);
    ASSERT_EQ(1u, vpzEdge.size());
    // The largest int32 is still accepted as a count. One more, 2147483648, is refused for a
    // vertex class in the malformed cases below.
    EXPECT_EQ(2147483647, vpzEdge[0]->m_nPatchBoundary);
    EXPECT_EQ((util::KitSsi2KnownTermList{{0.5, 2.0}}), vTerm);
    // Three vertex rows but two names: the second VtxA takes the map entry of the first.
    ASSERT_EQ(2u, mapVertex.size());
    EXPECT_EQ(1, mapVertex["VtxA"]->m_iClass);
    // The edge was built when VtxA still meant the first vertex, and it keeps that one. A later
    // row of the same name changes the map but not the edges already read.
    EXPECT_NE(mapVertex["VtxA"], vpzEdge[0]->GetVertex(0));
    EXPECT_EQ(mapVertex["Vtx Second"], vpzEdge[0]->GetVertex(1));
}

// Gives each output a value that no case file holds, reads a broken file and checks that all five
// outputs still have it. Several cases fail only in the last row, after good rows were parsed, so
// a reader that filled the outputs as it went would be caught.
TEST_F(KitSsi2InputCalculateEdgeSequencesTest, MalformedFilesAreRefusedAndChangeNothing)
{
    const std::string strHead = "Ssi2CalculateEdgeSequence,1\n1e-6,1e-9,1e-3,1e-2\n";
    struct Case {
        const char* acName;
        std::string strText;
        // Text of the check that must fail, or null where a row or field is missing and the error
        // comes from an out-of-range access instead.
        const char* acCheck;
    };
    // A number field must convert and be used up to its end. "1x" converts but leaves the x, and
    // 1e999 does not fit a double. 2147483648 fits a long and fails only the int32 range check,
    // while 99999999999999999999 already fails the conversion.
    const Case aCase[] = {
        {"other record", "Ssi2CalculateEdgeSequences,1\n1e-6,1e-9,1e-3,1e-2\n", "vHead.at(0) == c_acRecordName"},
        {"empty file", "", nullptr},
        {"no tolerance row", "Ssi2CalculateEdgeSequence,1\n", nullptr},
        {"three tolerances", "Ssi2CalculateEdgeSequence,1\n1e-6,1e-9,1e-3\n", nullptr},
        {"version with a letter", "Ssi2CalculateEdgeSequence,1x\n1e-6,1e-9,1e-3,1e-2\n", "!!iss && iss.eof()"},
        {"empty tolerance", "Ssi2CalculateEdgeSequence,1\n1e-6,,1e-3,1e-2\n", "!strValue.empty()"},
        {"tolerance beyond double", "Ssi2CalculateEdgeSequence,1\n1e999,1e-9,1e-3,1e-2\n", "!!iss && iss.eof()"},
        {"nan tolerance", "Ssi2CalculateEdgeSequence,1\nnan,1e-9,1e-3,1e-2\n", "!!iss && iss.eof()"},
        {"decimal comma", "Ssi2CalculateEdgeSequence,1\n\"1,5\",1e-9,1e-3,1e-2\n", "!!iss && iss.eof()"},
        {"unknown vertex", strHead + "Vtx1,0,0,0,0,0,0\nEdge1,Vtx1,Vtx2,1\n", "!pzVtx0.IsNull() && !pzVtx1.IsNull()"},
        {"edge on one vertex", strHead + "Vtx1,0,0,0,0,0,0\nEdge1,Vtx1,Vtx1,0\n", "pzVtx0 != pzVtx1"},
        {"short vertex row", strHead + "Vtx1,0,0,0,0,0\n", nullptr},
        {"short edge row", strHead + "Vtx1,0,0,0,0,0,0\nVtx2,0,1,0,0,0,0\nEdge1,Vtx1,Vtx2\n", nullptr},
        {"short terminal row", strHead + "KnownIntCurveTerm,1\n", nullptr},
        {"class beyond int32", strHead + "Vtx1,2147483648,0,0,0,0,0\n", "INT32_MIN <= lValue && lValue <= INT32_MAX"},
        {"count beyond long", strHead + "Vtx1,0,0,0,0,0,0\nVtx2,0,1,0,0,0,0\nEdge1,Vtx1,Vtx2,99999999999999999999\n",
         "!!iss && iss.eof()"},
        {"terminal with a letter", strHead + "KnownIntCurveTerm,1,2q\n", "!!iss && iss.eof()"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::string strPath = m_zDir.Write("bad.csv", c.strText);
        QrvWriteFuzzSeed(c_acSeedTarget, std::string("bad_") + c.acName, c.strText);
        // Powers of two, stored exactly and far from the 1e-6 to 1e-2 in the case files, so an
        // overwritten option block cannot pass for the old one.
        const double adTol[3] = {0.5, 0.25, 0.125};
        KitSsi2Option zRead(adTol, 4.0);
        const KitSsi2EdgePtr pzKept = KitSsi2Edge::Create(Vtx(0, 0, 0, 0), Vtx(0, 1, 1, 0), false);
        std::vector<KitSsi2EdgePtr> vpzEdge = {pzKept};
        util::KitSsi2KnownTermList vTerm = {{3, 4}};
        int32_t iVersion = -5;
        util::KitSsi2VertexMap mapVertex;
        // Made inside the loop and just before the read, so its scope covers this one case.
        QrvErrorLogScope zLog;
        EXPECT_THROW(util::ReadInputCalculateEdgeSequences(strPath.c_str(), &zRead, &vpzEdge, &vTerm, &iVersion,
                                                           &mapVertex),
                     KxuRuntimeError);
        // A missing row or field is the standard out-of-range error, which
        // the guard passes on as a KxuRuntimeError of its text.
        if (c.acCheck != nullptr) {
            EXPECT_TRUE(QrvErrorLogScope::Raised(c.acCheck));
            EXPECT_TRUE(QrvErrorLogScope::HasName("KitSsi2Util::ReadInputCalculateEdgeSequences"));
        } else {
            EXPECT_TRUE(QrvErrorLogScope::HasName("KxuRuntimeError"));
        }
        EXPECT_EQ(0.5, zRead.m_adTol[0]);
        EXPECT_EQ(4.0, zRead.m_dTol);
        ASSERT_EQ(1u, vpzEdge.size());
        // Compares the handles, not the contents: the caller's own edge must still be in the list.
        EXPECT_EQ(pzKept, vpzEdge[0]);
        EXPECT_EQ((util::KitSsi2KnownTermList{{3, 4}}), vTerm);
        EXPECT_EQ(-5, iVersion);
        EXPECT_TRUE(mapVertex.empty());
    }
    // A file that does not exist is expected as a KxuException, outside the table because there is
    // no text to write for it.
    QrvErrorLogScope zLog;
    KitSsi2Option zRead = Option();
    util::KitSsi2KnownTermList vTerm;
    EXPECT_THROW(util::ReadInputCalculateEdgeSequences(m_zDir.File("missing.csv").c_str(), &zRead, &vTerm, nullptr,
                                                       nullptr),
                 KxuException);
}

TEST_F(KitSsi2InputCalculateEdgeSequencesTest, WritingRefusesAPlaceItCannotWrite)
{
    QrvErrorLogScope zLog;
    // The folder does not exist, so the file that is written beside the target cannot be opened,
    // and the writer stops before any renaming.
    const std::string strPath = m_zDir.File("no_such_folder/input.csv");
    EXPECT_THROW(util::WriteInputCalculateEdgeSequences(strPath.c_str(), Option(), {}), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Raised("ofs.is_open()"));
    // A detached edge has no vertex names; a null edge is refused.
    const KitSsi2EdgePtr pzEdge = KitSsi2Edge::Create(Vtx(0, 0, 0, 0), Vtx(0, 1, 1, 0), false);
    pzEdge->DetachFromVertices();
    const std::string strDetached = m_zDir.File("detached.csv");
    util::WriteInputCalculateEdgeSequences(strDetached.c_str(), Option(), {pzEdge}, {});
    // Both names are empty but their commas stay, so the row keeps its four fields. The leading
    // line break in the search text makes sure that the row starts a line.
    EXPECT_NE(std::string::npos, QrvTestDir::Read(strDetached).find("\nEdge1,,,0\n"));
    EXPECT_THROW(util::WriteInputCalculateEdgeSequences(strDetached.c_str(), Option(), {KitSsi2EdgePtr()}, {}),
                 KxuRuntimeError);
}

TEST_F(KitSsi2InputCalculateEdgeSequencesTest, NumbersIgnoreTheCallersLocale)
{
    // newlocale returns 0 when the named locale is not installed, hence the second try and the
    // skip.
    locale_t zComma = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (zComma == static_cast<locale_t>(0))
        zComma = newlocale(LC_NUMERIC_MASK, "fr_FR.UTF-8", static_cast<locale_t>(0));
    if (zComma == static_cast<locale_t>(0))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string strPath = m_zDir.File("locale.csv");
    // Affects this thread only and returns the former locale, which must be put back before the
    // test ends.
    const locale_t zOld = uselocale(zComma);
    util::KitSsi2KnownTermList vTerm;
    KitSsi2Option zRead = Option();
    // Exceptions are caught here on purpose. One that escaped would pass over the restoring below
    // and leave later tests on this thread with the decimal comma.
    EXPECT_NO_THROW(util::WriteInputCalculateEdgeSequences(strPath.c_str(), Option(), {{1.5, -0.25}}));
    EXPECT_NO_THROW(util::ReadInputCalculateEdgeSequences(strPath.c_str(), &zRead, &vTerm, nullptr, nullptr));
    uselocale(zOld);
    // Only after uselocale(zOld), since a locale still in use must not be freed.
    freelocale(zComma);
    EXPECT_EQ((util::KitSsi2KnownTermList{{1.5, -0.25}}), vTerm);
}

} // namespace
