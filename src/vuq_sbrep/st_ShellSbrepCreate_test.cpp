/*
 * Runs the S-brep creators on a cube and on an open box, then checks return codes, logged failures
 * and the number of S-elements left on the body. The SFace pass fills a shared record list and the
 * sharp SEdge pass reads it, so the tests of a whole sharp pass create the SFaces first. The
 * fillet tests set up their starting state by hand, with an attribute attached to a face or a
 * fillet SEdge placed on it directly. Several tests rely on face i and face use i of the cube
 * belonging together.
 */
#include "vuq_sbrep/st_ShellSbrepCreate.h"

#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "mox_model/object/KxmAttribute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using sbreptest::Fails;
using sbreptest::Take;

// Holds the record list and small helpers for the creator tests. The helpers work on m_pzBody, so
// a test that builds its own shape must point m_pzBody at that body before it creates or counts
// anything.
class ShellSbrepCreateTest : public sbreptest::SbrepFixture {
protected:
    // Runs the SFace pass over every face use of the cube.
    void CreateSFaces(const axtest::BrepHandles& zShape)
    {
        // The creator receives the address of this local as an integer, so the record must outlive
        // each call in the loop. The list it points to is the fixture's, which keeps the records
        // after the pass has ended.
        KsbSbrepCreateData zData;
        zData.pzBody = m_pzBody;
        zData.plpzInchostSLoop = &m_lpzRecord;
        for (AX_ELEMENT* pzTFace : zShape.vTFace)
            EXPECT_EQ(0, st_CreateSFaceFromTFace(pzTFace, reinterpret_cast<intptr_t>(&zData)));
    }
    // Turns the count and array handed back by the getter into a vector; an edge without SEdges
    // gives an empty one.
    std::vector<AX_ELEMENT*> SEdgesOf(AX_ELEMENT* pzElement) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetElementAllSEdge(pzElement, &n, &apz));
        return Take(n, apz);
    }
    // Relates the new attribute to this one face, which is how the creators come to see the face
    // as a fillet or a corner.
    AX_ELEMENT* Attach(int iType, AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttributeWithRelElm(iType, 1, &pzFace, &pzAttr));
        return pzAttr;
    }
    // Runs one creator on one face use with a record that has the body but no SLoop list. That is
    // enough for the fillet and corner passes; the SFace pass refuses such a record and has to go
    // through CreateSFaces.
    int Visit(int (*fn)(AX_ELEMENT*, int64_t), size_t iFace)
    {
        KsbSbrepCreateData zData;
        zData.pzBody = m_pzBody;
        return fn(m_zCube.vTFace.at(iFace), reinterpret_cast<intptr_t>(&zData));
    }
    // Counts on the current m_pzBody, whichever creator made the elements, so S-elements a test
    // builds by hand are included.
    size_t Count(int eKind) const { return sbreptest::AttributesOfKind(m_pzBody, eKind).size(); }

    // Grows with each SFace pass and is not cleared between passes, which lets a test see whether
    // a second pass appended anything.
    KsbInchostSLoopList m_lpzRecord;
};

TEST_F(ShellSbrepCreateTest, CubeGivesSixSFacesWithOneRecordPerLoop)
{
    ASSERT_EQ(6u, m_zCube.vTFace.size());
    CreateSFaces(m_zCube);
    EXPECT_EQ(6u, Count(AX_SFACE));
    EXPECT_EQ(6u, Count(AX_SLOOP));
    ASSERT_EQ(6u, m_lpzRecord.size());
    // Six records of four uv-curves make 24 increments. Finding 24 different keys therefore rules
    // out a uv-curve used twice: one repeat would leave at most 23 keys.
    std::map<AX_ELEMENT*, int> mapUvcUse;
    for (const vuq::KsbInchostSLoopPtr& zRecord : m_lpzRecord) {
        EXPECT_NE(nullptr, zRecord.m_pzSLoop);
        ASSERT_EQ(4u, zRecord.m_vpzUvc.size());
        ASSERT_EQ(4u, zRecord.m_veUvcDir.size());
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_TRUE(zRecord.m_veUvcDir[i] == 1 || zRecord.m_veUvcDir[i] == -1);
            ++mapUvcUse[zRecord.m_vpzUvc[i]];
        }
    }
    // Every uv-curve of the cube stands in exactly one record.
    EXPECT_EQ(24u, mapUvcUse.size());
    // The faces of a cube meet at right angles, so no region grows past its starting face: each
    // SFace holds that single face, used in direction 1.
    for (AX_ELEMENT* pzFace : m_zCube.vFace) {
        AX_ELEMENT* pzSFace = nullptr;
        ASSERT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        int* aeDir = nullptr;
        ASSERT_EQ(0, ax_GetSFaceAllFace(pzSFace, &nFace, &apzFace, &aeDir));
        EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFace}, Take(nFace, apzFace));
        EXPECT_EQ(std::vector<int>{1}, Take(nFace, aeDir));
    }
    // A second visit finds every face in its SFace and adds nothing.
    CreateSFaces(m_zCube);
    // Both counts matter: an unchanged number of SFaces with a longer list would mean stale
    // records for the sharp SEdge pass to pair with.
    EXPECT_EQ(6u, Count(AX_SFACE));
    EXPECT_EQ(6u, m_lpzRecord.size());
}

