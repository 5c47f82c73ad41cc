// New-element deleters on the unit cube: new faces are copies of a cube
// face, new wire edges join two cube vertices.
#include "vuq_topology/illegal_face/KtpAutoNewElementDeleter.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;

// Each test makes elements inside a guard's scope and compares the body's lists after the scope
// has closed.
class NewElementDeleterTest : public axtest::RepairStepCubeFixture {
protected:
    AX_ELEMENT* NewFace()
    {
        AX_MAPPING_ARRAY zMapping;
        return Ax_CopyFaceAndCreateMappingArray(m_zCube.vFace[0], &zMapping, 0, 0);
    }
    // The edge is made without a uv-curve, so it counts as isolated.
    AX_ELEMENT* NewWire(int iStart, int iEnd)
    {
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        return zBuilder.AddLineEdge(m_zCube.vVertex[iStart], m_zCube.vVertex[iEnd]);
    }
    std::vector<AX_ELEMENT*> Faces() const { return BrepListOf(Body(), AX_LIST_BODY_FACE); }
    std::vector<AX_ELEMENT*> Edges() const { return BrepListOf(Body(), AX_LIST_BODY_EDGE); }
    static bool Has(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p)
    {
        return std::find(v.begin(), v.end(), p) != v.end();
    }
    // Counts the body's attributes, among which a temporary element group appears while it is
    // held.
    size_t Groups() const { return BrepListOf(Body(), AX_LIST_BODY_ATTRIBUTE).size(); }
};

TEST_F(NewElementDeleterTest, FaceDeleterTakesNewFacesUnlessDisarmed)
{
    const std::vector<AX_ELEMENT*> vOld = Faces();
    const size_t nEdge = Edges().size();
    std::vector<AX_ELEMENT*> vNew;
    {
        KtpAutoNewFaceDeleter zDeleter;
        vNew = {NewFace(), NewFace()};
        // Disarming comes after the copies are made, so their survival shows that the destructor
        // honours it.
        zDeleter.Disarm();
    }
    EXPECT_EQ(Faces().size(), vOld.size() + 2);
    for (AX_ELEMENT* p : vNew)
        EXPECT_TRUE(Has(Faces(), p));
    // The kept copies are deleted by hand, so that the second half starts from the cube's own
    // faces and edges again.
    for (AX_ELEMENT* p : vNew)
        ASSERT_EQ(0, ax_dlfcal(0, p));
    ASSERT_EQ(Edges().size(), nEdge);

    {
        KtpAutoNewFaceDeleter zDeleter;
        AX_ELEMENT* pzFirst = NewFace();
        AX_ELEMENT* pzSecond = NewFace();
        AX_ELEMENT* pzThird = NewFace();
        // Ascending ids are what the guard relies on to tell new faces from old, and they put the
        // deleted second copy in the middle of its range.
        EXPECT_LT(BrepIdOf(pzFirst), BrepIdOf(pzSecond));
        // A face the operation deleted itself leaves a gap in the ids.
        ASSERT_EQ(0, ax_dlfcal(0, pzSecond));
        (void)pzThird;
    }
    // Compares the handles and their order, not just the number of faces.
    EXPECT_EQ(Faces(), vOld);
    // The copies' own edges went with them; the cube's stayed.
    EXPECT_EQ(Edges().size(), nEdge);
    EXPECT_EQ(TakeErrors(), 0);
}

// The first call sets the recorded id to -1, which makes the second call's range empty: it runs
// from 1 up to -1.
TEST_F(NewElementDeleterTest, DeletingTwiceTakesNothingTheSecondTime)
{
    KtpAutoNewFaceDeleter zDeleter;
    NewFace();
    zDeleter.DeleteElements();
    EXPECT_EQ(Faces().size(), 6u);
    AX_ELEMENT* pzLater = NewFace();
    zDeleter.DeleteElements();
    EXPECT_TRUE(Has(Faces(), pzLater));
    EXPECT_FALSE(zDeleter.IsArmed());
}

TEST_F(NewElementDeleterTest, IsoEdgeDeleterTakesOnlyNewEdgesInNoFace)
{
    // Made before the guard, so its id is not above the recorded maximum and it survives although
    // it lies in no face.
    AX_ELEMENT* pzOldWire = NewWire(0, 2);
    AX_ELEMENT* pzFace = nullptr;
    std::vector<AX_ELEMENT*> vFaceEdge;
    {
        KtpAutoNewIsoEdgeDeleter zDeleter;
        NewWire(1, 3);
        NewWire(4, 6);
        pzFace = NewFace();  // four new edges in a face
        // Judged while every edge is alive: the wires are deleted below.
        for (AX_ELEMENT* p : Edges())
            if (!BrepListOf(p, AX_LIST_EDGE_UVC).empty())
                vFaceEdge.push_back(p);
    }
    const std::vector<AX_ELEMENT*> vEdge = Edges();
    // The cube's 12 edges, the old wire and the 4 edges of the copied face; the two wires made
    // under the guard are gone.
    EXPECT_EQ(vEdge.size(), 12u + 1u + 4u);
    EXPECT_TRUE(Has(vEdge, pzOldWire));
    for (AX_ELEMENT* p : vFaceEdge)
        EXPECT_TRUE(Has(vEdge, p));
    EXPECT_TRUE(Has(Faces(), pzFace));
}

