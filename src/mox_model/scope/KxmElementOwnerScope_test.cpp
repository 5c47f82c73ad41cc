/*
 * Exercises the scope that an element owner keeps for its attributes, aliases, imported elements
 * and extra elements, and the text paths and references that lead to an alias from other owners. A
 * fixture opens a new session for each test, and small owners with a scope made on demand are
 * nested to give paths of several steps. Many tests follow a reference through one cycle: attached
 * to an alias, turned into a stored path when the alias is unloaded, waiting in an owner's list,
 * and attached again once the alias exists. Others move, delete, transform or archive whole scopes
 * and compare ids, indices, ring order and bytes. Refused calls are matched by the text of the
 * failed condition, so rewording a condition in the library breaks them.
 */
#include "mox_model/scope/KxmElementOwnerScope.h"

#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/KxmExtraElement.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelEventListener.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmVuqElementOwnerEventListener.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmAssyElement.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmImportedElement.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace mox {
namespace {

using test::Bytes;
using test::Load;
using test::Store;
using test::ThrowsWith;

// A scope that answers with the owner that made it.
class KxmTstScope : public KxmElementOwnerScope {
    KXM_DECLARE_DYNCREATE(KxmTstScope)
public:
    KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const override { return KxmSmartPtr<KxmElementOwner>(m_pOwner); }
    // A raw pointer, because the owner holds this scope by smart pointer and a smart pointer back
    // would make the two hold each other. KxmTstOwner sets it in OnGetChildScope and resets it in
    // its destructor; until it is set the scope reports a null owner.
    KxmElementOwner* m_pOwner = nullptr;
};
KXM_IMPLEMENT_DYNCREATE(KxmTstScope, KxmElementOwnerScope)

// An owner with a child scope made on demand; it lives in a parent scope
// when one is given, so that owners nest.
class KxmTstOwner : public KxmElementOwner {
    KXM_DECLARE_DYNCREATE(KxmTstOwner)
public:
    // The scope can outlive its owner, since ScopeOf(MakeOwner()) keeps a pointer to the scope
    // alone. Resetting the raw back pointer makes such a scope answer with a null owner instead of
    // a dangling one.
    ~KxmTstOwner() override
    {
        if (!m_pzScope.IsNull())
            m_pzScope->m_pOwner = nullptr;
    }
    // The first call creates the scope in the owner's object family and links it back; later calls
    // return the same scope. The back link is set before the scope is handed out, so a caller can
    // ask it for its owner at once.
    KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override
    {
        if (m_pzScope.IsNull()) {
            m_pzScope = MogCreateObject<KxmTstScope>(GetObjectFamily());
            m_pzScope->m_pOwner = this;
        }
        return m_pzScope;
    }
    // Null for an owner made without a parent. Such an owner is where an alias path starts; the
    // others add a step to it.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return m_pzParentScope; }
    // The contents of the child scope go first, while this owner is still linked to its parent,
    // and the base class step comes last. The emptied scope object itself stays in m_pzScope.
    void OnDeleteElement() override
    {
        if (!m_pzScope.IsNull())
            m_pzScope->OnDeleteElement();
        m_pzParentScope = nullptr;
        KxmElement::OnDeleteElement();
    }
    KxmSmartPtr<KxmTstScope> m_pzScope;
    // MakeOwner sets this right after creation, before the tests add attributes or aliases,
    // because paths are built by walking up through it.
    KxmSmartPtr<KxmElementOwnerScope> m_pzParentScope;
};
KXM_IMPLEMENT_DYNCREATE(KxmTstOwner, KxmElementOwner)

class KxmTstExtra : public KxmExtraElement {
    KXM_DECLARE_DYNCREATE(KxmTstExtra)
public:
    // Gives a null clone. The tests move, transform, delete and archive extra elements but do not
    // copy them.
    KxmSmartPtr<KxmExtraElement> OnCreateCloneInto(const KxmSmartPtr<KxmElementOwnerScope>&,
                                                   KxmElementMap*) const override
    {
        return {};
    }
    // Counts the calls and ignores both arguments, so a test can tell that an extra element was
    // reached exactly once.
    void OnPostTransformProperties(double, const double*) override { ++m_nTransformed; }
    int m_nTransformed = 0;
};
KXM_IMPLEMENT_DYNCREATE(KxmTstExtra, KxmExtraElement)

class TstPreChangeRecorder : public KxmModelEventListener {
public:
    // Keeps the objects announced before a change and drops events of other types. An object
    // announced twice is stored twice, which makes no difference to Saw.
    void OnEvent(const KxmModelEvent& event) override
    {
        if (event.m_iType == KXM_MODEL_EVENT_OBJECT_PRE_CHANGE)
            m_vChanged.push_back(event.m_pObject);
    }
    bool Saw(const KxmObject* pObject) const
    {
        for (const KxmObject* p : m_vChanged) {
            if (p == pObject)
                return true;
        }
        return false;
    }
    // Raw pointers that hold nothing alive. Saw compares them by identity and does not look into
    // the objects, so a test must keep the object it asks about.
    std::vector<const KxmObject*> m_vChanged;
};

// Collects the owner of each event but keeps the value and matrix of the last one alone, which is
// enough for a test that transforms a single owner.
class TstOwnerEventRecorder : public KxmVuqElementOwnerEventListener {
public:
    void OnPostTransformAllAttribute(const KxmSmartPtr<KxmElementOwner>& pzSource, double dValue,
                                     const double* adMatrix) override
    {
        m_vOwners.push_back(pzSource.Get());
        m_dValue = dValue;
        // Copies the matrix, so the comparison after the event does not depend on the caller's
        // array. The pointer must lead to at least 16 doubles.
        m_vMatrix.assign(adMatrix, adMatrix + 16);
    }
    std::vector<KxmElementOwner*> m_vOwners;
    double m_dValue = 0.0;
    std::vector<double> m_vMatrix;
};

// GoogleTest builds a new fixture for each test, so ids, alias indices and the load-on-demand
// setting of one session do not leak into the next test.
class KxmElementOwnerScopeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        // The table is filled before CreateModel receives it: first the library's classes, then
        // the three defined here. A new test class that MogCreateObject or an archive has to make
        // belongs in this list too.
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KxmTstScope));
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KxmTstOwner));
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KxmTstExtra));
        m_pzSession = KxmModelSession::CreateModel(pzTable);
    }

    // Borrowed from the session, so it must not be used after m_pzSession has gone.
    KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }

    // An owner, inside the parent's child scope when a parent is given.
    KxmSmartPtr<KxmTstOwner> MakeOwner(const KxmSmartPtr<KxmTstOwner>& pzParent = nullptr)
    {
        KxmSmartPtr<KxmTstOwner> pzOwner = MogCreateObject<KxmTstOwner>(Family());
        // Sets the link upward and nothing else. The new owner has no alias in the parent's scope
        // until a test creates one or something like GetAliasPath needs it.
        if (!pzParent.IsNull())
            pzOwner->m_pzParentScope = pzParent->OnGetChildScope();
        return pzOwner;
    }
    // The result does not hold the owner. Tests that later need the owner, for its attributes or
    // its GetCount, keep their own pointer to it.
    static KxmSmartPtr<KxmElementOwnerScope> ScopeOf(const KxmSmartPtr<KxmTstOwner>& pzOwner)
    {
        return pzOwner->OnGetChildScope();
    }
    // Lists the attributes in ring order, so comparing the vector checks membership and position
    // together.
    static std::vector<KxmAttribute*> AttributesOf(const KxmSmartPtr<KxmElementOwnerScope>& pzScope)
    {
        std::vector<KxmAttribute*> v;
        for (auto it = pzScope->GetAttributeList().Begin(); it != pzScope->GetAttributeList().End(); ++it)
            v.push_back(it.GetRawObject());
        return v;
    }
    // Lists the indices in ring order, which is the order in which the aliases entered the scope
    // and not the order of their numbers.
    static std::vector<uint64_t> AliasIndicesOf(const KxmSmartPtr<KxmElementOwnerScope>& pzScope)
    {
        std::vector<uint64_t> v;
        for (auto it = pzScope->GetAliasList().Begin(); it != pzScope->GetAliasList().End(); ++it)
            v.push_back(it.GetRawObject()->GetAliasIndex());
        return v;
    }

    KxmModelSessionPtr m_pzSession;
};

// A root owner R with a child owner C; attribute A of C is aliased as 3/4
// (C's alias in R's scope is 3, A's alias in C's scope is 4).
struct TstTree {
    KxmSmartPtr<KxmTstOwner> pzRoot;
    KxmSmartPtr<KxmTstOwner> pzChild;
    // Their aliases take 1 and 2 in R's scope, which is why C's alias becomes 3.
    std::vector<KxmSmartPtr<KxmAttribute>> vRootAttributes;
    // Their aliases take 1 to 3 in C's scope, which leaves 4 for the target.
    std::vector<KxmSmartPtr<KxmAttribute>> vChildAttributes;
    KxmSmartPtr<KxmAttribute> pzTarget;
    // Holds the alias for as long as it is set. Tests that unload C's aliases reset it so that the
    // tree does not keep the old alias object.
    KxmSmartPtr<KxmElementAlias> pzTargetAlias;
};

} // namespace

// Adds a tree builder and no setup of its own, so tests that need another depth can still nest
// owners with MakeOwner.
class KxmAliasTreeTest : public KxmElementOwnerScopeTest {
protected:
    // The order of the steps fixes the indices that the tests compare. Two aliased attributes come
    // first in R and three in C, so preparing the target's alias yields 4 in C's scope and 3 for C
    // in R's scope, hence the path 3/4. One more alias made earlier in either scope would shift
    // that path.
    TstTree MakeTree()
    {
        TstTree z;
        z.pzRoot = MakeOwner();
        for (int i = 0; i < 2; ++i) {
            z.vRootAttributes.push_back(z.pzRoot->CreateAttribute());
            z.vRootAttributes.back()->PrepareElementAlias();
        }
        z.pzChild = MakeOwner(z.pzRoot);
        for (int i = 0; i < 3; ++i) {
            z.vChildAttributes.push_back(z.pzChild->CreateAttribute());
            // The scope makes these aliases directly, which gives C itself none. C's own alias
            // comes with the target's PrepareElementAlias further down.
            ScopeOf(z.pzChild)->CreateElementAlias(z.vChildAttributes.back());
        }
        z.pzTarget = z.pzChild->CreateAttribute();
        // Makes C's alias in R's scope as well.
        z.pzTargetAlias = z.pzTarget->PrepareElementAlias();
        return z;
    }
};

