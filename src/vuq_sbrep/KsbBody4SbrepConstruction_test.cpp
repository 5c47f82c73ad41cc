/*
 * Round-trip tests of the work body: a cube's faces are copied, an S-brep is built on the copies,
 * and after the restore the cube is searched for S-elements that refer only to its own topology.
 * The body tests run in one order: Initialize, CopyTargetFaces, fetch the work body, build
 * S-elements, RestoreResultSbrep, Terminate. What a test disturbs (a mark, a note, an edge, a
 * colour, the debug level) it changes between the copy and the restore. The cube is shared by all
 * rounds of a looped test and keeps its restored S-brep after Terminate, so those loops empty it
 * first.
 */
#include "vuq_sbrep/KsbBody4SbrepConstruction.h"

#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include "hdr/testing/FuzzSeed.h"

#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace {

using sbreptest::AttributesOfKind;
using sbreptest::Take;

// Checks the return code and the output argument together: a refused text must leave the caller's
// value as it was.
TEST(SbrepIdText, OnlyAWholeDecimalIdIsRead)
{
    // iId counts only in rows with iRc 0; for the others the loop expects its own start value
    // instead.
    struct Case {
        const char* acText;
        int iRc;
        int32_t iId;
    };
    // The 32-bit limits stand beside their first neighbours outside, and two rows overflow 64 bits
    // as well, so a parser that wraps or saturates in a wider type is caught too.
    const Case azCase[] = {
        {"0", 0, 0},
        {"7", 0, 7},
        {"2147483647", 0, 2147483647},
        {"-12", 0, -12},
        {"-2147483648", 0, INT32_MIN},
        {"2147483648", 99, 0},           // above 32 bits
        {"-2147483649", 99, 0},          // below 32 bits
        {"9223372036854775808", 99, 0},  // above 64 bits
        {"99999999999999999999999", 99, 0},
        {"+7", 99, 0},
        {"--7", 99, 0},
        {"-", 99, 0},
        {" 7", 99, 0},
        {"7 ", 99, 0},
        {"7x", 99, 0},
        {"7 8", 99, 0},
        {"0x1A", 99, 0},
        {"1.5", 99, 0},
        {"", 99, 0},
        {"abc", 99, 0},
    };
    // Numbers the fuzz seeds in row order, case1 to case20, so a row inserted in the middle shifts
    // the seed names of all rows after it.
    int iCase = 0;
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acText);
        QrvWriteFuzzSeed("sbrep_id_text", "case" + std::to_string(++iCase), std::string(z.acText));
        // No row has the id -99, so finding it afterwards proves that nothing was written.
        int32_t iId = -99;
        EXPECT_EQ(z.iRc, st_ParseIdText(z.acText, &iId));
        // For "-12" this expects -12; for "7x" it expects -99, which shows that the 7 read before
        // the bad character does not leak out.
        EXPECT_EQ(z.iRc == 0 ? z.iId : -99, iId);
    }
    int32_t iId = 0;
    // The text and the target are null in turn; "1" is a valid text, so the second call can fail
    // only for its null target.
    EXPECT_EQ(99, st_ParseIdText(nullptr, &iId));
    EXPECT_EQ(99, st_ParseIdText("1", nullptr));
}

// The cube of the base fixture serves as the original body. The helpers return vectors filled at
// the call, which do not follow later changes of the body, so a list must be read again after an
// edge is broken.
class KsbBody4SbrepConstructionTest : public sbreptest::SbrepFixture {
protected:
    // Largest attribute id of the cube just before a restore; ids above it belong to the restored
    // copies.
    int m_iMaxAttrIdBefore = 0;
    vuq::KsbBody4SbrepConstruction::FaceSet CubeFaces() const
    {
        return vuq::KsbBody4SbrepConstruction::FaceSet(m_zCube.vFace.begin(), m_zCube.vFace.end());
    }
    // The work body's faces, edges and vertices as handles for the box
    // S-brep builder.
    static axtest::BrepHandles HandlesOf(_AX_BODY* pzBody)
    {
        // The lists come in the work body's own order, which need not be that of m_zCube. Tests
        // therefore go from a copy to its original through the id and not through the index.
        axtest::BrepHandles z;
        z.vVertex = axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX);
        z.vEdge = axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE);
        z.vFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE);
        return z;
    }
    // The S-elements of every kind of the body.
    static std::vector<AX_ELEMENT*> AllSbrep(AX_ELEMENT* pzBody)
    {
        std::vector<AX_ELEMENT*> v;
        // Walks the type codes as one unbroken range, so a kind of S-element numbered outside
        // AX_SFACE to AX_SGEOMETRY would escape the tests that expect an empty or complete S-brep.
        for (int eKind = AX_SFACE; eKind <= AX_SGEOMETRY; ++eKind)
            for (AX_ELEMENT* pzAttr : AttributesOfKind(pzBody, eKind))
                v.push_back(pzAttr);
        return v;
    }
    static _AX_BODY* BodyOf(AX_ELEMENT* pzElement)
    {
        _AX_BODY* pzBody = nullptr;
        // EXPECT and not ASSERT, because a fatal gtest assertion can stand only in a function that
        // returns void.
        EXPECT_EQ(0, ax_GetElementBody(pzElement, &pzBody));
        return pzBody;
    }
};

