/*
 * Checks the grouping of a face's uses and the splitting built on it, on a cube whose first face
 * can also be used by a second volume. The fixture builds the cube with use A, and a test then
 * calls ShareWithSecondVolume to add use B and, if asked, use C in another shell. The tests
 * compare the exact lists of uses before and after a split, the number of faces in the body, the
 * attribute on the copy and the current body. Arrays received from the kernel pass through Take,
 * which frees them.
 */
#include "vuq_topology/face_division/ax_UnShareFaceInVolumes.h"

#include "vuq_topology/face_division/ax_ClassifyTFaceByRelatedVol.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using axtest::BrepListOf;

// Copies the handles into a vector and frees the kernel's array, so a caller must not touch ap
// afterwards. A null array gives an empty vector whatever n says.
std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** ap)
{
    std::vector<AX_ELEMENT*> v;
    if (ap != nullptr)
        v.assign(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

using Classifier = std::function<int(AX_ELEMENT*, int*, int**, AX_ELEMENT****)>;

// The groups as the caller gets them; the count-only form must agree.
std::vector<std::vector<AX_ELEMENT*>> Groups(const Classifier& fn, AX_ELEMENT* pzFace)
{
    // Starts at -1, a count no classifier should return, so an output left unwritten shows up in
    // the comparisons.
    int nGroup = -1;
    int* an = nullptr;
    AX_ELEMENT*** appz = nullptr;
    EXPECT_EQ(0, fn(pzFace, &nGroup, &an, &appz));
    std::vector<std::vector<AX_ELEMENT*>> v;
    // Each group is an array of its own and is freed by Take; the outer array and the sizes are
    // freed separately below, once the loop no longer needs them.
    for (int i = 0; i < nGroup; ++i)
        v.push_back(Take(an[i], appz[i]));
    if (nGroup == 0) {
        EXPECT_EQ(nullptr, an);
        EXPECT_EQ(nullptr, appz);
    }
    void* pv = appz;
    ax_free(&pv);
    pv = an;
    ax_free(&pv);
    int nAlone = -1;
    EXPECT_EQ(0, fn(pzFace, &nAlone, nullptr, nullptr));
    EXPECT_EQ(nGroup, nAlone);
    // Without a place for the count the classifier must refuse with 1.
    EXPECT_EQ(1, fn(pzFace, nullptr, nullptr, nullptr));
    return v;
}

// A cube (one volume, one shell) whose first face also faces a second
// volume of two shells: its uses lie in shells A (volume 1), B and C
// (volume 2).
class UnShareFaceTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        axtest::BrepBodyBuilder zCube(m_pzBody);
        m_zCube = axtest::AddCube(zCube);
        m_pzFace = m_zCube.vFace.at(0);
        // Use A is fetched before a second volume is added, while the list holds only what the
        // cube gave the face.
        m_pzUseA = BrepListOf(m_pzFace, AX_LIST_FACE_TFACE).at(0);
    }
    // Uses in shells B and C of a second volume.
    void ShareWithSecondVolume(bool bTwoShells)
    {
        axtest::BrepBodyBuilder zMore(m_pzBody);
        m_pzVolume2 = zMore.AddVolume();
        AX_ELEMENT* pzShellB = zMore.AddShell(m_pzVolume2);
        // The same face is added to the new shell, which gives it a further use and not a second
        // face. The uses join in the order A, B, C, and the expected lists below depend on it.
        ASSERT_EQ(0, ax_addtfc(m_pzFace, pzShellB, -1, &m_pzUseB));
        if (bTwoShells) {
            AX_ELEMENT* pzShellC = zMore.AddShell(m_pzVolume2);
            ASSERT_EQ(0, ax_addtfc(m_pzFace, pzShellC, -1, &m_pzUseC));
        }
    }
    std::vector<AX_ELEMENT*> UsesOf(AX_ELEMENT* pzFace) { return BrepListOf(pzFace, AX_LIST_FACE_TFACE); }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
    AX_ELEMENT* m_pzFace = nullptr;
    AX_ELEMENT* m_pzVolume2 = nullptr;
    AX_ELEMENT* m_pzUseA = nullptr;
    AX_ELEMENT* m_pzUseB = nullptr;
    AX_ELEMENT* m_pzUseC = nullptr;
};

const Classifier kByVolume = ax_ClassifyTFaceByRelatedVol;
const Classifier kByShell = ax_ClassifyTFaceByRelatedShl;

TEST_F(UnShareFaceTest, UsesAreGroupedByVolumeOrShellInListOrder)
{
    using G = std::vector<std::vector<AX_ELEMENT*>>;
    // With only the cube present both classifiers must give the single group {A}.
    EXPECT_EQ((G{{m_pzUseA}}), Groups(kByVolume, m_pzFace));
    EXPECT_EQ((G{{m_pzUseA}}), Groups(kByShell, m_pzFace));

    ShareWithSecondVolume(true);
    // B and C lie in different shells of the same volume, so they form one group by volume and two
    // by shell.
    EXPECT_EQ((G{{m_pzUseA}, {m_pzUseB, m_pzUseC}}), Groups(kByVolume, m_pzFace));
    EXPECT_EQ((G{{m_pzUseA}, {m_pzUseB}, {m_pzUseC}}), Groups(kByShell, m_pzFace));

    // A face without uses: no groups, no arrays.
    AX_ELEMENT* pzLoose = nullptr;
    // A fresh copy of a face has no uses, which makes it the input for the empty case.
    ASSERT_EQ(0, ax_CopyFace(m_zCube.vFace.at(1), 0, nullptr, 0, nullptr, &pzLoose));
    ASSERT_TRUE(UsesOf(pzLoose).empty());
    EXPECT_TRUE(Groups(kByVolume, pzLoose).empty());
    EXPECT_TRUE(Groups(kByShell, pzLoose).empty());
}

