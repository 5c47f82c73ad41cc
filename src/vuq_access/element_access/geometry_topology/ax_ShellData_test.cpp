// Face-use and shell accessors on a cube body and on fresh elements: the
// open/closed state in both encodings, directions, the faces of a shell,
// neighbours and the refusals of both styles.
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::ArrayOf;
using axtest::BrepHandleOf;
using axtest::BrepObjectOf;
using mox::KxmSmartPtr;

// Runs face-use and shell setters and reads the results back through the getters, or straight from
// the object behind a handle where the stored encoding matters. The cube's vectors of handles
// serve as expected values for everything that follows links between elements, while Fresh
// supplies unlinked elements for the default, round-trip and empty-shell checks. Fresh parks its
// smart pointers in m_vpzKeep so that the raw handles taken from them stay usable. Refusals are
// made under an error-log scope, through which the tests look up the logged function and message.
class ShellDataTest : public axtest::BrepAccessFixture {
protected:
    AX_ELEMENT* Shell() const { return m_zCube.vShell[0]; }
    // T is deduced from the allocator, so Fresh(ax_AllocateShell) gives a shell pointer. EXPECT is
    // needed here because a gtest ASSERT can't return from a function with a result.
    template <class T>
    KxmSmartPtr<T> Fresh(int (*fnAllocate)(KxmSmartPtr<T>*))
    {
        KxmSmartPtr<T> pz;
        EXPECT_EQ(0, fnAllocate(&pz));
        m_vpzKeep.push_back(pz);
        return pz;
    }
};

TEST_F(ShellDataTest, TheOpenClosedStateIsStoredInTheObjectModelsOwnEncoding)
{
    const KxmSmartPtr<mox::KxmBrepShell> pzShell = Fresh(ax_AllocateShell);
    AX_ELEMENT* pShell = BrepHandleOf(pzShell);
    // 5 is no valid answer, so a getter that leaves the output alone would be noticed.
    int iState = 5;
    ASSERT_EQ(0, ax_GetShellOpenClose(pShell, &iState));
    EXPECT_EQ(-1, iState) << "a new shell is unknown";

    // 1 and 0 swap places in storage: a given 1 is stored as 0 and reads back as 1. Other values
    // collapse to -1, so 7 is stored as -1 and the 7 is lost.
    const struct {
        int iGiven;
        int32_t iStored;
        int iRead;
    } aCase[] = {{1, 0, 1}, {0, 1, 0}, {-1, -1, -1}, {7, -1, -1}};
    for (const auto& c : aCase) {
        ASSERT_EQ(0, ax_SetShellOpenClose(pShell, c.iGiven)) << c.iGiven;
        EXPECT_EQ(c.iStored, pzShell->GetOpenCloseForVuqInternalUse()) << c.iGiven;
        ASSERT_EQ(0, ax_GetShellOpenClose(pShell, &iState));
        EXPECT_EQ(c.iRead, iState) << c.iGiven;
    }
    // These accessors answer with the position of the null argument: 1 for the element, 2 for the
    // output.
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetShellOpenClose(nullptr, &iState));
    EXPECT_EQ(2, ax_GetShellOpenClose(pShell, nullptr));
    EXPECT_EQ(1, ax_SetShellOpenClose(nullptr, 1));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetShellOpenClose", "NULL pointer"));
}

