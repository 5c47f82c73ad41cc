// The list interfaces over the object model, driven through the list
// functions of the function interface once the singletons are registered:
// the rings of a small B-rep, a body's element lists, an assembly's
// instances and the attribute uses of two elements sharing one attribute.
#include "vuq_env/list_types/KliListInterfaceImpl.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_AttrUseHandle.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_list/KliListTestSupport.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ListInterfaceTable.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_attribute/MogAttachAttribute.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepChildElement.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using mox::KxmSmartPtr;

// Gives the handle of an object by reading the address of its header as an element pointer. The
// handle holds no reference, so a smart pointer, a list or a lock has to keep the object alive
// while it is in use.
template <class T>
AX_ELEMENT* H(const KxmSmartPtr<T>& pz)
{
    return reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
}

// Shared ground for the list tests: objects are made in the fixture's family, and the two helpers
// check a whole ring or walk one while it changes.
class ListImplTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        // The table has to be filled before a list function can find its interface. The log is
        // cleared last, so that a test sees its own records and none from the start-up.
        ASSERT_EQ(st_InitializeVuqList(), 0);
        m_zLog.Clear();
    }

    template <class T>
    KxmSmartPtr<T> Make()
    {
        return mox::MogCreateObject<T>(Family());
    }

    // The ring from the first element; checks on the way that it closes
    // after the count, that previous walks it backwards and that every
    // element names the parent.
    static std::vector<AX_ELEMENT*> Ring(AX_ELEMENT* pParent, int iType)
    {
        std::vector<AX_ELEMENT*> v;
        int n = -1;
        // The null array asks for the count alone. The start value of -1 would show a call that
        // answered 0 without writing the count.
        EXPECT_EQ(ax_GetAllElement(pParent, iType, &n, nullptr), 0);
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(ax_GetFirstElement(pParent, iType, &p), 0);
        // The walk takes exactly n steps and overwrites p with its next element each time.
        // Afterwards p has to be the first element again, or still null for an empty list, which
        // is what the check behind the loop compares.
        for (int i = 0; i < n; ++i) {
            v.push_back(p);
            AX_ELEMENT* pOwner = nullptr;
            EXPECT_EQ(ax_GetParentElement(p, iType, &pOwner), 0);
            EXPECT_EQ(pOwner, pParent);
            EXPECT_EQ(ax_GetNextElement(p, iType, &p), 0);
        }
        EXPECT_EQ(p, v.empty() ? nullptr : v.front()) << "the ring closes after the count";
        for (size_t i = 0; i < v.size(); ++i) {
            AX_ELEMENT* pPrev = nullptr;
            EXPECT_EQ(ax_GetPrevElement(v[i], iType, &pPrev), 0);
            // Adding the size before subtracting 1 keeps the unsigned index from wrapping below
            // zero. With three elements, i = 0 gives (0 + 3 - 1) % 3 = 2, the last element.
            EXPECT_EQ(pPrev, v[(i + v.size() - 1) % v.size()]);
        }
        return v;
    }

    // The re-checking table walk of the list, whose visitor takes the
    // second element out of the list while it visits the first; what the
    // visitor was handed.
    static std::vector<AX_ELEMENT*> WalkRemovingTheSecond(AX_ELEMENT* pParent, int iType)
    {
        // The visitor captures nothing and gets its state through one integer argument, so
        // whatever it needs is gathered in this struct and its address is passed along. The struct
        // outlives the walk because both are local to this function.
        struct Walk {
            int iType;
            AX_ELEMENT* pSecond;
            std::vector<AX_ELEMENT*> vSeen;
        } zWalk{iType, nullptr, {}};
        // The second element is looked up before the walk starts, so the visitor does not have to
        // ask the list for it in the middle of a visit. The list needs at least two elements for
        // this helper to make sense.
        AX_ELEMENT* pFirst = nullptr;
        EXPECT_EQ(ax_GetFirstElement(pParent, iType, &pFirst), 0);
        EXPECT_EQ(ax_GetNextElement(pFirst, iType, &zWalk.pSecond), 0);
        auto pfVisit = [](AX_ELEMENT* p, int64_t lData) {
            Walk* pz = reinterpret_cast<Walk*>(lData);
            // An empty vSeen marks the first visit, so the removal happens once, while the walk
            // stands on the first element and the removed one is the next in line.
            if (pz->vSeen.empty()) {
                int fEmpty = 0;
                EXPECT_EQ(ax_RemoveFromList(pz->pSecond, pz->iType, &fEmpty), 0);
            }
            pz->vSeen.push_back(p);
            return 0;
        };
        EXPECT_EQ(ax_DoForAllWithDataByTableCheck(pParent, iType, pfVisit, 1, reinterpret_cast<int64_t>(&zWalk)), 0);
        // For a list of three, a walk that checks again before each visit returns the first and
        // the third. For a list of two it returns the first alone.
        return zWalk.vSeen;
    }

    QrvListTableScope m_zTables;
    QrvErrorLogScope m_zLog;
};

// ---- The singletons ----

template <template <int> class Family, int N>
void ExpectFamily()
{
    // Family<N> is a distinct class for each code, so the cast fails when the right family was
    // registered under a neighbouring code. GetListType is asked separately and has to agree.
    vuq::KliListInterface* p = nullptr;
    ASSERT_EQ(ax_GetListInterface(N, &p), 0) << N;
    EXPECT_EQ(p->GetListType(), N);
    EXPECT_NE(dynamic_cast<Family<N>*>(p), nullptr) << N;
}