TEST_F(UnShareFaceTest, AFaceOfOneVolumeIsLeftAlone)
{
    ShareWithSecondVolume(false);
    AX_ELEMENT* pzOther = m_zCube.vFace.at(1);
    // The face count is taken after the sharing, so that a copy made by either call below would
    // show as a difference.
    const size_t nFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size();
    for (const auto& pfn : {ax_UnShareFaceInVolumes, ax_UnShareFaceInShells}) {
        // Both start at -1: the flag must be reset to 0 even when nothing is done, while the group
        // count must stay untouched.
        int bDone = -1, nGroup = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, pfn(pzOther, &bDone, &nGroup, &apz));
        EXPECT_EQ(0, bDone);
        EXPECT_EQ(-1, nGroup);
        EXPECT_EQ(nullptr, apz);
        EXPECT_EQ(1, pfn(pzOther, nullptr, nullptr, nullptr));
    }
    EXPECT_EQ(nFace, BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
}

// Volumes: the second volume's two uses move together onto one copy that
// carries the face's attribute. Shells: every further shell gets a copy of
// its own, in group order.
TEST_F(UnShareFaceTest, FurtherGroupsMoveOntoCopies)
{
    ShareWithSecondVolume(true);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(101, 23, m_pzBody, &pzAttr));
    ASSERT_EQ(0, ax_AttachAttribute(m_pzFace, pzAttr));

    int bDone = 0, nGroup = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_UnShareFaceInVolumes(m_pzFace, &bDone, &nGroup, &apz));
    EXPECT_EQ(1, bDone);
    ASSERT_EQ(2, nGroup);
    const std::vector<AX_ELEMENT*> vFaces = Take(nGroup, apz);
    EXPECT_EQ(m_pzFace, vFaces[0]);
    ASSERT_NE(nullptr, vFaces[1]);
    EXPECT_NE(m_pzFace, vFaces[1]);
    // The given face keeps the first group, so use A stays where it was and only B and C change
    // owner.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pzUseA}, UsesOf(m_pzFace));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_pzUseB, m_pzUseC}), UsesOf(vFaces[1]));
    // The list on the face and the owner recorded in the use are two ends of one link, so the
    // use's end is checked as well.
    for (AX_ELEMENT* pzUse : {m_pzUseB, m_pzUseC}) {
        AX_ELEMENT* pzOwner = nullptr;
        ASSERT_EQ(0, ax_GetTFaceFace(pzUse, &pzOwner));
        EXPECT_EQ(vFaces[1], pzOwner);
    }
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(vFaces[1], AX_ANY_ATTR_TYPE, &nAttr, &apzAttr));
    // The copy must carry the very attribute attached to the face, not a duplicate of it.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzAttr}, Take(nAttr, apzAttr));

    // The copy now holds uses in two shells of one volume: by shell, C goes
    // on to a copy of the copy; done again, and the rest is one volume each.
    ASSERT_EQ(0, ax_UnShareFaceInShells(vFaces[1], &bDone, &nGroup, &apz));
    EXPECT_EQ(1, bDone);
    ASSERT_EQ(2, nGroup);
    const std::vector<AX_ELEMENT*> vAgain = Take(nGroup, apz);
    EXPECT_EQ(vFaces[1], vAgain[0]);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pzUseB}, UsesOf(vFaces[1]));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pzUseC}, UsesOf(vAgain[1]));
    // Set to -1 so that the 0 expected below proves a fresh write. The face holds only use A by
    // now, so the call ends before any grouping.
    bDone = -1;
    EXPECT_EQ(0, ax_UnShareFaceInVolumes(m_pzFace, &bDone, nullptr, nullptr));
    EXPECT_EQ(0, bDone);
}

TEST_F(UnShareFaceTest, ThreeShellsGiveTwoCopiesInGroupOrder)
{
    ShareWithSecondVolume(true);
    const size_t nFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size();
    int bDone = 0, nGroup = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_UnShareFaceInShells(m_pzFace, &bDone, &nGroup, &apz));
    ASSERT_EQ(3, nGroup);
    const std::vector<AX_ELEMENT*> vFaces = Take(nGroup, apz);
    EXPECT_EQ(m_pzFace, vFaces[0]);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pzUseA}, UsesOf(vFaces[0]));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pzUseB}, UsesOf(vFaces[1]));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pzUseC}, UsesOf(vFaces[2]));
    // Three groups need two copies, since the first group keeps the given face.
    EXPECT_EQ(nFace + 2, BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
}

// The copy goes into the body of the uses while the caller's current body
// stays current.
TEST_F(UnShareFaceTest, TheCallersCurrentBodyComesBack)
{
    ShareWithSecondVolume(false);
    _AX_BODY* pzOther = AddBody(2);
    // A body other than the one holding the face is made current, so that a copy wrongly made in
    // the current body would be caught by the owner check below.
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    const int32_t iOtherId = *ax_GetCurrentBodyIdPtr();

    int bDone = 0, nGroup = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_UnShareFaceInVolumes(m_pzFace, &bDone, &nGroup, &apz));
    const std::vector<AX_ELEMENT*> vFaces = Take(nGroup, apz);
    ASSERT_EQ(2u, vFaces.size());
    _AX_BODY* pzOwner = nullptr;
    ASSERT_EQ(0, ax_GetElementBody(vFaces[1], &pzOwner));
    EXPECT_EQ(m_pzBody, pzOwner);
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
    // The id behind the pointer is compared too, since it must follow the current body when that
    // is switched and restored.
    EXPECT_EQ(iOtherId, *ax_GetCurrentBodyIdPtr());
}

} // namespace