// Shows that the marks form a one-to-one map from the copies to the originals, which the restore
// needs to find its way back.
TEST_F(KsbBody4SbrepConstructionTest, EveryCopyNamesItsOriginal)
{
    vuq::KsbBody4SbrepConstruction zWork;
    ASSERT_EQ(0, zWork.Initialize());
    ASSERT_EQ(0, zWork.CopyTargetFaces(CubeFaces()));
    _AX_BODY* pzWork = zWork.GetWorkBody();
    ASSERT_NE(nullptr, pzWork);
    EXPECT_EQ(m_pzCube, zWork.GetOriginalBody());
    // iList selects the copies in the work body, cType is the type code for the search by id in
    // the cube, and pvOriginal holds the elements that must be found.
    struct Kind {
        int iList;
        char cType;
        const std::vector<AX_ELEMENT*>* pvOriginal;
    };
    const Kind azKind[] = {{AX_LIST_BODY_FACE, 6, &m_zCube.vFace},
                           {AX_LIST_BODY_EDGE, 2, &m_zCube.vEdge},
                           {AX_LIST_BODY_VERTEX, 0, &m_zCube.vVertex}};
    for (const Kind& zKind : azKind) {
        SCOPED_TRACE(zKind.iList);
        std::set<AX_ELEMENT*> setFound;
        const std::vector<AX_ELEMENT*> vCopy = axtest::BrepListOf(pzWork, zKind.iList);
        // Equal counts here and equal sets below together exclude duplicates: if two of the 12
        // edge copies named the same original, setFound would hold 11 at most.
        ASSERT_EQ(zKind.pvOriginal->size(), vCopy.size());
        for (AX_ELEMENT* pzCopy : vCopy) {
            int32_t iId = 0;
            ASSERT_EQ(0, st_GetIdAttribute(pzCopy, &iId));
            AX_ELEMENT* pzOriginal = nullptr;
            // The search runs in the cube, not in the work body, so the id must be the original's
            // and not the copy's own.
            ASSERT_EQ(0, ax_SearchElementByIdInBody(m_pzCube, zKind.cType, iId, &pzOriginal));
            setFound.insert(pzOriginal);
        }
        EXPECT_EQ(std::set<AX_ELEMENT*>(zKind.pvOriginal->begin(), zKind.pvOriginal->end()), setFound);
    }
    int32_t iMax = 0;
    ASSERT_EQ(0, ax_GetBodyMaxElementIndex(pzWork, 2, &iMax));
    // Holds because no edge has been made since the copy; a construction step in between could
    // raise iMax above the remembered id.
    EXPECT_EQ(iMax, zWork.GetMaxCopiedEdgeId());
    // An original has no identification of its own.
    int32_t iId = 0;
    // -1 means no mark at all, as opposed to 99 for a mark that cannot be read. The copy step
    // marks the copies and leaves the originals unmarked.
    EXPECT_EQ(-1, st_GetIdAttribute(m_zCube.vFace[0], &iId));
    EXPECT_EQ(0, zWork.Terminate());
}