// Samples the lowest and the highest code of the runs that a family covers, then goes through the
// whole range of codes.
TEST_F(ListImplTest, EachOfThe35CodesIsServedByTheSingletonOfItsFamily)
{
    ExpectFamily<vuq::KliBrepListInterfaceImpl, 0>();
    ExpectFamily<vuq::KliBrepListInterfaceImpl, 3>();
    ExpectFamily<vuq::KliBrepListInterfaceImpl, 7>();
    ExpectFamily<vuq::KliBodyListInterfaceImpl, 8>();
    ExpectFamily<vuq::KliBodyListInterfaceImpl, 14>();
    ExpectFamily<vuq::KliAttrUseListInterfaceImpl, 17>();
    ExpectFamily<vuq::KliAttrUseListInterfaceImpl, 27>();
    ExpectFamily<vuq::KliAttrUseListInterfaceImpl, 28>();
    ExpectFamily<vuq::KliAttrUseListInterfaceImpl, 32>();
    ExpectFamily<vuq::KliAttrUseListInterfaceImpl, 34>();
    ExpectFamily<vuq::KliAssemblyListInterfaceImpl, 36>();
    ExpectFamily<vuq::KliAssemblyListInterfaceImpl, 38>();
    ExpectFamily<vuq::KliAttrUseListInterfaceImpl, 39>();
    ExpectFamily<vuq::KliAttrUseListInterfaceImpl, 40>();
    // All 35 template codes are registered under the code they answer.
    const std::vector<int> vOld = {15, 16, 29, 30, 31, 35, 41};
    int nTemplate = 0;
    // The codes in vOld are the ones that the implementation file does not instantiate.
    for (int i = 0; i < AX_LIST_TYPE_COUNT; ++i) {
        if (std::find(vOld.begin(), vOld.end(), i) != vOld.end())
            continue;
        vuq::KliListInterface* p = nullptr;
        ASSERT_EQ(ax_GetListInterface(i, &p), 0) << i;
        EXPECT_EQ(p->GetListType(), i);
        // Counted only when the object derives from the template's common base. A code outside
        // vOld that another class served would still pass the two checks above but would bring the
        // total below 35.
        nTemplate += dynamic_cast<vuq::KliListInterfaceImplBase*>(p) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(nTemplate, 35);
}

// ---- Handle conversions ----

constexpr const char* kLinkText =
    "reinterpret_cast<mox::KxmQox2ElementHeadInfo*>( pzLinkType )->m_eTypeSelf == LinkEnumType";
// These literals are separate copies of the texts in the implementation file, so a text changed
// there fails here until both agree.
constexpr const char* kListText =
    "reinterpret_cast<mox::KxmQox2ElementHeadInfo*>( pzListType )->m_eTypeSelf == ListEnumType";
constexpr const char* kBaseListText =
    "reinterpret_cast<mox::KxmQox2ElementHeadInfo*>( pzListType )->m_eTypeSelf == BaseClass::ListEnumType";
constexpr const char* kBaseLinkText =
    "reinterpret_cast<mox::KxmQox2ElementHeadInfo*>( pzLinkType )->m_eTypeSelf == BaseClass::LinkEnumType";

// One row of a table of calls that must be refused: a label for the trace, the exact text of the
// check that refuses, and the call itself.
struct RefusedCall {
    const char* acWhat;
    const char* acText;
    std::function<void()> fnCall;
    // Rows that leave the operation out get an empty name. The test with bad handles reads it; the
    // later one that reuses this struct does not.
    const char* acOperation = "";
};

// Calls the interfaces directly, because the ax_ list functions answer a code where the interface
// throws, and the text of the exception is what matters here.
TEST_F(ListImplTest, BadHandlesAreRefusedWithTheTextOfTheFailedCheck)
{
    KxmSmartPtr<mox::KxmBrepFace> pzFace = Make<mox::KxmBrepFace>();
    KxmSmartPtr<mox::KxmBrepLoop> pzLoop = Make<mox::KxmBrepLoop>();
    KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Make<mox::KxmBrepVertex>();
    _AX_ASSEMBLY* pzAssembly = nullptr;
    ASSERT_EQ(ax_AllocateAssembly(&pzAssembly), 0);
    // One code for each family: 0 is a B-rep kind, 12 a body kind, 22 an attribute-use kind and 36
    // an assembly kind.
    vuq::KliListInterface* p0 = nullptr;
    vuq::KliListInterface* p12 = nullptr;
    vuq::KliListInterface* p22 = nullptr;
    vuq::KliListInterface* p36 = nullptr;
    ASSERT_EQ(ax_GetListInterface(0, &p0), 0);
    ASSERT_EQ(ax_GetListInterface(12, &p12), 0);
    ASSERT_EQ(ax_GetListInterface(22, &p22), 0);
    ASSERT_EQ(ax_GetListInterface(36, &p36), 0);
    AX_ELEMENT* pFace = H(pzFace);
    AX_ELEMENT* pLoop = H(pzLoop);
    AX_ELEMENT* pVertex = H(pzVertex);
    // The rows also fix the order of the conversions. With both handles null the text is the
    // parent's. In the row with a null reference the element is a vertex, which is no vertex use
    // and would fail with kLinkText; the text "pzLinkType" shows that the reference was looked at
    // first. In the rows with a loop or a face as element the parent is a proper one, so the
    // element is what fails.
    const RefusedCall aCases[] = {
        {"null element", "pzLinkType", [&] { p0->GetNextElement(nullptr); }, "KliListInterfaceImpl::GetNextElement"},
        {"null element of a body list", "pzLinkType", [&] { p12->GetParentElement(nullptr); }, "KliListInterfaceImpl::GetParentElement"},
        {"null use", "pzLinkType", [&] { p22->RemoveFromList(nullptr); }, "KliListInterfaceImpl::RemoveFromList"},
        {"null parent", "pzListType", [&] { p0->GetFirstElement(nullptr); }, "KliListInterfaceImpl::GetFirstElement"},
        {"null parent count", "pzListType", [&] { p22->GetElementNumber(nullptr); }, "KliListInterfaceImpl::GetElementNumber"},
        {"both null: the parent first", "pzListType", [&] { p0->PushFront(nullptr, nullptr); }, "KliListInterfaceImpl::PushFront"},
        {"null reference first", "pzLinkType", [&] { p0->InsertAfter(pVertex, nullptr); }, "KliListInterfaceImpl::InsertAfter"},
        {"a face as parent of vertex uses", kListText, [&] { p0->GetFirstElement(pFace); }, "KliListInterfaceImpl::GetFirstElement"},
        {"a loop as vertex use", kLinkText, [&] { p0->PushBack(pLoop, pVertex); }, "KliListInterfaceImpl::PushBack"},
        {"a face as body", kBaseListText, [&] { p12->GetElementNumber(pFace); }, "KliListInterfaceImpl::GetElementNumber"},
        {"a face as instance", kBaseLinkText, [&] { p36->PushBack(pFace, pzAssembly); }, "KliListInterfaceImpl::PushBack"},
        {"a face as assembly", kBaseListText, [&] { p36->GetFirstElement(pFace); }, "KliListInterfaceImpl::GetFirstElement"},
    };
    for (const RefusedCall& c : aCases) {
        SCOPED_TRACE(c.acWhat);
        // Cleared for each row, so that a matching record cannot come from the row before.
        m_zLog.Clear();
        EXPECT_THROW(c.fnCall(), KxuRuntimeError);
        EXPECT_TRUE(QrvErrorLogScope::HasExact("KxuRuntimeError", c.acText)) << c.acText;
        EXPECT_TRUE(QrvErrorLogScope::HasName(c.acOperation)) << c.acOperation;
    }
    // The list functions answer 99 and change nothing.
    EXPECT_EQ(ax_PushBack(pLoop, pVertex, AX_LIST_VERTEX_VXE), 99);
    // The wrong element was refused before the parent changed, so the vertex still has no uses.
    EXPECT_TRUE(pzVertex->GetTVertexList().IsEmpty());
    EXPECT_EQ(ax_FreeAssembly(&pzAssembly), 0);
}

// ---- B-rep kinds ----

TEST_F(ListImplTest, ShellFaceUsesFollowTheRingContractOfEveryOperation)
{
    KxmSmartPtr<mox::KxmBrepShell> pzShell = Make<mox::KxmBrepShell>();
    KxmSmartPtr<mox::KxmBrepTFace> a = Make<mox::KxmBrepTFace>(), b = Make<mox::KxmBrepTFace>(),
                                   n1 = Make<mox::KxmBrepTFace>(), n2 = Make<mox::KxmBrepTFace>(),
                                   n3 = Make<mox::KxmBrepTFace>();
    AX_ELEMENT* pShell = H(pzShell);
    const int T = AX_LIST_SHELL_TFACE;
    // Set to a handle that is not null, so that the null found afterwards must have been written
    // by the call.
    AX_ELEMENT* pOut = pShell;
    EXPECT_EQ(ax_GetFirstElement(pShell, T, &pOut), 0);
    EXPECT_EQ(pOut, nullptr);
    // In no ring: no parent, next or previous; removal changes nothing.
    EXPECT_EQ(ax_GetParentElement(H(a), T, &pOut), 0);
    EXPECT_EQ(pOut, nullptr);
    EXPECT_EQ(ax_GetPrevElement(H(a), T, &pOut), 0);
    EXPECT_EQ(pOut, nullptr);
    EXPECT_EQ(ax_GetNextElement(H(a), T, &pOut), 0);
    EXPECT_EQ(pOut, nullptr);
    // 7 is neither of the two answers, so the 0 below was written by the removal, which succeeds
    // although the element is in no ring.
    int fEmpty = 7;
    EXPECT_EQ(ax_RemoveFromList(H(a), T, &fEmpty), 0);
    EXPECT_EQ(fEmpty, 0);

    ASSERT_EQ(ax_PushBack(H(a), pShell, T), 0);
    // A ring of one: the element is its own next and previous.
    EXPECT_EQ(Ring(pShell, T), (std::vector<AX_ELEMENT*>{H(a)}));
    // Step by step: b joins a; n1 before a goes to the end, giving a, b, n1; n2 after a gives a,
    // n2, b, n1; n3 in front gives n3, a, n2, b, n1.
    ASSERT_EQ(ax_PushBack(H(b), pShell, T), 0);
    ASSERT_EQ(ax_InsertBefore(H(n1), H(a), T), 0);  // before the first: at the end
    ASSERT_EQ(ax_InsertAfter(H(n2), H(a), T), 0);
    ASSERT_EQ(ax_PushFront(H(n3), pShell, T), 0);
    EXPECT_EQ(Ring(pShell, T), (std::vector<AX_ELEMENT*>{H(n3), H(a), H(n2), H(b), H(n1)}));
    EXPECT_EQ(pzShell->GetTFaceList().GetSize(), 5u);

    // Turning keeps the cyclic order.
    ASSERT_EQ(ax_SetFirstElement(pShell, T, H(b)), 0);
    EXPECT_EQ(Ring(pShell, T), (std::vector<AX_ELEMENT*>{H(b), H(n1), H(n3), H(a), H(n2)}));
    // Swap of the last and the first.
    ASSERT_EQ(ax_Swap(H(n2), H(b), T), 0);
    // The two swapped elements stand at opposite ends of the list but are neighbours in the ring.
    // n2 has to become the first and b the last, with the three between them unmoved.
    EXPECT_EQ(Ring(pShell, T), (std::vector<AX_ELEMENT*>{H(n2), H(n1), H(n3), H(a), H(b)}));

    // Removal locks the element, which the ring held; insertion unlocks it.
    ASSERT_EQ(ax_RemoveFromList(H(n3), T, &fEmpty), 0);
    // n3 stood in the middle and four elements remain, so the answer is 0. It goes back in after
    // b, which is the last element, and therefore ends up last itself.
    EXPECT_EQ(fEmpty, 0);
    EXPECT_TRUE(n3.GetObjectHeader()->IsLocked());
    ASSERT_EQ(ax_InsertAfter(H(n3), H(b), T), 0);
    EXPECT_FALSE(n3.GetObjectHeader()->IsLocked());
    EXPECT_EQ(Ring(pShell, T), (std::vector<AX_ELEMENT*>{H(n2), H(n1), H(a), H(b), H(n3)}));

    // n3 stays in the ring during these four removals, so each of them answers 0. A removal leaves
    // the element locked, and the caller has to undo that lock once it is done with the element.
    for (auto* p : {&n2, &n1, &a, &b}) {
        ASSERT_EQ(ax_RemoveFromList(H(*p), T, &fEmpty), 0);
        EXPECT_EQ(fEmpty, 0);
        ASSERT_EQ(ax_UnlockElementForListInterface(H(*p), pShell, T), 0);
    }
    ASSERT_EQ(ax_RemoveFromList(H(n3), T, &fEmpty), 0);
    EXPECT_EQ(fEmpty, 1) << "the only element";
    EXPECT_EQ(ax_GetFirstElement(pShell, T, &pOut), 0);
    EXPECT_EQ(pOut, nullptr);
    // The same lock as in the loop above, taken by the removal of the last element.
    ASSERT_EQ(ax_UnlockElementForListInterface(H(n3), pShell, T), 0);
}

// Uses one loop inside a face and one that is in no ring, and lets three operations run into the
// free one.
TEST_F(ListImplTest, SetFirstAndInsertionNextToAChildWithoutParentAreRefused)
{
    KxmSmartPtr<mox::KxmBrepFace> pzFace = Make<mox::KxmBrepFace>();
    KxmSmartPtr<mox::KxmBrepLoop> pzLoop = Make<mox::KxmBrepLoop>(), pzFree = Make<mox::KxmBrepLoop>();
    ASSERT_EQ(ax_PushBack(H(pzLoop), H(pzFace), AX_LIST_FACE_LOOP), 0);
    vuq::KliListInterface* p = nullptr;
    ASSERT_EQ(ax_GetListInterface(AX_LIST_FACE_LOOP, &p), 0);
    // The refusals come from different depths. The text for setting the first element belongs to
    // the assertion in KliListOps; the other two texts do not occur there and come from the
    // functions it calls.
    const RefusedCall aCases[] = {
        {"set first", "!pzParent.IsNull()", [&] { p->SetFirstElement(H(pzFree)); }},
        {"before a free child", "!pzListElement.IsNull()", [&] { p->InsertBefore(H(pzLoop), H(pzFree)); }},
        {"after a free child", "m_pzPairRUH != NULL", [&] { p->InsertAfter(H(pzLoop), H(pzFree)); }},
    };
    for (const RefusedCall& c : aCases) {
        SCOPED_TRACE(c.acWhat);
        m_zLog.Clear();
        EXPECT_THROW(c.fnCall(), KxuRuntimeError);
        EXPECT_TRUE(QrvErrorLogScope::HasExact("KxuRuntimeError", c.acText)) << c.acText;
    }
    // The loop that was to be moved next to the free one is still in its old place, so neither
    // refused insertion took it out first.
    EXPECT_EQ(Ring(H(pzFace), AX_LIST_FACE_LOOP), (std::vector<AX_ELEMENT*>{H(pzLoop)}));
    // The last loop leaves: true, and the face stays where it was.
    int fEmpty = 0;
    ASSERT_EQ(ax_RemoveFromList(H(pzLoop), AX_LIST_FACE_LOOP, &fEmpty), 0);
    EXPECT_EQ(fEmpty, 1);
    // The face was in no scope before it got a loop, so losing the last loop does not put it into
    // one.
    EXPECT_EQ(pzFace->GetOwnerCompRepScopePointer(), nullptr);
    ASSERT_EQ(ax_UnlockElementForListInterface(H(pzLoop), nullptr, AX_LIST_FACE_LOOP), 0);
}

// A parent that the isolation rule keeps in its scope while it has no child
// of the kind, and the two children given to it.
struct IsolationCase {
    // The list type decides which kind of parent and children a row needs: vertex and vertex uses,
    // edge and edge uses, surface and faces, or face and face uses.
    int iListType;
    KxmSmartPtr<mox::KxmCompRepChildElement> pzParent;
    KxmSmartPtr<mox::KxmElement> pzChild1, pzChild2;
};

// Runs the same sequence for four kinds of parent and follows the parent's owner scope at each
// step.
TEST_F(ListImplTest, AnIsolatedParentLeavesItsScopeForItsFirstChildAndComesBackAfterTheLast)
{
    const IsolationCase aCases[] = {
        {AX_LIST_VERTEX_VXE, Make<mox::KxmBrepVertex>(), Make<mox::KxmBrepTVertex>(), Make<mox::KxmBrepTVertex>()},
        {AX_LIST_EDGE_UVC, Make<mox::KxmBrepEdge>(), Make<mox::KxmBrepTEdge>(), Make<mox::KxmBrepTEdge>()},
        {AX_LIST_TSUR_FACE, Make<mox::KxmBrepTSurface>(), Make<mox::KxmBrepFace>(), Make<mox::KxmBrepFace>()},
        {AX_LIST_FACE_TFACE, Make<mox::KxmBrepFace>(), Make<mox::KxmBrepTFace>(), Make<mox::KxmBrepTFace>()},
    };
    KxmSmartPtr<mox::KxmCompRep> pzRep = Make<mox::KxmCompRep>();
    pzRep->SetCompRepTypeName("brep");
    // Kept as a plain pointer for comparisons. It stays valid because pzRep is held for the whole
    // test.
    const mox::KxmCompRepScope* pScope = pzRep->GetCompRepScope().Get();
    for (const IsolationCase& c : aCases) {
        SCOPED_TRACE(c.iListType);
        const int T = c.iListType;
        AX_ELEMENT* pParent = H(c.pzParent);
        // The parent has no child yet, so it starts inside the scope. The assertion below makes
        // sure of this, as the later checks would mean nothing otherwise.
        pzRep->GetCompRepScope()->AddChildElement(c.pzParent);
        ASSERT_EQ(c.pzParent->GetOwnerCompRepScopePointer(), pScope);

        ASSERT_EQ(ax_PushBack(H(c.pzChild1), pParent, T), 0);
        // The first child has taken the parent out of the scope. The second child, pushed in
        // front, gives the order child 2, child 1 and leaves the parent outside.
        EXPECT_EQ(c.pzParent->GetOwnerCompRepScopePointer(), nullptr);
        ASSERT_EQ(ax_PushFront(H(c.pzChild2), pParent, T), 0);
        EXPECT_EQ(Ring(pParent, T), (std::vector<AX_ELEMENT*>{H(c.pzChild2), H(c.pzChild1)}));

        int fEmpty = 0;
        ASSERT_EQ(ax_RemoveFromList(H(c.pzChild2), T, &fEmpty), 0);
        EXPECT_EQ(fEmpty, 0);
        // One child is left after the first removal, so the parent must not be back in the scope
        // yet. Only the second removal empties the ring, answers 1 and brings it back.
        EXPECT_EQ(c.pzParent->GetOwnerCompRepScopePointer(), nullptr);
        ASSERT_EQ(ax_RemoveFromList(H(c.pzChild1), T, &fEmpty), 0);
        EXPECT_EQ(fEmpty, 1);
        EXPECT_EQ(c.pzParent->GetOwnerCompRepScopePointer(), pScope);
        // The removal of the last child pinned the parent, which its scope
        // holds again now.
        EXPECT_TRUE(c.pzParent.GetObjectHeader()->IsLocked());
        // The lock left by the removal is undone by hand here, since the parent itself was never
        // taken out of a list through the interface.
        c.pzParent.GetObjectHeader()->Unlock();
    }
}

// Checks that a change which fails halfway is rolled back: the vertex must be in its scope again,
// and its ring must be empty.
TEST_F(ListImplTest, ARefusedInsertionLeavesTheIsolatedParentInItsScope)
{
    KxmSmartPtr<mox::KxmCompRep> pzRep = Make<mox::KxmCompRep>();
    pzRep->SetCompRepTypeName("brep");
    KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
    mox::KxmBrepVertex* pVertex = nullptr;
    {
        // The smart pointer ends with this block, so the raw pVertex outlives it and does not keep
        // the vertex alive.
        KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Make<mox::KxmBrepVertex>();
        pzScope->AddChildElement(pzVertex);
        pVertex = pzVertex.Get();
    }
    // Only the scope holds the vertex. A position outside its ring makes the
    // object model refuse the insertion after the vertex left the scope.
    KxmSmartPtr<mox::KxmBrepTVertex> pzStranger = Make<mox::KxmBrepTVertex>(), pzNew = Make<mox::KxmBrepTVertex>();
    // Calls the traits class directly, because the interface's insertions name a reference but no
    // parent, and so cannot ask for a vertex together with a position that is not in its ring.
    EXPECT_THROW(vuq::KliBrepListFuncs<AX_LIST_VERTEX_VXE>::InsertChild(pVertex, pzStranger.Get(), pzNew.Get()),
                 KxuRuntimeError);
    // Exactly one entry means that the vertex was neither lost nor entered twice. If the scope
    // were empty, this assertion would end the test before pVertex is dereferenced below.
    ASSERT_EQ(pzScope->GetChildElementList().GetSize(), 1u);
    EXPECT_EQ(pzScope->GetChildElementList().Begin().GetRawObject(), pVertex);
    EXPECT_EQ(pVertex->GetOwnerCompRepScopePointer(), pzScope.Get());
    EXPECT_TRUE(pVertex->GetTVertexList().IsEmpty());
}

// Swaps two face uses that no smart pointer holds any more, so an element that dropped out of the
// ring without a hold would be destroyed on the way.
TEST_F(ListImplTest, SwapKeepsChildrenThatOnlyTheRingHoldsAlive)
{
    KxmSmartPtr<mox::KxmBrepShell> pzShell = Make<mox::KxmBrepShell>();
    AX_ELEMENT* a = nullptr;
    AX_ELEMENT* b = nullptr;
    {
        // pzA and pzB end with this block. The handles a and b stay usable because the shell's
        // ring holds both objects by then.
        KxmSmartPtr<mox::KxmBrepTFace> pzA = Make<mox::KxmBrepTFace>(), pzB = Make<mox::KxmBrepTFace>();
        a = H(pzA);
        b = H(pzB);
        ASSERT_EQ(ax_PushBack(a, H(pzShell), AX_LIST_SHELL_TFACE), 0);
        ASSERT_EQ(ax_PushBack(b, H(pzShell), AX_LIST_SHELL_TFACE), 0);
    }
    ASSERT_EQ(ax_Swap(a, b, AX_LIST_SHELL_TFACE), 0);
    EXPECT_EQ(Ring(H(pzShell), AX_LIST_SHELL_TFACE), (std::vector<AX_ELEMENT*>{b, a}));
    // The swap must also give back the hold that it took. A lock left behind would keep the object
    // alive after the shell is gone.
    EXPECT_FALSE(reinterpret_cast<mox::KxmObjectHeader*>(a)->IsLocked());
}

// ---- Body kinds ----

class BodyListTest : public ListImplTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the body below can be allocated only once the kernel
        // and the list table are ready.
        ListImplTest::SetUp();
        ASSERT_EQ(ax_AllocateBody(&m_pzBody), 0);
        KxmSmartPtr<mox::KxmBody> pzKxmBody;
        ASSERT_EQ(ax_GetBodyKxmBody(m_pzBody, &pzKxmBody), 0);
        ASSERT_FALSE(pzKxmBody.IsNull());
        m_pzRep = Make<mox::KxmCompRep>();
        m_pzRep->SetCompRepTypeName("brep");
        // Completes the chain that the body lists follow in the other direction: from the body
        // record to its comp rep. The type name "brep" matters too, as changes are refused for a
        // comp rep of another type.
        pzKxmBody->SetPairCompRep(m_pzRep);
    }
    void TearDown() override
    {
        // Goes in reverse order of the set-up: the comp rep is let go before the body is freed,
        // and both before the base fixture ends.
        m_pzRep.Release();
        EXPECT_EQ(ax_FreeBody(&m_pzBody), 0);
        ListImplTest::TearDown();
    }
    AX_ELEMENT* Body() const { return m_pzBody; }

    _AX_BODY* m_pzBody = nullptr;
    KxmSmartPtr<mox::KxmCompRep> m_pzRep;
};