// The six records hold 24 uv-curves, two for each edge. Each edge is thus met from two records,
// and the total of 12 shows that the second meeting does not add another SEdge.
TEST_F(ShellSbrepCreateTest, CubeGivesTwelveSharpSEdgesOnePerEdge)
{
    CreateSFaces(m_zCube);
    for (const vuq::KsbInchostSLoopPtr& zRecord : m_lpzRecord)
        EXPECT_EQ(0, st_CreateSharpSEdgeOnSLoop(zRecord, m_lpzRecord, m_pzBody));
    EXPECT_EQ(12u, Count(AX_SEDGE));
    for (AX_ELEMENT* pzEdge : m_zCube.vEdge) {
        const std::vector<AX_ELEMENT*> vSEdge = SEdgesOf(pzEdge);
        ASSERT_EQ(1u, vSEdge.size());
        int eType = -2;
        EXPECT_EQ(0, ax_GetSEdgeType(vSEdge[0], &eType));
        EXPECT_EQ(AX_SEDGE_TYPE_SHARP, eType);
    }
}

// Without its top the box has 5 x 4 = 20 uv-curves on 12 edges: 8 edges with two uv-curves and 4
// free edges with one. A free edge has no partner to look for, so it must give a one-sided SEdge
// and a result of 0, not the -1 of a missing partner record.
TEST_F(ShellSbrepCreateTest, OpenBoxGivesOneSidedSEdgesOnItsFreeEdges)
{
    _AX_BODY* pzBody = AddBody(2);
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles zOpen =
        axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    // Has to come before the SFace pass, because the helpers and the creators below take the body
    // from this member.
    m_pzBody = pzBody;
    CreateSFaces(zOpen);
    EXPECT_EQ(5u, Count(AX_SFACE));
    for (const vuq::KsbInchostSLoopPtr& zRecord : m_lpzRecord)
        EXPECT_EQ(0, st_CreateSharpSEdgeOnSLoop(zRecord, m_lpzRecord, m_pzBody));
    for (AX_ELEMENT* pzEdge : zOpen.vEdge)
        EXPECT_EQ(1u, SEdgesOf(pzEdge).size());
}

TEST_F(ShellSbrepCreateTest, UnmatchedUvcIsReportedAndTheOthersAreStillMade)
{
    CreateSFaces(m_zCube);
    // Without the record of the neighbour across the first uv-curve, that
    // edge finds no partner record; the other three edges still get theirs.
    const vuq::KsbInchostSLoopPtr zFirst = m_lpzRecord.front();
    // A cube edge carries two uv-curves, so the next one in the edge is the one on the
    // neighbouring face.
    AX_ELEMENT* pzPartner = nullptr;
    ASSERT_EQ(0, ax_GetUvcNextInEdge(zFirst.m_vpzUvc.at(0), &pzPartner));
    // A uv-curve stands in one record only, so removing the record that holds the partner must
    // shorten the list by exactly one. The check below guards the test's own setup.
    const size_t nBefore = m_lpzRecord.size();
    m_lpzRecord.remove_if([&](const vuq::KsbInchostSLoopPtr& z) {
        return std::find(z.m_vpzUvc.begin(), z.m_vpzUvc.end(), pzPartner) != z.m_vpzUvc.end();
    });
    ASSERT_EQ(nBefore - 1, m_lpzRecord.size());
    {
        QrvErrorLogScope zLog;
        // The missing partner is reported by the return value and also logged under the function's
        // name, so both are checked.
        EXPECT_EQ(-1, st_CreateSharpSEdgeOnSLoop(zFirst, m_lpzRecord, m_pzBody));
        EXPECT_TRUE(QrvErrorLogScope::Has("st_CreateSharpSEdgeOnSLoop", "No loop pair for sharp sedge."));
    }
    // Four uv-curves less the unmatched one: the -1 comes after the loop has handled the rest, and
    // their SEdges stay.
    EXPECT_EQ(3u, Count(AX_SEDGE));
}

