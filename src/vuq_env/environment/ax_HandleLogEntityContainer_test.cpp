// Finding and making log entity containers per kind of owner, through the
// format-3 owners and the legacy attribute owners; the status-log switch.
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"

#include "vuq_env/environment/KevTestSupport.h"

#include "mox_model/rep/KxmOccTree.h"

#include <vector>

namespace {

using mox::KxmSmartPtr;
using vuq::KelCompRepLogEntityContainer;
using vuq::KelDefaultLogEntityContainer;
using vuq::KelLogEntityContainer;

class HandleLogEntityContainerTest : public kevtest::VuqModelFixture {};

// Covers the three states of a comp rep: no container yet, container just made, container already
// there.
TEST_F(HandleLogEntityContainerTest, CompRepContainerIsMadeOnceAndFoundAfterwards)
{
    const KxmSmartPtr<mox::KxmCompRep> pzRep = MakeRep();
    // Starts non-null on purpose, so that the null check two lines down proves that a find without
    // a result clears its output instead of leaving the old pointer in place.
    KxmSmartPtr<KelCompRepLogEntityContainer> pzFound = Make<KelCompRepLogEntityContainer>();
    EXPECT_EQ(0, ax_FindCompRepLogEntityContainer(pzRep, &pzFound));
    EXPECT_TRUE(pzFound.IsNull());

    KxmSmartPtr<KelCompRepLogEntityContainer> pzFirst;
    KxmSmartPtr<KelCompRepLogEntityContainer> pzSecond;
    ASSERT_EQ(0, ax_PrepareCompRepLogEntityContainer(pzRep, &pzFirst));
    ASSERT_FALSE(pzFirst.IsNull());
    ASSERT_EQ(0, ax_PrepareCompRepLogEntityContainer(pzRep, &pzSecond));
    // Raw pointers are compared, so an equal second container with the same content would not
    // pass: the second prepare has to hand back the very object made by the first.
    EXPECT_EQ(pzSecond.Get(), pzFirst.Get());
    ASSERT_EQ(0, ax_FindCompRepLogEntityContainer(pzRep, &pzFound));
    EXPECT_EQ(pzFound.Get(), pzFirst.Get());
}

TEST_F(HandleLogEntityContainerTest, CompRepWithContainerOfAnotherKindFails)
{
    const KxmSmartPtr<mox::KxmCompRep> pzRep = MakeRep();
    // Attaches a default container directly to the comp rep, bypassing the prepare functions. The
    // rep then holds a container of the wrong class, which both find and prepare answer with 99.
    KelLogEntityContainer::AttachTo(Make<KelDefaultLogEntityContainer>(), pzRep);
    QrvErrorLogScope zLog;
    KxmSmartPtr<KelCompRepLogEntityContainer> pzContainer;
    EXPECT_EQ(99, ax_FindCompRepLogEntityContainer(pzRep, &pzContainer));
    EXPECT_EQ(99, ax_PrepareCompRepLogEntityContainer(pzRep, &pzContainer));
    EXPECT_TRUE(pzContainer.IsNull());
    // The second string is the text of the failed condition. Both calls above write to the same
    // log, so only the next line ties a record to the prepare function.
    EXPECT_TRUE(QrvErrorLogScope::HasExact("KxuRuntimeError", "!pzContainer.IsNull()"));
    EXPECT_TRUE(QrvErrorLogScope::HasName("ax_PrepareCompRepLogEntityContainer"));

    // Through the owner-kind function the failure is named after its callee.
    zLog.Clear();
    // A null output is allowed here, as the next test shows, so the 99 comes from the wrong
    // container class and not from the missing output.
    EXPECT_EQ(99, ax_PrepareElementOwnerLogEntityContainer(pzRep, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_PrepareElementOwnerLogEntityContainer",
                                      "ax_PrepareCompRepLogEntityContainer"));
}

TEST_F(HandleLogEntityContainerTest, OwnerKindChoosesTheContainerClass)
{
    // A rep and its component are two owners, each with its own container: the rep gets the comp
    // rep class, the component the default class.
    const KxmSmartPtr<mox::KxmCompRep> pzRep = MakeRep();
    const KxmSmartPtr<mox::KxmComponent> pzComp = pzRep->GetOwnerComponent();
    KxmSmartPtr<KelLogEntityContainer> pzRepContainer;
    KxmSmartPtr<KelLogEntityContainer> pzCompContainer;
    ASSERT_EQ(0, ax_PrepareElementOwnerLogEntityContainer(pzRep, &pzRepContainer));
    ASSERT_EQ(0, ax_PrepareElementOwnerLogEntityContainer(pzComp, &pzCompContainer));
    EXPECT_TRUE(pzRepContainer->IsKindOf(KXM_RUNTIME_CLASS(KelCompRepLogEntityContainer)));
    EXPECT_TRUE(pzCompContainer->IsKindOf(KXM_RUNTIME_CLASS(KelDefaultLogEntityContainer)));
    EXPECT_NE(pzRepContainer.Get(), pzCompContainer.Get());
    // Without an output the container is still made once.
    EXPECT_EQ(0, ax_PrepareElementOwnerLogEntityContainer(pzComp, nullptr));
    // The same pointer as before shows that the call without an output did not put a new container
    // in place of the first.
    EXPECT_EQ(KelLogEntityContainer::FindInstanceFor(pzComp).Get(), pzCompContainer.Get());

    QrvErrorLogScope zLog;
    // Unlike a missing output, a missing owner is an error.
    EXPECT_EQ(99, ax_PrepareElementOwnerLogEntityContainer(KxmSmartPtr<mox::KxmElementOwner>(), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("KxuRuntimeError", "!pzOwner.IsNull()"));
}

TEST_F(HandleLogEntityContainerTest, LegacyOwnersReachTheirFormat3Owner)
{
    _AX_BODY* pzBody = MakeBody();
    // Non-null again, so that the find below has something to clear.
    KxmSmartPtr<KelLogEntityContainer> pzContainer = Make<KelDefaultLogEntityContainer>();
    EXPECT_EQ(0, ax_FindLogEntityContainerInOwner(pzBody, &pzContainer));
    EXPECT_TRUE(pzContainer.IsNull());
    // A find with no output still succeeds when nothing is attached.
    EXPECT_EQ(0, ax_FindLogEntityContainerInOwner(pzBody, nullptr));

    ASSERT_EQ(0, ax_PrepareLogEntityContainerInOwner(pzBody, &pzContainer));
    EXPECT_TRUE(pzContainer->IsKindOf(KXM_RUNTIME_CLASS(KelCompRepLogEntityContainer)));
    // The container hangs on the comp rep behind the legacy body, so looking it up from either
    // side gives one object.
    EXPECT_EQ(KelLogEntityContainer::FindInstanceFor(RepOf(pzBody)).Get(), pzContainer.Get());

    KxmSmartPtr<KelLogEntityContainer> pzModelContainer;
    ASSERT_EQ(0, ax_PrepareLogEntityContainerInOwner(m_pzModel, &pzModelContainer));
    // For a legacy model the matching owner is the model component of the session.
    EXPECT_EQ(KelLogEntityContainer::FindInstanceFor(m_pzSession->GetModelComponent()).Get(),
              pzModelContainer.Get());
    KxmSmartPtr<KelLogEntityContainer> pzAgain;
    ASSERT_EQ(0, ax_FindLogEntityContainerInOwner(m_pzModel, &pzAgain));
    EXPECT_EQ(pzAgain.Get(), pzModelContainer.Get());

    // A body without comp rep, a record of another kind.
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_PrepareLogEntityContainerInOwner(MakeBody(nullptr), nullptr));
    EXPECT_EQ(99, ax_FindLogEntityContainerInOwner(MakeHistory(nullptr), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_FindLogEntityContainerInOwner", "ax_GetAttrOwnerQox3AttributeOwner"));
}

TEST_F(HandleLogEntityContainerTest, AllContainersInModelOrder)
{
    // One null element is put in beforehand, so an empty result proves that the old content was
    // removed rather than appended to.
    std::vector<KxmSmartPtr<KelLogEntityContainer>> vzAll(1);
    ASSERT_EQ(0, ax_GetLogEntityContainerAll(m_pzModel, &vzAll));
    EXPECT_TRUE(vzAll.empty());

    const KxmSmartPtr<mox::KxmCompRep> pzRep = MakeRep();
    const KxmSmartPtr<mox::KxmComponent> pzComp = pzRep->GetOwnerComponent();
    const KxmSmartPtr<mox::KxmOccTree> pzTree = pzComp->CreateOccTree(pzRep);
    // Never gets a container. The size of 4 checked below therefore also shows that owners without
    // one are left out.
    const KxmSmartPtr<mox::KxmCompRep> pzPlainRep = MakeRep();
    // Indexed by owner: 0 component, 1 occ tree, 2 comp rep, 3 model.
    KxmSmartPtr<KelLogEntityContainer> pz[4];
    // Made in another order than they are listed.
    ASSERT_EQ(0, ax_PrepareElementOwnerLogEntityContainer(pzRep, &pz[2]));
    ASSERT_EQ(0, ax_PrepareElementOwnerLogEntityContainer(pzTree, &pz[1]));
    ASSERT_EQ(0, ax_PrepareElementOwnerLogEntityContainer(pzComp, &pz[0]));
    ASSERT_EQ(0, ax_PrepareLogEntityContainerInOwner(m_pzModel, &pz[3]));

    ASSERT_EQ(0, ax_GetLogEntityContainerAll(m_pzModel, &vzAll));
    ASSERT_EQ(vzAll.size(), 4u);
    // The listing runs model, component, occ tree, comp rep, the exact reverse of the order in
    // which the containers were made.
    EXPECT_EQ(vzAll[0].Get(), pz[3].Get());
    EXPECT_EQ(vzAll[1].Get(), pz[0].Get());
    EXPECT_EQ(vzAll[2].Get(), pz[1].Get());
    EXPECT_EQ(vzAll[3].Get(), pz[2].Get());

    // A failure leaves the caller's vector as it was.
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_GetLogEntityContainerAll(nullptr, &vzAll));
    EXPECT_EQ(vzAll.size(), 4u);
    EXPECT_EQ(99, ax_GetLogEntityContainerAll(m_pzModel, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("KxuRuntimeError", "pzContainers != 0"));
}

TEST(StatusLogSwitch, StoresOneForAnyNonZeroFlag)
{
    // The flag outlives the test, so its value is saved here and put back at the end. The checks
    // between are non-fatal, so the last line is reached even when one fails.
    const int iSaved = ax_IsStatusLogEnabled();
    EXPECT_EQ(ax_SetStatusLogEnabled(5), 1);
    EXPECT_EQ(ax_IsStatusLogEnabled(), 1);
    // The flag was 1 before this call, so a return of 0 shows that the setter gives back the new
    // value and not the previous one.
    EXPECT_EQ(ax_SetStatusLogEnabled(0), 0);
    EXPECT_EQ(ax_IsStatusLogEnabled(), 0);
    EXPECT_EQ(ax_SetStatusLogEnabled(-3), 1);
    ax_SetStatusLogEnabled(iSaved);
}

} // namespace