TEST_F(KsbBody4SbrepConstructionTest, TheBoxSbrepOfTheCopiesComesBackOnTheOriginals)
{
    vuq::KsbBody4SbrepConstruction zWork;
    ASSERT_EQ(0, zWork.Initialize());
    ASSERT_EQ(0, zWork.CopyTargetFaces(CubeFaces()));
    _AX_BODY* pzWork = zWork.GetWorkBody();
    sbreptest::BuildBoxSbrep(pzWork, HandlesOf(pzWork));
    // Read directly before the restore, so that whatever the cube holds by then counts as old.
    ASSERT_EQ(0, ax_MaxAttrIdBody(m_pzCube, &m_iMaxAttrIdBefore));
    ASSERT_EQ(0, zWork.RestoreResultSbrep());

    // Counts of a cube: 6 faces with one loop each, 12 edges used by two faces each (24), and 8
    // vertices with a corner in three faces each (24).
    const int anKind[][2] = {{AX_SFACE, 6},  {AX_SLOOP, 6},     {AX_STEDGE, 24},
                             {AX_SEDGE, 12}, {AX_STVERTEX, 24}, {AX_SVERTEX, 8}};
    for (const auto& an : anKind) {
        SCOPED_TRACE(an[0]);
        // Comparing the two bodies alone would also pass if both were empty; the fixed number in
        // the next check rules that out.
        EXPECT_EQ(AttributesOfKind(pzWork, an[0]).size(), AttributesOfKind(m_pzCube, an[0]).size());
        EXPECT_EQ(static_cast<size_t>(an[1]), AttributesOfKind(m_pzCube, an[0]).size());
    }
    // Every SFace holds one original face, each face once.
    std::set<AX_ELEMENT*> setFace;
    for (AX_ELEMENT* pzSFace : AttributesOfKind(m_pzCube, AX_SFACE)) {
        int n = 0;
        AX_ELEMENT** apzFace = nullptr;
        ASSERT_EQ(0, ax_GetSFaceAllFace(pzSFace, &n, &apzFace, nullptr));
        const std::vector<AX_ELEMENT*> vFace = Take(n, apzFace);
        ASSERT_EQ(1u, vFace.size());
        // A reference that was copied but not re-pointed would still lead to the work body here.
        EXPECT_EQ(m_pzCube, BodyOf(vFace[0]));
        setFace.insert(vFace[0]);
    }
    EXPECT_EQ(std::set<AX_ELEMENT*>(m_zCube.vFace.begin(), m_zCube.vFace.end()), setFace);
    // Every STEdge lies on one uv-curve of the original body, each once.
    std::set<AX_ELEMENT*> setUvc;
    for (AX_ELEMENT* pzSTEdge : AttributesOfKind(m_pzCube, AX_STEDGE)) {
        int n = 0;
        AX_ELEMENT** apzUvc = nullptr;
        ASSERT_EQ(0, ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &n, &apzUvc, nullptr));
        const std::vector<AX_ELEMENT*> vUvc = Take(n, apzUvc);
        ASSERT_EQ(1u, vUvc.size());
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(vUvc[0], &pzEdge));
        EXPECT_EQ(m_pzCube, BodyOf(pzEdge));
        setUvc.insert(vUvc[0]);
    }
    // 24 STEdges with one uv-curve each and 24 different uv-curves: none is shared and none is
    // left out.
    EXPECT_EQ(24u, setUvc.size());
    // The links among the copies stay among the copies.
    const std::vector<AX_ELEMENT*> vSLoop = AttributesOfKind(m_pzCube, AX_SLOOP);
    // Links between S-elements must be re-pointed too: an SFace of the cube has to name an SLoop
    // from this set, not the one in the work body it was copied from.
    const std::set<AX_ELEMENT*> setSLoop(vSLoop.begin(), vSLoop.end());
    for (AX_ELEMENT* pzSFace : AttributesOfKind(m_pzCube, AX_SFACE)) {
        int n = 0;
        AX_ELEMENT** apzSLoop = nullptr;
        ASSERT_EQ(0, ax_GetSFaceAllSLoop(pzSFace, &n, &apzSLoop));
        const std::vector<AX_ELEMENT*> vOwn = Take(n, apzSLoop);
        ASSERT_EQ(1u, vOwn.size());
        EXPECT_EQ(1u, setSLoop.count(vOwn[0]));
    }
    // Each copy has an id of its own above those in use before.
    std::set<int32_t> setId;
    for (AX_ELEMENT* pzAttr : AllSbrep(m_pzCube)) {
        int32_t iId = 0;
        ASSERT_EQ(0, ax_getidx(pzAttr, &iId));
        EXPECT_GT(iId, m_iMaxAttrIdBefore);
        setId.insert(iId);
    }
    // The set drops repeated ids, so equal sizes mean that no two copies share one. The check
    // against the work body then shows that no S-element was lost on the way.
    EXPECT_EQ(AllSbrep(m_pzCube).size(), setId.size());
    EXPECT_EQ(AllSbrep(pzWork).size(), setId.size());
    EXPECT_EQ(0, zWork.Terminate());
    // The restored S-brep outlives the work body.
    EXPECT_EQ(6u, AttributesOfKind(m_pzCube, AX_SFACE).size());
}

