/*
 * Builds small relation graphs and compares the order in which iterators reach them with the
 * expected one. The fixture gives element A three hooks and turns walks into strings of element
 * letters, so most expectations are short words. One test builds further elements from layout
 * strings and checks that each backward walk mirrors the forward one. The others cover single-code
 * walks, ring steps, equality, empty lists and failed checks. Walking loops are capped, so an
 * iterator that does not end gives a failed comparison instead of a hang.
 */
#include "mox_model/scope/KxmGenericRUHListIterator.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace mox {
namespace {

// A minimal element that can be created through its runtime class. It reports no owner scope and
// leaves deletion to the base class.
class TstGruhIterElement : public KxmElement {
    KXM_DECLARE_DYNCREATE(TstGruhIterElement)
public:
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
};
KXM_IMPLEMENT_DYNCREATE(TstGruhIterElement, KxmElement)

typedef KxmGenericRUHListIterator Iter;

// Element A with hook 5: masters A->B, A->C and slave D->A; hook 12: master
// A->E; hook 20: slave F->A.
class KxmGenericRUHListIteratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        // The session is created from this table, so the test class is entered before CreateModel
        // is called.
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstGruhIterElement));
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        for (char c = 'A'; c <= 'F'; ++c)
            m_vzElem.push_back(MogCreateObject<TstGruhIterElement>(m_pzSession->GetObjectFamily()));
        // The receiver becomes the master and the argument the slave, so the third call makes A a
        // slave of D. Codes are added in rising order, so the expected strings hold whether hooks
        // are kept by code or by time of adding.
        E('A')->AddGruhPair(E('B'), 5, 0, false);
        E('A')->AddGruhPair(E('C'), 5, 0, false);
        E('D')->AddGruhPair(E('A'), 5, 0, false);
        E('A')->AddGruhPair(E('E'), 12, 0, false);
        E('F')->AddGruhPair(E('A'), 20, 0, false);
    }
    void TearDown() override
    {
        // A relation joins two elements, so the pairs are removed while both ends are still held.
        // The elements are released next, and the session in which they were created goes last.
        for (auto& pz : m_vzElem)
            pz->RemoveAllGruhPair();
        m_vzElem.clear();
        m_pzSession.Reset();
    }

    // The letter is turned into an index, 'A' being 0 and 'C' being 2. There is no range check, so
    // only letters of created elements may be passed.
    KxmElementPtr E(char c) const { return KxmElementPtr(m_vzElem[static_cast<size_t>(c - 'A')].Get()); }
    KxmGenericRUHList* List() const { return E('A')->GetGenericRUHListPointer(); }

    // The names of the elements a walk from zBegin to zEnd reaches.
    std::string Walk(Iter zIt, const Iter& zEnd) const
    {
        std::string str;
        // The cap of 20 is well above A's five relations, so a walk that goes round in circles
        // yields a long wrong string.
        for (int n = 0; zIt != zEnd && n < 20; ++n, ++zIt)
            str += Name(*zIt);
        return str;
    }
    std::string WalkBack(Iter zIt, const Iter& zBegin) const
    {
        std::string str;
        for (int n = 0; n < 20; ++n) {
            // Steps before reading, because the walk starts at the end, where there is no element
            // to name.
            --zIt;
            if (zIt.GetCurrentRelation() == nullptr)
                break;
            str += Name(*zIt);
            // Compared after the name is added, so the first relation of the forward walk is part
            // of the result.
            if (zIt == zBegin)
                break;
        }
        return str;
    }
    char Name(const KxmElementPtr& pz) const
    {
        // Elements are matched by address. An unknown one gives '?', which appears in the string
        // and fails the comparison.
        for (size_t i = 0; i < m_vzElem.size(); ++i)
            if (m_vzElem[i].Get() == pz.Get())
                return static_cast<char>('A' + i);
        return '?';
    }

    KxmModelSessionPtr m_pzSession;
    std::vector<KxmSmartPtr<TstGruhIterElement>> m_vzElem;
};

} // namespace

