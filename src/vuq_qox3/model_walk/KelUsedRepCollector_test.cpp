// The comp reps in use, listed from occurrence trees built with the object
// model, and the element collection of the clean-up walks.
#include "vuq_qox3/model_walk/KelUsedRepCollector.h"

#include "vuq_qox3/model_walk/KelElementCollection.h"

#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTreeTestSupport.h"

#include "mox_model/object/KxmTestErrorStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using mox::KxmComponentPtr;
using mox::KxmCompRepPtr;
using mox::KxmOccTreePtr;

class UsedRepTest : public mox::test::KxmOccTreeTest {
protected:
    // The references go before the model session that holds them.
    void TearDown() override
    {
        for (KxmOccTreePtr* pz : {&m_pzTop, &m_pzSub, &m_pzP, &m_pzQ, &m_pzG})
            pz->Release();
        for (KxmCompRepPtr* pz : {&m_pzTopRep, &m_pzSubRep, &m_pzPRep, &m_pzQRep, &m_pzGRep})
            pz->Release();
        KxmOccTreeTest::TearDown();
    }
    // A component of the type with one tree on its own representation.
    KxmOccTreePtr Tree(int32_t eType, KxmCompRepPtr* ppzRep)
    {
        const KxmComponentPtr pzComp = m_pzSession->GetModel()->CreateComponent(eType);
        *ppzRep = MakeRep(pzComp);
        return pzComp->CreateOccTree(*ppzRep);
    }
    // Top (assembly) shows Sub (assembly) twice and P (part) once; Sub
    // shows P and Q (part); G (general) hangs below Q.
    void Build()
    {
        m_pzTop = Tree(2, &m_pzTopRep);
        m_pzSub = Tree(2, &m_pzSubRep);
        m_pzP = Tree(3, &m_pzPRep);
        m_pzQ = Tree(3, &m_pzQRep);
        m_pzG = Tree(1, &m_pzGRep);
        m_pzSession->GetModel()->AttachOccTree(m_pzTop);
        Show(m_pzQ->GetRootOccurrence(), m_pzG);
        Show(m_pzSub->GetRootOccurrence(), m_pzP);
        Show(m_pzSub->GetRootOccurrence(), m_pzQ);
        Show(m_pzTop->GetRootOccurrence(), m_pzSub);
        Show(m_pzTop->GetRootOccurrence(), m_pzSub);
        Show(m_pzTop->GetRootOccurrence(), m_pzP);
    }
    std::vector<KxmCompRepPtr> Collect(bool bPartsOnly)
    {
        vuq::KelUsedRepCollector zCollector(bPartsOnly);
        EXPECT_TRUE(zCollector.Visit(m_pzSession.Get()));
        return zCollector.usedReps;
    }
    KxmOccTreePtr m_pzTop, m_pzSub, m_pzP, m_pzQ, m_pzG;
    KxmCompRepPtr m_pzTopRep, m_pzSubRep, m_pzPRep, m_pzQRep, m_pzGRep;
};

TEST_F(UsedRepTest, RepsAreListedOnceInTheOrderOfFirstUse)
{
    Build();
    EXPECT_EQ((std::vector<KxmCompRepPtr>{m_pzTopRep, m_pzSubRep, m_pzPRep, m_pzQRep, m_pzGRep}), Collect(false));
    EXPECT_EQ((std::vector<KxmCompRepPtr>{m_pzPRep, m_pzQRep}), Collect(true)) << "assem and general reps left out";
}

TEST_F(UsedRepTest, AnOccurrenceWithoutRepAddsNothingAndTheWalkGoesOn)
{
    Build();
    // The sub-assembly's root refers to nothing of its own any longer.
    m_pzSub->GetRootOccurrence()->SetRepresentation(static_cast<mox::KxmCompRep*>(nullptr));
    EXPECT_EQ((std::vector<KxmCompRepPtr>{m_pzTopRep, m_pzPRep, m_pzQRep, m_pzGRep}), Collect(false));
}

TEST_F(UsedRepTest, ANullOccurrenceIsRefused)
{
    vuq::KelUsedRepCollector zCollector(false);
    EXPECT_TRUE(mox::FailsWith([&] { zCollector.OnOccurrenceFound(mox::KxmOccurrencePtr()); },
                               "KelUsedRepCollector::OnOccurrenceFound", "!pzOcc.IsNull()"));
    EXPECT_TRUE(zCollector.usedReps.empty());
}

std::string Thrown(const std::function<void()>& fn)
{
    return mox::RuntimeErrorOf(fn);
}