// ---- Element ids and alias indices ----

TEST_F(KxmElementOwnerScopeTest, AttributeIdsComeFromTheCounterAndAreNeverReused)
{
    KxmSmartPtr<KxmTstOwner> pzOwner = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzScope = ScopeOf(pzOwner);
    KxmSmartPtr<KxmAttribute> a = pzOwner->CreateAttribute();
    KxmSmartPtr<KxmAttribute> b = pzOwner->CreateAttribute();
    KxmSmartPtr<KxmAttribute> c = pzOwner->CreateAttribute();
    EXPECT_EQ(1, a->GetElementId());
    EXPECT_EQ(2, b->GetElementId());
    EXPECT_EQ(3, c->GetElementId());

    // The counter stands at 3 after three attributes and a deletion does not lower it. The next
    // attribute therefore gets 4 rather than the freed 2, and it goes to the end of the ring, not
    // into the gap.
    b->DeleteElement();
    KxmSmartPtr<KxmAttribute> d = pzOwner->CreateAttribute();
    EXPECT_EQ(4, d->GetElementId());
    EXPECT_EQ((std::vector<KxmAttribute*>{a.Get(), c.Get(), d.Get()}), AttributesOf(pzScope));

    // Already in the ring: the place stays, the id is new.
    pzScope->InsertAttribute(a, d);
    EXPECT_EQ((std::vector<KxmAttribute*>{a.Get(), c.Get(), d.Get()}), AttributesOf(pzScope));
    EXPECT_EQ(5, d->GetElementId());

    KxmSmartPtr<KxmAttribute> e = MogCreateObject<KxmAttribute>(Family());
    // A new attribute goes in front of the position given, so a, c, d becomes a, e, c, d. The
    // counter has reached 6 although the ring holds four attributes, whose ids are 1, 3, 6 and 5
    // when read in ring order without e moved: a is 1, e is 6, c is 3, d is 5.
    pzScope->InsertAttribute(c, e);
    EXPECT_EQ((std::vector<KxmAttribute*>{a.Get(), e.Get(), c.Get(), d.Get()}), AttributesOf(pzScope));
    EXPECT_EQ(6, e->GetElementId());
    EXPECT_EQ(6u, pzScope->GetAttributeIdCounter());

    // Only attributes without an id get one.
    e->SetElementIdForMoxInternalUse(-1);
    // An id of -1 marks e as unnumbered. It takes the next number of the counter, 7, and not its
    // former 6, while a keeps 1.
    pzScope->SetElementIdToAllAttribute();
    EXPECT_EQ(7, e->GetElementId());
    EXPECT_EQ(1, a->GetElementId());

    KxmSmartPtr<KxmTstOwner> pzOther = MakeOwner();
    KxmSmartPtr<KxmAttribute> f = pzOther->CreateAttribute();
    // Both arguments are null in the first call, yet the message names the inserted attribute,
    // because a null position is allowed by the condition in the second call. There f sits in the
    // ring of another scope and so cannot mark a place in this one.
    EXPECT_TRUE(ThrowsWith([&] { pzScope->InsertAttribute(nullptr, nullptr); }, "!pzInsertedAttribute.IsNull()"));
    EXPECT_TRUE(ThrowsWith([&] { pzScope->InsertAttribute(f, MogCreateObject<KxmAttribute>(Family())); },
                           "pzPos == NULL || pzPos->m_pzPairRUH == this"));
    EXPECT_TRUE(ThrowsWith([&] { pzScope->AddImportedElement(nullptr); }, "!pzElement.IsNull()"));
    EXPECT_TRUE(ThrowsWith([&] { pzScope->AddExtraElement(nullptr); }, "!pzElement.IsNull()"));
}

TEST_F(KxmElementOwnerScopeTest, AliasIndicesFollowTheNextIndexAndNeverRepeat)
{
    KxmSmartPtr<KxmTstOwner> pzOwner = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzScope = ScopeOf(pzOwner);
    std::vector<KxmSmartPtr<KxmAttribute>> v;
    for (int i = 0; i < 7; ++i)
        v.push_back(pzOwner->CreateAttribute());

    // Indices start at 1 and no alias answers to 0. That leaves 0 free to mean "no particular
    // index" in the requests below.
    EXPECT_EQ(1u, pzScope->GetNextAliasIndex());
    EXPECT_TRUE(pzScope->LookupElementAliasById(0).IsNull());
    EXPECT_EQ(1u, pzScope->CreateElementAlias(v[0])->GetAliasIndex());
    EXPECT_EQ(2u, pzScope->CreateElementAlias(v[1])->GetAliasIndex());

    // Steps: requested index, index given, next index afterwards.
    struct Step {
        uint64_t uRequested;
        uint64_t uGiven;
        uint64_t uNext;
    };
    // With 1 and 2 taken, a request for 7 skips ahead and moves the next index to 8. A request for
    // 0 takes that 8, and 5 fills a gap and leaves the next index at 9. A request for 9 hits the
    // next index itself and moves it to 10. The next index thus stays one above the highest index
    // given.
    const Step aSteps[] = {{7, 7, 8}, {0, 8, 9}, {5, 5, 9}, {9, 9, 10}};
    // The first two attributes have aliases already. The four steps use v[2] to v[5], and v[6] is
    // left for the request that must be refused.
    int i = 2;
    for (const Step& step : aSteps) {
        KxmSmartPtr<KxmElementAlias> pzAlias = pzScope->CreateElementAliasWithSpecifiedIndex(step.uRequested, v[i]);
        EXPECT_EQ(step.uGiven, pzAlias->GetAliasIndex()) << "request " << step.uRequested;
        EXPECT_EQ(step.uNext, pzScope->GetNextAliasIndex()) << "request " << step.uRequested;
        // The element remembers its index apart from the alias. After an unload this is what lets
        // PrepareElementAlias make an alias that old paths still find.
        EXPECT_EQ(static_cast<int64_t>(step.uGiven), v[i]->GetSavedAliasIndex());
        EXPECT_EQ(v[i].Get(), pzAlias->GetLinkedElement().Get());
        EXPECT_EQ(pzAlias.Get(), pzOwner->LookupElementAliasFor(v[i]).Get());
        EXPECT_EQ(pzScope.Get(), pzAlias->GetBelongingScope().Get());
        ++i;
    }
    EXPECT_TRUE(ThrowsWith([&] { pzScope->CreateElementAliasWithSpecifiedIndex(7, v[6]); }, "pzOldAlias.IsNull()"));
    // A refused request must not use up an index, so the next one is still 10.
    EXPECT_EQ(10u, pzScope->GetNextAliasIndex());
    // Index 5 stands after 8 because the ring follows the order of creation. Code that walks the
    // ring cannot count on rising indices.
    EXPECT_EQ((std::vector<uint64_t>{1, 2, 7, 8, 5, 9}), AliasIndicesOf(pzScope));
    EXPECT_EQ(v[4].Get(), pzScope->LookupElementAliasById(5)->GetLinkedElement().Get());
    EXPECT_TRUE(pzScope->LookupElementAliasById(3).IsNull());

    // A second alias of an element replaces the first link.
    KxmSmartPtr<KxmElementAlias> pzFirst = pzScope->LookupElementAliasById(1);
    KxmSmartPtr<KxmElementAlias> pzSecond = pzScope->CreateElementAlias(v[0]);
    EXPECT_TRUE(pzFirst->GetLinkedElement().IsNull());
    EXPECT_EQ(pzSecond.Get(), pzOwner->LookupElementAliasFor(v[0]).Get());
}

// ---- Alias paths ----