// Follows five faces through the body's list and checks along the way where each is held: in the
// back net, in the scope, or in neither after a removal.
TEST_F(BodyListTest, FacesOfABodyLiveInTheBackNetAndIsolatedOnesInTheScope)
{
    const int T = AX_LIST_BODY_FACE;
    std::vector<KxmSmartPtr<mox::KxmBrepFace>> f;
    for (int i = 0; i < 5; ++i)
        f.push_back(Make<mox::KxmBrepFace>());
    int n = -1;
    EXPECT_EQ(ax_GetAllElement(Body(), T, &n, nullptr), 0);
    EXPECT_EQ(n, 0);

    // With no first element to stand before, this push takes the branch that appends.
    ASSERT_EQ(ax_PushFront(H(f[0]), Body(), T), 0);  // on an empty list
    EXPECT_EQ(f[0]->GetOwnerCompRepScopePointer(), m_pzRep->GetCompRepScope().Get());
    AX_ELEMENT* pOut = nullptr;
    EXPECT_EQ(ax_GetParentElement(H(f[0]), T, &pOut), 0);
    EXPECT_EQ(pOut, Body()) << "the body record, the handle the list takes";
    // Step by step: f0, f1; then f2 in front gives f2, f0, f1; f3 before the first goes to the
    // end, giving f2, f0, f1, f3; f4 after f0 gives f2, f0, f4, f1, f3.
    ASSERT_EQ(ax_PushBack(H(f[1]), Body(), T), 0);
    ASSERT_EQ(ax_PushFront(H(f[2]), Body(), T), 0);
    ASSERT_EQ(ax_InsertBefore(H(f[3]), H(f[2]), T), 0);  // before the first: the end
    ASSERT_EQ(ax_InsertAfter(H(f[4]), H(f[0]), T), 0);
    EXPECT_EQ(Ring(Body(), T), (std::vector<AX_ELEMENT*>{H(f[2]), H(f[0]), H(f[4]), H(f[1]), H(f[3])}));
    // Standing directly before the reference already: nothing moves.
    ASSERT_EQ(ax_InsertBefore(H(f[0]), H(f[4]), T), 0);
    // Turning the ring to f1 carries f3 along and continues with the former first: f1, f3, f2, f0,
    // f4.
    ASSERT_EQ(ax_SetFirstElement(Body(), T, H(f[1])), 0);
    EXPECT_EQ(Ring(Body(), T), (std::vector<AX_ELEMENT*>{H(f[1]), H(f[3]), H(f[2]), H(f[0]), H(f[4])}));

    // Removal takes a face out of the back net and the scope.
    int fEmpty = 0;
    // f2 stood in the middle, and four faces remain as f1, f3, f0, f4. Pushing it back later puts
    // it at the end and not in its old place.
    ASSERT_EQ(ax_RemoveFromList(H(f[2]), T, &fEmpty), 0);
    EXPECT_EQ(fEmpty, 0);
    EXPECT_EQ(f[2]->GetOwnerCompRepScopePointer(), nullptr);
    EXPECT_FALSE(f[2]->GetBackNetRUHForMoxInternalUse().IsAttached());
    EXPECT_EQ(ax_GetParentElement(H(f[2]), T, &pOut), 0);
    EXPECT_EQ(pOut, nullptr);
    ASSERT_EQ(ax_PushBack(H(f[2]), Body(), T), 0);
    EXPECT_EQ(Ring(Body(), T), (std::vector<AX_ELEMENT*>{H(f[1]), H(f[3]), H(f[0]), H(f[4]), H(f[2])}));
    // f3 and f4 have f0 between them, so this covers a swap of two elements that are not
    // neighbours.
    ASSERT_EQ(ax_Swap(H(f[3]), H(f[4]), T), 0);
    EXPECT_EQ(Ring(Body(), T), (std::vector<AX_ELEMENT*>{H(f[1]), H(f[4]), H(f[0]), H(f[3]), H(f[2])}));
}

