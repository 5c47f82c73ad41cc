/*
 * Checks the id searches against a model with two bodies whose faces have different ids, so that a
 * hit tells which body answered. The fixture makes body A current and restores the switch and the
 * reading tables afterwards, since both would otherwise steer later searches. The cases cover the
 * kinds, the error codes with their log texts, shared ids, the order of the places searched, and
 * the state that has to survive a search. Many of them preset the output with another handle, so
 * that a null afterwards proves the function cleared it.
 */
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using attrtest::HandleOf;

// Given as a number: should the switch that ax_cmoxid reads get another value, the checks with
// settings 0 and 1 could no longer both hold.
enum : int { SWITCH_CHECK_ALL_INDEX = 116 };

class SearchByIdTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        // Read before a test can change the switch, so that TearDown has the value to put back.
        ax_GetSwitch(SWITCH_CHECK_ALL_INDEX, &m_iSavedSwitch);
        m_pzBodyA = AddBody(1);
        m_pzBodyB = AddBody(2);
        // Face 5 exists in body A and face 7 in body B; the tests below rely on neither id being
        // in the other body.
        m_pzFaceA = AddBrep<mox::KxmBrepFace>(m_pzBodyA, 5);
        m_pzFaceB = AddBrep<mox::KxmBrepFace>(m_pzBodyB, 7);
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBodyA));
    }
    void TearDown() override
    {
        // A search asks the reading tables first, so handles left in them by one test would answer
        // the searches of the next.
        ax_ResetRednutState();
        ax_SetSwitch(SWITCH_CHECK_ALL_INDEX, m_iSavedSwitch);
        AttributeModelFixture::TearDown();
    }
    // Gives null both when there is no current body and when the query fails.
    static _AX_BODY* Current()
    {
        _AX_BODY* pzBody = nullptr;
        return ax_GetCurrentBody(&pzBody) == 0 ? pzBody : nullptr;
    }

    int m_iSavedSwitch = 0;
    _AX_BODY* m_pzBodyA = nullptr;
    _AX_BODY* m_pzBodyB = nullptr;
    AX_ELEMENT* m_pzFaceA = nullptr;
    AX_ELEMENT* m_pzFaceB = nullptr;
};

TEST_F(SearchByIdTest, EveryKindOfABodyIsFoundByItsId)
{
    // A cube in body A, built as the readers build it.
    axtest::BrepBodyBuilder zBuilder(m_pzBodyA);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder, {10, 0, 0});
    struct Case {
        const char* acName;
        char cType;
        // A reference, not a copy: it binds to the vectors of zCube, which outlive the case table.
        const std::vector<AX_ELEMENT*>& vpzElement;
    };
    const Case azCase[] = {
        {"vertex", AX_TYPE_VERTEX, zCube.vVertex}, {"edge", AX_TYPE_EDGE, zCube.vEdge},
        {"trimmed surface", AX_TYPE_TSUR, zCube.vTSur}, {"loop", AX_TYPE_LOOP, zCube.vLoop},
        {"face", AX_TYPE_FACE, zCube.vFace},       {"shell", AX_TYPE_SHELL, zCube.vShell},
        {"volume", AX_TYPE_VOLUME, zCube.vVolume},
    };
    // A single scope around the loop, so the count at the end covers the hits and the misses of
    // each kind.
    QrvErrorLogScope zLog;
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_FALSE(c.vpzElement.empty());
        AX_ELEMENT* const pzElement = c.vpzElement.back();
        const int32_t iId = axtest::BrepIdOf(pzElement);
        AX_ELEMENT* pzFound = nullptr;
        EXPECT_EQ(0, ax_SearchElementByIdInBody(m_pzBodyA, c.cType, iId, &pzFound));
        EXPECT_EQ(pzElement, pzFound);
        pzFound = nullptr;
        EXPECT_EQ(0, ax_SearchElementById(0, c.cType, iId, &pzFound));
        EXPECT_EQ(pzElement, pzFound);
        // The other body has no element of the id.
        pzFound = m_pzFaceA;
        // Body B holds face 7, so the offset of 100 keeps the id clear of it: a cube face with id
        // 7 is looked up as 107.
        EXPECT_EQ(2, ax_SearchElementByIdInBody(m_pzBodyB, c.cType, 100 + iId, &pzFound));
        EXPECT_EQ(nullptr, pzFound);
    }
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << "a miss is no failure";
}