TEST_F(KxmElementOwnerScopeTest, AliasPathTextOperations)
{
    // The roots serve as identities here. These operations work on the text and the root pointer
    // without looking up an alias, so indices such as 3 and 12 need not exist.
    KxmSmartPtr<KxmElement> pzRoot(MakeOwner());
    KxmSmartPtr<KxmElement> pzOtherRoot(MakeOwner());

    struct OwnerCase {
        const char* acText;
        const char* acOwnerText;
        uint64_t uLast;
    };
    // Steps are alias indices: unsigned 64-bit, saturating; a negative one is 0.
    const OwnerCase aOwnerCases[] = {{"3/12/5", "3/12", 5},
                                     {"3", "", 0},
                                     {"3/", "3", 0},
                                     {"-4/ +7x", "-4", 7},
                                     {"4/-7", "4", 0},
                                     {"1/99999999999", "1", 99999999999ull},
                                     {"1/18446744073709551615", "1", 18446744073709551615ull},
                                     {"1/99999999999999999999", "1", 18446744073709551615ull}};
    // The owner text is cut at the last slash without reading the numbers, so "-4/ +7x" gives
    // "-4". The last step is read as a number: the blank and the plus sign are skipped and reading
    // stops at x, giving 7. A path without a slash has an empty owner text and a last value of 0,
    // so "3" gives 0 and not 3.
    for (const OwnerCase& c : aOwnerCases) {
        const KxmAliasPath zPath(pzRoot, c.acText);
        const KxmAliasPath zOwner = zPath.GetOwnerPath();
        EXPECT_EQ(c.acOwnerText, zOwner.GetPathText()) << c.acText;
        // An empty owner text comes with a null root, so the owner path of a one-step path is not
        // valid even though the path itself has a root.
        EXPECT_EQ(c.acOwnerText[0] == '\0', zOwner.GetRootElement().IsNull()) << c.acText;
        EXPECT_EQ(c.uLast, zPath.GetLastValue()) << c.acText;
    }

    struct OwnerOfCase {
        const char* acOwner;
        const char* acOther;
        bool bSameRoot;
        bool bOwner;
    };
    // Ownership goes by whole steps and not by leading characters: "3" owns "3/12" but not "31/2",
    // and "3/1" does not own "3/12". A path owns neither itself nor a path above it, and equal
    // text under another root does not count.
    const OwnerOfCase aOwnerOf[] = {{"3", "3/12", true, true},      {"3", "31/2", true, false},
                                    {"3", "3", true, false},        {"3/12", "3/12/5", true, true},
                                    {"3/1", "3/12", true, false},   {"3", "3/12", false, false},
                                    {"3/12", "3", true, false}};
    for (const OwnerOfCase& c : aOwnerOf) {
        const KxmAliasPath zOwner(pzRoot, c.acOwner);
        const KxmAliasPath zOther(c.bSameRoot ? pzRoot : pzOtherRoot, c.acOther);
        EXPECT_EQ(c.bOwner, zOwner.IsOwnerOf(zOther)) << c.acOwner << " of " << c.acOther;
    }

    EXPECT_EQ("3/12/7", KxmAliasPath(pzRoot, "3/12").Concatenate(7).GetPathText());
    // 0x100000003 is 4294967299. Cut to 32 bits it would be 3 and name a different alias, so the
    // step has to be written with its full width.
    EXPECT_EQ("3/4294967299", KxmAliasPath(pzRoot, "3").Concatenate(0x100000003ull).GetPathText());
    EXPECT_EQ("3/18446744073709551615", KxmAliasPath(pzRoot, "3").Concatenate(~0ull).GetPathText());
    // The slash is written even after an empty text. The result has an empty first step, and
    // FindAlias finds nothing for a path of that form.
    EXPECT_EQ("/7", KxmAliasPath(pzRoot, "").Concatenate(7).GetPathText());
    EXPECT_EQ(pzRoot.Get(), KxmAliasPath(pzRoot, "3").Concatenate(1).GetRootElement().Get());

    std::string strHead, strRest;
    // SeparatePath cuts at the first slash, whereas GetOwnerPath cuts at the last one. It serves a
    // walk from the root downward: take a step, then go on with the rest.
    KxmAliasPath::SeparatePath("3/12/5", &strHead, &strRest);
    EXPECT_EQ("3", strHead);
    EXPECT_EQ("12/5", strRest);
    KxmAliasPath::SeparatePath("/3", &strHead, &strRest);
    EXPECT_EQ("", strHead);
    EXPECT_EQ("3", strRest);
    // Either output pointer may be null when the caller needs just one part. A text without a
    // slash is its own head.
    KxmAliasPath::SeparatePath("42", &strHead, nullptr);
    EXPECT_EQ("42", strHead);
    strRest = "12/5";
    // The same string is input and output here, as in a loop that eats one step at a time. The
    // function must finish reading "12/5" before it writes "5" over it.
    KxmAliasPath::SeparatePath(strRest, nullptr, &strRest);
    EXPECT_EQ("5", strRest);

    EXPECT_TRUE(KxmAliasPath(pzRoot, "3") == KxmAliasPath(pzRoot, "3"));
    EXPECT_FALSE(KxmAliasPath(pzRoot, "3") == KxmAliasPath(pzOtherRoot, "3"));
    // Equality compares root and text, not the alias that is named. "3" and "3/" lead FindAlias to
    // the same alias and still count as different paths.
    EXPECT_FALSE(KxmAliasPath(pzRoot, "3") == KxmAliasPath(pzRoot, "3/"));
    EXPECT_TRUE(KxmAliasPath(pzRoot, "3").IsValid());
    // A path needs both a root and a text to be valid; the next two checks each leave out one of
    // them.
    EXPECT_FALSE(KxmAliasPath(pzRoot, "").IsValid());
    EXPECT_FALSE(KxmAliasPath(nullptr, "3").IsValid());
    KxmAliasPath zCleared(pzRoot, "3");
    zCleared.Clear();
    EXPECT_TRUE(zCleared == KxmAliasPath());
}

TEST_F(KxmAliasTreeTest, PathsAreMadeAlongTheOwnersAndFoundAgain)
{
    TstTree z = MakeTree();
    EXPECT_EQ(4u, z.pzTargetAlias->GetAliasIndex());
    const KxmSmartPtr<KxmElementAlias> pzChildAlias = ScopeOf(z.pzRoot)->LookupElementAliasById(3);
    ASSERT_FALSE(pzChildAlias.IsNull());
    EXPECT_EQ(z.pzChild.Get(), pzChildAlias->GetLinkedElement().Get());

    // The path starts at the outermost owner and takes a step for each alias on the way down, here
    // C's 3 and the target's 4. R has no parent scope and appears as the root, not as a step.
    const KxmAliasPath zPath = z.pzTargetAlias->GetAliasPath();
    EXPECT_EQ(z.pzRoot.Get(), zPath.GetRootElement().Get());
    EXPECT_EQ("3/4", zPath.GetPathText());
    EXPECT_EQ(z.pzChild.Get(), z.pzTargetAlias->GetElementOwner().Get());

    struct FindCase {
        const char* acText;
        KxmElementAlias* pExpected;
    };
    // Steps are compared as numbers, so " +3/04" leads to the same alias as "3/4", and a trailing
    // slash is ignored. An empty step at the front or in the middle finds nothing, just like an
    // index that is not in use.
    const FindCase aCases[] = {{"3/4", z.pzTargetAlias.Get()}, {" +3/04", z.pzTargetAlias.Get()},
                               {"3", pzChildAlias.Get()},      {"3/", pzChildAlias.Get()},
                               {"/3", nullptr},                {"3/9", nullptr},
                               {"3//4", nullptr},
                               {"7/1", nullptr}};
    for (const FindCase& c : aCases) {
        // The flag starts as false, so the check below proves that FindAlias sets it. It turns
        // true for paths that find nothing as well, because it tells whether the owner was loaded
        // and not whether the alias exists.
        bool bOwnerLoaded = false;
        EXPECT_EQ(c.pExpected, KxmAliasPath(z.pzRoot, c.acText).FindAlias(&bOwnerLoaded).Get()) << c.acText;
        EXPECT_TRUE(bOwnerLoaded) << c.acText;
    }
    // Alias 1 of the root's scope names an attribute, which has no scope below it.
    EXPECT_TRUE(ThrowsWith([&] { KxmAliasPath(z.pzRoot, "1/1").FindAlias(nullptr); }, "!pzSubOwner.IsNull()"));
    EXPECT_TRUE(ThrowsWith([&] { KxmAliasPath(z.pzRoot, "").FindAlias(nullptr); }, "IsValid()"));
}

// Alias indices past 32 bits are made into paths and found through them.
TEST_F(KxmAliasTreeTest, AnAliasIndexAbove32BitsIsFoundThroughItsPath)
{
    KxmSmartPtr<KxmTstOwner> pzRoot = MakeOwner();
    KxmSmartPtr<KxmTstOwner> pzLeaf = MakeOwner(pzRoot);
    KxmSmartPtr<KxmAttribute> pzAttribute = pzLeaf->CreateAttribute();
    // The low 32 bits of this index are 3, so a cut anywhere on the way would show up as a
    // different step. The second index lies close to the top of the 64-bit range and would not
    // survive a signed conversion.
    const uint64_t uOwnerIndex = 0x100000003ull;
    const uint64_t uIndex = 0xFFFFFFFFFFFFFFF0ull;
    // The leaf gets its alias before a path is asked for. Otherwise GetAliasPath would make one
    // with the next free index, 1.
    ScopeOf(pzRoot)->CreateElementAliasWithSpecifiedIndex(uOwnerIndex, KxmSmartPtr<KxmElement>(pzLeaf));
    KxmSmartPtr<KxmElementAlias> pzAlias =
        ScopeOf(pzLeaf)->CreateElementAliasWithSpecifiedIndex(uIndex, KxmSmartPtr<KxmElement>(pzAttribute));

    const KxmAliasPath zPath = pzAlias->GetAliasPath();
    EXPECT_EQ("4294967299/18446744073709551600", zPath.GetPathText());
    EXPECT_EQ(uIndex, zPath.GetLastValue());
    EXPECT_EQ(pzAlias.Get(), zPath.FindAlias(nullptr).Get());
    // Taking off the last step and putting it back must give a path to the same alias, which needs
    // both operations to keep the full number.
    EXPECT_EQ(pzAlias.Get(), zPath.GetOwnerPath().Concatenate(uIndex).FindAlias(nullptr).Get());
    // The same digits cut to 32 bits name nothing.
    EXPECT_EQ(nullptr, KxmAliasPath(KxmSmartPtr<KxmElement>(pzRoot), "3").FindAlias(nullptr).Get());
}

// GetAliasPath is more than a read: it makes an alias for an owner on the way up that has none.
// Here the leaf gets index 1 in the middle scope and the middle owner gets 1 in the root scope,
// which gives 1/1/1. Asking for a path can therefore change scopes other than the alias's own.
TEST_F(KxmAliasTreeTest, AskingForAPathGivesEveryOwnerAnAlias)
{
    KxmSmartPtr<KxmTstOwner> pzRoot = MakeOwner();
    KxmSmartPtr<KxmTstOwner> pzMiddle = MakeOwner(pzRoot);
    KxmSmartPtr<KxmTstOwner> pzLeaf = MakeOwner(pzMiddle);
    KxmSmartPtr<KxmAttribute> pzAttribute = pzLeaf->CreateAttribute();
    // Made by the scope directly: no owner has an alias yet.
    KxmSmartPtr<KxmElementAlias> pzAlias = ScopeOf(pzLeaf)->CreateElementAlias(pzAttribute);
    EXPECT_TRUE(AliasIndicesOf(ScopeOf(pzRoot)).empty());

    const KxmAliasPath zPath = pzAlias->GetAliasPath();
    EXPECT_EQ("1/1/1", zPath.GetPathText());
    EXPECT_EQ(pzRoot.Get(), zPath.GetRootElement().Get());
    EXPECT_EQ(1u, AliasIndicesOf(ScopeOf(pzRoot)).size());
    EXPECT_EQ(pzAlias.Get(), zPath.FindAlias(nullptr).Get());
    EXPECT_EQ(pzMiddle.Get(), ScopeOf(pzRoot)->LookupElementAliasById(1)->GetLinkedElement().Get());
}

