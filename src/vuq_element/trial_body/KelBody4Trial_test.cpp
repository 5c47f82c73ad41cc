/*
 * Runs complete trials on small closed solids built in memory and then checks the topology, so
 * that a lost, doubled or unjoined element shows up as a wrong count or an open shell. Most tests
 * share a cube of 6 faces, 12 edges and 8 vertices and go through Initialize, CopyTargetFaces, an
 * optional UpdateResult and Terminate. Tests that record a replacement start the original-shape
 * store first, because UpdateResult writes no record without it. Other tests call the store, the
 * replaced-faces attribute and the element markers directly. The last test builds its own
 * seven-face box, since it needs two coplanar faces side by side.
 */
#include "vuq_element/trial_body/KelBody4Trial.h"

#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/TestDir.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_file/log/processing/ax_LogErrorInfo.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <cstdlib>
#include <map>
#include <set>

namespace {

using axtest::BrepCount;
using axtest::BrepListOf;

// A closed unit cube in a body of its own; each trial works on it.
class KelBody4TrialTest : public axtest::BrepBodyFixture {
protected:
    // The base fixture goes first because the body is made with its helpers. The closed-shell
    // check is fatal, and googletest skips the test body after a fatal failure in SetUp, so no
    // trial runs on a cube that was open from the start.
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
    void TearDown() override
    {
        // A test that stops at a fatal assertion never reaches its own Terminate, so the store is
        // ended here through a fresh object. That works because the state belongs to the class and
        // not to the object, and a Terminate on a store already ended still answers 0.
        KelOriginalShapeManager zStore;
        zStore.Terminate();
        // The environment belongs to the process: a key left behind by an aborted test would make
        // every later trial in the same run answer no.
        unsetenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT");
        axtest::BrepBodyFixture::TearDown();
    }
    int ModelBodyCount() { return static_cast<int>(BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size()); }
    // The set is ordered by element id, so the order of the positions given does not matter. It
    // holds plain pointers and must be built anew for each trial, since UpdateResult deletes the
    // faces in it. A position outside the list throws.
    KelBody4Trial::FaceSet Faces(const std::vector<int>& ids)
    {
        // By position in the body's face list: a copy-back replaces faces.
        const std::vector<AX_ELEMENT*> vpzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        KelBody4Trial::FaceSet set;
        for (int i : ids)
            set.insert(vpzFace.at(i));
        return set;
    }
    // Counts of faces, edges and vertices of the body.
    std::array<int, 3> Counts(_AX_BODY* pzBody)
    {
        return {BrepCount(pzBody, AX_LIST_BODY_FACE), BrepCount(pzBody, AX_LIST_BODY_EDGE),
                BrepCount(pzBody, AX_LIST_BODY_VERTEX)};
    }

    _AX_BODY* m_pzBody = nullptr;
    // Handles from the time of building. The entry of a face goes stale as soon as a trial has
    // replaced that face, whereas the face list of the body stays current.
    axtest::BrepHandles m_zCube;
};

TEST_F(KelBody4TrialTest, CopyAndCopyBackWithoutChangeKeepTheClosedCube)
{
    // aiWork is the expected number of faces, edges and vertices in the work body. One square
    // gives 4 edges and 4 vertices. Two squares sharing an edge give 4 + 4 - 1 = 7 edges and 4 + 4
    // - 2 = 6 vertices, so positions 0 and 1 must be neighbours. Five faces already contain all 12
    // edges and 8 vertices, because each edge of the missing face also belongs to a copied one.
    struct Case {
        const char* acName;
        std::vector<int> ids;
        bool bSurrounding;
        std::array<int, 3> aiWork;
    };
    const Case aCase[] = {
        {"one face", {0}, false, {1, 4, 4}},
        {"two faces", {0, 1}, false, {2, 7, 6}},
        // All but the opposite face share a vertex with the first.
        {"with surrounding", {0}, true, {5, 12, 8}},
    };
    // The trials run one after another on the same body, so the second and third also prove that
    // the result of an earlier copy-back can itself be copied and replaced.
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const int nBody = ModelBodyCount();
        KelBody4Trial zTrial;
        ASSERT_EQ(0, zTrial.Initialize());
        EXPECT_EQ(nBody + 1, ModelBodyCount());
        ASSERT_EQ(0, zTrial.CopyTargetFaces(Faces(c.ids), c.bSurrounding, nullptr));
        EXPECT_EQ(c.aiWork, Counts(zTrial.GetWorkBody()));
        // The id stored on a work face must lead back to a face of the original body that is
        // listed as a target. With surrounding faces this also shows that those count as targets
        // and will be replaced too.
        for (AX_ELEMENT* pzWork : BrepListOf(zTrial.GetWorkBody(), AX_LIST_BODY_FACE)) {
            const int iOrg = KelBody4Trial::GetOriginalFaceId(pzWork);
            AX_ELEMENT* pzOrg = nullptr;
            EXPECT_EQ(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, iOrg, &pzOrg));
            EXPECT_EQ(1u, zTrial.GetTargetFaces().count(pzOrg));
        }
        bool bUpdate = false;
        // No operation ran on the work body, so every marginal edge is unmodified and the answer
        // has to be yes. The null reason shows that this output is optional.
        ASSERT_EQ(0, zTrial.IsResult2BeUpdated(&bUpdate, nullptr));
        EXPECT_TRUE(bUpdate);
        // True suppresses the replacement record, so this path needs no initialized original-shape
        // store.
        ASSERT_EQ(0, zTrial.UpdateResult(true, -1));
        EXPECT_EQ(0, zTrial.Terminate());
        EXPECT_EQ(nBody, ModelBodyCount());
        EXPECT_EQ((std::array<int, 3>{6, 12, 8}), Counts(m_pzBody));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        // UpdateResult switches the current body for the copying and Terminate makes the
        // remembered one current again; the cube's body was current when the trial began and must
        // be so at the end.
        _AX_BODY* pzCurrent = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(m_pzBody, pzCurrent);
    }
}

