/*
 * Runs the combining, moving and polygon-search functions on small cube bodies and compares the
 * model before and after. The fixture adds what the cubes lack: top assemblies, instances, model
 * attributes and polygon representations. Assemblies and instances are recorded as they are linked
 * in, so that teardown can take them out again. Several refusals return 0 just as a success does,
 * so those tests rely on the body list and the element counts to show that nothing moved.
 */
#include "vuq_element/brep_edit/copy_combine/ax_CombineAllBody.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"

#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace axtest;
using mox::KxmCompRep;
using mox::KxmSmartPtr;

namespace {

// Helpers that return a value use EXPECT, because a fatal gtest assertion needs a void function;
// they carry on after a failure and may return null or an empty string. The void helpers use
// ASSERT, which leaves the helper but not the test that called it.
class CombineBodyTest : public KernelBodyFixture {
protected:
    void TearDown() override
    {
        // Taken by reference because ax_FreeAssembly wants the address of the handle. Each record
        // is unlinked before it is freed, or the model's list would still point at it.
        for (_AX_ASSEMBLY*& pzAssembly : m_vpzAssembly) {
            int fEmpty = 0;
            ax_RemoveFromList(reinterpret_cast<AX_ELEMENT*>(pzAssembly), AX_LIST_MODEL_ASSEMBLY, &fEmpty);
            ax_FreeAssembly(&pzAssembly);
        }
        // The instance unlinks itself from the list of the body it was placed on, so that body
        // must still exist when the test ends.
        for (auto& z : m_vzPlaced) {
            int fEmpty = 0;
            ax_RemoveFromList(z, AX_LIST_BODY_ASMINST, &fEmpty);
            ax_FreeInstance(&z);
        }
        // The table is alive just in tests that needed it, so its state is asked before it is
        // terminated. The base teardown comes last because these steps still work on the model and
        // its bodies.
        int bAlive = 0;
        if (ax_IsIndexTableAvailable(&m_pzModel->zAttrIndex, &bAlive) == 0 && bAlive)
            ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        KernelBodyFixture::TearDown();
    }
    static KxmSmartPtr<KxmCompRep> RepOf(_AX_BODY* pzBody)
    {
        KxmSmartPtr<KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep;
    }
    static std::string NameOf(_AX_BODY* pzBody)
    {
        // Zeroed, so a failed lookup yields an empty string instead of stray characters.
        char ac[80] = {0};
        int n = 0;
        EXPECT_EQ(0, ax_GetBodyName2(pzBody, sizeof(ac), &n, ac));
        return ac;
    }
    // A model attribute (the model's id table made alive first).
    AX_ELEMENT* NewModelAttribute()
    {
        int bAlive = 0;
        EXPECT_EQ(0, ax_IsIndexTableAvailable(&m_pzModel->zAttrIndex, &bAlive));
        // Initialized just when it is not alive yet, so a second call in one test keeps the
        // attributes already entered.
        if (!bAlive) {
            EXPECT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        }
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(-1, 23, m_pzModel, &pzAttr));
        return pzAttr;
    }
    void AddTopAssembly()
    {
        _AX_ASSEMBLY* pzAssembly = nullptr;
        ASSERT_EQ(0, ax_AllocateAssembly(&pzAssembly));
        ASSERT_EQ(0, ax_PushBack(reinterpret_cast<AX_ELEMENT*>(pzAssembly), m_pzModel, AX_LIST_MODEL_ASSEMBLY));
        // Recorded after the push has succeeded, so teardown unlinks nothing that was not linked.
        m_vpzAssembly.push_back(pzAssembly);
    }
    // Puts the instance into the body's own list and leaves the model's assembly list alone, which
    // lets a test exercise the instance test apart from the assembly test.
    void Place(_AX_BODY* pzBody)
    {
        AX_ELEMENT* pzInstance = nullptr;
        ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
        ASSERT_EQ(0, ax_PushBack(pzInstance, pzBody, AX_LIST_BODY_ASMINST));
        m_vzPlaced.push_back(pzInstance);
    }
    // A polygon representation equal to the body's comp rep holding one
    // multi-point set of one point.
    KxmSmartPtr<KxmCompRep> AddPolygonRep(_AX_BODY* pzBody, double x)
    {
        const KxmSmartPtr<KxmCompRep> pzRep = RepOf(pzBody);
        const KxmSmartPtr<KxmCompRep> pzPolygon = mox::MogCreateObject<KxmCompRep>(Family());
        // The type name is what makes the search recognize this comp rep as a polygon
        // representation.
        pzPolygon->SetCompRepTypeName("PolygonRep");
        // It joins the component that owns the body's comp rep before the two are declared equal.
        pzRep->GetOwnerComponent()->GetComponentScope()->AddRepresentation(pzPolygon);
        pzRep->AddEqualCompRep(pzPolygon);
        const double ad[3] = {x, 0, 0};
        // One set per call, so the number of sets found after a merge tells how many
        // representations went into it.
        mox::MogCreateMultiPoint(pzPolygon)->AddPoint(ad);
        return pzPolygon;
    }
    static int MultiPointCount(const KxmSmartPtr<KxmCompRep>& pzRep)
    {
        int n = 0;
        // The scope can hold children of other kinds, so just the multi-point sets are counted.
        for (const KxmSmartPtr<mox::KxmCompRepChildElement>& pz :
             pzRep->GetCompRepScope()->GetChildElementList().CollectMembers())
            if (!pz.IsNull() && pz->IsKindOf(KXM_RUNTIME_CLASS(mox::KxmMultiPoint)))
                ++n;
        return n;
    }
    // The ids of one list, which must be 1, 2, ... n in some order.
    static bool NumberedFromOne(_AX_BODY* pzBody, int iList)
    {
        std::set<int32_t> setId;
        const std::vector<AX_ELEMENT*> v = BrepListOf(pzBody, iList);
        for (AX_ELEMENT* p : v)
            setId.insert(BrepIdOf(p));
        // Equal sizes rule out duplicates, and a smallest id of 1 with a largest of n rules out
        // gaps. Ids 1, 2, 3 pass; 1, 2, 4 fail because 4 is not 3; 1, 1, 3 fail because the set
        // holds two of three. An empty list passes.
        return setId.size() == v.size() && (v.empty() || (*setId.begin() == 1 && *setId.rbegin() == int(v.size())));
    }