TEST_F(KxmElementOwnerScopeTest, PathTextFormNeedsAComponentRoot)
{
    KxmSmartPtr<KxmComponent> pzComponent = MogCreateObject<KxmComponent>(Family());
    pzComponent->SetComponentID(42);
    // Both ids are set to 42, so the expected "c42" does not tell which of them the text is taken
    // from.
    pzComponent->SetElementIdForMoxInternalUse(42);
    EXPECT_EQ("c42/3/12/5", KxmAliasPath(KxmSmartPtr<KxmElement>(pzComponent), "3/12/5").ToString());

    KxmSmartPtr<KxmElement> pzOwner(MakeOwner());
    EXPECT_TRUE(ThrowsWith([&] { KxmAliasPath(pzOwner, "3").ToString(); },
                           "GetRootElement().DynamicCast( pzComponent )"));
    // This root is not a component either, but the message names IsValid(), so validity is checked
    // before the kind of root.
    EXPECT_TRUE(ThrowsWith([&] { KxmAliasPath(pzOwner, "").ToString(); }, "IsValid()"));
}

// ---- Element references across owners ----

TEST_F(KxmAliasTreeTest, ElementReferencesResolveAcrossOwnersAndDieWithTheAlias)
{
    TstTree z = MakeTree();
    KxmSmartPtr<KxmTstOwner> pzImporter = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzImporterScope = ScopeOf(pzImporter);

    // Passing no occurrence yields a plain imported element. An occurrence as the first argument
    // would make an assembly element.
    KxmSmartPtr<KxmImportedElementBase> pzRef = pzImporterScope->CreateElementReference(nullptr, z.pzTargetAlias);
    ASSERT_FALSE(pzRef.IsNull());
    EXPECT_FALSE(pzRef->IsAssyElement());
    EXPECT_TRUE(pzRef->GetSpecifyingOcc().IsNull());
    EXPECT_EQ(z.pzTarget.Get(), pzRef->GetReferredElement().Get());
    EXPECT_EQ(z.pzTargetAlias.Get(), pzRef->GetReferredElementAlias_Raw().Get());
    EXPECT_EQ(pzImporterScope.Get(), pzRef->GetElementOwnerScope().Get());
    EXPECT_EQ(pzImporter.Get(), pzRef->GetElementOwner().Get());
    EXPECT_EQ(1u, z.pzTargetAlias->GetReferringElementCount());
    // A loaded reference keeps no path of its own.
    EXPECT_FALSE(pzRef->GetReferredAliasPath().IsValid());
    // This path is worked out from the attached alias, while GetReferredAliasPath above returns
    // the stored one, which is empty as long as the reference has not been unloaded or archived.
    EXPECT_EQ("3/4", pzRef->GetReferredElementAliasPath().GetPathText());

    // A second reference to the same alias, and one moved to another alias.
    KxmSmartPtr<KxmImportedElement> pzSecond = pzImporterScope->CreateImportedElement(z.pzTargetAlias);
    EXPECT_EQ(2u, z.pzTargetAlias->GetReferringElementCount());
    const KxmSmartPtr<KxmElementAlias> pzOtherAlias = ScopeOf(z.pzChild)->LookupElementAliasById(1);
    // Moving a reference signs it off from the old alias, so the target's count drops from 2 to 1.
    // Were it left signed on, deleting the target alias below would delete this reference too.
    pzSecond->SetReferredElementAlias(pzOtherAlias);
    EXPECT_EQ(1u, z.pzTargetAlias->GetReferringElementCount());
    EXPECT_EQ(z.vChildAttributes[0].Get(), pzSecond->GetReferredElement().Get());

    EXPECT_TRUE(ThrowsWith([&] { pzImporterScope->CreateElementReference(nullptr, KxmSmartPtr<KxmElementAlias>()); },
                           "!pzAlias.IsNull()"));
    const KxmSmartPtr<KxmElementAlias> pzOwnAlias = pzImporterScope->CreateElementAlias(pzImporter->CreateAttribute());
    // A reference has to lead out of its scope. An alias that belongs to the importing scope
    // itself is refused.
    EXPECT_TRUE(ThrowsWith([&] { pzImporterScope->CreateElementReference(nullptr, pzOwnAlias); },
                           "pzAlias->GetBelongingScope() != KxmElementOwnerScopePtr(this)"));

    // Deleting the alias deletes the references to it, in any scope.
    z.pzTargetAlias->DeleteElement();
    EXPECT_TRUE(z.pzTargetAlias->IsDeletedObject());
    EXPECT_TRUE(pzRef->GetElementOwnerScope().IsNull());
    // pzSecond was moved to another alias earlier, so it is the one reference that remains.
    EXPECT_EQ(1u, pzImporterScope->GetImportedElementList().GetSize());
    // The element's next alias takes the index it kept, with nothing referring.
    const KxmSmartPtr<KxmElementAlias> pzNext = z.pzTarget->PrepareElementAlias();
    EXPECT_EQ(4u, pzNext->GetAliasIndex());
    EXPECT_EQ(0u, pzNext->GetReferringElementCount());
}

// Follows one reference through an unload and back. GetReferredElementAlias merely answers the
// question where the alias is, whereas FindLoadedAlias attaches it and takes the reference out of
// the waiting list.
TEST_F(KxmAliasTreeTest, UnloadedAliasesTurnIntoPathsAndAreFoundAgain)
{
    TstTree z = MakeTree();
    KxmSmartPtr<KxmTstOwner> pzImporter = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzImporterScope = ScopeOf(pzImporter);
    KxmSmartPtr<KxmImportedElementBase> pzRef = pzImporterScope->CreateElementReference(nullptr, z.pzTargetAlias);
    z.pzTargetAlias = nullptr;

    ScopeOf(z.pzChild)->UnloadAllAlias();
    EXPECT_TRUE(AliasIndicesOf(ScopeOf(z.pzChild)).empty());
    EXPECT_TRUE(pzRef->GetReferredElementAlias_Raw().IsNull());
    EXPECT_TRUE(pzRef->GetReferredAliasPath() == KxmAliasPath(KxmSmartPtr<KxmElement>(z.pzRoot), "3/4"));
    EXPECT_TRUE(pzRef->IsWaitingForUnloadedAlias());
    // GetCount gives the number of references waiting with C. It falls back to 0 when
    // FindLoadedAlias succeeds further down.
    EXPECT_EQ(1u, z.pzChild->GetCount());
    // The index stays with the element while its alias is gone. The stored path 3/4 remains usable
    // because the alias made later takes this 4 again.
    EXPECT_EQ(4, z.pzTarget->GetSavedAliasIndex());

    // Gone for now: nothing to attach to, nor to find on demand.
    EXPECT_FALSE(pzRef->FindLoadedAlias());
    EXPECT_TRUE(pzRef->GetReferredElement().IsNull());
    // Even a search on demand has to come back empty here, as C's scope is in memory and its alias
    // ring has been emptied.
    m_pzSession->SetLoadOnDemand(true);
    EXPECT_TRUE(pzRef->GetReferredElementAlias().IsNull());
    m_pzSession->SetLoadOnDemand(false);

    // Made again with the index the element kept.
    const KxmSmartPtr<KxmElementAlias> pzAgain = z.pzTarget->PrepareElementAlias();
    EXPECT_EQ(4u, pzAgain->GetAliasIndex());

    // Without loading on demand the path is not searched.
    m_pzSession->SetLoadOnDemand(false);
    EXPECT_TRUE(pzRef->GetReferredElementAlias().IsNull());
    // With it the alias is found but not attached.
    m_pzSession->SetLoadOnDemand(true);
    EXPECT_EQ(pzAgain.Get(), pzRef->GetReferredElementAlias().Get());
    EXPECT_TRUE(pzRef->GetReferredElementAlias_Raw().IsNull());
    m_pzSession->SetLoadOnDemand(false);

    EXPECT_TRUE(pzRef->FindLoadedAlias());
    EXPECT_EQ(pzAgain.Get(), pzRef->GetReferredElementAlias_Raw().Get());
    EXPECT_FALSE(pzRef->IsWaitingForUnloadedAlias());
    EXPECT_EQ(0u, z.pzChild->GetCount());
    EXPECT_EQ(z.pzTarget.Get(), pzRef->GetReferredElement().Get());
    // The stored path stays until something clears it.
    EXPECT_TRUE(pzRef->GetReferredAliasPath().IsValid());
    // Works on a stored path and throws when there is none. With the alias attached it drops the
    // path, which is redundant by then.
    pzRef->UpdateAliasPath();
    EXPECT_FALSE(pzRef->GetReferredAliasPath().IsValid());
}