TEST_F(KelBody4TrialTest, ResultIsRejectedWhenAMarginalEdgeChangesOrTheKeyIsSet)
{
    {
        SCOPED_TRACE("face deleted in the work body");
        KelBody4Trial zTrial;
        ASSERT_EQ(0, zTrial.Initialize());
        ASSERT_EQ(0, zTrial.CopyTargetFaces(Faces({0}), false, nullptr));
        // Each of the four edges of a single copied square also bounds a neighbour that was not
        // copied, so all four are marginal and none is inner.
        EXPECT_EQ(4u, zTrial.GetMarginalEdges().size());
        const std::vector<AX_ELEMENT*> vpzWork = BrepListOf(zTrial.GetWorkBody(), AX_LIST_BODY_FACE);
        ASSERT_EQ(1u, vpzWork.size());
        // Without its only face, the work body has no marginal edge left that is used by exactly
        // one uv-curve, which is what acceptance requires. bUpdate starts as true, so a false
        // afterwards can only have been written by the call.
        ASSERT_EQ(0, ax_delfac(0, vpzWork[0]));
        bool bUpdate = true;
        ASSERT_EQ(0, zTrial.IsResult2BeUpdated(&bUpdate, nullptr));
        EXPECT_FALSE(bUpdate);
        EXPECT_EQ(0, zTrial.Terminate());
    }
    {
        SCOPED_TRACE("key set but empty");
        // The presence of the key decides, not its value. The same untouched copy is accepted when
        // the key is absent, so the refusal below comes from the key alone.
        setenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT", "", 1);
        KelBody4Trial zTrial;
        ASSERT_EQ(0, zTrial.Initialize());
        ASSERT_EQ(0, zTrial.CopyTargetFaces(Faces({0}), false, nullptr));
        bool bUpdate = true;
        ASSERT_EQ(0, zTrial.IsResult2BeUpdated(&bUpdate, nullptr));
        EXPECT_FALSE(bUpdate);
        EXPECT_EQ(99, zTrial.IsResult2BeUpdated(nullptr, nullptr));
        EXPECT_EQ(0, zTrial.Terminate());
        unsetenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT");
    }
    // Both trials ended without UpdateResult, so the cube must be exactly as it was built,
    // whatever happened to the work bodies.
    EXPECT_EQ((std::array<int, 3>{6, 12, 8}), Counts(m_pzBody));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(KelBody4TrialTest, ATrialLeftByAnExceptionLeavesNoWorkBody)
{
    const int nBody = ModelBodyCount();
    try {
        KelBody4Trial zTrial;
        ASSERT_EQ(0, zTrial.Initialize());
        ASSERT_EQ(0, zTrial.CopyTargetFaces(Faces({2}), false, nullptr));
        // Unwinding destroys zTrial before the handler is entered. The body count taken afterwards
        // therefore shows that the destructor alone ended the trial, since nothing here calls
        // Terminate.
        throw std::runtime_error("driver failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(nBody, ModelBodyCount());
    EXPECT_EQ((std::array<int, 3>{6, 12, 8}), Counts(m_pzBody));
}

// While a deferring holder lives, the work body of a trial that ended (also
// one left by an exception) is emptied and out of the model's body list but
// still a body; the outermost holder removes them.
TEST_F(KelBody4TrialTest, ReplaceThenRestoreGivesTheOriginalTopology)
{
    KelOriginalShapeManager zStore;
    ASSERT_EQ(0, zStore.Initialize());
    // Starting a store that is already running answers 1 instead of 0, and the store remains
    // usable for the rest of the test.
    EXPECT_EQ(1, zStore.Initialize());
    // Relies on the face list keeping the order of creation, so that this handle is the same face
    // that Faces({0}) selects below. After the trial the pointer may only be compared, not
    // followed, because the face has been deleted.
    AX_ELEMENT* const pzOldFace = m_zCube.vFace[0];
    {
        KelBody4Trial zTrial;
        ASSERT_EQ(0, zTrial.Initialize());
        ASSERT_EQ(0, zTrial.CopyTargetFaces(Faces({0}), false, nullptr));
        // A record needs both the false here and the initialized store. The feature count 2 is
        // read back from the attribute further down.
        ASSERT_EQ(0, zTrial.UpdateResult(false, 2));
        EXPECT_EQ(0, zTrial.Terminate());
    }
    EXPECT_EQ((std::array<int, 3>{6, 12, 8}), Counts(m_pzBody));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    // One trial stored one body, so 0 is the only valid index; -1 and 1 lie just outside the range
    // and give null.
    ASSERT_EQ(1, KelOriginalShapeManager::GetStoredBodyCount());
    EXPECT_EQ(nullptr, KelOriginalShapeManager::GetBodyWithOriginalShape(-1));
    EXPECT_EQ(nullptr, KelOriginalShapeManager::GetBodyWithOriginalShape(1));
    _AX_BODY* const pzStored = KelOriginalShapeManager::GetBodyWithOriginalShape(0);
    ASSERT_NE(nullptr, pzStored);
    EXPECT_EQ(1, BrepCount(pzStored, AX_LIST_BODY_FACE));

    // The new face carries the attribute; find it among the body's faces.
    AX_ELEMENT* pzAttr = nullptr;
    int nMarked = 0;
    for (AX_ELEMENT* pzFace : BrepListOf(m_pzBody, AX_LIST_BODY_FACE)) {
        // The counts cannot tell a replaced face from an untouched one, since one face goes and
        // one comes. The pointer can: the copy is made while the old face still exists, so the two
        // never share an address.
        EXPECT_NE(pzOldFace, pzFace);
        bool bRelated = false;
        AX_ELEMENT* pz = nullptr;
        ASSERT_EQ(0, ax_IsRelated2ReplacedFacesAttr(pzFace, &bRelated, &pz));
        if (bRelated) {
            ++nMarked;
            pzAttr = pz;
        }
    }
    ASSERT_EQ(1, nMarked);
    int iNum = 0;
    EXPECT_EQ(0, ax_GetReplacedFacesAttrFeatureNum(pzAttr, &iNum));
    EXPECT_EQ(2, iNum);
    int iIndex = -1;
    EXPECT_EQ(0, ax_GetReplacedFacesAttrStoredBodyIndex(pzAttr, &iIndex));
    EXPECT_EQ(0, iIndex);

    // Restoring puts the stored face back in place of the new one. The attribute itself survives
    // and can still be queried, but it no longer relates to any face; the null array argument
    // below asks for the number only.
    ASSERT_EQ(0, ax_RestoreReplacedFaces(pzAttr));
    EXPECT_EQ((std::array<int, 3>{6, 12, 8}), Counts(m_pzBody));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    int nFace = -1;
    EXPECT_EQ(0, ax_GetReplacedFacesAttrRelatedFaces(pzAttr, &nFace, nullptr));
    EXPECT_EQ(0, nFace);
    EXPECT_EQ(0, zStore.Terminate());
    EXPECT_FALSE(KelOriginalShapeManager::IsInitialized());
    EXPECT_EQ(0, KelOriginalShapeManager::GetStoredBodyCount());
}

TEST_F(KelBody4TrialTest, AFailureAfterTheCopyBackLeavesTheBodyAsItWas)
{
    KelOriginalShapeManager zStore;
    ASSERT_EQ(0, zStore.Initialize());
    // The target face names a stored body that is not there: the record
    // fails after every work face was copied back.
    AX_ELEMENT* pzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE).at(0);
    ASSERT_EQ(0, ax_CreateReplacedFacesAttr(1, &pzFace, 7, nullptr));
    const std::vector<AX_ELEMENT*> vpzBefore = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    const std::vector<AX_ELEMENT*> vpzEdgeBefore = BrepListOf(m_pzBody, AX_LIST_BODY_EDGE);
    KelBody4Trial zTrial;
    ASSERT_EQ(0, zTrial.Initialize());
    ASSERT_EQ(0, zTrial.CopyTargetFaces(Faces({0}), false, nullptr));
    // The record must be requested here, because the step that fails is the one that writes it. By
    // then the new face is already in the original body, so only the rollback can bring the old
    // state back.
    EXPECT_EQ(99, zTrial.UpdateResult(false, 1));
    EXPECT_EQ(0, zTrial.Terminate());
    // Comparing the pointer lists is stricter than comparing counts: a body in which the old face
    // had been swapped for its copy would also give 6, 12 and 8. Equal lists mean the same
    // elements in the same order.
    EXPECT_EQ(vpzBefore, BrepListOf(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(vpzEdgeBefore, BrepListOf(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ((std::array<int, 3>{6, 12, 8}), Counts(m_pzBody));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(KelBody4TrialTest, FacesAroundAnEdge)
{
    AX_ELEMENT* const pzEdge = m_zCube.vEdge[0];
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_gtfceg(pzEdge, &n, &apz));
    ASSERT_EQ(2, n);
    ASSERT_NE(nullptr, apz);
    EXPECT_NE(apz[0], apz[1]);
    // The array was allocated for the caller, who has to release it with ax_free.
    ax_free(reinterpret_cast<void**>(&apz));
    n = 0;
    // The all-ones pointer asks for the number only, so nothing is allocated. n was set back to 0
    // first, so the 2 from the earlier call cannot pass for a new answer.
    EXPECT_EQ(0, ax_gtfceg(pzEdge, &n, reinterpret_cast<AX_ELEMENT***>(~uintptr_t(0))));
    EXPECT_EQ(2, n);
    EXPECT_EQ(1, ax_gtfceg(nullptr, &n, &apz));
}

TEST_F(KelBody4TrialTest, MarkerIsAttachedOnceAndCarriedByTheCopyBack)
{
    AX_ELEMENT* const pzFace = m_zCube.vFace[3];
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(pzFace, KEL_MARKER_ORIGINAL_FEATURE));
    AX_ELEMENT* pzFirst = nullptr;
    KelElementMarkerAttr::MarkElement(pzFace, KEL_MARKER_ORIGINAL_FEATURE, &pzFirst);
    ASSERT_NE(nullptr, pzFirst);
    AX_ELEMENT* pzSecond = nullptr;
    KelElementMarkerAttr::MarkElement(pzFace, KEL_MARKER_ORIGINAL_FEATURE, &pzSecond);
    // A face that already has a marker of this type gets no second one, and the output pointer
    // keeps its initial null. A caller can thus tell a new marker from an existing one.
    EXPECT_EQ(nullptr, pzSecond);
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(pzFace, KEL_MARKER_ORIGINAL_FEATURE));
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(pzFace, KEL_MARKER_FAILED_ELEMENT));

    KelBody4Trial zTrial;
    ASSERT_EQ(0, zTrial.Initialize());
    ASSERT_EQ(0, zTrial.CopyTargetFaces(Faces({3}), false, nullptr));
    ASSERT_EQ(0, zTrial.UpdateResult(true, -1));
    ASSERT_EQ(0, zTrial.Terminate());
    int nMarked = 0;
    for (AX_ELEMENT* pz : BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
        nMarked += KelElementMarkerAttr::IsMarkedElement(pz, KEL_MARKER_ORIGINAL_FEATURE) ? 1 : 0;
    // Exactly one marked face is left. The face marked at the start has been deleted, so the
    // marker found must have been carried over to its copy.
    EXPECT_EQ(1, nMarked);
}

TEST_F(KelBody4TrialTest, UnmarkingDeletesOnlyMarkersNoElementKeeps)
{
    // Counts the marker elements in the body, not the marked faces: one marker attached to two
    // faces counts once. This makes it visible whether unmarking deletes the marker or merely
    // detaches it.
    auto MarkerCount = [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, KEL_MARKER_FAILED_ELEMENT, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    };
    AX_ELEMENT* const pzA = m_zCube.vFace[1];
    AX_ELEMENT* const pzB = m_zCube.vFace[2];
    AX_ELEMENT* pzMarker = nullptr;
    KelElementMarkerAttr::MarkElement(pzA, KEL_MARKER_FAILED_ELEMENT, &pzMarker);
    ASSERT_NE(nullptr, pzMarker);
    // Attaches the same marker to a second face, so two faces are marked while the count stays at
    // 1.
    ASSERT_EQ(0, ax_AttachAttribute(pzB, pzMarker));
    ASSERT_EQ(1, MarkerCount());

    // The last argument 0 lets a marker be deleted once no element uses it. Face B still does, so
    // only the link to A goes; unmarking B afterwards removes the marker itself.
    KelElementMarkerAttr::UnmarkElement(pzA, KEL_MARKER_FAILED_ELEMENT, 0);
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(pzA, KEL_MARKER_FAILED_ELEMENT));
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(pzB, KEL_MARKER_FAILED_ELEMENT));
    EXPECT_EQ(1, MarkerCount());

    KelElementMarkerAttr::UnmarkElement(pzB, KEL_MARKER_FAILED_ELEMENT, 0);
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(pzB, KEL_MARKER_FAILED_ELEMENT));
    EXPECT_EQ(0, MarkerCount());

    // Kept on request, and unmarking an unmarked element changes nothing.
    KelElementMarkerAttr::MarkElement(pzA, KEL_MARKER_FAILED_ELEMENT);
    KelElementMarkerAttr::UnmarkElement(pzA, KEL_MARKER_FAILED_ELEMENT, 1);
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(pzA, KEL_MARKER_FAILED_ELEMENT));
    EXPECT_EQ(1, MarkerCount());
    // The face no longer carries a marker, so there is nothing to detach. The marker kept by the
    // previous call is not found through the face and remains in the body, hence still 1.
    KelElementMarkerAttr::UnmarkElement(pzA, KEL_MARKER_FAILED_ELEMENT, 0);
    EXPECT_EQ(1, MarkerCount());
}

} // namespace