TEST_F(KxmGenericRUHListIteratorTest, WalksFollowHookOrderMastersBeforeSlaves)
{
    struct Case {
        bool bMaster;
        bool bSlave;
        const char* acExpected;
    };
    // Hook 5 gives B, C, D, hook 12 gives E and hook 20 gives F. A masters-only walk has to pass
    // over hook 20, and a slaves-only walk over hook 12.
    const Case aCase[] = {{true, true, "BCDEF"}, {true, false, "BCE"}, {false, true, "DF"}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acExpected);
        const Iter zEnd = Iter::GetEndIterator(List(), c.bMaster, c.bSlave, 0);
        EXPECT_EQ(c.acExpected, Walk(Iter::GetWholeBeginIterator(List(), c.bMaster, c.bSlave), zEnd));
        // Backwards from the end gives the same relations in reverse order.
        std::string strBack = WalkBack(zEnd, Iter::GetWholeBeginIterator(List(), c.bMaster, c.bSlave));
        EXPECT_EQ(std::string(strBack.rbegin(), strBack.rend()), c.acExpected);
    }
}

TEST_F(KxmGenericRUHListIteratorTest, OneCodeWalkStopsAtItsHook)
{
    EXPECT_EQ("BC", Walk(Iter::GetMasterBeginIterator(List(), 5), Iter::GetEndIterator(List(), true, false, 5)));
    EXPECT_EQ("D", Walk(Iter::GetSlaveBeginIterator(List(), 5), Iter::GetEndIterator(List(), false, true, 5)));
    EXPECT_EQ("E", Walk(Iter::GetMasterBeginIterator(List(), 12), Iter::GetEndIterator(List(), true, false, 12)));
    // A code without relations begins at the end.
    EXPECT_TRUE(Iter::GetMasterBeginIterator(List(), 7) == Iter::GetEndIterator(List(), true, false, 7));

    // The first step goes from B to C and the second to the end, although hook 12 holds another
    // master, E: a walk for one code must not continue there.
    Iter zIt = Iter::GetMasterBeginIterator(List(), 5);
    EXPECT_EQ(5, zIt.GetCurrentMeaningCode());
    ++zIt;
    ++zIt;
    EXPECT_EQ(nullptr, zIt.GetCurrentRelation());

    Iter zE = Iter::GetMasterBeginIterator(List(), 12);
    EXPECT_EQ(12, zE.GetCurrentMeaningCode());
}

TEST_F(KxmGenericRUHListIteratorTest, StepBackFromTheEnd)
{
    // Slave-only: the last slave relation of the last hook that has one.
    Iter zIt = Iter::GetEndIterator(List(), false, true, 0);
    // The last hook, 20, has a slave, so F is found in the first hook tried.
    --zIt;
    EXPECT_EQ('F', Name(*zIt));
    EXPECT_FALSE(zIt.IsCurrentMaster());
    EXPECT_EQ(20, zIt.GetCurrentMeaningCode());

    Iter zM = Iter::GetEndIterator(List(), true, false, 0);
    // Hook 20 holds only a slave, so the search has to go back one more hook to reach E under code
    // 12.
    --zM;
    EXPECT_EQ('E', Name(*zM));
    EXPECT_TRUE(zM.IsCurrentMaster());

    Iter zCode = Iter::GetEndIterator(List(), true, false, 5);
    --zCode;
    EXPECT_EQ('C', Name(*zCode));
    --zCode;
    EXPECT_EQ('B', Name(*zCode));
    // Stepping back from the first relation gives the end and does not wrap round to C.
    --zCode;
    EXPECT_EQ(nullptr, zCode.GetCurrentRelation());
}