// Each case runs on a new work body and makes some edges unfit as references. Their SEdges must
// come back as curves while the rest still hold original edges.
TEST_F(KsbBody4SbrepConstructionTest, SharpSEdgesOnUntrustedEdgesComeBackAsCurves)
{
    struct Case {
        const char* acName;
        bool bDropId;   // the first edge loses its identification
        bool bRelated;  // a note relates the first two edges
        size_t nCurveSEdge;
    };
    const Case azCase[] = {
        {"every edge trusted", false, false, 0},
        {"an edge without identification", true, false, 1},
        {"two edges related by one note", false, true, 2},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        // The copies of the round before are still on the cube; without this the second round
        // would find 24 SEdges instead of 12.
        ASSERT_EQ(0, ax_DeleteAllSbrepElementsInBody(m_pzCube));
        vuq::KsbBody4SbrepConstruction zWork;
        ASSERT_EQ(0, zWork.Initialize());
        ASSERT_EQ(0, zWork.CopyTargetFaces(CubeFaces()));
        _AX_BODY* pzWork = zWork.GetWorkBody();
        const axtest::BrepHandles zHandles = HandlesOf(pzWork);
        sbreptest::BuildBoxSbrep(pzWork, zHandles);
        if (z.bDropId) {
            AX_ELEMENT* pzNote = nullptr;
            // The mark goes only after the S-brep is built, so the SEdge already holds the edge
            // when the restore finds no original for it.
            ASSERT_EQ(0, ax_GetAttributeIdentification(zHandles.vEdge[0], nullptr, &pzNote));
            ASSERT_EQ(0, ax_delatr(&pzNote));
        }
        if (z.bRelated) {
            AX_ELEMENT* apzEdge[2] = {zHandles.vEdge[0], zHandles.vEdge[1]};
            // One note over two edges spoils both, hence two curve SEdges in this case although
            // neither edge lost its mark.
            ASSERT_EQ(0, ax_CreateAttributeWithRelElm2(6, -1, pzWork, 2, apzEdge, nullptr));
        }
        ASSERT_EQ(0, zWork.RestoreResultSbrep());
        size_t nCurve = 0;
        std::set<AX_ELEMENT*> setEdge;
        for (AX_ELEMENT* pzSEdge : AttributesOfKind(m_pzCube, AX_SEDGE)) {
            int eGeom = AX_SGEOM_TYPE_NONE;
            ASSERT_EQ(0, ax_GetSEdgeGeometryType(pzSEdge, &eGeom));
            // The geometry type decides which getter applies, so a curve SEdge is finished in this
            // branch and skips the edge query below.
            if (eGeom == AX_SGEOM_TYPE_3DCURVE) {
                int nNbc = 0;
                NW_CURVE** apzNbc = nullptr;
                int* aeNbcDir = nullptr;
                ASSERT_EQ(0, ax_GetSEdgeAll3DCurve(pzSEdge, &nNbc, &apzNbc, &aeNbcDir));
                // Comparing whole vectors checks the number and the direction at once: exactly one
                // curve, running along.
                EXPECT_EQ(std::vector<int>{AX_SBREP_DIR_ALONG}, Take(nNbc, aeNbcDir));
                for (NW_CURVE* pzNbc : Take(nNbc, apzNbc))
                    nwFreNbs(&pzNbc);
                ++nCurve;
                continue;
            }
            // The others hold their original edge.
            ASSERT_EQ(AX_SGEOM_TYPE_EDGE, eGeom);
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            ASSERT_EQ(0, ax_GetSEdgeAllEdge(pzSEdge, &nEdge, &apzEdge, nullptr, nullptr, nullptr));
            const std::vector<AX_ELEMENT*> vEdge = Take(nEdge, apzEdge);
            ASSERT_EQ(1u, vEdge.size());
            EXPECT_EQ(m_pzCube, BodyOf(vEdge[0]));
            setEdge.insert(vEdge[0]);
        }
        EXPECT_EQ(z.nCurveSEdge, nCurve);
        // setEdge holds different edges only. With two related edges, 2 curves and 10 distinct
        // originals make up the 12 SEdges.
        EXPECT_EQ(12u - z.nCurveSEdge, setEdge.size());
        EXPECT_EQ(0, zWork.Terminate());
    }
}