namespace {

// The live edge id a stored edge carries; -1 without.
int32_t StoredEdgeId(AX_ELEMENT* pzEdge)
{
    // The id is kept as decimal text in the identification of the edge. Text that does not begin
    // with a number parses as 0, so a test for a value above 0 rules out both that case and the -1
    // of a failed read.
    char acText[AX_IDENTIFICATION_SIZE] = {0};
    if (ax_GetIdentification(pzEdge, acText) != 0)
        return -1;
    return static_cast<int32_t>(std::strtol(acText, nullptr, 10));
}

TEST_F(KelBody4TrialTest, StoredBodiesKeepTheReplacedFacesAndTheirBorder)
{
    KelOriginalShapeManager zStore;
    ASSERT_EQ(0, zStore.Initialize());
    const std::vector<AX_ELEMENT*> vpzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    int iFirst = -1;
    // Storing copies the face and leaves the live one in the cube, which is why its loops can
    // still be walked below.
    ASSERT_EQ(0, KelOriginalShapeManager::StoreOriginalShape(KelBody4Trial::FaceSet{vpzFace[0]}, &iFirst));
    int iSecond = -1;
    ASSERT_EQ(0, KelOriginalShapeManager::AddNewBody4OriginalShape(&iSecond));
    EXPECT_EQ(0, iFirst);
    EXPECT_EQ(1, iSecond);
    _AX_BODY* const pzStored = KelOriginalShapeManager::GetBodyWithOriginalShape(iFirst);
    ASSERT_NE(nullptr, pzStored);
    // Out of the model's body list, ids above the model's and each other's.
    for (AX_ELEMENT* p : BrepListOf(m_pzModel, AX_LIST_MODEL_BODY))
        EXPECT_NE(static_cast<AX_ELEMENT*>(pzStored), p);
    int iMax = 0;
    ASSERT_EQ(0, ax_mxbdid(&iMax));
    const int32_t iIdFirst = axtest::BrepIdOf(pzStored);
    const int32_t iIdSecond = axtest::BrepIdOf(KelOriginalShapeManager::GetBodyWithOriginalShape(iSecond));
    EXPECT_GT(iIdFirst, iMax);
    EXPECT_GT(iIdSecond, iIdFirst);
    // Every stored edge borders the live body and names its live edge.
    std::set<int32_t> setLive;
    // Collects the ids through loop, uv-curve and edge; the set absorbs an edge that is met twice.
    for (AX_ELEMENT* pzLoop : BrepListOf(vpzFace[0], AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pzUvc : BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            setLive.insert(axtest::BrepIdOf(pzEdge));
        }
    // A stored edge without identification would add -1 to this set and break the equality, so the
    // comparison also proves that every edge is named.
    std::set<int32_t> setStored;
    for (AX_ELEMENT* pzEdge : BrepListOf(pzStored, AX_LIST_BODY_EDGE))
        setStored.insert(StoredEdgeId(pzEdge));
    EXPECT_EQ(setLive, setStored);
    EXPECT_EQ(1, BrepCount(pzStored, AX_LIST_BODY_SHELL));

    // A neighbour appended: the shared stored edge is reused and, now inner,
    // loses its identification.
    AX_ELEMENT* pzNeighbour = nullptr;
    for (AX_ELEMENT* pz : vpzFace)
        if (pz != vpzFace[0]) {
            AX_ELEMENT* apz[2] = {vpzFace[0], pz};
            int n = 0;
            AX_ELEMENT** apzCommon = nullptr;
            // On a cube, adjacent faces share exactly one edge and opposite faces none. The array
            // is released whether or not the pair qualifies, and the search stops at the first
            // neighbour.
            if (ax_GetFaceFaceCommonEdges(apz[0], apz[1], &n, &apzCommon) == 0 && n == 1)
                pzNeighbour = pz;
            if (apzCommon != nullptr)
                ax_free(reinterpret_cast<void**>(&apzCommon));
            if (pzNeighbour != nullptr)
                break;
        }
    ASSERT_NE(nullptr, pzNeighbour);
    ASSERT_EQ(0, KelOriginalShapeManager::AppendOriginalShape(iFirst, KelBody4Trial::FaceSet{pzNeighbour}));
    EXPECT_EQ(2, BrepCount(pzStored, AX_LIST_BODY_FACE));
    // The two squares need 4 + 4 - 1 = 7 edges when the shared one is reused; a second copy of it
    // would give 8. That shared edge is no longer on the border and loses its name, which leaves 7
    // - 1 = 6 named edges.
    EXPECT_EQ(7, BrepCount(pzStored, AX_LIST_BODY_EDGE));
    int nNamed = 0;
    for (AX_ELEMENT* pzEdge : BrepListOf(pzStored, AX_LIST_BODY_EDGE))
        nNamed += StoredEdgeId(pzEdge) > 0 ? 1 : 0;
    EXPECT_EQ(6, nNamed);
    // An index without a stored body throws instead of returning a code, even when there is no
    // face to append.
    EXPECT_ANY_THROW(KelOriginalShapeManager::AppendOriginalShape(7, KelBody4Trial::FaceSet{}));
    EXPECT_EQ(0, zStore.Terminate());
    EXPECT_EQ(0, zStore.Terminate());
}

TEST_F(KelBody4TrialTest, MergedAttributesAddTheirFeatureCounts)
{
    KelOriginalShapeManager zStore;
    ASSERT_EQ(0, zStore.Initialize());
    const std::vector<AX_ELEMENT*> vpzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    int i0 = -1;
    int i1 = -1;
    ASSERT_EQ(0, KelOriginalShapeManager::StoreOriginalShape(KelBody4Trial::FaceSet{vpzFace[0]}, &i0));
    ASSERT_EQ(0, KelOriginalShapeManager::StoreOriginalShape(KelBody4Trial::FaceSet{vpzFace[1]}, &i1));
    AX_ELEMENT* pzA = nullptr;
    AX_ELEMENT* pzB = nullptr;
    AX_ELEMENT* pzBroken = nullptr;
    ASSERT_EQ(0, ax_CreateReplacedFacesAttr(1, &vpzFace[2], i0, &pzA));
    ASSERT_EQ(0, ax_CreateReplacedFacesAttr(1, &vpzFace[3], i1, &pzB));
    // Index 9 has no stored body. Creating the attribute does not check this, so the fault only
    // comes to light when the attribute is used.
    ASSERT_EQ(0, ax_CreateReplacedFacesAttr(1, &vpzFace[4], 9, &pzBroken));
    int iNum = 0;
    EXPECT_EQ(0, ax_GetReplacedFacesAttrFeatureNum(pzA, &iNum));
    // -1 is the feature count of an attribute on which none has been set yet.
    EXPECT_EQ(-1, iNum);
    ASSERT_EQ(0, ax_SetReplacedFacesAttrFeatureNum(pzA, 2));
    ASSERT_EQ(0, ax_SetReplacedFacesAttrFeatureNum(pzB, 3));
    AX_ELEMENT* pzOther = pzBroken;
    // A failed merge must leave the caller's pointer as it was, so that the second attribute can
    // still be used. Only a successful merge sets it to null.
    EXPECT_EQ(99, ax_MergeReplacedFacesAttr(pzA, &pzOther));
    EXPECT_EQ(pzBroken, pzOther);
    pzOther = pzB;
    // Everything the second attribute stands for passes to the first: the feature counts add up to
    // 2 + 3 = 5, the related faces to 1 + 1 = 2, and the stored face moves over, leaving 2 faces
    // in one stored body and 0 in the other.
    ASSERT_EQ(0, ax_MergeReplacedFacesAttr(pzA, &pzOther));
    EXPECT_EQ(nullptr, pzOther);
    EXPECT_EQ(0, ax_GetReplacedFacesAttrFeatureNum(pzA, &iNum));
    EXPECT_EQ(5, iNum);
    int nFace = 0;
    EXPECT_EQ(0, ax_GetReplacedFacesAttrRelatedFaces(pzA, &nFace, nullptr));
    EXPECT_EQ(2, nFace);
    EXPECT_EQ(2, BrepCount(KelOriginalShapeManager::GetBodyWithOriginalShape(i0), AX_LIST_BODY_FACE));
    EXPECT_EQ(0, BrepCount(KelOriginalShapeManager::GetBodyWithOriginalShape(i1), AX_LIST_BODY_FACE));
    // A face with two attributes is an error.
    AX_ELEMENT* pzSecond = nullptr;
    ASSERT_EQ(0, ax_CreateReplacedFacesAttr(1, &vpzFace[2], i1, &pzSecond));
    bool bRelated = false;
    EXPECT_EQ(99, ax_IsRelated2ReplacedFacesAttr(vpzFace[2], &bRelated, nullptr));
    EXPECT_EQ(0, zStore.Terminate());
}

} // namespace

namespace {

TEST_F(KelBody4TrialTest, MappingDumpAppendsOneLineATrial)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    struct Case {
        const char* acModelFile;
        const char* acCsv;
    };
    // The csv name drops the directory and the extension of the model file. A name without a dot
    // is taken whole, and a leading dot does not start an extension, so ".hidden" stays complete.
    const Case aCase[] = {
        {"/models/part7.dat", "part7__MappingInfo.csv"},
        {"plain", "plain__MappingInfo.csv"},
        {".hidden", ".hidden__MappingInfo.csv"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acModelFile);
        ASSERT_EQ(0, ax_SetModelFileNameToRead(m_pzModel, c.acModelFile));
        const std::vector<AX_ELEMENT*> vpzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        KelBody4Trial zTrial;
        ASSERT_EQ(0, zTrial.Initialize());
        // The faces are passed as 3, 1, but the set orders them by id. The expected line therefore
        // lists face 1 before face 3.
        ASSERT_EQ(0, zTrial.CopyTargetFaces(KelBody4Trial::FaceSet{vpzFace[3], vpzFace[1]}, false, nullptr));
        const std::string strDir = zDir.Path().string();
        // With 0 as the last argument only the csv line is written; the next call, with 1, also
        // writes the work body. Hence a file ending in _4.qox must exist and one ending in _3.qox
        // must not.
        ASSERT_EQ(0, zTrial.WriteMappingInfo(strDir.c_str(), 3, 0));
        ASSERT_EQ(0, zTrial.WriteMappingInfo(strDir.c_str(), 4, 1));
        EXPECT_EQ(10, zTrial.WriteMappingInfo(nullptr, 4, 1));
        EXPECT_EQ(0, zTrial.Terminate());
        char acName[80] = {0};
        ASSERT_EQ(0, ax_GetBodyName(m_pzBody, acName));
        const std::string strIds = "," + std::to_string(axtest::BrepIdOf(vpzFace[1])) + "," +
                                   std::to_string(axtest::BrepIdOf(vpzFace[3]));
        const std::string strId = std::to_string(axtest::BrepIdOf(m_pzBody));
        // Each case has its own csv, so the content is exactly two lines, such as
        // "name,id,3,f1,f3" and "name,id,4,f1,f3". The second call appends and does not overwrite
        // the first line.
        EXPECT_EQ(std::string(acName) + "," + strId + ",3" + strIds + "\n" + acName + "," + strId + ",4" + strIds +
                      "\n",
                  QrvTestDir::Read(zDir.File(c.acCsv)));
        const std::string strStem = std::string(c.acCsv).substr(0, std::string(c.acCsv).find("__"));
        EXPECT_TRUE(std::filesystem::exists(zDir.File(strStem + "__" + strId + "_4.qox")));
        EXPECT_FALSE(std::filesystem::exists(zDir.File(strStem + "__" + strId + "_3.qox")));
    }
}

} // namespace