TEST_F(ShellSbrepCreateTest, SinglesAndRefusals)
{
    AX_ELEMENT* pzSVertex = nullptr;
    ASSERT_EQ(0, st_CreateSVertexFromVertex(m_pzBody, m_zCube.vVertex[0], &pzSVertex));
    AX_ELEMENT* pzVertex = nullptr;
    EXPECT_EQ(0, ax_GetSVertexVertex(pzSVertex, &pzVertex));
    EXPECT_EQ(m_zCube.vVertex[0], pzVertex);

    AX_ELEMENT* pzSEdge = nullptr;
    // The face serves just to find the body; the SEdge itself stays empty.
    ASSERT_EQ(0, st_CreateDegenerateSEdge(m_zCube.vFace[0], &pzSEdge));
    int eType = -2;
    EXPECT_EQ(0, ax_GetSEdgeType(pzSEdge, &eType));
    EXPECT_EQ(AX_SEDGE_TYPE_DEGENERATE, eType);
    // The type of the SEdge and the type of its geometry are separate values, each with its own
    // constant for the degenerate case.
    EXPECT_EQ(0, ax_GetSEdgeGeometryType(pzSEdge, &eType));
    EXPECT_EQ(AX_SGEOM_TYPE_DEGENERATED, eType);

    // The quoted text is the condition that must be reported, so these lines also fix which
    // argument is refused. Where several arguments are null or empty at once, the named one has to
    // be the one caught.
    EXPECT_TRUE(Fails([&] { return st_CreateDegenerateSEdge(nullptr, &pzSEdge); }, "0 != pzElement"));
    EXPECT_TRUE(Fails([&] { return st_CreateSVertexFromVertex(nullptr, pzVertex, nullptr); }, "0 != pzBody"));
    EXPECT_TRUE(Fails([&] { return st_CreateSFaceFromTFace(m_zCube.vTFace[0], 0); }, "0 != pzData"));
    // With the body set and the list left null, the check on the record itself passes and the one
    // on its list has to stop the call.
    KsbSbrepCreateData zData;
    zData.pzBody = m_pzBody;
    EXPECT_TRUE(Fails([&] { return st_CreateSFaceFromTFace(m_zCube.vTFace[0], reinterpret_cast<intptr_t>(&zData)); },
                      "0 != plpzInchostSLoop"));
    const vuq::KsbInchostSLoopPtr zEmpty;
    EXPECT_TRUE(Fails([&] { return st_CreateSharpSEdgeOnSLoop(zEmpty, m_lpzRecord, nullptr); }, "0 != pzBody"));
    // One SVertex and one SEdge come from the two good calls above, so the refused calls have
    // added neither.
    EXPECT_EQ(1u, Count(AX_SVERTEX));
    EXPECT_EQ(1u, Count(AX_SEDGE));
}

TEST_F(ShellSbrepCreateTest, FailedSharpSEdgeLeavesNoSEdge)
{
    // A record that does not hold the seed uv-curve: the growth refuses and
    // the SEdge made for it goes again.
    const vuq::KsbInchostSLoopPtr zEmpty;
    // The uv-curve does belong to the edge, so the mismatch lies solely in the record, which is
    // empty.
    AX_ELEMENT* pzUvc = UvcsOfEdge(0).at(0);
    AX_ELEMENT* pzSEdge = nullptr;
    EXPECT_TRUE(Fails([&] { return st_CreateSharpSEdge(m_pzBody, m_zCube.vEdge[0], 1, &zEmpty, &pzUvc, &pzSEdge); },
                      nullptr));
    // The caller's pointer must stay null, since an address left here would refer to an SEdge that
    // has been removed.
    EXPECT_EQ(nullptr, pzSEdge);
    EXPECT_EQ(0u, Count(AX_SEDGE));
    // Geometry is counted on its own, because removing the SEdge alone could leave its geometry
    // behind on the body.
    EXPECT_EQ(0u, Count(AX_SGEOMETRY));
}