// Uses a single hand-made fillet SEdge and no box S-brep, so every trim record on the cube can be
// traced to one uv-curve of the chosen face.
TEST_F(KsbBody4SbrepConstructionTest, FilletTrimRecordsOnUntrustedEdgesComeBackAsCurves)
{
    struct Case {
        const char* acName;
        bool bDropId;  // the edge of the first side's record loses its identification
        bool bSide0Curve;
    };
    const Case azCase[] = {
        {"every edge trusted", false, false},
        {"a side edge without identification", true, true},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        ASSERT_EQ(0, ax_DeleteAllSbrepElementsInBody(m_pzCube));
        vuq::KsbBody4SbrepConstruction zWork;
        ASSERT_EQ(0, zWork.Initialize());
        ASSERT_EQ(0, zWork.CopyTargetFaces(CubeFaces()));
        _AX_BODY* pzWork = zWork.GetWorkBody();
        // A face of the copy seen as a fillet between two opposite sides.
        AX_ELEMENT* pzFace = axtest::BrepListOf(pzWork, AX_LIST_BODY_FACE).at(0);
        const std::vector<AX_ELEMENT*> vUvc =
            axtest::BrepListOf(axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
        // The indices 0 to 3 below rely on a loop of exactly four uv-curves, in which 0 and 2 lie
        // opposite each other, as do 1 and 3.
        ASSERT_EQ(4u, vUvc.size());
        AX_ELEMENT* pzSEdge = nullptr;
        ASSERT_EQ(0, ax_CreateEmptySEdge(pzWork, AX_SEDGE_TYPE_FILLET, &pzSEdge));
        const int aeDir[1] = {AX_SBREP_DIR_ALONG};
        // Each of the four groups of trim curves gets one uv-curve, in the order 0, 2, 1, 3. The
        // first group is the one whose edge may lose its mark below.
        ASSERT_EQ(0, ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(pzSEdge, 1, &pzFace, aeDir, 1, &vUvc[0], 1, &vUvc[2],
                                                             1, &vUvc[1], 1, &vUvc[3]));
        if (z.bDropId) {
            AX_ELEMENT* pzEdge = nullptr;
            // The edge is reached through the uv-curve of the first record. The other three
            // records lie on other edges and keep their references.
            ASSERT_EQ(0, ax_GetUvcEdge(vUvc[0], &pzEdge));
            AX_ELEMENT* pzNote = nullptr;
            ASSERT_EQ(0, ax_GetAttributeIdentification(pzEdge, nullptr, &pzNote));
            ASSERT_EQ(0, ax_delatr(&pzNote));
        }
        ASSERT_EQ(0, zWork.RestoreResultSbrep());

        const std::vector<AX_ELEMENT*> vSEdge = AttributesOfKind(m_pzCube, AX_SEDGE);
        ASSERT_EQ(1u, vSEdge.size());
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        int an[4] = {0, 0, 0, 0};
        AX_SBREP_TRIM_CURVE* az[4] = {nullptr, nullptr, nullptr, nullptr};
        ASSERT_EQ(0, ax_GetSEdgeAllFace(vSEdge[0], &nFace, &apzFace, nullptr, &an[0], &az[0], &an[1], &az[1],
                                        &an[2], &az[2], &an[3], &az[3]));
        const std::vector<AX_ELEMENT*> vFace = Take(nFace, apzFace);
        ASSERT_EQ(1u, vFace.size());
        EXPECT_EQ(m_pzCube, BodyOf(vFace[0]));
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const std::vector<AX_SBREP_TRIM_CURVE> vTrim = Take(an[k], az[k]);
            ASSERT_EQ(1u, vTrim.size());
            // A record carries either a uv-curve or a 3D curve. Without the mark, record 0 has a
            // null pzUvc and a set pzCurve, and records 1 to 3 the reverse.
            const bool bCurve = k == 0 && z.bSide0Curve;
            EXPECT_EQ(bCurve, vTrim[0].pzUvc == nullptr);
            EXPECT_EQ(bCurve, vTrim[0].pzCurve != nullptr);
            if (vTrim[0].pzUvc != nullptr) {
                AX_ELEMENT* pzUvcFace = nullptr;
                ASSERT_EQ(0, ax_GetUvcFace(vTrim[0].pzUvc, &pzUvcFace));
                // An edge of the cube has a uv-curve in each of its two faces, so matching by edge
                // alone could pick the neighbour's; the record must name the one in the fillet's
                // own face.
                EXPECT_EQ(vFace[0], pzUvcFace);
            }
            // A local copy, since vTrim is const and nwFreNbs takes the address of the pointer.
            NW_CURVE* pzCurve = vTrim[0].pzCurve;
            nwFreNbs(&pzCurve);
        }
        EXPECT_EQ(0, zWork.Terminate());
    }
}