TEST_F(ShellDataTest, DirectionsAndDummiesOfFaceUsesAndShells)
{
    const KxmSmartPtr<mox::KxmBrepTFace> pzUse = Fresh(ax_AllocateTFace);
    AX_ELEMENT* pUse = BrepHandleOf(pzUse);
    const KxmSmartPtr<mox::KxmBrepShell> pzShell = Fresh(ax_AllocateShell);
    AX_ELEMENT* pShell = BrepHandleOf(pzShell);
    int iValue = 9;
    ASSERT_EQ(0, ax_GetTFaceDirection(pUse, &iValue));
    EXPECT_EQ(0, iValue);
    // 4 shows that a direction isn't reduced to a sign or a range.
    for (int iDirection : {-1, 1, 4}) {
        ASSERT_EQ(0, ax_SetTFaceDirection(pUse, iDirection));
        ASSERT_EQ(0, ax_GetTFaceDirection(pUse, &iValue));
        EXPECT_EQ(iDirection, iValue) << "stored as given";
    }
    for (int i : {0, 1}) {
        ASSERT_EQ(0, ax_GetTFaceDummy(pUse, i, &iValue));
        EXPECT_EQ(0, iValue);
        ASSERT_EQ(0, ax_GetShellDummy(pShell, i, &iValue));
        EXPECT_EQ(0, iValue);
    }
    ASSERT_EQ(0, ax_SetTFaceDummy(pUse, 1, 11));
    ASSERT_EQ(0, ax_SetShellDummy(pShell, 0, 12));

    // Two styles meet here: dummies answer 99 for a bad index and for a null argument alike,
    // directions answer with the argument's position.
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_SetShellDummy(pShell, 2, 5));
    EXPECT_EQ(99, ax_GetTFaceDummy(pUse, -1, &iValue));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetTFaceDummy", "Index is out of range"));
    EXPECT_EQ(99, ax_SetTFaceDummy(nullptr, 0, 5));
    EXPECT_EQ(99, ax_GetShellDummy(pShell, 0, nullptr));
    EXPECT_EQ(1, ax_GetTFaceDirection(nullptr, &iValue));
    EXPECT_EQ(2, ax_GetTFaceDirection(pUse, nullptr));
    EXPECT_EQ(1, ax_SetTFaceDirection(nullptr, 1));
    // Reads the slots after the refusals: 11 and 12 survive, and the refused 5 turns up nowhere.
    ASSERT_EQ(0, ax_GetTFaceDummy(pUse, 1, &iValue));
    EXPECT_EQ(11, iValue);
    ASSERT_EQ(0, ax_GetShellDummy(pShell, 0, &iValue));
    EXPECT_EQ(12, iValue);
    ASSERT_EQ(0, ax_GetShellDummy(pShell, 1, &iValue));
    EXPECT_EQ(0, iValue) << "a refused index changes nothing";
}

TEST_F(ShellDataTest, TheFacesOfAShellFollowItsFaceUses)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    // The vectors are compared in order, so the sequence of the faces counts as well. The array
    // belongs to the caller and is released after each use.
    ASSERT_EQ(0, ax_GetShellAllFace(Shell(), &n, &ap));
    EXPECT_EQ(m_zCube.vFace, ArrayOf(n, ap));
    axtest::FreeBlock(&ap);
    ASSERT_EQ(0, ax_GetShellAllFace(Shell(), &n, nullptr));
    EXPECT_EQ(6, n) << "the count alone";
    ASSERT_EQ(0, ax_GetShellAllTFace(Shell(), &n, &ap));
    EXPECT_EQ(m_zCube.vTFace, ArrayOf(n, ap));
    axtest::FreeBlock(&ap);

    AX_ELEMENT* pOut = nullptr;
    // Face use i must lead to face i, so both cube vectors share one index.
    for (size_t i = 0; i < m_zCube.vTFace.size(); ++i) {
        AX_ELEMENT* pUse = m_zCube.vTFace[i];
        ASSERT_EQ(0, ax_GetTFaceFace(pUse, &pOut));
        EXPECT_EQ(m_zCube.vFace[i], pOut);
        ASSERT_EQ(0, ax_GetTFaceShell(pUse, &pOut));
        EXPECT_EQ(Shell(), pOut);
    }
    ASSERT_EQ(0, ax_GetShellFirstTFace(Shell(), &pOut));
    EXPECT_EQ(m_zCube.vTFace[0], pOut);
    ASSERT_EQ(0, ax_GetTFaceNextInShell(m_zCube.vTFace[0], &pOut));
    EXPECT_EQ(m_zCube.vTFace[1], pOut);
    ASSERT_EQ(0, ax_GetTFacePrevInShell(m_zCube.vTFace[1], &pOut));
    EXPECT_EQ(m_zCube.vTFace[0], pOut);
    ASSERT_EQ(0, ax_GetShellVolume(Shell(), &pOut));
    EXPECT_EQ(m_zCube.vVolume[0], pOut);

    // A shell without face uses.
    const KxmSmartPtr<mox::KxmBrepShell> pzEmpty = Fresh(ax_AllocateShell);
    // A non-null address that is not dereferenced; the null seen afterwards must therefore come
    // from the getter.
    ap = reinterpret_cast<AX_ELEMENT**>(this);
    ASSERT_EQ(0, ax_GetShellAllFace(BrepHandleOf(pzEmpty), &n, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);
    QrvErrorLogScope zLog;
    // The face list is built on the face-use list, so the failure is logged with the name of that
    // inner call.
    EXPECT_EQ(1, ax_GetShellAllFace(nullptr, &n, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetShellAllFace", "ax_GetShellAllTFace Error"));
}

} // namespace