TEST_F(ShellSbrepCreateTest, FilletFaceGetsNoSFace)
{
    Attach(SP_ATTR_TYPE_FILLET_FACE, m_zCube.vFace[0]);
    CreateSFaces(m_zCube);
    EXPECT_EQ(5u, Count(AX_SFACE));
    ASSERT_EQ(5u, m_lpzRecord.size());
    // Before the fillet has its SEdge, its face lies in no SFace: refused.
    size_t nRefused = 0;
    // Of the five remaining faces, four border face 0 and are refused; the opposite face does not
    // touch it and gives 0.
    for (const vuq::KsbInchostSLoopPtr& zRecord : m_lpzRecord) {
        const int iRc = st_CreateSharpSEdgeOnSLoop(zRecord, m_lpzRecord, m_pzBody);
        EXPECT_TRUE(iRc == 0 || iRc == -1);
        nRefused += iRc == -1 ? 1u : 0u;
    }
    EXPECT_EQ(4u, nRefused);
    // The first round has already made SEdges, at least around the opposite face. They are removed
    // so that the count of 9 below starts from none.
    for (AX_ELEMENT* pzAttr : sbreptest::AttributesOfKind(m_pzBody, AX_SEDGE))
        ASSERT_EQ(0, ax_DeleteSEdge(0, 0, 0, 0, &pzAttr));
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    const int aeDir[1] = {1};
    AX_ELEMENT* pzFillet = nullptr;
    // Puts face 0 into a fillet SEdge without trimming curves. That gives the face an SFace-like
    // owner the neighbours can meet, and the same records that were refused before now succeed.
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_FILLET, &pzFillet));
    ASSERT_EQ(0, ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(pzFillet, 1, &pzFace, aeDir, 0, nullptr, 0, nullptr, 0,
                                                         nullptr, 0, nullptr));
    for (const vuq::KsbInchostSLoopPtr& zRecord : m_lpzRecord)
        EXPECT_EQ(0, st_CreateSharpSEdgeOnSLoop(zRecord, m_lpzRecord, m_pzBody));
    // The fillet's boundary is left to the connection steps.
    EXPECT_EQ(9u, Count(AX_SEDGE));
    for (AX_ELEMENT* pzUvc : axtest::BrepListOf(axtest::BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).at(0),
                                                AX_LIST_LOOP_UVC)) {
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
        EXPECT_TRUE(SEdgesOf(pzEdge).empty());
    }
}

TEST_F(ShellSbrepCreateTest, FilletCornerGivesOneFaceSVertex)
{
    struct Case {
        const char* acName;
        int iForSVertex; // -1: key absent
        size_t nSVertex;
    };
    // A missing key counts the same as 1; just an explicit 0 keeps the corner from getting an
    // SVertex.
    const Case aCase[] = {{"key absent", -1, 1}, {"for an SVertex", 1, 1}, {"not for an SVertex", 0, 0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // The cases share one body, so the SVertex of the case before must go, or the creator
        // would find the face already served and the count would be wrong.
        for (AX_ELEMENT* pzAttr : sbreptest::AttributesOfKind(m_pzBody, AX_SVERTEX))
            ASSERT_EQ(0, ax_DeleteSVertex(0, &pzAttr));
        AX_ELEMENT* pzCorner = Attach(SP_ATTR_TYPE_FILLET_CORNER, m_zCube.vFace[0]);
        if (c.iForSVertex >= 0)
            vuq::KelElementCast::GetQox3Attribute(pzCorner)->SetIntegerProperty(SP_KEY_FILLET_CORNER_FOR_SVERTEX,
                                                                                c.iForSVertex);
        EXPECT_EQ(0, Visit(st_CreateSVertexFromTFace, 0));
        EXPECT_EQ(0, Visit(st_CreateSVertexFromTFace, 0)); // a second visit adds nothing
        EXPECT_EQ(c.nSVertex, Count(AX_SVERTEX));
        if (c.nSVertex == 1) {
            const std::vector<AX_ELEMENT*> vSVertex = sbreptest::AttributesOfKind(m_pzBody, AX_SVERTEX);
            int eType = -2;
            EXPECT_EQ(0, ax_GetSVertexGeometryType(vSVertex.at(0), &eType));
            EXPECT_EQ(AX_SGEOM_TYPE_FACE, eType);
        }
        // The attribute goes too; otherwise face 0 would carry two corner attributes in the next
        // case, with different settings.
        AX_ELEMENT* pzDel = pzCorner;
        ASSERT_EQ(0, ax_delatr(&pzDel));
    }
}

TEST_F(ShellSbrepCreateTest, CornersAcrossASharpEdgeStaySeparate)
{
    // Two fillet corners whose faces meet at a right angle: not smooth, so
    // each keeps its SVertex.
    AX_ELEMENT* pzFace0 = m_zCube.vFace[0];
    // Looks for a face that shares an edge with face 0. The opposite face shares none and is
    // passed over, and running off the end is caught by the assertion after the loop.
    size_t iNeighbor = 1;
    for (; iNeighbor < m_zCube.vFace.size(); ++iNeighbor) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetFaceFaceCommonEdges(pzFace0, m_zCube.vFace[iNeighbor], &n, &apz));
        if (!Take(n, apz).empty())
            break;
    }
    ASSERT_LT(iNeighbor, m_zCube.vFace.size());
    Attach(SP_ATTR_TYPE_FILLET_CORNER, pzFace0);
    Attach(SP_ATTR_TYPE_FILLET_CORNER, m_zCube.vFace[iNeighbor]);
    EXPECT_EQ(0, Visit(st_CreateSVertexFromTFace, 0));
    // Both SVertices exist from this visit on, so this is where a wrong merge would bring the
    // count down to 1.
    EXPECT_EQ(0, Visit(st_CreateSVertexFromTFace, iNeighbor));
    EXPECT_EQ(2u, Count(AX_SVERTEX));
}