TEST_F(UsedRepTest, TheCollectionHoldsEachElementOnceAndChecksOccurrenceKinds)
{
    Build();
    const mox::KxmOccurrencePtr pzRoot = m_pzTop->GetRootOccurrence();
    const mox::KxmOccurrencePtr pzDerived = mox::test::Children(pzRoot)[0]->GetChildOccurrence();
    vuq::KelElementCollection zA;
    EXPECT_EQ("pzOcc->IsRoot()", Thrown([&] { zA.AddRootOcc(pzDerived); }));
    EXPECT_EQ("!pzOcc->IsRoot()", Thrown([&] { zA.AddDerivedOcc(pzRoot); }));
    EXPECT_TRUE(zA.GetRootOccs().empty() && zA.GetDerivedOccs().empty()) << "nothing inserted";
    EXPECT_EQ("! pzOcc.IsNull()", Thrown([&] { zA.FindRootOcc(mox::KxmOccurrencePtr()); }));
    EXPECT_EQ("! pzOcc.IsNull()", Thrown([&] { zA.FindDerivedOcc(mox::KxmOccurrencePtr()); }));
    EXPECT_EQ("! pzRep.IsNull()", Thrown([&] { zA.FindCompRep(KxmCompRepPtr()); }));
    EXPECT_EQ("! pzComp.IsNull()", Thrown([&] { zA.FindComponent(KxmComponentPtr()); }));
    EXPECT_EQ("! pzOccTree.IsNull()", Thrown([&] { zA.FindOccTree(KxmOccTreePtr()); }));

    zA.AddRootOcc(pzRoot);
    zA.AddCompRep(m_pzTopRep);
    zA.AddCompRep(m_pzTopRep);
    zA.AddOccTree(m_pzTop);
    vuq::KelElementCollection zB;
    zB.AddRootOcc(pzRoot);
    zB.AddDerivedOcc(pzDerived);
    zB.AddCompRep(m_pzPRep);
    zB.AddCompRep(m_pzTopRep);
    zB.AddComponent(m_pzPRep->GetOwnerComponent());
    zA.Merge(zB);
    EXPECT_EQ(1u, zA.GetRootOccs().size());
    EXPECT_EQ(1u, zA.GetDerivedOccs().size());
    EXPECT_EQ(2u, zA.GetCompReps().size());
    EXPECT_EQ(1u, zA.GetOccTrees().size());
    EXPECT_TRUE(zA.FindRootOcc(pzRoot) && zA.FindDerivedOcc(pzDerived) && zA.FindCompRep(m_pzPRep) &&
                zA.FindOccTree(m_pzTop) && zA.FindComponent(m_pzPRep->GetOwnerComponent()));
    EXPECT_FALSE(zA.FindRootOcc(m_pzSub->GetRootOccurrence()));
    EXPECT_FALSE(zA.FindCompRep(m_pzQRep));
}

template <class T>
std::vector<mox::KxmSmartPtr<T>> Listed(const vuq::KelOrderedElementSet<T>& zSet)
{
    return std::vector<mox::KxmSmartPtr<T>>(zSet.begin(), zSet.end());
}

TEST_F(UsedRepTest, TheCollectionWalksInInsertionOrderNotByAddress)
{
    Build();
    // Added against address order, so an address-ordered set would reverse them.
    std::vector<KxmCompRepPtr> vzRep{m_pzTopRep, m_pzSubRep, m_pzPRep, m_pzQRep, m_pzGRep};
    std::sort(vzRep.begin(), vzRep.end(), [](const KxmCompRepPtr& a, const KxmCompRepPtr& b) {
        return std::less<const void*>()(b.GetIdentity(), a.GetIdentity());
    });
    vuq::KelElementCollection zA;
    zA.AddCompRep(vzRep[0]);
    zA.AddCompRep(vzRep[1]);
    zA.AddCompRep(vzRep[0]);
    zA.AddCompRep(KxmCompRepPtr());
    EXPECT_EQ((std::vector<KxmCompRepPtr>{vzRep[0], vzRep[1]}), Listed(zA.GetCompReps()))
        << "once each, a null one held not at all";

    // Merge appends only what is new, in the other's order.
    vuq::KelElementCollection zB;
    for (const size_t i : {4u, 1u, 2u, 0u, 3u})
        zB.AddCompRep(vzRep[i]);
    zA.Merge(zB);
    EXPECT_EQ((std::vector<KxmCompRepPtr>{vzRep[0], vzRep[1], vzRep[4], vzRep[2], vzRep[3]}),
              Listed(zA.GetCompReps()));
    EXPECT_EQ((std::vector<KxmCompRepPtr>{vzRep[4], vzRep[1], vzRep[2], vzRep[0], vzRep[3]}),
              Listed(zB.GetCompReps()))
        << "the other is left as it was";

    // The same for the occurrence sets: the second child instance of Top
    // first, then the first.
    const auto vzInst = mox::test::Children(m_pzTop->GetRootOccurrence());
    const std::vector<mox::KxmOccurrencePtr> vzChild{vzInst[0]->GetChildOccurrence(),
                                                     vzInst[1]->GetChildOccurrence()};
    vuq::KelElementCollection zC;
    zC.AddDerivedOcc(vzChild[1]);
    zC.AddDerivedOcc(vzChild[0]);
    zC.AddDerivedOcc(vzChild[1]);
    EXPECT_EQ((std::vector<mox::KxmOccurrencePtr>{vzChild[1], vzChild[0]}), Listed(zC.GetDerivedOccs()));
}

} // namespace