namespace {

TEST_F(KelBody4TrialTest, NoRestorationFromAStoredBodyWithoutFaces)
{
    KelOriginalShapeManager zStore;
    ASSERT_EQ(0, zStore.Initialize());
    int iEmpty = -1;
    ASSERT_EQ(0, KelOriginalShapeManager::AddNewBody4OriginalShape(&iEmpty));
    AX_ELEMENT* pzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE).at(2);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateReplacedFacesAttr(1, &pzFace, iEmpty, &pzAttr));
    // The stored body exists but holds no face. Going ahead would remove the live face with
    // nothing to put in its place and open the shell, so the call has to refuse before it changes
    // anything.
    EXPECT_EQ(99, ax_RestoreReplacedFaces(pzAttr));
    EXPECT_EQ((std::array<int, 3>{6, 12, 8}), Counts(m_pzBody));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    ASSERT_EQ(0, zStore.Terminate());
}

} // namespace

namespace {

TEST_F(KelBody4TrialTest, ErrorRecordsOfTheWorkBodyFollowTheCopyBack)
{
    // The session knows the log-entity containers, as a kernel model does.
    vuq::ax_RegisterLogEntityContainerClasses(Family()->GetRuntimeClassTable());
    // The log flag outlives the test. iWas is initialized before the constructor body switches the
    // flag on, so it holds the former value, and the destructor puts that back even when a fatal
    // assertion leaves the test early.
    struct LogActive {
        int iWas = ax_GetLogActiveFlag();
        LogActive() { ax_SetLogActiveFlag(1); }
        ~LogActive() { ax_SetLogActiveFlag(iWas); }
    } zLogActive;
    KelBody4Trial zTrial;
    ASSERT_EQ(0, zTrial.Initialize());
    ASSERT_EQ(0, zTrial.CopyTargetFaces(Faces({0}), false, nullptr));
    AX_ELEMENT* pzWorkFace = BrepListOf(zTrial.GetWorkBody(), AX_LIST_BODY_FACE).at(0);
    ASSERT_EQ(0, ax_LogErrorInfo(zTrial.GetWorkBody(), 19, 1, &pzWorkFace, "found in the work body"));
    mox::KxmSmartPtr<vuq::KelLogEntityContainer> pzWorkContainer;
    // Makes sure that the record really reached the work body. Otherwise an empty result at the
    // end could come from the logging and not from the copy-back.
    ASSERT_EQ(0, ax_FindLogEntityContainerInOwner(zTrial.GetWorkBody(), &pzWorkContainer));
    ASSERT_FALSE(pzWorkContainer.IsNull());
    ASSERT_EQ(0, zTrial.UpdateResult(true, -1));
    ASSERT_EQ(0, zTrial.Terminate());
    mox::KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer;
    ASSERT_EQ(0, ax_FindLogEntityContainerInOwner(m_pzBody, &pzContainer));
    ASSERT_FALSE(pzContainer.IsNull());
    // The work body is gone by now, so the record can only be here if UpdateResult transferred it;
    // exactly one entry also shows that it was not copied twice.
    EXPECT_EQ(1u, pzContainer->GetErrorInfoList().size());
}

} // namespace