TEST_F(ShellSbrepCreateTest, OverlappedFilletsPassOverPlainAndSharedFaces)
{
    // No fillet attribute, or a fillet face in no SEdge: nothing to do.
    EXPECT_EQ(0, Visit(st_CreateSFaceOnOverlappedFilletsFromTFace, 0));
    Attach(SP_ATTR_TYPE_FILLET_FACE, m_zCube.vFace[0]);
    EXPECT_EQ(0, Visit(st_CreateSFaceOnOverlappedFilletsFromTFace, 0));
    // One fillet SEdge with nothing along its sides: no SFace.
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    // The SEdge is made by hand and without trimming curves, so the face lies in exactly one SEdge
    // while no other fillet runs along its sides.
    const int aeDir[1] = {1};
    AX_ELEMENT* apzSEdge[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_FILLET, &apzSEdge[0]));
    ASSERT_EQ(0, ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(apzSEdge[0], 1, &pzFace, aeDir, 0, nullptr, 0, nullptr, 0,
                                                         nullptr, 0, nullptr));
    EXPECT_EQ(0, Visit(st_CreateSFaceOnOverlappedFilletsFromTFace, 0));
    EXPECT_EQ(0u, Count(AX_SFACE));
    // A face in two SEdges is refused.
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_FILLET, &apzSEdge[1]));
    ASSERT_EQ(0, ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(apzSEdge[1], 1, &pzFace, aeDir, 0, nullptr, 0, nullptr, 0,
                                                         nullptr, 0, nullptr));
    // With two owners it is unclear which SEdge the face stands for, hence -1 in place of the 0
    // given for one owner.
    EXPECT_EQ(-1, Visit(st_CreateSFaceOnOverlappedFilletsFromTFace, 0));
    EXPECT_TRUE(Fails([&] { return st_CreateSFaceOnOverlappedFilletsFromTFace(m_zCube.vTFace[0], 0); }, "0 != pzData"));
}

TEST_F(ShellSbrepCreateTest, ReversedTrimListsSwapSidesAndTurnEachList)
{
    AX_ELEMENT* const a = m_zCube.vUvc.at(0);
    AX_ELEMENT* const b = m_zCube.vUvc.at(1);
    AX_ELEMENT* const c = m_zCube.vUvc.at(2);
    AX_ELEMENT* const d = m_zCube.vUvc.at(3);
    AX_ELEMENT* const e = m_zCube.vUvc.at(4);
    // Slots 0 and 1 are the two sides, 2 and 3 the terminals. {a, b} moves from slot 0 to slot 1
    // as {b, a} and {c} moves to slot 0, while {d, e} stays in slot 2 and becomes {e, d}.
    const std::vector<AX_ELEMENT*> avIn[4] = {{a, b}, {c}, {d, e}, {}};
    std::vector<AX_ELEMENT*> avOut[4];
    ASSERT_EQ(0, st_GetFilletSEdgeTrimCurvesReversed(avIn, avOut));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{c}), avOut[0]);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{b, a}), avOut[1]);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{e, d}), avOut[2]);
    EXPECT_TRUE(avOut[3].empty());
    // In place, as the creator uses it.
    std::vector<AX_ELEMENT*> av[4] = {{a, b}, {c}, {d, e}, {}};
    ASSERT_EQ(0, st_GetFilletSEdgeTrimCurvesReversed(av, av));
    // Shows that the swap survives input and output being the same arrays. Writing slot 0 before
    // slot 0 had been read would leave {c} in slot 1 instead of {b, a}.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{b, a}), av[1]);
}