    // Records made by AddTopAssembly and Place; the fixture owns them and frees them in TearDown.
    std::vector<_AX_ASSEMBLY*> m_vpzAssembly;
    std::vector<AX_ELEMENT*> m_vzPlaced;
};

// Two cubes become one new body: its elements, its closed shells, its body
// attributes and the attributes related to the bodies; the old bodies go;
// the elements are numbered afresh.
TEST_F(CombineBodyTest, AllBodiesBecomeOneNewBodyNumberedAfresh)
{
    _AX_BODY* pzA = NewCubeBody();
    _AX_BODY* pzB = NewCubeBody({2, 0, 0});
    AX_ELEMENT* pzBodyAttr = nullptr;
    // The two attributes take different routes: this one sits in a body's attribute list, the next
    // belongs to the model and is merely related to a body. They hang on different sources, so
    // both bodies have to be handled for both to arrive.
    ASSERT_EQ(0, ax_CreateAttribute(-1, 23, pzB, &pzBodyAttr));
    AX_ELEMENT* pzRelated = NewModelAttribute();
    ASSERT_NE(nullptr, pzRelated);
    ASSERT_EQ(0, ax_AttachAttribute(pzA, pzRelated));
    // Gathered before the call, since both source bodies are gone after it, and sorted so the
    // comparison does not depend on the order of the bodies.
    std::vector<std::array<double, 3>> vPoint = VertexPoints(pzA);
    for (const auto& a : VertexPoints(pzB))
        vPoint.push_back(a);
    std::sort(vPoint.begin(), vPoint.end());

    _AX_BODY* pzNew = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CombineAllBody2(0, "joined", nullptr, &pzNew)) << ErrorStackText();
    ASSERT_NE(nullptr, pzNew);
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzNew}));
    // Each entry is twice that of one cube (8, 12, 6, 6, 6, 1, 1), so nothing was lost or shared
    // between the two.
    EXPECT_EQ(BodyCounts(pzNew), (std::array<int, 7>{16, 24, 12, 12, 12, 2, 2}));
    EXPECT_TRUE(CheckClosedShell(pzNew));
    EXPECT_EQ(VertexPoints(pzNew), vPoint);
    EXPECT_EQ("joined", NameOf(pzNew));
    for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_FACE, AX_LIST_BODY_VOLUME})
        EXPECT_TRUE(NumberedFromOne(pzNew, iList)) << iList;
    EXPECT_EQ(BrepListOf(pzNew, AX_LIST_BODY_ATTRIBUTE), (std::vector<AX_ELEMENT*>{pzBodyAttr}));
    AX_ELEMENT* pzFound = nullptr;
    // The list and the id table are updated by separate steps of the move, so the attribute is
    // looked up in both.
    EXPECT_EQ(0, ax_CheckIndexTable(pzNew, AX_TYPE_ATTRIBUTE, BrepIdOf(pzBodyAttr), &pzFound));
    EXPECT_EQ(pzBodyAttr, pzFound);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(pzNew, -1, &n, &apz));
    EXPECT_EQ(std::vector<AX_ELEMENT*>(apz, apz + n), (std::vector<AX_ELEMENT*>{pzRelated}));
    // The caller frees the returned array; ax_free takes the address of a void pointer, hence the
    // extra variable.
    void* pv = apz;
    ax_free(&pv);
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzNew, pzCurrent);
}