namespace {

// The box [0, 2] x [0, 1] x [0, 1] whose top is the two unit squares
// x <= 1 and x >= 1; the front and back run across both as one face each.
std::vector<AX_ELEMENT*> AddSplitTopBox(axtest::BrepBodyBuilder& b)
{
    // Vertices 0 to 5 run around the bottom and 6 to 11 lie above them in the same order, so i and
    // i + 6 form a vertical pair. 1 and 4, with 7 and 10 above them, are the midpoints at x = 1.
    AX_ELEMENT* v[12];
    const double aXY[6][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};
    for (int i = 0; i < 12; ++i)
        v[i] = b.AddVertex({aXY[i % 6][0], aXY[i % 6][1], i < 6 ? 0.0 : 1.0});
    std::map<std::pair<AX_ELEMENT*, AX_ELEMENT*>, AX_ELEMENT*> mEdge;
    // An edge is created by the first loop that runs along it and is found under the reversed key
    // by the second, which uses it with sense -1. For example, {6, 7, 10, 11} creates 7 to 10, and
    // {7, 8, 9, 10} closes with 10 to 7 and reuses it. This needs neighbouring loops to run in
    // opposite directions; two running the same way would create two edges and leave the shell
    // open.
    auto ring = [&](std::vector<int> vi) {
        std::vector<axtest::BrepEdgeUse> vUse;
        for (size_t k = 0; k < vi.size(); ++k) {
            AX_ELEMENT* a = v[vi[k]];
            AX_ELEMENT* c = v[vi[(k + 1) % vi.size()]];
            if (mEdge.count({c, a}) != 0)
                vUse.push_back({mEdge[{c, a}], -1});
            else
                vUse.push_back({mEdge[{a, c}] = b.AddLineEdge(a, c), 1});
        }
        return vUse;
    };
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    std::vector<AX_ELEMENT*> vFace;
    // Top squares first; every loop counter-clockwise about its outward
    // normal, its first three corners not on one line.
    for (const std::vector<int>& vi : std::vector<std::vector<int>>{{6, 7, 10, 11},
                                                                      {7, 8, 9, 10},
                                                                      {0, 5, 4, 3, 2, 1},
                                                                      {2, 8, 7, 6, 0, 1},
                                                                      {5, 11, 10, 9, 3, 4},
                                                                      {5, 0, 6, 11},
                                                                      {2, 3, 9, 8}})
        vFace.push_back(b.AddPlanarFace(pShell, ring(vi)));
    return vFace;
}

// The volume enclosed by planar faces, each turned by its face use: a face
// whose use has lost its direction adds nothing.
double OrientedVolume(_AX_BODY* pzBody)
{
    // Each face adds its area times its distance from the origin, divided by 3, with the sign of
    // its use. For the split box the two top squares give 1/3 each, the face at x = 2 gives 2/3
    // and the one at y = 1 gives 2/3, together 2; the planes through the origin give 0. If one top
    // square lost its direction, the result would be about 1.667.
    double dVolume = 0.0;
    for (AX_ELEMENT* pzFace : BrepListOf(pzBody, AX_LIST_BODY_FACE)) {
        AX_ELEMENT* pzTFace = nullptr;
        int iDir = 0;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr ||
            ax_GetTFaceDirection(pzTFace, &iDir) != 0)
            continue;
        for (AX_ELEMENT* pzLoop : BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
            std::vector<axtest::BrepPoint3> v;
            for (AX_ELEMENT* pzUvc : BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzEdge = nullptr;
                int iSense = 0;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iSense));
                // The corner where a uv-curve begins is the start of its edge when it runs along
                // the edge and the end when it runs against it, so v holds each corner once in
                // loop order.
                v.push_back(axtest::BrepBodyBuilder::PointOf(iSense > 0 ? axtest::BrepBodyBuilder::StartOf(pzEdge)
                                                                         : axtest::BrepBodyBuilder::EndOf(pzEdge)));
            }
            // Signed cone volumes from the origin over the fan of triangles.
            for (size_t i = 1; i + 1 < v.size(); ++i) {
                const axtest::BrepPoint3 &a = v[0], &p = v[i], &q = v[i + 1];
                dVolume += iDir *
                           (a[0] * (p[1] * q[2] - p[2] * q[1]) - a[1] * (p[0] * q[2] - p[2] * q[0]) +
                            a[2] * (p[0] * q[1] - p[1] * q[0])) /
                           6.0;
            }
        }
    }
    return dVolume;
}