// Covers what an id comparison cannot see: a cube edge that is older than the guard but loses its
// last face while the guard is armed.
TEST_F(NewElementDeleterTest, UnknownIsoEdgeDeleterTakesEveryEdgeThatBecameIsolated)
{
    AX_ELEMENT* pzOldWire = NewWire(0, 2);
    const size_t nGroups = Groups();
    AX_ELEMENT* pzKeptWire = nullptr;
    {
        KtpAutoUnknownIsoEdgeDeleter zDeleter;
        // The record is itself an attribute of the body, so arming adds one and disarming must
        // take it away again.
        EXPECT_EQ(Groups(), nGroups + 1);
        pzKeptWire = NewWire(1, 3);
        zDeleter.Disarm();
        EXPECT_EQ(Groups(), nGroups);
    }
    // The cube's 12 edges and both wires.
    EXPECT_EQ(Edges().size(), 14u);

    AX_ELEMENT* pzNewWire = nullptr;
    {
        // This second guard records both wires as already isolated, which is why they are kept
        // below.
        KtpAutoUnknownIsoEdgeDeleter zDeleter;
        pzNewWire = NewWire(4, 6);
        // Bottom and front gone without their edges: edge 1 (v1 v2) is in
        // no face any more.
        ASSERT_EQ(0, ax_delfac(0, m_zCube.vFace[0]));
        ASSERT_EQ(0, ax_delfac(0, m_zCube.vFace[2]));
        ASSERT_TRUE(BrepListOf(m_zCube.vEdge[0], AX_LIST_EDGE_UVC).empty());
    }
    const std::vector<AX_ELEMENT*> vEdge = Edges();
    // From 14 edges the new wire makes 15; the guard then deletes that wire and the cube edge left
    // without a face.
    EXPECT_EQ(vEdge.size(), 13u);
    EXPECT_TRUE(Has(vEdge, pzOldWire));
    EXPECT_TRUE(Has(vEdge, pzKeptWire));
    EXPECT_FALSE(Has(vEdge, m_zCube.vEdge[0]));
    EXPECT_FALSE(Has(vEdge, pzNewWire));
    EXPECT_EQ(Groups(), nGroups);
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(NewElementDeleterTest, VolumesNewSinceARecordAreFoundByIdAndByGroup)
{
    const std::vector<AX_ELEMENT*> vOld = BrepListOf(Body(), AX_LIST_BODY_VOLUME);
    // The group is filled from the list taken before the new volume exists, so the enumerator has
    // a record to compare with.
    KtpTempElementGroup<AX_ELEMENT*>::Ptr pRecorded =
        KtpTempElementGroup<AX_ELEMENT*>::Create(static_cast<int>(vOld.size()), vOld.data());
    AX_ELEMENT* pzNew = nullptr;
    {
        KtpAutoNewElementDeleter<KtpAutoNewIndexedElementDeleterPolicy<KtpAutoNewVolumeDeleterPolicyBase>> zDeleter;
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        pzNew = zBuilder.AddVolume();

        std::vector<AX_ELEMENT*> vFound;
        // Built while the guard is still armed, because the new volume is deleted when this scope
        // ends.
        UnknownVolumeEnumerator zEnumerator(pRecorded.Get());
        for (AX_ELEMENT* p = nullptr; zEnumerator.GetNextElement(&p);)
            vFound.push_back(p);
        EXPECT_EQ(vFound, std::vector<AX_ELEMENT*>{pzNew});
        UnknownVolumeEnumerator zEmpty(nullptr);
        // Starts non-null to show that an exhausted enumerator resets the output as well as
        // returning false.
        AX_ELEMENT* p = pzNew;
        EXPECT_FALSE(zEmpty.GetNextElement(&p));
        EXPECT_EQ(p, nullptr);
    }
    // The group served the enumerator alone; this deletion is the guard's own, found by id.
    EXPECT_EQ(BrepListOf(Body(), AX_LIST_BODY_VOLUME), vOld);
    EXPECT_EQ(TakeErrors(), 0);
}

} // namespace