// Two pieces stand for one original edge, so several work references fall together on one original
// uv-curve. The test checks both the match and the removal of the repeat.
TEST_F(KsbBody4SbrepConstructionTest, STEdgesOnPiecesOfABrokenEdgeListTheOriginalUvcOnce)
{
    vuq::KsbBody4SbrepConstruction zWork;
    ASSERT_EQ(0, zWork.Initialize());
    ASSERT_EQ(0, zWork.CopyTargetFaces(CubeFaces()));
    _AX_BODY* pzWork = zWork.GetWorkBody();
    AX_ELEMENT* pzWorkEdge = axtest::BrepListOf(pzWork, AX_LIST_BODY_EDGE).at(0);
    int32_t iId = 0;
    // The id and the original edge are fetched before the break; afterwards the test works with
    // the two pieces only.
    ASSERT_EQ(0, st_GetIdAttribute(pzWorkEdge, &iId));
    AX_ELEMENT* pzOrgEdge = nullptr;
    ASSERT_EQ(0, ax_SearchElementByIdInBody(m_pzCube, 2, iId, &pzOrgEdge));
    // The construction breaks the edge in two.
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    ASSERT_EQ(0, ax_Break1EdgeTo2(pzWorkEdge, 0.5, &pzFirst, &pzSecond));
    const axtest::BrepHandles zHandles = HandlesOf(pzWork);
    // One of the 12 edges became two. The handles are read after the break so that the builder
    // gives each piece its own S-elements.
    ASSERT_EQ(13u, zHandles.vEdge.size());
    sbreptest::BuildBoxSbrep(pzWork, zHandles);
    // One STEdge runs over both pieces in one face.
    AX_ELEMENT* pzUvc1 = axtest::BrepListOf(pzFirst, AX_LIST_EDGE_UVC).at(0);
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, ax_GetUvcFace(pzUvc1, &pzFace));
    AX_ELEMENT* pzUvc2 = nullptr;
    for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzSecond, AX_LIST_EDGE_UVC)) {
        AX_ELEMENT* pzUvcFace = nullptr;
        ASSERT_EQ(0, ax_GetUvcFace(pzUvc, &pzUvcFace));
        if (pzUvcFace == pzFace)
            pzUvc2 = pzUvc;
    }
    ASSERT_NE(nullptr, pzUvc2);
    AX_ELEMENT* pzSTEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvcSTEdge(pzUvc1, &pzSTEdge));
    AX_ELEMENT* const apzBoth[2] = {pzUvc1, pzUvc2};
    const int aeDir[2] = {AX_SBREP_DIR_ALONG, AX_SBREP_DIR_ALONG};
    // The first piece's STEdge now lists both uv-curves. Both stand for the same original, so
    // carrying them over one by one would list it twice.
    ASSERT_EQ(0, ax_SetSTEdgeAllUVCrvWithDirection(pzSTEdge, 2, apzBoth, aeDir));
    ASSERT_EQ(0, zWork.RestoreResultSbrep());

    // Each original uv-curve of the broken edge is on the two STEdges of its
    // face's pieces, every STEdge on exactly one uv-curve.
    const std::vector<AX_ELEMENT*> vOrgUvc = axtest::BrepListOf(pzOrgEdge, AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, vOrgUvc.size());
    std::map<AX_ELEMENT*, int> mapUse;
    const std::vector<AX_ELEMENT*> vSTEdge = AttributesOfKind(m_pzCube, AX_STEDGE);
    // 13 work edges with two uv-curves each give 26 STEdges, although the cube itself has only 24
    // uv-curves.
    EXPECT_EQ(26u, vSTEdge.size());
    for (AX_ELEMENT* pzOrgSTEdge : vSTEdge) {
        int n = 0;
        AX_ELEMENT** apzUvc = nullptr;
        ASSERT_EQ(0, ax_GetSTEdgeAllUVCrvWithDirection(pzOrgSTEdge, &n, &apzUvc, nullptr));
        const std::vector<AX_ELEMENT*> vUvc = Take(n, apzUvc);
        // For the STEdge over both pieces this is the check that matters: its two work uv-curves
        // must have become one entry.
        ASSERT_EQ(1u, vUvc.size());
        ++mapUse[vUvc[0]];
    }
    // In each of the two faces, the STEdges of both pieces end on the one original uv-curve, hence
    // 2.
    EXPECT_EQ(2, mapUse[vOrgUvc[0]]);
    EXPECT_EQ(2, mapUse[vOrgUvc[1]]);
    // 4 of the 26 STEdges share two uv-curves and the other 22 have one each: 22 + 2 = 24.
    EXPECT_EQ(24u, mapUse.size());
    EXPECT_EQ(0, zWork.Terminate());
}