// Relation layouts of a fresh element: each letter pair "Mc" makes the
// element master of a new element under code c, "Sc" its slave. Walking
// backwards from the end must give the forward walk reversed, whatever the
// sides and codes, trailing masters included.
TEST_F(KxmGenericRUHListIteratorTest, BackwardWalkIsTheForwardWalkReversed)
{
    struct Case {
        const char* acName;
        const char* acLayout;
    };
    // In "S5M9M9" the forward order is the slave of 5, then the two masters of 9. A backward walk
    // that began at the last slave of the list would miss both masters.
    const Case aCase[] = {
        {"trailing master hook", "M5M5S5M9"},
        {"masters after slaves in the last hook", "S5M9M9"},
        {"masters only in every hook", "M3M4M4"},
        {"slave hook then master hook", "S3M4"},
        {"mixed hooks ending in masters", "M2S2S3M3M7S8M9M9"},
        {"slaves only", "S6S6S7"},
    };
    const char acCode[] = "0123456789";
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        KxmSmartPtr<TstGruhIterElement> pzOwner =
            MogCreateObject<TstGruhIterElement>(m_pzSession->GetObjectFamily());
        // Kept in m_vzElem so that TearDown removes the relations of these elements too.
        m_vzElem.push_back(pzOwner);
        std::vector<int32_t> viCode;
        for (const char* p = c.acLayout; p[0] != '\0' && p[1] != '\0'; p += 2) {
            // A digit's position in acCode is its value, so '5' gives 5. The layouts do not use
            // code 0, as it stands for all codes in an iterator.
            const int32_t iCode = static_cast<int32_t>(std::string(acCode).find(p[1]));
            m_vzElem.push_back(MogCreateObject<TstGruhIterElement>(m_pzSession->GetObjectFamily()));
            KxmElementPtr pzOther(m_vzElem.back().Get());
            if (p[0] == 'M')
                KxmElementPtr(pzOwner.Get())->AddGruhPair(pzOther, iCode, 0, false);
            else
                pzOther->AddGruhPair(KxmElementPtr(pzOwner.Get()), iCode, 0, false);
            // A code used by several relations is entered several times, which only repeats the
            // same checks.
            viCode.push_back(iCode);
        }
        // Adds the walk over all codes to the single-code walks.
        viCode.push_back(0);
        KxmGenericRUHList* pList = KxmElementPtr(pzOwner.Get())->GetGenericRUHListPointer();
        const bool abSide[][2] = {{true, true}, {true, false}, {false, true}};
        for (const int32_t iCode : viCode) {
            for (const auto& ab : abSide) {
                SCOPED_TRACE(testing::Message() << "code " << iCode << " masters " << ab[0] << " slaves " << ab[1]);
                // The default iterator is a placeholder for both sides of one code, a case that no
                // factory covers; the block below replaces it.
                Iter zBegin = iCode == 0 ? Iter::GetWholeBeginIterator(pList, ab[0], ab[1])
                              : ab[0] && !ab[1] ? Iter::GetMasterBeginIterator(pList, iCode)
                              : !ab[0] && ab[1] ? Iter::GetSlaveBeginIterator(pList, iCode)
                                                : Iter();
                if (iCode != 0 && ab[0] && ab[1]) {
                    // Both sides of one code: begin on the hook's first
                    // relation of the walk.
                    zBegin = Iter::GetMasterBeginIterator(pList, iCode);
                    // Rebuilt with both flags set, because the iterator from the master factory
                    // would stop before the slaves.
                    zBegin = Iter(pList, zBegin.GetCurrentRelation(), true, true, true, iCode);
                    // The hook has no masters, so the walk begins at its first slave, with the
                    // side set to false.
                    if (zBegin.GetCurrentRelation() == nullptr) {
                        zBegin = Iter(pList, Iter::GetSlaveBeginIterator(pList, iCode).GetCurrentRelation(), false,
                                      true, true, iCode);
                    }
                }
                const Iter zEnd = Iter::GetEndIterator(pList, ab[0], ab[1], iCode);
                // The side is recorded as well as the relation, since both together make up a
                // position.
                std::vector<std::pair<KxmGenericRUHListRelation*, bool>> vForward;
                for (Iter z = zBegin; z != zEnd && vForward.size() < 50; ++z)
                    vForward.emplace_back(z.GetCurrentRelation(), z.IsCurrentMaster());
                std::vector<std::pair<KxmGenericRUHListRelation*, bool>> vBackward;
                Iter z = zEnd;
                // The first decrement leaves the end and the loop stops when a further one returns
                // to it. If the walk is empty, that first decrement already gives null and both
                // lists stay empty.
                for (--z; z.GetCurrentRelation() != nullptr && vBackward.size() < 50; --z)
                    vBackward.emplace_back(z.GetCurrentRelation(), z.IsCurrentMaster());
                const decltype(vForward) vReversed(vForward.rbegin(), vForward.rend());
                EXPECT_EQ(vReversed, vBackward);
            }
        }
    }
}