TEST_F(KxmAliasTreeTest, WaitingReferencesLeaveTheirListOnlyWhenTheyFindTheAlias)
{
    TstTree z = MakeTree();
    KxmSmartPtr<KxmElementOwnerScope> pzScope = ScopeOf(MakeOwner());
    // Taken while the target still has its alias. After the unload this path is what the
    // references below are made from.
    const KxmAliasPath zPath = z.pzTargetAlias->GetAliasPath();
    ScopeOf(z.pzChild)->UnloadAllAlias();
    z.pzTargetAlias = nullptr;

    // The owner is the element the owner path names.
    KxmSmartPtr<KxmImportedElement> pzRef = pzScope->CreateImportedElement(zPath);
    EXPECT_TRUE(pzRef->IsWaitingForUnloadedAlias());
    // The path is 3/4, so its owner path is 3, and that names C. The reference waits with C
    // because its target alias would appear in C's scope.
    EXPECT_EQ(1u, z.pzChild->GetCount());
    EXPECT_TRUE(pzRef->GetReferredElementAlias_Raw().IsNull());

    // An owner path that finds nothing leaves the root as owner.
    KxmSmartPtr<KxmImportedElementBase> pzLost =
        pzScope->CreateElementReference(nullptr, KxmAliasPath(KxmSmartPtr<KxmElement>(z.pzRoot), "9/4"));
    EXPECT_EQ(1u, z.pzRoot->GetCount());

    // Unloading again moves a waiting element from list to list without complaint.
    pzRef->OnSetUnloadedAlias(nullptr, zPath, z.pzRoot);
    // The reference can be in one waiting list at a time: C's count falls from 1 to 0 and the
    // root's rises from 1 to 2, with pzLost as the other entry.
    EXPECT_EQ(0u, z.pzChild->GetCount());
    EXPECT_EQ(2u, z.pzRoot->GetCount());

    // Setting the alias directly does not take it out of the list.
    const KxmSmartPtr<KxmElementAlias> pzAlias = z.pzTarget->PrepareElementAlias();
    pzRef->SetReferredElementAlias(pzAlias);
    EXPECT_TRUE(pzRef->IsWaitingForUnloadedAlias());
    EXPECT_FALSE(pzRef->GetReferredAliasPath().IsValid());
    // Attaching the alias cleared the stored path but left the list entry, so the entry is removed
    // in a step of its own. The root's count goes from 2 to 1, and pzLost stays.
    pzRef->RemovePairOfReferredUnloadedAlias();
    EXPECT_EQ(1u, z.pzRoot->GetCount());

    EXPECT_TRUE(ThrowsWith([&] { pzScope->CreateImportedElement(KxmAliasPath()); }, "zAliasPath.IsValid()"));
    // This element has no scope, alias or path, so each call below stops at its own precondition.
    KxmSmartPtr<KxmImportedElement> pzBare = MogCreateObject<KxmImportedElement>(Family());
    EXPECT_TRUE(ThrowsWith([&] { pzBare->FindLoadedAlias(); }, "!GetReferredElementAlias_Raw().IsNull()"));
    EXPECT_TRUE(ThrowsWith([&] { pzBare->SetUnloadedElementAliasPath(KxmAliasPath()); }, "zPath.IsValid()"));
    EXPECT_TRUE(ThrowsWith([&] { pzBare->UpdateAliasPath(); }, "GetReferredAliasPath().IsValid()"));
    EXPECT_TRUE(ThrowsWith([&] { pzBare->SetLoadedImportedElementData(nullptr); }, "!pzReferredAlias.IsNull()"));

    KxmSmartPtr<KxmAssyElement> pzAssy = MogCreateObject<KxmAssyElement>(Family());
    EXPECT_TRUE(pzAssy->IsAssyElement());
    EXPECT_TRUE(pzAssy->GetSpecifyingOcc().IsNull());
    // A null occurrence is accepted by a plain imported element, as above, but an assembly element
    // needs one. The refused call must not leave the element in a waiting list, which the last
    // check confirms.
    EXPECT_TRUE(ThrowsWith([&] { pzAssy->OnSetUnloadedAlias(nullptr, zPath, z.pzRoot); }, "!pzSpecifyingOcc.IsNull()"));
    EXPECT_TRUE(ThrowsWith([&] { pzAssy->SetLoadedAssyElementData(nullptr, pzAlias); }, "!pzOcc.IsNull()"));
    EXPECT_TRUE(ThrowsWith([&] { pzAssy->SetSpecifyingOcc(nullptr); }, "!pzOcc.IsNull()"));
    EXPECT_FALSE(pzAssy->IsWaitingForUnloadedAlias());
}

TEST_F(KxmElementOwnerScopeTest, AssemblyElementsReferThroughAnOccurrenceOfTheirTree)
{
    KxmSmartPtr<KxmCompRep> pzCompRep = MogCreateObject<KxmCompRep>(Family());
    KxmSmartPtr<KxmAttribute> pzTarget = pzCompRep->CreateAttribute();
    KxmSmartPtr<KxmElementAlias> pzAlias = pzTarget->PrepareElementAlias();
    KxmSmartPtr<KxmOccTree> pzTree = MogCreateObject<KxmOccTree>(Family());
    // The same representation is shown by the occurrence and owns the alias.
    // SetLoadedAssyElementData insists on this match, so the two cannot be chosen independently.
    KxmSmartPtr<KxmOccurrence> pzOcc = pzTree->CreateRootOccurrence(pzCompRep);
    KxmSmartPtr<KxmElementOwnerScope> pzTreeScope = pzTree->OnGetChildScope();

    KxmSmartPtr<KxmImportedElementBase> pzRef = pzTreeScope->CreateElementReference(pzOcc, pzAlias);
    ASSERT_TRUE(pzRef->IsAssyElement());
    EXPECT_EQ(pzOcc.Get(), pzRef->GetSpecifyingOcc().Get());
    EXPECT_EQ(pzTarget.Get(), pzRef->GetReferredElement().Get());
    EXPECT_EQ(pzTree.Get(), pzRef->GetElementOwner().Get());

    // Unloading keeps the occurrence and waits with the representation.
    pzCompRep->OnGetChildScope()->UnloadAllAlias();
    EXPECT_TRUE(pzAlias->GetLinkedElement().IsNull());
    EXPECT_EQ(pzOcc.Get(), pzRef->GetSpecifyingOcc().Get());
    EXPECT_TRUE(pzRef->IsWaitingForUnloadedAlias());
    EXPECT_EQ(1u, pzCompRep->GetCount());
    // The representation lies in no component here and is therefore the root of its own path, so a
    // single step is enough.
    EXPECT_EQ("1", pzRef->GetReferredAliasPath().GetPathText());
    pzAlias = pzTarget->PrepareElementAlias();
    // A new alias of the scope, though the old one is still held here.
    EXPECT_EQ(1u, pzAlias->GetAliasIndex());
    EXPECT_EQ(pzCompRep->OnGetChildScope().Get(), pzAlias->GetBelongingScope().Get());
    EXPECT_TRUE(pzRef->FindLoadedAlias());
    EXPECT_EQ(pzTarget.Get(), pzRef->GetReferredElement().Get());

    // The occurrence must be one of the element's tree and show the alias's owner.
    KxmSmartPtr<KxmOccTree> pzOtherTree = MogCreateObject<KxmOccTree>(Family());
    // This occurrence shows the right representation but belongs to another tree, so the checks
    // below fail on the tree alone.
    KxmSmartPtr<KxmOccurrence> pzForeignOcc = pzOtherTree->CreateRootOccurrence(pzCompRep);
    KxmSmartPtr<KxmAssyElement> pzAssy = MogCreateObject<KxmAssyElement>(Family());
    // The element joins the scope first, because the checks compare the occurrence's tree with the
    // element's owner, and an element outside a scope would fail them for the wrong reason.
    pzTreeScope->AddImportedElement(pzAssy);
    EXPECT_TRUE(ThrowsWith([&] { pzAssy->SetLoadedAssyElementData(pzForeignOcc, pzAlias); },
                           "GetElementOwner() == pzOcc->GetOwnerOccTree()"));
    EXPECT_TRUE(ThrowsWith([&] { pzAssy->SetSpecifyingOcc(pzForeignOcc); },
                           "GetElementOwner() == pzOcc->GetOwnerOccTree()"));
    KxmSmartPtr<KxmTstOwner> pzOwner = MakeOwner();
    KxmSmartPtr<KxmElementAlias> pzElsewhere = ScopeOf(pzOwner)->CreateElementAlias(pzOwner->CreateAttribute());
    EXPECT_TRUE(ThrowsWith([&] { pzAssy->SetLoadedAssyElementData(pzOcc, pzElsewhere); },
                           "pzOcc->GetUsedRepresentation() == pzReferredAlias->GetBelongingScope()->GetOwnerElement()"));
    // The refused calls have left the occurrence unset, so the valid one below starts from a clean
    // element.
    EXPECT_TRUE(pzAssy->GetSpecifyingOcc().IsNull());
    pzAssy->SetSpecifyingOcc(pzOcc);
    EXPECT_EQ(pzOcc.Get(), pzAssy->GetSpecifyingOcc().Get());
}

TEST_F(KxmElementOwnerScopeTest, SearchingOnDemandAsksTheRepresentationThatHoldsTheAlias)
{
    KxmSmartPtr<KxmComponent> pzComponent = MogCreateObject<KxmComponent>(Family());
    pzComponent->SetComponentID(5);
    pzComponent->SetElementIdForMoxInternalUse(5);
    KxmSmartPtr<KxmCompRep> pzCompRep = MogCreateObject<KxmCompRep>(Family());
    // Once the representation lies in a component, the component becomes the root of the path and
    // the representation adds a step of its own. The target's path is 1/1 and not 1 as in the test
    // before.
    pzComponent->GetComponentScope()->AddRepresentation(pzCompRep);
    KxmSmartPtr<KxmAttribute> pzTarget = pzCompRep->CreateAttribute();
    const KxmAliasPath zPath = pzTarget->PrepareElementAlias()->GetAliasPath();
    EXPECT_EQ(pzComponent.Get(), zPath.GetRootElement().Get());
    EXPECT_EQ("c5/1/1", zPath.ToString());

    KxmSmartPtr<KxmImportedElementBase> pzRef =
        ScopeOf(MakeOwner())->CreateElementReference(nullptr, pzTarget->PrepareElementAlias());
    pzCompRep->OnGetChildScope()->UnloadAllAlias();
    EXPECT_TRUE(pzRef->GetReferredAliasPath() == zPath);
    EXPECT_EQ(1u, pzCompRep->GetCount());

    // The representation is loaded already, so the search still finds nothing.
    m_pzSession->SetLoadOnDemand(true);
    EXPECT_TRUE(pzRef->GetReferredElementAlias().IsNull());
    // The attribute gets its saved index back, so the unchanged path 1/1 finds the alias at the
    // next search.
    pzTarget->PrepareElementAlias();
    EXPECT_FALSE(pzRef->GetReferredElementAlias().IsNull());
    m_pzSession->SetLoadOnDemand(false);
    // The search has found the alias without attaching it. FindLoadedAlias does that and also
    // takes the reference out of the representation's list.
    EXPECT_TRUE(pzRef->GetReferredElementAlias_Raw().IsNull());
    EXPECT_TRUE(pzRef->FindLoadedAlias());
    EXPECT_EQ(0u, pzCompRep->GetCount());
}

// ---- Moves, refreshes, copies ----