TEST_F(KsbBody4SbrepConstructionTest, AMarkThatIsNoIdFailsTheRestoreBeforeAnyCopy)
{
    vuq::KsbBody4SbrepConstruction zWork;
    ASSERT_EQ(0, zWork.Initialize());
    ASSERT_EQ(0, zWork.CopyTargetFaces(CubeFaces()));
    _AX_BODY* pzWork = zWork.GetWorkBody();
    sbreptest::BuildBoxSbrep(pzWork, HandlesOf(pzWork));
    // The later identification of a copy wins.
    AX_ELEMENT* pzFace = axtest::BrepListOf(pzWork, AX_LIST_BODY_FACE).at(2);
    // The copy keeps its valid older mark, yet the restore must not fall back on it. "3x" must
    // also not pass as id 3.
    ASSERT_EQ(0, ax_CreateIdentification(pzFace, "3x"));
    int32_t iId = 0;
    EXPECT_EQ(99, st_GetIdAttribute(pzFace, &iId));
    {
        // Opened before the throwing call so that it sees the log entry. The text check ties the
        // exception to the unreadable mark and not to some other failure.
        QrvErrorLogScope zLog;
        EXPECT_ANY_THROW(zWork.RestoreResultSbrep());
        EXPECT_TRUE(zLog.Raised("unknown format"));
    }
    EXPECT_TRUE(AllSbrep(m_pzCube).empty());
    // A failed restore leaves the work body initialized, so it can still be terminated normally.
    EXPECT_EQ(0, zWork.Terminate());
}