// Pushes elements of several kinds and checks whether the back net, the scope or both hold them
// afterwards.
TEST_F(BodyListTest, ElementsJoinTheBackNetOrTheScopeByTheirKind)
{
    KxmSmartPtr<mox::KxmBrepLoop> pzLoop = Make<mox::KxmBrepLoop>();
    KxmSmartPtr<mox::KxmBrepVolume> pzVolume = Make<mox::KxmBrepVolume>();
    // A vertex with a use enters the back net only, one without the scope.
    KxmSmartPtr<mox::KxmBrepVertex> pzUsed = Make<mox::KxmBrepVertex>(), pzFree = Make<mox::KxmBrepVertex>();
    KxmSmartPtr<mox::KxmBrepTVertex> pzUse = Make<mox::KxmBrepTVertex>();
    // The vertex gets its use before it is pushed, so it is not an isolated one when it joins the
    // body.
    pzUsed->AddTVertex(pzUse);
    ASSERT_EQ(ax_PushBack(H(pzUsed), Body(), AX_LIST_BODY_VERTEX), 0);
    ASSERT_EQ(ax_PushBack(H(pzFree), Body(), AX_LIST_BODY_VERTEX), 0);
    EXPECT_EQ(pzUsed->GetOwnerCompRepScopePointer(), nullptr);
    EXPECT_TRUE(pzUsed->GetBackNetRUHForMoxInternalUse().IsAttached());
    EXPECT_EQ(pzFree->GetOwnerCompRepScopePointer(), m_pzRep->GetCompRepScope().Get());
    // The two vertices are held in different ways but form one list, in the order in which they
    // were pushed.
    EXPECT_EQ(Ring(Body(), AX_LIST_BODY_VERTEX), (std::vector<AX_ELEMENT*>{H(pzUsed), H(pzFree)}));

    ASSERT_EQ(ax_PushBack(H(pzLoop), Body(), AX_LIST_BODY_LOOP), 0);
    ASSERT_EQ(ax_PushBack(H(pzVolume), Body(), AX_LIST_BODY_VOLUME), 0);
    EXPECT_TRUE(pzLoop->GetBackNetRUHForMoxInternalUse().IsAttached());
    EXPECT_EQ(pzVolume->GetOwnerCompRepScopePointer(), m_pzRep->GetCompRepScope().Get());
    EXPECT_EQ(Ring(Body(), AX_LIST_BODY_LOOP), (std::vector<AX_ELEMENT*>{H(pzLoop)}));
    EXPECT_EQ(Ring(Body(), AX_LIST_BODY_VOLUME), (std::vector<AX_ELEMENT*>{H(pzVolume)}));
    int fEmpty = 0;
    ASSERT_EQ(ax_RemoveFromList(H(pzLoop), AX_LIST_BODY_LOOP, &fEmpty), 0);
    // The loop was the only one of its kind in the body. The lists of other kinds do not count, so
    // the volume and the two vertices still present do not change the answer.
    EXPECT_EQ(fEmpty, 1);
    ASSERT_EQ(ax_RemoveFromList(H(pzVolume), AX_LIST_BODY_VOLUME, &fEmpty), 0);
    EXPECT_EQ(fEmpty, 1);
    EXPECT_EQ(pzVolume->GetOwnerCompRepScopePointer(), nullptr);
    // A volume held by the scope was pinned before it left it.
    EXPECT_TRUE(pzVolume.GetObjectHeader()->IsLocked());
    ASSERT_EQ(ax_UnlockElementForListInterface(H(pzVolume), Body(), AX_LIST_BODY_VOLUME), 0);
    // Set first of an element in no back net is refused.
    vuq::KliListInterface* p = nullptr;
    ASSERT_EQ(ax_GetListInterface(AX_LIST_BODY_LOOP, &p), 0);
    EXPECT_THROW(p->SetFirstElement(H(pzLoop)), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::HasExact("KxuRuntimeError", "!pzParent.IsNull()"));
}