TEST_F(KxmGenericRUHListIteratorTest, RingNeighboursWrapAround)
{
    Iter zB = Iter::GetMasterBeginIterator(List(), 5);
    // With two masters in the ring, B's next and previous neighbours are both C, and C's next is B
    // again.
    Iter zC = zB.GetNextInSameSideInSameMeaningCodeAsRing();
    EXPECT_EQ('C', Name(*zC));
    EXPECT_EQ('B', Name(*zC.GetNextInSameSideInSameMeaningCodeAsRing()));
    EXPECT_EQ('C', Name(*zB.GetPrevInSameSideInSameMeaningCodeAsRing()));
    EXPECT_TRUE(zC.IsCurrentMaster());
    // The step keeps the iterator's own code along with its side.
    EXPECT_EQ(5, zC.GetMeaningCode());

    // A lone relation is its own neighbour.
    Iter zD = Iter::GetSlaveBeginIterator(List(), 5);
    EXPECT_TRUE(zD == zD.GetNextInSameSideInSameMeaningCodeAsRing());
    EXPECT_TRUE(zD == zD.GetPrevInSameSideInSameMeaningCodeAsRing());
}

TEST_F(KxmGenericRUHListIteratorTest, EqualityComparesCurrentAndSideOnly)
{
    // List, flags and code all differ here, but both relations are null, which is enough for
    // equality.
    EXPECT_TRUE(Iter::GetEndIterator(List(), true, false, 0) == Iter::GetEndIterator(nullptr, false, true, 9));
    EXPECT_TRUE(Iter() == Iter::GetEndIterator(List(), true, true, 0));
    Iter zB = Iter::GetMasterBeginIterator(List(), 5);
    // One iterator is limited to code 5 and the other walks all codes, yet both stand on the
    // relation to B from its master side.
    EXPECT_TRUE(zB == Iter::GetWholeBeginIterator(List(), true, true));
    // The same relation seen from its other end is another position.
    Iter zFromB(E('B')->GetGenericRUHListPointer(), zB.GetCurrentRelation(), false, false, true, 5);
    // Both hold the same relation pointer, so only the side tells them apart. Seen from B as
    // slave, the far end is A.
    EXPECT_FALSE(zB == zFromB);
    EXPECT_EQ('A', Name(*zFromB));
}

TEST_F(KxmGenericRUHListIteratorTest, ElementWithoutRelationsBeginsAtTheEnd)
{
    KxmGenericRUHList* pList = E('E')->GetGenericRUHList();
    // E's only relation is the one in which it is A's slave, so removing A's pairs empties the
    // list fetched above.
    E('A')->RemoveAllGruhPair();
    EXPECT_TRUE(Iter::GetWholeBeginIterator(pList, true, true) == Iter::GetEndIterator(pList, true, true, 0));
    Iter zIt = Iter::GetEndIterator(pList, false, true, 0);
    // With nothing to step back to, the decrement leaves the iterator at the end and does not
    // fail.
    --zIt;
    EXPECT_EQ(nullptr, zIt.GetCurrentRelation());
}

TEST_F(KxmGenericRUHListIteratorTest, MisuseFailsWithTheCheck)
{
    // This iterator has a list but no relation, so the increment gets past the list check and
    // fails on the relation.
    const Iter zEnd = Iter::GetEndIterator(List(), true, true, 0);
    EXPECT_TRUE(FailsWith([&] { *zEnd; }, "KxmGenericRUHListIterator::operator *", "m_pzCurrent != NULL"));
    EXPECT_TRUE(FailsWith([&] { Iter z(zEnd); ++z; }, "KxmGenericRUHListIterator::operator ++",
                          "m_pzCurrent != NULL"));
    // Uses a default iterator because decrementing an end iterator that has a list is allowed;
    // only the absent list makes this fail.
    EXPECT_TRUE(FailsWith([&] { Iter z; --z; }, "KxmGenericRUHListIterator::operator --",
                          "m_pzGenericRUHList != NULL"));
    EXPECT_TRUE(FailsWith([&] { zEnd.GetCurrentMeaningCode(); }, "KxmGenericRUHListIterator::GetCurrentMeaningCode",
                          "m_pzCurrent != NULL"));
    // The check itself sits in StepInRing, but the name expected is that of the public method
    // holding the guard.
    EXPECT_TRUE(FailsWith([&] { zEnd.GetNextInSameSideInSameMeaningCodeAsRing(); },
                          "KxmGenericRUHListIterator::GetNextInSameSideInSameMeaningCodeAsRing",
                          "m_pzCurrent != NULL"));
}

} // namespace mox