TEST_F(CombineBodyTest, AModelWithAnAssemblyStructureIsLeftAlone)
{
    _AX_BODY* pzA = NewCubeBody();
    _AX_BODY* pzB = NewCubeBody({2, 0, 0});
    AddTopAssembly();
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CombineAllBody("joined"));
    _AX_BODY* const apz[2] = {pzA, pzB};
    // Passes no instance test, so this entry point also goes by the model's assemblies and refuses
    // with 0.
    EXPECT_EQ(0, ax_CombineBodies("joined", 2, apz));
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzA, pzB}));
    EXPECT_EQ(BodyCounts(pzA), CubeCounts());
    EXPECT_EQ(BodyCounts(pzB), CubeCounts());
}

TEST_F(CombineBodyTest, TheSingleBodyFlagNamesTheOneBodyInsteadOfMakingANewOne)
{
    _AX_BODY* pzBody = NewCubeBody();
    _AX_BODY* pzNew = nullptr;
    ASSERT_EQ(0, ax_CombineAllBody2(1, "only", nullptr, &pzNew));
    // The same handle comes back, which shows that no body was made.
    EXPECT_EQ(pzBody, pzNew);
    EXPECT_EQ("only", NameOf(pzBody));
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzBody}));
    // An empty name leaves the name.
    ASSERT_EQ(0, ax_CombineAllBody2(1, "", nullptr, &pzNew));
    EXPECT_EQ("only", NameOf(pzBody));

    // Without the flag the one body moves into a new one and goes.
    ASSERT_EQ(0, ax_CombineAllBody2(0, nullptr, nullptr, &pzNew));
    // The new body is created before the old one is deleted, so the two handles cannot share an
    // address. The old handle is just compared here, not followed.
    ASSERT_NE(pzBody, pzNew);
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzNew}));
    EXPECT_EQ(BodyCounts(pzNew), CubeCounts());
    EXPECT_TRUE(CheckClosedShell(pzNew));
    EXPECT_EQ("", NameOf(pzNew)) << "no name given: an empty name";
}

TEST_F(CombineBodyTest, TheBodyLeftOutStaysAndIsNotCounted)
{
    _AX_BODY* pzKept = NewCubeBody({5, 5, 5});
    _AX_BODY* pzOther = NewCubeBody();
    // With the single-body flag the one other body is the only one.
    _AX_BODY* pzNew = nullptr;
    // Two bodies less the excluded one leave a single one, so the flag applies: pzOther is renamed
    // and returned, and the model keeps both.
    ASSERT_EQ(0, ax_CombineAllBody2(1, "rest", pzKept, &pzNew));
    EXPECT_EQ(pzOther, pzNew);
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzKept, pzOther}));
    // Without the flag the same selection goes through a real combination: pzOther is replaced by
    // a new body at the end of the model's list, while pzKept stays first.
    ASSERT_EQ(0, ax_CombineAllBody2(0, "rest", pzKept, &pzNew));
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzKept, pzNew}));
    EXPECT_EQ(BodyCounts(pzKept), CubeCounts());
    EXPECT_EQ((std::vector<BrepCube>{{{5, 5, 5}, 1.0}}), CubesOf(pzKept));
    EXPECT_EQ((std::vector<BrepCube>{{{0, 0, 0}, 1.0}}), CubesOf(pzNew));
}