// Changes width and layer on one work curve and restores once below and once at the threshold, so
// the same change must be ignored first and carried over second.
TEST_F(KsbBody4SbrepConstructionTest, DebugColoursOfWorkEdgesReachTheOriginalsAtLevelFour)
{
    // The debug level is not part of the fixture, so the value found here is put back after each
    // restore.
    const int iLevelBefore = ax_GetDebugLevel();
    for (int iLevel : {0, 4}) {
        SCOPED_TRACE(iLevel);
        ASSERT_EQ(0, ax_DeleteAllSbrepElementsInBody(m_pzCube));
        vuq::KsbBody4SbrepConstruction zWork;
        ASSERT_EQ(0, zWork.Initialize());
        ASSERT_EQ(0, zWork.CopyTargetFaces(CubeFaces()));
        _AX_BODY* pzWork = zWork.GetWorkBody();
        AX_ELEMENT* pzWorkEdge = axtest::BrepListOf(pzWork, AX_LIST_BODY_EDGE).at(3);
        int32_t iId = 0;
        ASSERT_EQ(0, st_GetIdAttribute(pzWorkEdge, &iId));
        AX_ELEMENT* pzOrgEdge = nullptr;
        ASSERT_EQ(0, ax_SearchElementByIdInBody(m_pzCube, 2, iId, &pzOrgEdge));
        AX_ELEMENT* pzWorkCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pzWorkEdge, &pzWorkCurve));
        AX_ELEMENT* pzOrgCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pzOrgEdge, &pzOrgCurve));
        int iWidthBefore = 0;
        ASSERT_EQ(0, ax_GetCurveDispAttr(pzOrgCurve, AX_CURVE_DISP_LINE_WIDTH, &iWidthBefore));
        int iLayerBefore = 0;
        ASSERT_EQ(0, ax_GetCurveLayer(pzOrgCurve, &iLayerBefore));
        // If the layer were 7 already, a carried and an ignored layer would look the same.
        ASSERT_NE(7, iLayerBefore);
        ASSERT_EQ(0, ax_SetCurveDispAttr(pzWorkCurve, AX_CURVE_DISP_LINE_WIDTH, iWidthBefore + 3));
        ASSERT_EQ(0, ax_SetCurveLayer(pzWorkCurve, 7));
        sbreptest::BuildBoxSbrep(pzWork, HandlesOf(pzWork));
        ASSERT_EQ(0, ax_SetDebugLevelOnly(iLevel));
        // The code is kept and asserted only after the level is reset, because a failing ASSERT
        // leaves the test at once and would skip the reset.
        const int iRc = zWork.RestoreResultSbrep();
        ax_SetDebugLevelOnly(iLevelBefore);
        ASSERT_EQ(0, iRc);
        int iWidth = 0;
        ASSERT_EQ(0, ax_GetCurveDispAttr(pzOrgCurve, AX_CURVE_DISP_LINE_WIDTH, &iWidth));
        int iLayer = 0;
        ASSERT_EQ(0, ax_GetCurveLayer(pzOrgCurve, &iLayer));
        EXPECT_EQ(iLevel >= 4 ? iWidthBefore + 3 : iWidthBefore, iWidth);
        EXPECT_EQ(iLevel >= 4 ? 7 : iLayerBefore, iLayer);
        EXPECT_EQ(0, zWork.Terminate());
    }
}

// Lets the restore fail after some copies exist, to show that they are taken back and that
// attributes already on the cube stay.
TEST_F(KsbBody4SbrepConstructionTest, ACopyThatFailsHalfWayLeavesNoCopies)
{
    // The ids run out after three copies.
    AX_ELEMENT* pzLast = nullptr;
    // Ids are given above the largest in use, so max-2, max-1 and max are still free and the
    // fourth copy finds none.
    ASSERT_EQ(0, ax_CreateAttribute(std::numeric_limits<int32_t>::max() - 3, 23, m_pzCube, &pzLast));
    // Counts attributes of every kind, including the one just made, so a leftover that is not an
    // S-element would show up as well.
    const size_t nAttrBefore = axtest::BrepListOf(m_pzCube, AX_LIST_BODY_ATTRIBUTE).size();
    vuq::KsbBody4SbrepConstruction zWork;
    ASSERT_EQ(0, zWork.Initialize());
    ASSERT_EQ(0, zWork.CopyTargetFaces(CubeFaces()));
    _AX_BODY* pzWork = zWork.GetWorkBody();
    sbreptest::BuildBoxSbrep(pzWork, HandlesOf(pzWork));
    {
        QrvErrorLogScope zLog;
        EXPECT_ANY_THROW(zWork.RestoreResultSbrep());
        EXPECT_TRUE(zLog.Raised("CopyAttribute2Body"));
    }
    EXPECT_TRUE(AllSbrep(m_pzCube).empty());
    EXPECT_EQ(nAttrBefore, axtest::BrepListOf(m_pzCube, AX_LIST_BODY_ATTRIBUTE).size());
    // Only the copies on the cube are deleted; the S-brep they were made from stays on the work
    // body.
    EXPECT_FALSE(AllSbrep(pzWork).empty());
    EXPECT_EQ(0, zWork.Terminate());
}

} // namespace