TEST_F(KxmElementOwnerScopeTest, MovingAllElementsRenumbersAttributesAndRemakesAliases)
{
    KxmSmartPtr<KxmTstOwner> pzSourceOwner = MakeOwner();
    KxmSmartPtr<KxmTstOwner> pzTargetOwner = MakeOwner();
    KxmSmartPtr<KxmTstOwner> pzThird = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzSource = ScopeOf(pzSourceOwner);
    KxmSmartPtr<KxmElementOwnerScope> pzTarget = ScopeOf(pzTargetOwner);

    // Gives the target scope an attribute and an alias numbered 1, so the numbers of the incoming
    // elements collide and have to change.
    KxmSmartPtr<KxmAttribute> q1 = pzTargetOwner->CreateAttribute();
    pzTarget->CreateElementAlias(q1);
    KxmSmartPtr<KxmAttribute> p1 = pzSourceOwner->CreateAttribute();
    KxmSmartPtr<KxmAttribute> p2 = pzSourceOwner->CreateAttribute();
    KxmSmartPtr<KxmElementAlias> pzP1Alias = pzSource->CreateElementAlias(p1);
    pzSource->CreateElementAlias(p2);
    KxmSmartPtr<KxmImportedElementBase> pzOutside = ScopeOf(pzThird)->CreateElementReference(nullptr, pzP1Alias);
    // Leads from the source to an alias of the target. After the move the reference lies in the
    // same scope as its alias, which CreateElementReference would refuse, and it has to arrive all
    // the same.
    KxmSmartPtr<KxmImportedElementBase> pzInside =
        pzSource->CreateElementReference(nullptr, pzTarget->LookupElementAliasById(1));
    KxmSmartPtr<KxmTstExtra> pzExtra = MogCreateObject<KxmTstExtra>(Family());
    pzSource->AddExtraElement(pzExtra);

    // The scope itself as source changes nothing.
    pzTarget->MoveAllElementsInElementOwnerFrom(pzTarget);
    EXPECT_EQ(1, q1->GetElementId());
    EXPECT_EQ(2u, pzTarget->GetNextAliasIndex());
    EXPECT_TRUE(ThrowsWith([&] { pzTarget->MoveAllElementsInElementOwnerFrom(nullptr); }, "!pzSource.IsNull()"));

    pzTarget->MoveAllElementsInElementOwnerFrom(pzSource);
    // The moved attributes follow the existing one in their old order and are numbered on from the
    // target's counter: p1 goes from 1 to 2 and p2 from 2 to 3.
    EXPECT_EQ((std::vector<KxmAttribute*>{q1.Get(), p1.Get(), p2.Get()}), AttributesOf(pzTarget));
    EXPECT_EQ(2, p1->GetElementId());
    EXPECT_EQ(3, p2->GetElementId());
    EXPECT_TRUE(AttributesOf(pzSource).empty());
    EXPECT_EQ(pzTarget.Get(), pzInside->GetElementOwnerScope().Get());
    EXPECT_EQ(0u, pzSource->GetImportedElementList().GetSize());
    EXPECT_EQ(pzTarget.Get(), pzExtra->GetElementOwnerScope().Get());
    EXPECT_EQ(0u, pzSource->GetExtraElementList().GetSize());

    // The aliases were made again here, with new indices, and the outside
    // reference follows.
    EXPECT_TRUE(AliasIndicesOf(pzSource).empty());
    EXPECT_EQ((std::vector<uint64_t>{1, 2, 3}), AliasIndicesOf(pzTarget));
    EXPECT_TRUE(pzP1Alias->IsDeletedObject());
    // Deleting an alias deletes the references to it, so this one had to be passed to the new
    // alias before the old one went.
    EXPECT_EQ(p1.Get(), pzOutside->GetReferredElement().Get());
    EXPECT_EQ(pzTarget.Get(), pzOutside->GetReferredElementAlias_Raw()->GetBelongingScope().Get());
    EXPECT_EQ(2, p1->GetSavedAliasIndex());
    EXPECT_EQ(pzTargetOwner.Get(), p1->GetElementOwner().Get());
}

TEST_F(KxmElementOwnerScopeTest, RefreshedAliasesAreRestoredUnderNewIndices)
{
    KxmSmartPtr<KxmTstOwner> pzSourceOwner = MakeOwner();
    KxmSmartPtr<KxmTstOwner> pzTargetOwner = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzSource = ScopeOf(pzSourceOwner);
    KxmSmartPtr<KxmElementOwnerScope> pzTarget = ScopeOf(pzTargetOwner);
    KxmSmartPtr<KxmAttribute> s1 = pzSourceOwner->CreateAttribute();
    KxmSmartPtr<KxmAttribute> s2 = pzSourceOwner->CreateAttribute();
    pzSource->CreateElementAlias(s1);
    pzSource->CreateElementAlias(s2);
    KxmSmartPtr<KxmImportedElementBase> pzRef =
        ScopeOf(MakeOwner())->CreateElementReference(nullptr, pzSource->LookupElementAliasById(1));
    // Raises the target's next index from 1 to 5, so that restored aliases visibly take new
    // numbers instead of their old 1 and 2.
    for (int i = 0; i < 4; ++i)
        pzTarget->MakeNewAliasIndex();

    // Starts with one null entry. A size of 2 after the call shows that the vector is replaced and
    // not added to.
    std::vector<KxmSmartPtr<KxmElementAlias>> vecAliases(1);
    pzSource->RefreshElementAliasListForVuqInternalUse(&vecAliases);
    ASSERT_EQ(2u, vecAliases.size());
    EXPECT_TRUE(AliasIndicesOf(pzSource).empty());
    EXPECT_EQ(1u, pzSource->GetNextAliasIndex());

    // An alias whose elements are all deleted stays out but uses an index.
    s2->DeleteElement();
    pzTarget->RestoreElementAliasListForVuqInternalUse(vecAliases);
    // The aliases are numbered in the order of the vector. The one for s1 gets 5 and joins the
    // ring; the one for the deleted s2 gets 6 without joining, which moves the next index to 7.
    EXPECT_EQ((std::vector<uint64_t>{5}), AliasIndicesOf(pzTarget));
    EXPECT_EQ(7u, pzTarget->GetNextAliasIndex());
    EXPECT_EQ(5, s1->GetSavedAliasIndex());
    EXPECT_EQ(6u, vecAliases[1]->GetAliasIndex());
    // The same alias objects go out of one scope and into the other, so the reference stays
    // attached without passing through a path.
    EXPECT_EQ(vecAliases[0].Get(), pzRef->GetReferredElementAlias_Raw().Get());
    EXPECT_EQ(s1.Get(), pzRef->GetReferredElement().Get());

    // Without a vector the aliases, and what refers to them, are deleted.
    pzTarget->RefreshElementAliasListForVuqInternalUse(nullptr);
    EXPECT_TRUE(AliasIndicesOf(pzTarget).empty());
    EXPECT_TRUE(pzRef->GetElementOwnerScope().IsNull());
}

TEST_F(KxmElementOwnerScopeTest, AliasIdMapCoversReferredAliasesOfCopiedElements)
{
    KxmSmartPtr<KxmTstOwner> pzSourceOwner = MakeOwner();
    KxmSmartPtr<KxmTstOwner> pzCopyOwner = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzSource = ScopeOf(pzSourceOwner);
    KxmSmartPtr<KxmAttribute> s1 = pzSourceOwner->CreateAttribute();
    KxmSmartPtr<KxmAttribute> s2 = pzSourceOwner->CreateAttribute();
    KxmSmartPtr<KxmAttribute> s3 = pzSourceOwner->CreateAttribute();
    pzSource->CreateElementAlias(s1);
    KxmSmartPtr<KxmElementAlias> pzS2Alias = pzSource->CreateElementAlias(s2);
    KxmSmartPtr<KxmElementAlias> pzS3Alias = pzSource->CreateElementAlias(s3);
    KxmSmartPtr<KxmElementOwnerScope> pzOther = ScopeOf(MakeOwner());
    pzOther->CreateElementReference(nullptr, pzS2Alias);
    pzOther->CreateElementReference(nullptr, pzS3Alias);

    KxmSmartPtr<KxmAttribute> t1 = pzCopyOwner->CreateAttribute();
    KxmSmartPtr<KxmAttribute> t2 = pzCopyOwner->CreateAttribute();
    // Raises the next index of the copy's scope to 7, so a new index cannot be mistaken for the
    // old one in the map.
    for (int i = 0; i < 6; ++i)
        ScopeOf(pzCopyOwner)->MakeNewAliasIndex();
    KxmElementMap zMap;
    zMap.InsertElement(s1, t1);
    zMap.InsertElement(s2, t2);

    std::map<uint64_t, uint64_t> mapAliasId{{3, 99}};
    // An alias is carried over when something refers to it and its element has a counterpart in
    // zMap. Alias 2 meets both conditions: its counterpart t2 gets an alias with the next index of
    // its scope, and the map gains the pair 2 and 7. The entry for 3 was put in beforehand and
    // must come through unchanged.
    pzSource->CreateAliasIdMapForReference(&zMap, &mapAliasId);
    // Alias 1 has no reference, alias 3's element has no copy (and its index
    // was in the map already).
    EXPECT_EQ((std::map<uint64_t, uint64_t>{{2, 7}, {3, 99}}), mapAliasId);
    EXPECT_TRUE(pzCopyOwner->LookupElementAliasFor(t1).IsNull());
    EXPECT_EQ(7u, pzCopyOwner->LookupElementAliasFor(t2)->GetAliasIndex());
}

// ---- Deletion, transformation, extra elements ----

TEST_F(KxmElementOwnerScopeTest, DeletingTheOwnerContentsKeepsExtraElementsAndResetsCounters)
{
    KxmSmartPtr<KxmTstOwner> pzOwner = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzScope = ScopeOf(pzOwner);
    KxmSmartPtr<KxmAttribute> a = pzOwner->CreateAttribute();
    pzOwner->CreateAttribute();
    KxmSmartPtr<KxmElementAlias> pzAlias = pzScope->CreateElementAlias(a);
    KxmSmartPtr<KxmTstOwner> pzOther = MakeOwner();
    KxmSmartPtr<KxmImportedElementBase> pzOutside = ScopeOf(pzOther)->CreateElementReference(nullptr, pzAlias);
    KxmSmartPtr<KxmImportedElementBase> pzInside =
        pzScope->CreateElementReference(nullptr, ScopeOf(pzOther)->CreateElementAlias(pzOther->CreateAttribute()));
    KxmSmartPtr<KxmTstExtra> pzExtra = MogCreateObject<KxmTstExtra>(Family());
    pzScope->AddExtraElement(pzExtra);

    // Called on the scope and not on the owner, so the owner stays usable and can create an
    // attribute at the end.
    pzScope->OnDeleteElement();
    EXPECT_TRUE(AttributesOf(pzScope).empty());
    EXPECT_TRUE(a->IsDeletedObject());
    EXPECT_TRUE(AliasIndicesOf(pzScope).empty());
    EXPECT_EQ(0u, pzScope->GetImportedElementList().GetSize());
    EXPECT_TRUE(pzInside->GetElementOwnerScope().IsNull());
    // The reference in the other owner went with the alias.
    EXPECT_EQ(0u, ScopeOf(pzOther)->GetImportedElementList().GetSize());
    EXPECT_TRUE(pzOutside->GetElementOwnerScope().IsNull());
    EXPECT_EQ(pzScope.Get(), pzExtra->GetElementOwnerScope().Get());
    // With the rings empty, the old numbers can no longer clash, so numbering begins afresh: the
    // next alias index is 1, and the attribute created below gets id 1 instead of 3.
    EXPECT_EQ(1u, pzScope->GetNextAliasIndex());
    EXPECT_EQ(0u, pzScope->GetAttributeIdCounter());
    EXPECT_EQ(1, pzOwner->CreateAttribute()->GetElementId());
}