// Runs the checking walk over faces and then over edges, first with an element removed during the
// walk and then with one deleted.
TEST_F(BodyListTest, TheCheckingWalkFindsNewElementsAgainAndSkipsRemovedOnes)
{
    // Elements without an id (0, as before the body numbers them) are found
    // again by their objects.
    for (int T : {AX_LIST_BODY_FACE, AX_LIST_BODY_EDGE}) {
        SCOPED_TRACE(T);
        std::vector<KxmSmartPtr<mox::KxmCompRepChildElement>> v;
        for (int i = 0; i < 3; ++i) {
            if (T == AX_LIST_BODY_FACE)
                v.push_back(KxmSmartPtr<mox::KxmCompRepChildElement>(Make<mox::KxmBrepFace>()));
            else
                v.push_back(KxmSmartPtr<mox::KxmCompRepChildElement>(Make<mox::KxmBrepEdge>()));
            m_pzRep->GetCompRepScope()->AddChildElement(v.back());
            // Set after the element joined the scope, so that joining cannot overwrite it.
            // ax_getidx then confirms that the handle reports 0, and three equal ids cannot tell
            // the elements apart.
            v.back()->SetElementIdForMoxInternalUse(0);
            int32_t iId = -1;
            ASSERT_EQ(ax_getidx(H(v.back()), &iId), 0);
            ASSERT_EQ(iId, 0);
        }
        ASSERT_EQ(Ring(Body(), T), (std::vector<AX_ELEMENT*>{H(v[0]), H(v[1]), H(v[2])}));
        // The second element goes while the first is visited, so the walk has to find its way from
        // the first to the third.
        EXPECT_EQ(WalkRemovingTheSecond(Body(), T), (std::vector<AX_ELEMENT*>{H(v[0]), H(v[2])}));
        // The removal pinned what only the scope held.
        EXPECT_EQ(ax_UnlockElementForListInterface(H(v[1]), Body(), T), 0);
        // A deleted element is skipped too.
        struct Deleting {
            // The visitor gets the element to delete as a plain pointer; the vector v holds the
            // object during the walk.
            mox::KxmElement* pzDelete;
            std::vector<AX_ELEMENT*> vSeen;
        } zDeleting{v[2].Get(), {}};
        auto pfDeleteLast = [](AX_ELEMENT* p, int64_t lData) {
            Deleting* pz = reinterpret_cast<Deleting*>(lData);
            // The removal above has left the first and the last element. The last one is deleted
            // on the first visit, so the first is the only one seen.
            if (pz->vSeen.empty())
                pz->pzDelete->DeleteElement();
            pz->vSeen.push_back(p);
            return 0;
        };
        EXPECT_EQ(ax_DoForAllWithDataByTableCheck(Body(), T, pfDeleteLast, 1, reinterpret_cast<int64_t>(&zDeleting)),
                  0);
        EXPECT_EQ(zDeleting.vSeen, (std::vector<AX_ELEMENT*>{H(v[0])}));
    }
}