// Every face use of the body keeps a direction.
::testing::AssertionResult FaceUsesOriented(_AX_BODY* pzBody)
{
    // Goes through all uses of a face, whereas OrientedVolume looks at the first one only. A body
    // without faces, or a face without a use, passes as well.
    for (AX_ELEMENT* pzFace : BrepListOf(pzBody, AX_LIST_BODY_FACE))
        for (AX_ELEMENT* pzTFace : BrepListOf(pzFace, AX_LIST_FACE_TFACE)) {
            int iDir = 0;
            if (ax_GetTFaceDirection(pzTFace, &iDir) != 0 || (iDir != 1 && iDir != -1))
                return ::testing::AssertionFailure()
                       << "face " << axtest::BrepIdOf(pzFace) << ": use direction " << iDir;
        }
    return ::testing::AssertionSuccess();
}

// Two trials each replace one of two coplanar top faces, a third replaces
// both: the third merges the first two records and their stored bodies,
// and restoring the merged record gives back the box as it was.
TEST_F(KelBody4TrialTest, RestoringAMergedRecordGivesBackOrientedFaces)
{
    _AX_BODY* const pzBox = NewBody();
    axtest::BrepBodyBuilder b(pzBox);
    const std::vector<AX_ELEMENT*> vpzFace = AddSplitTopBox(b);
    ASSERT_TRUE(axtest::CheckClosedShell(pzBox));
    ASSERT_NEAR(2.0, OrientedVolume(pzBox), 1e-9);
    KelOriginalShapeManager zStore;
    ASSERT_EQ(0, zStore.Initialize());

    // A fatal assertion in here leaves only the lambda and not the test, so the caller has to
    // check the outcome itself, as the size checks after the replacements do.
    auto replace = [&](const KelBody4Trial::FaceSet& set) {
        KelBody4Trial zTrial;
        ASSERT_EQ(0, zTrial.Initialize());
        ASSERT_EQ(0, zTrial.CopyTargetFaces(set, false, nullptr));
        ASSERT_EQ(0, zTrial.UpdateResult(false, 1));
        EXPECT_EQ(0, zTrial.Terminate());
    };
    // The faces of the box that carry a record, in face-list order.
    auto recorded = [&] {
        KelBody4Trial::FaceSet set;
        for (AX_ELEMENT* pzFace : BrepListOf(pzBox, AX_LIST_BODY_FACE)) {
            bool bRelated = false;
            EXPECT_EQ(0, ax_IsRelated2ReplacedFacesAttr(pzFace, &bRelated, nullptr));
            if (bRelated)
                set.insert(pzFace);
        }
        return set;
    };
    replace(KelBody4Trial::FaceSet{vpzFace[0]});
    // The pointer to the second square is still valid, because the first trial replaced only its
    // own target. After this call both early pointers are dead and the current faces have to be
    // looked up by their records.
    replace(KelBody4Trial::FaceSet{vpzFace[1]});
    ASSERT_EQ(2u, recorded().size());
    for (int i : {0, 1})
        EXPECT_TRUE(FaceUsesOriented(KelOriginalShapeManager::GetBodyWithOriginalShape(i)));
    replace(recorded());

    const KelBody4Trial::FaceSet setNew = recorded();
    ASSERT_EQ(2u, setNew.size());
    AX_ELEMENT* pzAttr = nullptr;
    bool bRelated = false;
    ASSERT_EQ(0, ax_IsRelated2ReplacedFacesAttr(*setNew.begin(), &bRelated, &pzAttr));
    int iIndex = -1;
    ASSERT_EQ(0, ax_GetReplacedFacesAttrStoredBodyIndex(pzAttr, &iIndex));
    int iNum = 0;
    EXPECT_EQ(0, ax_GetReplacedFacesAttrFeatureNum(pzAttr, &iNum));
    // The third trial adds its own count of 1 to the 1 + 1 of the two records it merges.
    EXPECT_EQ(3, iNum);
    _AX_BODY* const pzStored = KelOriginalShapeManager::GetBodyWithOriginalShape(iIndex);
    ASSERT_NE(nullptr, pzStored);
    // Two faces and not four: the stored body holds the two squares the box was built with, not
    // the copies that the third trial replaced. Joined along their common edge they have 4 + 4 - 1
    // = 7 edges.
    EXPECT_EQ(2, BrepCount(pzStored, AX_LIST_BODY_FACE));
    EXPECT_EQ(1, BrepCount(pzStored, AX_LIST_BODY_SHELL));
    // The two squares are joined along the live edge they share.
    EXPECT_EQ(7, BrepCount(pzStored, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(FaceUsesOriented(pzStored));

    ASSERT_EQ(0, ax_RestoreReplacedFaces(pzAttr));
    // The box has 17 edges: its seven loops have 4 + 4 + 6 + 6 + 6 + 4 + 4 = 34 sides, and each
    // edge is used by two of them. The volume below also catches a restored face whose use points
    // the wrong way, which the counts cannot show.
    EXPECT_EQ((std::array<int, 3>{7, 17, 12}), Counts(pzBox));
    EXPECT_TRUE(axtest::CheckClosedShell(pzBox));
    EXPECT_TRUE(FaceUsesOriented(pzBox));
    EXPECT_NEAR(2.0, OrientedVolume(pzBox), 1e-6);
    EXPECT_EQ(0, zStore.Terminate());
}

} // namespace