TEST_F(KxmElementOwnerScopeTest, TransformingTheScopeReachesAttributesListenersAndExtraElements)
{
    KxmSmartPtr<KxmTstOwner> pzOwner = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzScope = ScopeOf(pzOwner);
    pzOwner->CreateAttribute();
    KxmSmartPtr<KxmTstExtra> pzExtra = MogCreateObject<KxmTstExtra>(Family());
    pzScope->AddExtraElement(pzExtra);
    TstOwnerEventRecorder zRecorder;
    m_pzSession->GetVuqElementOwnerEventDispatcher().AddListener(&zRecorder);

    // An identity matrix except for 5, 6 and 7 in elements 12 to 14. The values differ from each
    // other and from their mirrored places, so a transposed or shortened copy would not compare
    // equal.
    double adMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    pzScope->TransformElementOwnerScope(1e-9, adMatrix);
    // The recorder lives on the stack and the dispatcher was given its address, so it is removed
    // before the test can end.
    m_pzSession->GetVuqElementOwnerEventDispatcher().RemoveListener(&zRecorder);

    EXPECT_EQ((std::vector<KxmElementOwner*>{pzOwner.Get()}), zRecorder.m_vOwners);
    EXPECT_EQ(1e-9, zRecorder.m_dValue);
    EXPECT_EQ(std::vector<double>(adMatrix, adMatrix + 16), zRecorder.m_vMatrix);
    EXPECT_EQ(1, pzExtra->m_nTransformed);
    EXPECT_TRUE(ThrowsWith([&] { pzScope->TransformAllAttribute(0.0, nullptr); }, "adTransform != NULL"));
}

TEST_F(KxmElementOwnerScopeTest, ExtraElementsFollowTheirMaster)
{
    KxmSmartPtr<KxmElementOwnerScope> pzScope = ScopeOf(MakeOwner());
    KxmSmartPtr<KxmTstExtra> pzDetached = MogCreateObject<KxmTstExtra>(Family());
    EXPECT_TRUE(pzDetached->GetElementOwnerScope().IsNull());
    // Deleting an extra element that was not added to a scope has to work without one.
    pzDetached->DeleteElement();
    EXPECT_TRUE(pzDetached->GetElementOwnerScope().IsNull());

    KxmSmartPtr<KxmTstExtra> pzAttached = MogCreateObject<KxmTstExtra>(Family());
    pzScope->AddExtraElement(pzAttached);
    // Adding the same element a second time must not put a second entry in the list.
    pzScope->AddExtraElement(pzAttached);
    EXPECT_EQ(1u, pzScope->GetExtraElementList().GetSize());
    EXPECT_EQ(pzScope.Get(), pzAttached->GetElementOwnerScope().Get());

    // Added just before the deletion and removed just after, so the events of the two
    // AddExtraElement calls are not recorded. The checks below then show that the deletion
    // announces both the element and the scope that loses it.
    TstPreChangeRecorder zRecorder;
    m_pzSession->GetModelEventDispatcher().AddListener(&zRecorder);
    pzAttached->DeleteElement();
    m_pzSession->GetModelEventDispatcher().RemoveListener(&zRecorder);
    EXPECT_EQ(0u, pzScope->GetExtraElementList().GetSize());
    EXPECT_TRUE(pzAttached->GetElementOwnerScope().IsNull());
    EXPECT_TRUE(zRecorder.Saw(pzAttached.Get()));
    EXPECT_TRUE(zRecorder.Saw(pzScope.Get()));
}

TEST_F(KxmElementOwnerScopeTest, ForwardingAliasesSkipThoseThatAreGone)
{
    KxmSmartPtr<KxmTstOwner> pzOwner = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzScope = ScopeOf(pzOwner);
    std::vector<KxmSmartPtr<KxmElementAlias>> v;
    for (int i = 0; i < 3; ++i)
        v.push_back(pzScope->CreateElementAlias(pzOwner->CreateAttribute()));
    // The attribute belongs to pzOwner, but the alias is made by another scope. The scope of the
    // alias is what the check compares.
    KxmSmartPtr<KxmElementAlias> pzForeign = ScopeOf(MakeOwner())->CreateElementAlias(pzOwner->CreateAttribute());

    EXPECT_TRUE(ThrowsWith([&] { v[0]->ForwardToAliases({v[1], pzForeign}); },
                           "GetBelongingScope() == (*it)->GetBelongingScope()"));
    v[0]->ForwardToAliases({v[2], v[1]});
    EXPECT_TRUE(v[0]->GetLinkedElement().IsNull());
    // The indices keep the order in which the aliases were passed: v[2] has index 3 and v[1] has
    // index 2. Nothing of the refused call remains in the list.
    EXPECT_EQ((std::vector<uint64_t>{3, 2}), v[0]->GetForwardingAliasIndices());
    EXPECT_EQ(2u, v[0]->GetForwardingAlias().size());
    v[2]->DeleteElement();
    // The aliases are looked up anew at each call, and one that no longer exists is left out. With
    // index 3 deleted, the one for index 2 remains.
    const std::vector<KxmSmartPtr<KxmElementAlias>> vecLeft = v[0]->GetForwardingAlias();
    ASSERT_EQ(1u, vecLeft.size());
    EXPECT_EQ(v[1].Get(), vecLeft[0].Get());

    std::vector<KxmSmartPtr<KxmElement>> vecResolved;
    v[1]->Resolve(&vecResolved);
    // Resolve adds to the vector without emptying it or dropping duplicates, so two calls leave
    // the same element in it twice. A caller that wants one result must pass an empty vector.
    v[1]->Resolve(&vecResolved);
    EXPECT_EQ(2u, vecResolved.size());
}

TEST_F(KxmAliasTreeTest, ReadReferencesFindTheirAliasAgainAfterLoading)
{
    TstTree z = MakeTree();
    KxmSmartPtr<KxmElementOwnerScope> pzScope = ScopeOf(MakeOwner());
    const KxmAliasPath zPath = z.pzTargetAlias->GetAliasPath();
    const KxmAliasPath zGone(KxmSmartPtr<KxmElement>(z.pzRoot), "3/9");
    // Gives an element a path without attaching it or putting it in a waiting list, which is the
    // state OnPostSerialize starts from.
    auto fnMake = [&](const KxmAliasPath& zStored) {
        KxmSmartPtr<KxmImportedElement> pzRef = MogCreateObject<KxmImportedElement>(Family());
        pzScope->AddImportedElement(pzRef);
        pzRef->SetAliasPath(zStored);
        return pzRef;
    };
    // Loads from an empty buffer, because all that is needed is an archive in the right mode. A
    // mode of 0 stands for ordinary loading.
    auto fnPostSerialize = [&](const KxmSmartPtr<KxmImportedElement>& pzRef, uint32_t nMode) {
        Load({}, true, [&](KxmArchive& ar) { pzRef->OnPostSerialize(ar); }, KxmArchive::MODE_LOAD | nMode);
    };

    // An ordinary archive attaches through the path and clears it.
    KxmSmartPtr<KxmImportedElement> pzFound = fnMake(zPath);
    fnPostSerialize(pzFound, 0);
    EXPECT_EQ(z.pzTargetAlias.Get(), pzFound->GetReferredElementAlias_Raw().Get());
    EXPECT_FALSE(pzFound->GetReferredAliasPath().IsValid());

    // Gone from a loaded owner: nothing to wait for.
    KxmSmartPtr<KxmImportedElement> pzGone = fnMake(zGone);
    fnPostSerialize(pzGone, 0);
    EXPECT_TRUE(pzGone->GetReferredElementAlias_Raw().IsNull());
    EXPECT_FALSE(pzGone->IsWaitingForUnloadedAlias());

    // A memento attaches, keeps the path and leaves the waiting list.
    KxmSmartPtr<KxmImportedElement> pzMemento = fnMake(zPath);
    // Entered in the root's list by hand, so that leaving the list can be checked after the
    // memento has been read.
    z.pzRoot->AddImportedElementOfReferredUnloadedAlias(pzMemento);
    fnPostSerialize(pzMemento, KxmArchive::MODE_MEMENTO);
    EXPECT_EQ(z.pzTargetAlias.Get(), pzMemento->GetReferredElementAlias_Raw().Get());
    EXPECT_TRUE(pzMemento->GetReferredAliasPath() == zPath);
    EXPECT_FALSE(pzMemento->IsWaitingForUnloadedAlias());

    // Not found: the element waits with the owner its owner path names.
    KxmSmartPtr<KxmImportedElement> pzWaiting = fnMake(zGone);
    fnPostSerialize(pzWaiting, KxmArchive::MODE_MEMENTO);
    // zGone is 3/9, so its owner path 3 leads to C and the reference waits there. In an ordinary
    // archive the same path left the reference without a list.
    EXPECT_EQ(1u, z.pzChild->GetCount());
    EXPECT_TRUE(pzWaiting->IsWaitingForUnloadedAlias());

    KxmSmartPtr<KxmImportedElement> pzLost = fnMake(KxmAliasPath(KxmSmartPtr<KxmElement>(z.pzRoot), "8/1"));
    // The owner path 8 names no alias. CreateElementReference falls back to the root in such a
    // case, but a memento refuses it. A one-step path fails earlier, since it has no valid owner
    // path.
    EXPECT_TRUE(ThrowsWith([&] { fnPostSerialize(pzLost, KxmArchive::MODE_MEMENTO); }, "!pzOwnerAlias.IsNull()"));
    KxmSmartPtr<KxmImportedElement> pzFlat = fnMake(KxmAliasPath(KxmSmartPtr<KxmElement>(z.pzRoot), "8"));
    EXPECT_TRUE(ThrowsWith([&] { fnPostSerialize(pzFlat, KxmArchive::MODE_MEMENTO); }, "zOwnerPath.IsValid()"));
}