// Uses a fresh body that was never given a comp rep, unlike the one of the fixture.
TEST_F(BodyListTest, ABodyWithoutCompRepReadsEmptyAndRefusesChanges)
{
    _AX_BODY* pzBare = nullptr;
    ASSERT_EQ(ax_AllocateBody(&pzBare), 0);
    int n = -1;
    // The read succeeds with 0 elements, because KliListOps takes the missing comp rep for an
    // empty list.
    EXPECT_EQ(ax_GetAllElement(pzBare, AX_LIST_BODY_EDGE, &n, nullptr), 0);
    EXPECT_EQ(n, 0);
    KxmSmartPtr<mox::KxmBrepEdge> pzEdge = Make<mox::KxmBrepEdge>();
    EXPECT_EQ(ax_PushBack(H(pzEdge), pzBare, AX_LIST_BODY_EDGE), 99);
    EXPECT_TRUE(QrvErrorLogScope::HasExact("KxuRuntimeError", "!pzRep.IsNull()"));
    // The refusal comes from the body, which is converted before the edge, so the edge has entered
    // no back net.
    EXPECT_FALSE(pzEdge->GetBackNetRUHForMoxInternalUse().IsAttached());
    EXPECT_EQ(ax_FreeBody(&pzBare), 0);
}

// ---- Assembly kinds ----

TEST_F(ListImplTest, AssemblyInstancesGoWhereAskedAndLeaveTheErrorStackAlone)
{
    // Unlike the other kinds, these parents and instances come from the allocation functions, so
    // the test holds plain handles and has to free them itself at the end.
    _AX_ASSEMBLY* pzAssembly = nullptr;
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(ax_AllocateAssembly(&pzAssembly), 0);
    ASSERT_EQ(ax_AllocateBody(&pzBody), 0);
    AX_ELEMENT* i[4] = {};
    // Taken by reference, because the allocation writes the new handle into the array slot.
    for (AX_ELEMENT*& p : i)
        ASSERT_EQ(ax_AllocateInstance(&p), 0);
    const int T = AX_LIST_ASSEMBLY_ASMINST;
    typedef std::vector<AX_ELEMENT*> Order;
    ASSERT_EQ(ax_PushBack(i[0], pzAssembly, T), 0);

    // A record of the caller's, which the insertions must leave.
    m_zLog.Clear();
    erPush("caller", 7, "kept");
    // Step by step from i0: i1 in front gives i1, i0; i2 before i0 gives i1, i2, i0; i3 after i1
    // gives i1, i3, i2, i0; turning to i2 gives i2, i0, i1, i3.
    ASSERT_EQ(ax_PushFront(i[1], pzAssembly, T), 0);
    EXPECT_EQ(Ring(pzAssembly, T), (Order{i[1], i[0]}));
    ASSERT_EQ(ax_InsertBefore(i[2], i[0], T), 0);
    EXPECT_EQ(Ring(pzAssembly, T), (Order{i[1], i[2], i[0]}));
    ASSERT_EQ(ax_InsertAfter(i[3], i[1], T), 0);
    EXPECT_EQ(Ring(pzAssembly, T), (Order{i[1], i[3], i[2], i[0]}));
    ASSERT_EQ(ax_SetFirstElement(pzAssembly, T, i[2]), 0);
    EXPECT_EQ(Ring(pzAssembly, T), (Order{i[2], i[0], i[1], i[3]}));
    // Exactly one record: the insertions and the turn neither added one nor removed the caller's.
    EXPECT_EQ(m_zLog.Count(), 1);
    EXPECT_TRUE(m_zLog.Has("caller", "kept"));

    // In the ring, before the first is after the last: the first stays.
    int fEmpty = 0;
    // i3 is the last element, so i2, i0, i1 remain. Putting it before i2, the first, brings back
    // the same order as before the removal.
    ASSERT_EQ(ax_RemoveFromList(i[3], T, &fEmpty), 0);
    EXPECT_EQ(fEmpty, 0);
    ASSERT_EQ(ax_InsertBefore(i[3], i[2], T), 0);
    EXPECT_EQ(Ring(pzAssembly, T), (Order{i[2], i[0], i[1], i[3]}));
    // A member that stands elsewhere moves; one already in place stays.
    ASSERT_EQ(ax_InsertAfter(i[3], i[2], T), 0);
    EXPECT_EQ(Ring(pzAssembly, T), (Order{i[2], i[3], i[0], i[1]}));
    // i3 stands directly before i0 already. This call still goes on to the traits class, while the
    // next one returns early in KliListOps because i1 is the next of i0. The order has to stay the
    // same in both cases.
    ASSERT_EQ(ax_InsertBefore(i[3], i[0], T), 0);
    ASSERT_EQ(ax_InsertAfter(i[1], i[0], T), 0);
    EXPECT_EQ(Ring(pzAssembly, T), (Order{i[2], i[3], i[0], i[1]}));
    // i1 is a member and the last one. The push moves it to the front without a removal first,
    // giving i1, i2, i3, i0.
    ASSERT_EQ(ax_PushFront(i[1], pzAssembly, T), 0);
    EXPECT_EQ(Ring(pzAssembly, T), (Order{i[1], i[2], i[3], i[0]}));
    ASSERT_EQ(ax_RemoveFromList(i[3], T, &fEmpty), 0);
    EXPECT_EQ(Ring(pzAssembly, T), (Order{i[1], i[2], i[0]}));

    // The assembly's list holds the instances alone (insertion dropped the
    // allocation's pin): the swap must keep them alive meanwhile.
    ASSERT_FALSE(reinterpret_cast<mox::KxmObjectHeader*>(i[0])->IsLocked());
    // The first swap exchanges two neighbours and gives i2, i1, i0. The second exchanges the first
    // and the last and gives i0, i1, i2.
    ASSERT_EQ(ax_Swap(i[1], i[2], T), 0);
    EXPECT_EQ(Ring(pzAssembly, T), (Order{i[2], i[1], i[0]}));
    ASSERT_EQ(ax_Swap(i[2], i[0], T), 0);
    EXPECT_EQ(Ring(pzAssembly, T), (Order{i[0], i[1], i[2]}));

    // i1 and i0 go first, so i2 is still in the list and both removals answer 0.
    for (int k : {1, 0}) {
        ASSERT_EQ(ax_RemoveFromList(i[k], T, &fEmpty), 0);
        EXPECT_EQ(fEmpty, 0);
    }
    ASSERT_EQ(ax_RemoveFromList(i[2], T, &fEmpty), 0);
    EXPECT_EQ(fEmpty, 1) << "the last instance";
    // The second removal finds no parent for i2. It returns success with the answer 0 and changes
    // nothing.
    ASSERT_EQ(ax_RemoveFromList(i[2], T, &fEmpty), 0);
    EXPECT_EQ(fEmpty, 0) << "an instance of no assembly";
    // The pin of the removal is the allocation's own: freeing releases it.

    // The instances that place a body (one that no assembly holds).
    AX_ELEMENT* pPlacing = nullptr;
    ASSERT_EQ(ax_AllocateInstance(&pPlacing), 0);
    // Here the parent is a body record, so the conversion takes the branch for bodies instead of
    // the one for assemblies. The list code differs from the one above, but the instance is of the
    // same kind.
    ASSERT_EQ(ax_PushBack(pPlacing, pzBody, AX_LIST_BODY_ASMINST), 0);
    EXPECT_EQ(Ring(pzBody, AX_LIST_BODY_ASMINST), (std::vector<AX_ELEMENT*>{pPlacing}));
    ASSERT_EQ(ax_RemoveFromList(pPlacing, AX_LIST_BODY_ASMINST, &fEmpty), 0);
    EXPECT_EQ(fEmpty, 1);
    EXPECT_EQ(ax_FreeInstance(&pPlacing), 0);
    for (AX_ELEMENT*& p : i)
        EXPECT_EQ(ax_FreeInstance(&p), 0);
    EXPECT_EQ(ax_FreeBody(&pzBody), 0);
    EXPECT_EQ(ax_FreeAssembly(&pzAssembly), 0);
}