TEST_F(CombineBodyTest, GivenBodiesAreCombinedAndTheOthersStay)
{
    _AX_BODY* pzA = NewCubeBody();
    _AX_BODY* pzB = NewCubeBody({2, 0, 0});
    _AX_BODY* pzC = NewCubeBody({4, 0, 0});
    // Given in reverse order of creation on purpose: the cube at 4 is expected before the one at
    // 0, since the elements arrive in the order of the array.
    _AX_BODY* const apz[2] = {pzC, pzA};
    _AX_BODY* pzNew = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CombineBodies2("two", 2, apz, 0, &pzNew)) << ErrorStackText();
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzB, pzNew}));
    EXPECT_EQ((std::vector<BrepCube>{{{4, 0, 0}, 1.0}, {{0, 0, 0}, 1.0}}), CubesOf(pzNew));
    EXPECT_TRUE(CheckClosedShell(pzNew));
    EXPECT_TRUE(CheckClosedShell(pzB));
    // Ids are unique model-wide after the renumbering.
    std::set<int32_t> setVertexId;
    for (_AX_BODY* pzBody : ModelBodies())
        for (AX_ELEMENT* p : BrepListOf(pzBody, AX_LIST_BODY_VERTEX))
            EXPECT_TRUE(setVertexId.insert(BrepIdOf(p)).second);
}

// With the instance test, a body that an assembly instance places stops
// the combination before anything changes, with or without assemblies.
TEST_F(CombineBodyTest, ThePlacedBodyStopsTheCombinationWithTheInstanceTest)
{
    _AX_BODY* pzA = NewCubeBody();
    _AX_BODY* pzB = NewCubeBody({2, 0, 0});
    Place(pzB);
    _AX_BODY* const apz[2] = {pzA, pzB};
    // Starts as a real body, so the null check after the call proves that the function cleared it.
    _AX_BODY* pzNew = pzA;
    // The result is 0, not an error, because the caller asked for the instance test; without it a
    // placed body that gets as far as the check ends in 42.
    ASSERT_EQ(0, ax_CombineBodies2("x", 2, apz, 1, &pzNew));
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzA, pzB}));
    EXPECT_EQ(BodyCounts(pzA), CubeCounts());
    EXPECT_EQ(BodyCounts(pzB), CubeCounts());
}

// A combination that could not be carried through is refused before
// anything moves: a body twice, a body not in memory.
TEST_F(CombineBodyTest, ACombinationThatCannotBeCarriedThroughChangesNothing)
{
    _AX_BODY* pzA = NewCubeBody();
    _AX_BODY* pzB = NewCubeBody({2, 0, 0});
    {
        // The first two entries pass and the repeated pzA is refused with 1, before a new body
        // exists.
        _AX_BODY* const apz[3] = {pzA, pzB, pzA};
        QrvErrorLogScope zLog;
        EXPECT_EQ(1, ax_CombineBodies2("x", 3, apz, 0, nullptr));
    }
    UnloadCubes(pzB);
    {
        _AX_BODY* const apz[2] = {pzA, pzB};
        QrvErrorLogScope zLog;
        // pzA comes first and passes, so this shows that the whole list is checked before the
        // first body is moved.
        EXPECT_EQ(40, ax_CombineBodies2("x", 2, apz, 0, nullptr));
        EXPECT_EQ(40, ax_CombineAllBody2(0, "x", nullptr, nullptr));
    }
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzA, pzB}));
    EXPECT_EQ(BodyCounts(pzA), CubeCounts());
    // Loaded back first, because the counts are to show that the elements of pzB are still
    // complete.
    RepOf(pzB)->LoadTemporaryFile(nullptr);
    EXPECT_EQ(BodyCounts(pzB), CubeCounts());
}