TEST_F(SearchByIdTest, PrimitivesAndHistoriesComeFromTheBodysLists)
{
    _AX_PRIMITIVE* pzPrimitive = AddPrimitive(m_pzBodyA, 3);
    _AX_HISTORY* pzHistory = AddHistory(m_pzBodyA, 4);
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_EQ(0, ax_SearchElementByIdInBody(m_pzBodyA, AX_TYPE_PRIMITIVE, 3, &pzFound));
    EXPECT_EQ(pzPrimitive, pzFound);
    EXPECT_EQ(0, ax_SearchElementByIdInBody(m_pzBodyA, AX_TYPE_HISTORY, 4, &pzFound));
    EXPECT_EQ(pzHistory, pzFound);
    // Id 4 exists in this body, but as a history; the two kinds are numbered apart, so the
    // primitive is a miss.
    EXPECT_EQ(1, ax_SearchElementByIdInBody(m_pzBodyA, AX_TYPE_PRIMITIVE, 4, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    // History 4 belongs to body A, and a search in body B must not reach it.
    EXPECT_EQ(1, ax_SearchElementByIdInBody(m_pzBodyB, AX_TYPE_HISTORY, 4, &pzFound));
}

TEST_F(SearchByIdTest, KindsABodyDoesNotNumberAreInvalid)
{
    // Body and assembly are in the list although ax_SearchElementById accepts them: within a body
    // they have no id. The -1 also passes through the conversion to char and back.
    const int aiType[] = {AX_TYPE_VTXEDG, AX_TYPE_UVCRV, AX_TYPE_TFACE, AX_TYPE_BODY, AX_TYPE_MODEL,
                          AX_TYPE_ATTRUSE, AX_TYPE_ASSEMBLY, AX_TYPE_ASMINST, -1, 100};
    for (int iType : aiType) {
        SCOPED_TRACE(iType);
        // A fresh scope for each type, so that each one has to log its own entry.
        QrvErrorLogScope zLog;
        AX_ELEMENT* pzFound = m_pzFaceA;
        // Face 5 does exist in body A, so the code can come from the type alone.
        EXPECT_EQ(99, ax_SearchElementByIdInBody(m_pzBodyA, static_cast<char>(iType), 5, &pzFound));
        EXPECT_EQ(nullptr, pzFound);
        EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_SearchElementByIdInBody", "Invalid Type"));
    }
}

TEST_F(SearchByIdTest, NullWrongKindAndDeletedHandlesGetTheirCodes)
{
    // Deleted while still referenced, and still in the table.
    mox::KxmSmartPtr<mox::KxmObject> pzGone(
        reinterpret_cast<mox::KxmObjectHeader*>(AddBrep<mox::KxmBrepFace>(m_pzBodyA, 9)));
    // pzGone still holds a reference, so the object outlives its deletion and can be asked whether
    // it is deleted.
    static_cast<mox::KxmElement*>(pzGone.Get())->DeleteElement();

    struct Case {
        const char* acName;
        _AX_BODY* pzBody;
        int iId;
        bool bOutput;
        int iExpected;
        const char* acText;
    };
    // A null text means that nothing at all may be logged. The first four cases use the existing
    // id 5, so their code comes from the output or the body. The model record and the face handle
    // are refused by the type stored in the record itself.
    const Case azCase[] = {
        {"null output", m_pzBodyA, 5, false, 1, "NULL output"},
        {"null body", nullptr, 5, true, 1, "Invalid body"},
        {"a model record as body", reinterpret_cast<_AX_BODY*>(m_pzModel), 5, true, 1, "Invalid body"},
        {"a face handle as body", reinterpret_cast<_AX_BODY*>(m_pzFaceA), 5, true, 1, "Invalid body"},
        {"a deleted face", m_pzBodyA, 9, true, 2, nullptr},
        {"an unknown id", m_pzBodyA, 42, true, 2, nullptr},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        AX_ELEMENT* pzFound = m_pzFaceB;
        EXPECT_EQ(c.iExpected,
                  ax_SearchElementByIdInBody(c.pzBody, AX_TYPE_FACE, c.iId, c.bOutput ? &pzFound : nullptr));
        if (c.bOutput) {
            EXPECT_EQ(nullptr, pzFound);
        }
        if (c.acText != nullptr) {
            EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_SearchElementByIdInBody", c.acText));
        } else {
            EXPECT_EQ(0, QrvErrorLogScope::Count());
        }
    }
    QrvErrorLogScope zLog;
    // The code is 1 as in the search within a body, but the text differs, so the log tells which
    // function refused.
    EXPECT_EQ(1, ax_SearchElementById(0, AX_TYPE_FACE, 5, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_SearchElementById", "NULL pointer"));
}

TEST_F(SearchByIdTest, SharedIdsAnswerWithTheElementEnteredLast)
{
    // The second face takes id 5 in body A, which m_pzFaceA already has.
    AX_ELEMENT* pzSecond = AddBrep<mox::KxmBrepFace>(m_pzBodyA, 5);
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_EQ(0, ax_SearchElementByIdInBody(m_pzBodyA, AX_TYPE_FACE, 5, &pzFound));
    EXPECT_EQ(pzSecond, pzFound);
    EXPECT_NE(m_pzFaceA, pzFound) << "callers compare before they delete";
}

TEST_F(SearchByIdTest, TheCurrentBodyOrEveryBody)
{
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBodyA));
    AX_ELEMENT* pzFound = nullptr;
    // Only the current body.
    EXPECT_EQ(14, ax_SearchElementById(0, AX_TYPE_FACE, 7, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    ax_SetSwitch(SWITCH_CHECK_ALL_INDEX, 0);
    // With the switch at 0 this is the same search as the one above, so face 7 of body B stays out
    // of reach.
    EXPECT_EQ(14, ax_cmoxid(7, &pzFound));
    // Every body, the current one unchanged afterwards.
    EXPECT_EQ(0, ax_SearchElementById(1, AX_TYPE_FACE, 7, &pzFound));
    EXPECT_EQ(m_pzFaceB, pzFound);
    EXPECT_EQ(m_pzBodyA, Current());
    ax_SetSwitch(SWITCH_CHECK_ALL_INDEX, 1);
    // Cleared because the previous search already left face B here, which would hide a call that
    // writes nothing.
    pzFound = nullptr;
    EXPECT_EQ(0, ax_cmoxid(7, &pzFound));
    EXPECT_EQ(m_pzFaceB, pzFound);
    EXPECT_EQ(m_pzBodyA, Current());
    EXPECT_EQ(13, ax_SearchElementById(1, AX_TYPE_FACE, 42, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    EXPECT_EQ(m_pzBodyA, Current());

    // Without a current body: not found, and still none afterwards.
    ax_ClearCurrentBodyForVuqInternalUse();
    // Face 5 is in body A, but with no current body there is nowhere to look; the walk in the next
    // call does not need one.
    EXPECT_EQ(14, ax_SearchElementById(0, AX_TYPE_FACE, 5, &pzFound));
    EXPECT_EQ(0, ax_SearchElementById(1, AX_TYPE_FACE, 5, &pzFound));
    EXPECT_EQ(m_pzFaceA, pzFound);
    // The walk has to bring back the absence of a current body too, not leave the last visited
    // body set.
    EXPECT_EQ(nullptr, Current());
}

TEST_F(SearchByIdTest, BodiesAssembliesAndAttributesOfTheModel)
{
    _AX_ASSEMBLY* pzAssembly = AddAssembly(30);
    AX_ELEMENT* pzFound = nullptr;
    // Body B is found with the all-bodies flag at 0 and body A current, as neither matters for
    // this kind.
    EXPECT_EQ(0, ax_SearchElementById(0, AX_TYPE_BODY, 2, &pzFound));
    EXPECT_EQ(m_pzBodyB, pzFound);
    EXPECT_EQ(11, ax_SearchElementById(0, AX_TYPE_BODY, 3, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    EXPECT_EQ(0, ax_SearchElementById(0, AX_TYPE_ASSEMBLY, 30, &pzFound));
    EXPECT_EQ(pzAssembly, pzFound);
    // The flag is set here, yet the miss is 12 and not 13, because an assembly search never gets
    // to the walk.
    EXPECT_EQ(12, ax_SearchElementById(1, AX_TYPE_ASSEMBLY, 31, &pzFound));

    // Attributes: the model's table first, then the bodies.
    AX_ELEMENT* pzModelAttr = AddBrep<mox::KxmBrepVertex>(m_pzBodyA, 40);
    AX_ELEMENT* pzBodyAttr = AddBrep<mox::KxmBrepVertex>(m_pzBodyB, 41);
    // Vertices serve as the table entries. The search has to match the id given here, 50, not the
    // vertex's own id 40.
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&m_pzModel->zAttrIndex, 50, pzModelAttr));
    ASSERT_EQ(0, ax_AddElementToIndexTable2(&m_pzBodyB->azIndex[AX_BODY_INDEX_ATTR], 51, pzBodyAttr));
    EXPECT_EQ(0, ax_SearchElementById(0, AX_TYPE_ATTRIBUTE, 50, &pzFound));
    EXPECT_EQ(pzModelAttr, pzFound);
    // Id 51 is in the table of body B while A is current: without the flag it is a miss, with it
    // the walk finds it.
    EXPECT_EQ(14, ax_SearchElementById(0, AX_TYPE_ATTRIBUTE, 51, &pzFound));
    EXPECT_EQ(0, ax_SearchElementById(1, AX_TYPE_ATTRIBUTE, 51, &pzFound));
    EXPECT_EQ(pzBodyAttr, pzFound);
    EXPECT_EQ(13, ax_SearchElementById(1, AX_TYPE_ATTRIBUTE, 52, &pzFound));
}

TEST_F(SearchByIdTest, TheReadingTablesAnswerWhileABodyIsRead)
{
    // Two faces read so far, in no index table yet; room for three.
    mox::KxmSmartPtr<mox::KxmBrepFace> pzRead0 = Make<mox::KxmBrepFace>();
    mox::KxmSmartPtr<mox::KxmBrepFace> pzRead1 = Make<mox::KxmBrepFace>();
    AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(AX_REDNUT_TABLE_FACE);
    void* pvArray = nullptr;
    ASSERT_EQ(0, ax_calloc(3, sizeof(AX_ELEMENT*), &pvArray));
    pzTable->apzElement = static_cast<AX_ELEMENT**>(pvArray);
    pzTable->nCapacity = 3;
    pzTable->apzElement[0] = HandleOf(pzRead0.Get());
    pzTable->apzElement[1] = HandleOf(pzRead1.Get());
    // Two of the three slots count as filled, which leaves id 3 inside the array but outside the
    // count.
    pzTable->nCount = 2;

    AX_ELEMENT* pzFound = nullptr;
    // Id 2 reads slot 1, the second face.
    EXPECT_EQ(0, ax_SearchElementById(0, AX_TYPE_FACE, 2, &pzFound));
    EXPECT_EQ(HandleOf(pzRead1.Get()), pzFound);
    // ax_cmoxid goes through the same search, so the reading table answers it as well, here from
    // slot 0.
    EXPECT_EQ(0, ax_cmoxid(1, &pzFound));
    EXPECT_EQ(HandleOf(pzRead0.Get()), pzFound);
    // Beyond the filled part the bodies answer.
    EXPECT_EQ(0, ax_SearchElementById(0, AX_TYPE_FACE, 5, &pzFound));
    EXPECT_EQ(m_pzFaceA, pzFound);
    // Slot 2 exists but lies beyond the count of 2, so the current body is asked, and it has no
    // face 3.
    EXPECT_EQ(14, ax_SearchElementById(0, AX_TYPE_FACE, 3, &pzFound));
    // Another kind's table is not consulted.
    EXPECT_EQ(14, ax_SearchElementById(0, AX_TYPE_EDGE, 1, &pzFound));
    // A count beyond the array is never read past it.
    pzTable->nCount = 1000;
    // The count of 1000 is cut to the capacity of 3, so 999 is out of range and goes on to the
    // current body, which does not have it.
    EXPECT_EQ(14, ax_SearchElementById(0, AX_TYPE_FACE, 999, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
}

// At namespace scope because the callback is a plain function without parameters and has nowhere
// else to count.
int s_nInterruptCalls = 0;
int CountingInterrupt()
{
    ++s_nInterruptCalls;
    return 0;
}

TEST_F(SearchByIdTest, TheUserInterruptIsNeitherCalledNorLost)
{
    s_nInterruptCalls = 0;
    // The call returns the callback set before; the last line uses this both to see that
    // CountingInterrupt is still installed and to put the former one back.
    AX_INTERRUPT_CALLBACK pfSaved = ax_SetInterruptCallback(CountingInterrupt);
    AX_ELEMENT* pzFound = nullptr;
    // Covers both ends of a walk: the hit on 7 stops it, while the miss on 8 runs through the
    // bodies to the end.
    EXPECT_EQ(0, ax_SearchElementById(1, AX_TYPE_FACE, 7, &pzFound));
    EXPECT_EQ(13, ax_SearchElementById(1, AX_TYPE_FACE, 8, &pzFound));
    EXPECT_EQ(0, s_nInterruptCalls);
    EXPECT_EQ(CountingInterrupt, ax_SetInterruptCallback(pfSaved));
}

} // namespace