// The same removal during a walk as for faces and edges, now with three instances of an assembly.
TEST_F(ListImplTest, TheCheckingWalkFindsNewInstancesAgainAndSkipsRemovedOnes)
{
    _AX_ASSEMBLY* pzAssembly = nullptr;
    ASSERT_EQ(ax_AllocateAssembly(&pzAssembly), 0);
    AX_ELEMENT* i[3] = {};
    for (AX_ELEMENT*& p : i) {
        ASSERT_EQ(ax_AllocateInstance(&p), 0);
        ASSERT_EQ(ax_PushBack(p, pzAssembly, AX_LIST_ASSEMBLY_ASMINST), 0);
    }
    // The visitor has taken i[1] out of the assembly, so the clean-up below removes just the other
    // two before freeing all three.
    EXPECT_EQ(WalkRemovingTheSecond(pzAssembly, AX_LIST_ASSEMBLY_ASMINST), (std::vector<AX_ELEMENT*>{i[0], i[2]}));
    int fEmpty = 0;
    for (AX_ELEMENT* p : {i[0], i[2]})
        ASSERT_EQ(ax_RemoveFromList(p, AX_LIST_ASSEMBLY_ASMINST, &fEmpty), 0);
    for (AX_ELEMENT*& p : i)
        EXPECT_EQ(ax_FreeInstance(&p), 0);
    EXPECT_EQ(ax_FreeAssembly(&pzAssembly), 0);
}

// ---- Attribute uses ----

class AttrUseListTest : public ListImplTest {
protected:
    // Builds two elements that share one attribute, so that the same relation can be followed from
    // the element's list and from the attribute's list.
    void SetUp() override
    {
        ListImplTest::SetUp();
        m_pzRep = Make<mox::KxmCompRep>();
        m_pzRep->SetCompRepTypeName("brep");
        m_pzFace = Make<mox::KxmBrepFace>();
        m_pzEdge = Make<mox::KxmBrepEdge>();
        m_pzLoop = Make<mox::KxmBrepLoop>();
        m_pzRep->GetCompRepScope()->AddChildElement(m_pzFace);
        m_pzRep->GetCompRepScope()->AddChildElement(m_pzEdge);
        mox::MogCreateAttribute(kPlainType, m_pzRep, &m_pzA);
        mox::MogCreateAttribute(kPlainType, m_pzRep, &m_pzB);
        ASSERT_FALSE(m_pzA.IsNull());
        // The face: A, then a relation from a loop (no attribute), then B.
        mox::MogAttachAttribute(m_pzFace, m_pzA, nullptr, nullptr);
        const int32_t iCode = m_pzLoop->PrepareGruhMeaningCode("$RelElem");
        // The loop is the master here and the face the slave, under the same name that Use() looks
        // up for attributes. Only the class of the master tells this relation from an attribute
        // use, so the lists have to test it.
        ASSERT_NE(m_pzLoop->AddGruhPair(m_pzFace, iCode, 0, false), nullptr);
        mox::MogAttachAttribute(m_pzFace, m_pzB, nullptr, nullptr);
        // The edge: A only.
        mox::MogAttachAttribute(m_pzEdge, m_pzA, nullptr, nullptr);
        // The uses are looked up once and kept as handles. A missing one ends the set-up below, as
        // the tests compare against these handles throughout.
        m_uA = Use(m_pzA, m_pzFace);
        m_uB = Use(m_pzB, m_pzFace);
        m_uE = Use(m_pzA, m_pzEdge);
        ASSERT_NE(m_uA, nullptr);
        ASSERT_NE(m_uB, nullptr);
        ASSERT_NE(m_uE, nullptr);
    }

    void TearDown() override
    {
        // Everything goes before its session.
        m_pzA.Release();
        m_pzB.Release();
        m_pzLoop.Release();
        m_pzEdge.Release();
        m_pzFace.Release();
        m_pzRep.Release();
        ListImplTest::TearDown();
    }

    static AX_ELEMENT* Use(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, const KxmSmartPtr<mox::KxmElement>& pzElement)
    {
        return ax_GetAttrUseHandleOfRelation(pzAttr->FindConnectingRelation(std::string("$RelElem"), pzElement));
    }

    static constexpr int32_t kPlainType = 26;
    KxmSmartPtr<mox::KxmCompRep> m_pzRep;
    KxmSmartPtr<mox::KxmBrepFace> m_pzFace;
    KxmSmartPtr<mox::KxmBrepEdge> m_pzEdge;
    KxmSmartPtr<mox::KxmBrepLoop> m_pzLoop;
    KxmSmartPtr<mox::KxmAttribute> m_pzA, m_pzB;
    // m_uA and m_uB are the uses of A and B by the face, and m_uE is the use of A by the edge. The
    // face's list is therefore m_uA, m_uB, the edge's list m_uE, and the list of attribute A is
    // m_uA, m_uE.
    AX_ELEMENT* m_uA = nullptr;
    AX_ELEMENT* m_uB = nullptr;
    AX_ELEMENT* m_uE = nullptr;
};