// The polygon representations follow: one alone is cloned beside the new
// body's comp rep; a second is merged into that clone.
TEST_F(CombineBodyTest, PolygonRepresentationsAreClonedAndMerged)
{
    _AX_BODY* pzA = NewCubeBody();
    _AX_BODY* pzB = NewCubeBody({2, 0, 0});
    _AX_BODY* pzC = NewCubeBody({4, 0, 0});
    // Just pzA gets one, so the merge for pzB finds nothing to do and must still count as success.
    AddPolygonRep(pzA, 1.0);
    {
        _AX_BODY* const apz[2] = {pzA, pzB};
        _AX_BODY* pzNew = nullptr;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CombineBodies2("ab", 2, apz, 0, &pzNew)) << ErrorStackText();
        KxmSmartPtr<KxmCompRep> pzPolygon;
        ASSERT_EQ(0, ax_FindBodyFirstPolygonRep(pzNew, &pzPolygon));
        ASSERT_FALSE(pzPolygon.IsNull());
        EXPECT_EQ(1, MultiPointCount(pzPolygon));
        // The clone has to live in the new body's component, since the source it was copied from
        // has been deleted.
        EXPECT_EQ(RepOf(pzNew)->GetOwnerComponent(), pzPolygon->GetOwnerComponent());
        // The old handle is no longer valid; the new body, with its cloned representation, is the
        // first source of the second round.
        pzA = pzNew;
    }
    AddPolygonRep(pzC, 2.0);
    _AX_BODY* const apz[2] = {pzA, pzC};
    _AX_BODY* pzNew = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CombineBodies2("abc", 2, apz, 0, &pzNew)) << ErrorStackText();
    std::vector<KxmSmartPtr<KxmCompRep>> vzEqual;
    RepOf(pzNew)->GetAllEqualCompRep(&vzEqual);
    // The representation from pzA is cloned first and the one from pzC is merged into it, so one
    // remains, holding two multi-point sets.
    ASSERT_EQ(1u, vzEqual.size()) << "one polygon representation";
    EXPECT_EQ(2, MultiPointCount(vzEqual[0]));
    // Three times the counts of one cube: two cubes from the first round and one from pzC, for
    // instance 3 x 8 = 24 in the first entry.
    EXPECT_EQ(BodyCounts(pzNew), (std::array<int, 7>{24, 36, 18, 18, 18, 3, 3}));
}

TEST_F(CombineBodyTest, FindingThePolygonRepresentation)
{
    _AX_BODY* pzBody = NewCubeBody();
    // Starts with a real comp rep, so finding null afterwards shows that the search clears its
    // output even when it finds nothing.
    KxmSmartPtr<KxmCompRep> pzFound = RepOf(pzBody);
    EXPECT_EQ(-1, ax_FindBodyFirstPolygonRep(pzBody, &pzFound));
    EXPECT_TRUE(pzFound.IsNull());
    const KxmSmartPtr<KxmCompRep> pzPolygon = AddPolygonRep(pzBody, 0.0);
    EXPECT_EQ(0, ax_FindBodyFirstPolygonRep(pzBody, &pzFound));
    EXPECT_EQ(pzPolygon, pzFound);
    QrvErrorLogScope zLog;
    // A null output fails the check inside the guard, which gives 99 and logs the text of the
    // condition.
    EXPECT_EQ(99, ax_FindBodyFirstPolygonRep(pzBody, nullptr));
    EXPECT_TRUE(zLog.Has(nullptr, "ppzPolygonRep != 0"));
}

TEST_F(CombineBodyTest, MovingElementsBetweenBodiesKeepsBothConsistent)
{
    _AX_BODY* pzA = NewCubeBody();
    _AX_BODY* pzB = NewCubeBody({0, 3, 0});
    AX_ELEMENT* pzRelated = NewModelAttribute();
    ASSERT_NE(nullptr, pzRelated);
    ASSERT_EQ(0, ax_AttachAttribute(pzA, pzRelated));
    QrvErrorLogScope zLog;
    // Without the related attributes the relation stays with the source.
    ASSERT_EQ(0, ax_MoveElementsFromBodyToBody2(pzA, pzB, 0)) << ErrorStackText();
    // A value-initialized array is all zeros: the source body still exists but holds no elements.
    EXPECT_EQ(BodyCounts(pzA), (std::array<int, 7>{}));
    EXPECT_EQ(BodyCounts(pzB), (std::array<int, 7>{16, 24, 12, 12, 12, 2, 2}));
    EXPECT_TRUE(CheckBodyTopology(pzB, true));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // The elements have left, yet the relation is still found on pzA, because it belongs to the
    // body and the flag was 0.
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(pzA, -1, &n, &apz));
    EXPECT_EQ(1, n);
    void* pv = apz;
    ax_free(&pv);
    // The inner call refuses the null source with 11, and the wrapper reports that as 1.
    EXPECT_EQ(1, ax_MoveElementsFromBodyToBody(nullptr, pzB));
    // Source and destination are the same, so the call succeeds before anything is detached.
    EXPECT_EQ(0, ax_MoveElementsFromBodyToBody(pzB, pzB));
}

} // namespace