// ---- Archive forms ----

TEST_F(KxmElementOwnerScopeTest, ScopeContentsCarryTheCounterFromSchemaFiftyAndInMementos)
{
    KxmSmartPtr<KxmTstOwner> pzOwner = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzScope = ScopeOf(pzOwner);
    pzOwner->CreateAttribute();
    pzOwner->CreateAttribute();
    // Each call uses up one index, so 299 of them take the next index from 1 to 300, a value too
    // large for a single byte.
    for (int i = 0; i < 299; ++i)
        pzScope->MakeNewAliasIndex();
    ASSERT_EQ(300u, pzScope->GetNextAliasIndex());

    // Mementos carry no schemas.
    auto fnWithSchema = [](int32_t iSchema, uint32_t nMode) {
        // Captures by value, because the returned function runs after the parameters of the outer
        // one are gone.
        return [iSchema, nMode](KxmArchive& ar) {
            if ((nMode & KxmArchive::MODE_MEMENTO) == 0)
                ar.GetClassSchemaMap()[KXM_RUNTIME_CLASS(KxmElementOwnerScope)] = iSchema;
        };
    };
    struct Case {
        int32_t iSchema;
        uint32_t nMode;
        Bytes expected;
    };
    // 300 is 0x012C and appears with its low byte first, in eight bytes after a leading 0xFF.
    const Bytes abNext = {0xFF, 0x2C, 0x01, 0, 0, 0, 0, 0, 0};
    Bytes abWithCounter = abNext;
    abWithCounter.push_back(0x02);
    // Schema 49 has the next index alone, and from 50 the attribute counter follows. 0x80000032 is
    // 50 with the top bit set. As a signed number it is negative, so a plain comparison would
    // place it below 50, but the counter is expected with it too.
    const Case aCases[] = {{49, 0, abNext},
                           {50, 0, abWithCounter},
                           {static_cast<int32_t>(0x80000032), 0, abWithCounter},
                           {0, KxmArchive::MODE_MEMENTO, abWithCounter}};
    for (const Case& c : aCases) {
        const Bytes ab = Store(true, [&](KxmArchive& ar) {
            fnWithSchema(c.iSchema, c.nMode)(ar);
            pzScope->SerializeContents(ar);
        }, KxmArchive::MODE_STORE | c.nMode);
        EXPECT_EQ(c.expected, ab) << "schema " << c.iSchema;

        KxmSmartPtr<KxmElementOwnerScope> pzRead = ScopeOf(MakeOwner());
        Load(ab, true, [&](KxmArchive& ar) {
            // The schema has to be in the archive's map before the contents are read, and it must
            // be the one used for storing, or the reader would look for a counter that is not
            // there.
            fnWithSchema(c.iSchema, c.nMode)(ar);
            pzRead->SerializeContents(ar);
        }, KxmArchive::MODE_LOAD | c.nMode);
        EXPECT_EQ(300u, pzRead->GetNextAliasIndex());
        // The data is longer when the counter was stored, and then 2 is read back. Without it the
        // new scope keeps its initial 0.
        EXPECT_EQ(c.expected.size() > abNext.size() ? 2u : 0u, pzRead->GetAttributeIdCounter());
    }
}

TEST_F(KxmElementOwnerScopeTest, AliasContentsRoundTripAndRefuseCountsBeyondTheData)
{
    KxmSmartPtr<KxmTstOwner> pzOwner = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzScope = ScopeOf(pzOwner);
    KxmSmartPtr<KxmElementAlias> a1 = pzScope->CreateElementAliasWithSpecifiedIndex(300, pzOwner->CreateAttribute());
    KxmSmartPtr<KxmElementAlias> a2 = pzScope->CreateElementAliasWithSpecifiedIndex(7, pzOwner->CreateAttribute());
    a2->ForwardToAliases({a1});

    const Bytes ab = Store(true, [&](KxmArchive& ar) { a2->SerializeContents(ar); });
    // The alias's own index 7 comes first, then the number of forwarding indices, 1, and then that
    // index, 300, in its long form.
    const Bytes abExpected = {0x07, 0x01, 0xFF, 0x2C, 0x01, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(abExpected, ab);

    KxmSmartPtr<KxmElementAlias> pzRead = MogCreateObject<KxmElementAlias>(Family());
    Load(ab, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
    EXPECT_EQ(7u, pzRead->GetAliasIndex());
    EXPECT_EQ((std::vector<uint64_t>{300}), pzRead->GetForwardingAliasIndices());
    // An alias that has merely been read, without a scope or a linked element, reports itself as
    // deleted.
    EXPECT_TRUE(pzRead->IsDeletedObject());

    // A forwarding count that the remaining bytes cannot hold.
    const Bytes abBroken = {0x07, 0xC8, 0x01};
    KxmSmartPtr<KxmElementAlias> pzBroken = MogCreateObject<KxmElementAlias>(Family());
    EXPECT_THROW(Load(abBroken, true, [&](KxmArchive& ar) { pzBroken->SerializeContents(ar); }), KxuException);
    // The count is refused before the list is filled, so the failed load leaves no partial list
    // behind.
    EXPECT_TRUE(pzBroken->GetForwardingAliasIndices().empty());

    KxmAliasPath zPath(KxmSmartPtr<KxmElement>(pzOwner), "3/12/5");
    const Bytes abPath = Store(true, [&](KxmArchive& ar) { zPath.Serialize(ar); });
    KxmAliasPath zReadPath;
    Load(abPath, true, [&](KxmArchive& ar) { zReadPath.Serialize(ar); });
    EXPECT_EQ("3/12/5", zReadPath.GetPathText());
    // The text comes back, but the root does not. A path read in this way is not valid until it is
    // given a root.
    EXPECT_TRUE(zReadPath.GetRootElement().IsNull());
}

TEST_F(KxmAliasTreeTest, StoringAReferenceKeepsItsPathOnlyInOrdinaryArchives)
{
    TstTree z = MakeTree();
    KxmSmartPtr<KxmElementOwnerScope> pzScope = ScopeOf(MakeOwner());
    KxmSmartPtr<KxmImportedElementBase> pzRef = pzScope->CreateElementReference(nullptr, z.pzTargetAlias);

    Store(true, [&](KxmArchive& ar) { pzRef->SerializeContents(ar); },
          KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO);
    // Storing a memento leaves the reference as it was, attached and without a stored path.
    EXPECT_FALSE(pzRef->GetReferredAliasPath().IsValid());

    // Storing in an ordinary archive changes the element: it works out the path from the alias and
    // keeps it. A later check for a valid stored path is therefore no proof that the reference is
    // unloaded.
    const Bytes ab = Store(true, [&](KxmArchive& ar) { pzRef->SerializeContents(ar); });
    // The element now holds both the alias and its path.
    EXPECT_EQ(z.pzTargetAlias.Get(), pzRef->GetReferredElementAlias_Raw().Get());
    EXPECT_TRUE(pzRef->GetReferredAliasPath() == z.pzTargetAlias->GetAliasPath());

    KxmSmartPtr<KxmImportedElement> pzRead = MogCreateObject<KxmImportedElement>(Family());
    Load(ab, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
    EXPECT_EQ("3/4", pzRead->GetReferredAliasPath().GetPathText());

    // Only a component root can be named outside the archive.
    EXPECT_TRUE(ThrowsWith([&] { Store(true, [&](KxmArchive& ar) { pzRef->SerializeSmartPtrs(ar); }); }, "false"));
}

TEST_F(KxmElementOwnerScopeTest, ScopeRingsRoundTripThroughAnArchive)
{
    KxmSmartPtr<KxmTstOwner> pzOwner = MakeOwner();
    KxmSmartPtr<KxmElementOwnerScope> pzScope = ScopeOf(pzOwner);
    KxmSmartPtr<KxmAttribute> a = pzOwner->CreateAttribute();
    KxmSmartPtr<KxmAttribute> b = pzOwner->CreateAttribute();
    // b gets 7 first and a then takes the next index, 8. The expected ring order of 7, 8 thus
    // differs from the order in which the attributes were made.
    pzScope->CreateElementAliasWithSpecifiedIndex(7, b);
    pzScope->CreateElementAlias(a);
    KxmSmartPtr<KxmTstExtra> pzExtra = MogCreateObject<KxmTstExtra>(Family());
    pzScope->AddExtraElement(pzExtra);

    // An ordinary archive of the scope alone: its contents, its aliases (in
    // ring order) and its extra elements come back in a new scope.
    KxuMemFile zFile(1024, nullptr);
    {
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&zFile, KxmArchive::MODE_STORE, &zMapper, Family(), 2, KxmLibInfoTable(), 4096, true);
        ar << pzScope;
        // The archive is closed before the file is rewound, so that everything written is in the
        // file when loading begins.
        ar.Close();
    }
    zFile.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmSmartPtr<KxmObject> pzTop;
    {
        // Loading uses a mapper of its own, so the objects must be made from the file and cannot
        // be found among those that were stored.
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&zFile, KxmArchive::MODE_LOAD, &zMapper, Family(), 2, KxmLibInfoTable(), 4096, true);
        ar >> pzTop;
    }
    KxmSmartPtr<KxmElementOwnerScope> pzRead;
    ASSERT_TRUE(pzTop.DynamicCast(pzRead));
    EXPECT_EQ(KXM_RUNTIME_CLASS(KxmTstScope), pzRead->GetRuntimeClass());
    EXPECT_EQ(9u, pzRead->GetNextAliasIndex());
    EXPECT_EQ(2u, pzRead->GetAttributeIdCounter());
    EXPECT_EQ((std::vector<uint64_t>{7, 8}), AliasIndicesOf(pzRead));
    // The alias must point back to the scope just read, since the lookup by index and the link to
    // the scope are both rebuilt by loading.
    EXPECT_EQ(pzRead.Get(), pzRead->LookupElementAliasById(8)->GetBelongingScope().Get());
    ASSERT_EQ(1u, pzRead->GetExtraElementList().GetSize());
    EXPECT_EQ(pzRead.Get(), (*pzRead->GetExtraElementList().Begin())->GetElementOwnerScope().Get());
}

} // namespace mox