TEST_F(AttrUseListTest, AnElementListsOnlyTheRelationsWhoseMasterIsAnAttribute)
{
    const int T = AX_LIST_FACE_ATU;
    // The relation from the loop was added between the two uses. It must be passed over in both
    // directions and left out of the count, which Ring compares with the walk.
    EXPECT_EQ(Ring(H(m_pzFace), T), (std::vector<AX_ELEMENT*>{m_uA, m_uB}));
    EXPECT_EQ(Ring(H(m_pzEdge), AX_LIST_EDGE_ATU), (std::vector<AX_ELEMENT*>{m_uE}));
    // The same handle is the use in the attribute's list, whose parent is
    // the attribute.
    EXPECT_EQ(Ring(H(m_pzA), AX_LIST_ATTRIBUTE_RELELEM), (std::vector<AX_ELEMENT*>{m_uA, m_uE}));
    AX_ELEMENT* pOut = nullptr;
    // The parent depends on the list type given with the use: here it is the attribute, while in
    // the face's list the same handle leads to the face.
    EXPECT_EQ(ax_GetParentElement(m_uA, AX_LIST_ATTRIBUTE_RELELEM, &pOut), 0);
    EXPECT_EQ(pOut, H(m_pzA));
    // Set first changes nothing; swap exchanges the two uses.
    ASSERT_EQ(ax_SetFirstElement(H(m_pzFace), T, m_uB), 0);
    EXPECT_EQ(Ring(H(m_pzFace), T), (std::vector<AX_ELEMENT*>{m_uA, m_uB}));
    // The swap works on the face's side. The order in the attribute's list, compared two lines
    // below, stays as it was.
    ASSERT_EQ(ax_Swap(m_uA, m_uB, T), 0);
    EXPECT_EQ(Ring(H(m_pzFace), T), (std::vector<AX_ELEMENT*>{m_uB, m_uA}));
    EXPECT_EQ(Ring(H(m_pzA), AX_LIST_ATTRIBUTE_RELELEM), (std::vector<AX_ELEMENT*>{m_uA, m_uE}));
    // An element without relations has none; a primitive without format-3
    // element is refused, a body without one reads empty.
    KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Make<mox::KxmBrepVertex>();
    EXPECT_EQ(ax_GetFirstElement(H(pzVertex), AX_LIST_VERTEX_ATU, &pOut), 0);
    EXPECT_EQ(pOut, nullptr);
    _AX_PRIMITIVE* pzPrimitive = nullptr;
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(ax_AllocatePrimitive(&pzPrimitive), 0);
    ASSERT_EQ(ax_AllocateBody(&pzBody), 0);
    m_zLog.Clear();
    // The owner handle is not null, so it passes the test in KliListOps, and the refusal with its
    // text comes from the functions behind it.
    EXPECT_EQ(ax_GetFirstElement(pzPrimitive, AX_LIST_PRIMITIVE_ATU, &pOut), 99);
    EXPECT_TRUE(QrvErrorLogScope::HasExact("KxuRuntimeError", "eType == AX_BODY_TYPE"));
    // Set to a real use, so that the null below must come from the call for the body.
    pOut = m_uA;
    EXPECT_EQ(ax_GetFirstElement(pzBody, AX_LIST_BODY_ATU, &pOut), 0);
    EXPECT_EQ(pOut, nullptr);
    EXPECT_EQ(ax_FreeBody(&pzBody), 0);
    EXPECT_EQ(ax_FreePrimitive(&pzPrimitive), 0);
}

TEST_F(AttrUseListTest, TheCheckingWalkVisitsUsesThatStayAndSkipsRemovedOnes)
{
    // Attribute uses have no id: they are found again in the element's list.
    EXPECT_EQ(WalkRemovingTheSecond(H(m_pzFace), AX_LIST_FACE_ATU), (std::vector<AX_ELEMENT*>{m_uA}));
    // The removed use is gone from the face's list after the walk as well, and the visited one is
    // still in its place.
    EXPECT_EQ(Ring(H(m_pzFace), AX_LIST_FACE_ATU), (std::vector<AX_ELEMENT*>{m_uA}));
}

TEST_F(AttrUseListTest, RemovalAndInsertionWorkOnTheSideOfTheList)
{
    const int T = AX_LIST_FACE_ATU;
    // 7 is neither answer, so the first removal must have written the 0 that is checked after it.
    int fEmpty = 7;
    // Out of the face's list, still in the attribute's.
    ASSERT_EQ(ax_RemoveFromList(m_uA, T, &fEmpty), 0);
    EXPECT_EQ(fEmpty, 0) << "the face is still slave of the loop and of B";
    // One removal, two lists: m_uA is gone from the face's list but keeps its place in the
    // attribute's. That second link is also what keeps the relation from being deleted, so the
    // handle stays usable.
    EXPECT_EQ(Ring(H(m_pzFace), T), (std::vector<AX_ELEMENT*>{m_uB}));
    EXPECT_EQ(Ring(H(m_pzA), AX_LIST_ATTRIBUTE_RELELEM), (std::vector<AX_ELEMENT*>{m_uA, m_uE}));
    AX_ELEMENT* pOut = nullptr;
    m_zLog.Clear();
    // Asking for the owner on the side where the use is no longer linked is an error. The B-rep
    // and body kinds give a null parent for an element that was taken out.
    EXPECT_EQ(ax_GetParentElement(m_uA, T, &pOut), 99);
    EXPECT_TRUE(QrvErrorLogScope::HasExact("KxuRuntimeError", "!pzAttrUseOwner.IsNull()"));

    // Back after the last use; the next of the new last is the first.
    ASSERT_EQ(ax_InsertAfter(m_uA, m_uB, T), 0);
    EXPECT_EQ(Ring(H(m_pzFace), T), (std::vector<AX_ELEMENT*>{m_uB, m_uA}));
    // Taken out again before the push, since a use that is still linked on that side cannot be
    // pushed a second time.
    ASSERT_EQ(ax_RemoveFromList(m_uA, T, &fEmpty), 0);
    ASSERT_EQ(ax_PushFront(m_uA, H(m_pzFace), T), 0);
    EXPECT_EQ(Ring(H(m_pzFace), T), (std::vector<AX_ELEMENT*>{m_uA, m_uB}));
    // A use still linked on that side is refused by the hooks.
    EXPECT_EQ(ax_PushBack(m_uA, H(m_pzFace), T), 99);

    // The edge's only use: the edge is left without relations, its hook goes.
    ASSERT_EQ(ax_RemoveFromList(m_uE, AX_LIST_EDGE_ATU, &fEmpty), 0);
    // The edge was slave of this one relation, so the count of its side falls to 0 and the answer
    // is 1. The relation itself lives on through the attribute's side, which allows the push
    // below.
    EXPECT_EQ(fEmpty, 1);
    // The edge keeps its list object after the removal, but no hook is left in it.
    ASSERT_NE(m_pzEdge->GetGenericRUHListPointer(), nullptr);
    EXPECT_EQ(m_pzEdge->GetGenericRUHListPointer()->GetCount(), 0u);
    // Pushed into an element without a hook of the code: the only relation.
    ASSERT_EQ(ax_PushBack(m_uE, H(m_pzEdge), AX_LIST_EDGE_ATU), 0);
    EXPECT_EQ(Ring(H(m_pzEdge), AX_LIST_EDGE_ATU), (std::vector<AX_ELEMENT*>{m_uE}));
    // One relation in total, counted over both sides, shows that the push linked the existing
    // relation again and did not add a second one.
    EXPECT_EQ(m_pzEdge->GetGruhWholeListSize(true, true), 1);

    // From the attribute's side: removal there keeps the face's list.
    ASSERT_EQ(ax_RemoveFromList(m_uE, AX_LIST_ATTRIBUTE_RELELEM, &fEmpty), 0);
    // Attribute A is still master of m_uA, so its side is not empty.
    EXPECT_EQ(fEmpty, 0);
    EXPECT_EQ(Ring(H(m_pzA), AX_LIST_ATTRIBUTE_RELELEM), (std::vector<AX_ELEMENT*>{m_uA}));
    ASSERT_EQ(ax_PushFront(m_uE, H(m_pzA), AX_LIST_ATTRIBUTE_RELELEM), 0);
    // The push puts m_uE in front and so changes the order of the attribute's list. The edge's
    // list, checked last, was not touched by the removal or the push on the other side.
    EXPECT_EQ(Ring(H(m_pzA), AX_LIST_ATTRIBUTE_RELELEM), (std::vector<AX_ELEMENT*>{m_uE, m_uA}));
    EXPECT_EQ(Ring(H(m_pzEdge), AX_LIST_EDGE_ATU), (std::vector<AX_ELEMENT*>{m_uE}));
}

} // namespace