TEST_F(ShellSbrepCreateTest, FilletSEdgeNeedsTheSidePartsOfItsAttribute)
{
    // The side parts come with the fillet recognition: until then the
    // creator refuses and leaves no SEdge behind.
    AX_ELEMENT* pzFillet = Attach(SP_ATTR_TYPE_FILLET_FACE, m_zCube.vFace[0]);
    AX_ELEMENT* pzSEdge = nullptr;
    // No condition text is given here, so the test asks for a failure without tying it to one
    // particular check.
    EXPECT_TRUE(Fails([&] { return st_CreateFilletFaceSEdge(m_pzBody, pzFillet, 1, &pzSEdge); }, nullptr));
    EXPECT_EQ(0, Visit(st_CreateSEdgeFromTFace, 1)); // no fillet attribute there
    EXPECT_TRUE(Fails([&] { return Visit(st_CreateSEdgeFromTFace, 0); }, nullptr));
    EXPECT_EQ(0u, Count(AX_SEDGE));
    // The direction must be 1 or -1, and 0 has to be refused for that reason, not for the missing
    // side parts.
    EXPECT_TRUE(Fails([&] { return st_CreateFilletFaceSEdge(m_pzBody, pzFillet, 0, &pzSEdge); },
                      "eFaceDir == 1 || eFaceDir == -1"));
}

TEST_F(ShellSbrepCreateTest, FilletEndGetsANewSVertexThenKeepsIt)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    const std::vector<AX_ELEMENT*> vUvc =
        axtest::BrepListOf(axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
    ASSERT_EQ(4u, vUvc.size());
    const int aeDir[1] = {1};
    AX_ELEMENT* pzSEdge = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_FILLET, &pzSEdge));
    // Uv-curves 0 and 2 of the four-sided loop lie opposite each other and serve as the sides; 3
    // and 1 are the other opposite pair and serve as the terminals.
    ASSERT_EQ(0, ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(pzSEdge, 1, &pzFace, aeDir, 1, &vUvc[0], 1, &vUvc[2], 1,
                                                         &vUvc[3], 1, &vUvc[1]));
    AX_ELEMENT* pzSVertex = nullptr;
    ASSERT_EQ(0, st_ConstructFilletSEdgeTerminalRelation(pzSEdge, AX_CON_START, &pzSVertex));
    ASSERT_NE(nullptr, pzSVertex);
    int eType = -2;
    EXPECT_EQ(0, ax_GetSVertexGeometryType(pzSVertex, &eType));
    // The terminal uv-curve has a real edge, so the SVertex stands on that edge and not on a
    // vertex, which is kept for ends whose curves are all degenerate.
    EXPECT_EQ(AX_SGEOM_TYPE_EDGE, eType);
    AX_ELEMENT* pzSet = nullptr;
    // Returning the SVertex is not enough: it must also be set at the start of the SEdge.
    EXPECT_EQ(0, ax_GetSEdgeSVertex(pzSEdge, AX_CON_START, nullptr, &pzSet));
    EXPECT_EQ(pzSVertex, pzSet);
    // Asked again, the end finds the SVertex standing on its terminal edge.
    AX_ELEMENT* pzAgain = nullptr;
    ASSERT_EQ(0, st_ConstructFilletSEdgeTerminalRelation(pzSEdge, AX_CON_START, &pzAgain));
    EXPECT_EQ(pzSVertex, pzAgain);
    EXPECT_EQ(1u, Count(AX_SVERTEX));
    // An end is 1 or 2, so 0 has to fail.
    EXPECT_TRUE(Fails([&] { return st_ConstructFilletSEdgeTerminalRelation(pzSEdge, 0, nullptr); }, nullptr));
}

} // namespace
