#include "mox_model/object/KxuEventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using mox::KxuEventDispatcher;
using mox::KxuEventListener;

namespace {

struct Ev {
    int iValue;
};

class Recorder : public KxuEventListener<Ev> {
public:
    explicit Recorder(std::vector<const Recorder*>* pLog = nullptr) : m_pLog(pLog) {}
    void OnEvent(const Ev& ev) override
    {
        m_vecSeen.push_back(ev.iValue);
        if (m_pLog != nullptr) {
            m_pLog->push_back(this);
        }
        if (m_fnAction) {
            m_fnAction();
        }
    }
    std::vector<int> m_vecSeen;
    std::vector<const Recorder*>* m_pLog;
    std::function<void()> m_fnAction;
};

class SelfDeleting : public KxuEventListener<Ev> {
public:
    void OnEvent(const Ev&) override { delete this; }
};

} // namespace

TEST(KxuEventDispatcher, DispatchReachesEveryListenerOnceInAddressOrder)
{
    std::vector<const Recorder*> vecLog;
    // Array elements have ascending addresses; register them out of order.
    Recorder aListener[4] = {Recorder(&vecLog), Recorder(&vecLog), Recorder(&vecLog), Recorder(&vecLog)};
    KxuEventDispatcher<Ev> dispatcher;
    for (int i : {2, 0, 3, 1, 2}) {
        dispatcher.AddListener(&aListener[i]);
    }
    EXPECT_EQ(dispatcher.GetListenerCount(), 4u);
    dispatcher.Dispatch(Ev{7});
    ASSERT_EQ(vecLog.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vecLog[i], &aListener[i]);
        EXPECT_EQ(aListener[i].m_vecSeen, std::vector<int>{7});
        EXPECT_EQ(aListener[i].GetDispatcher(), &dispatcher);
    }
}

TEST(KxuEventDispatcher, EitherSideDyingFirstUnhooksThePair)
{
    Recorder kept;
    auto pDispatcher = std::make_unique<KxuEventDispatcher<Ev>>();
    {
        Recorder shortLived;
        pDispatcher->AddListener(&kept);
        pDispatcher->AddListener(&shortLived);
        EXPECT_EQ(pDispatcher->GetListenerCount(), 2u);
    }
    EXPECT_EQ(pDispatcher->GetListenerCount(), 1u);
    pDispatcher->Dispatch(Ev{1});

    pDispatcher->RemoveListener(&kept);
    EXPECT_EQ(kept.GetDispatcher(), nullptr);
    EXPECT_FALSE(pDispatcher->IsListener(&kept));
    pDispatcher->Dispatch(Ev{2});
    EXPECT_EQ(kept.m_vecSeen, std::vector<int>{1});

    pDispatcher->AddListener(&kept);
    pDispatcher.reset();
    EXPECT_EQ(kept.GetDispatcher(), nullptr);
    // Destroying the listener now must not touch the dead dispatcher (ASan checks).
}

TEST(KxuEventDispatcher, ListenerMovesWhenAddedToAnotherDispatcher)
{
    Recorder listener;
    KxuEventDispatcher<Ev> first;
    KxuEventDispatcher<Ev> second;
    first.AddListener(&listener);
    second.AddListener(&listener);
    EXPECT_FALSE(first.IsListener(&listener));
    EXPECT_TRUE(second.IsListener(&listener));
    first.Dispatch(Ev{1});
    second.Dispatch(Ev{2});
    EXPECT_EQ(listener.m_vecSeen, std::vector<int>{2});
    // Removing from a dispatcher it is not in leaves its registration alone.
    first.RemoveListener(&listener);
    EXPECT_EQ(listener.GetDispatcher(), &second);
}

TEST(KxuEventDispatcher, ListenersRemovedDuringDispatchAreSkippedSafely)
{
    std::vector<const Recorder*> vecLog;
    KxuEventDispatcher<Ev> dispatcher;
    auto aListener = std::make_unique<Recorder[]>(4);
    Recorder* p = aListener.get();
    for (int i = 0; i < 4; ++i) {
        p[i].m_pLog = &vecLog;
        dispatcher.AddListener(&p[i]);
    }
    // The first removes itself and the third; the second destroys the fourth's registration.
    p[0].m_fnAction = [&] {
        dispatcher.RemoveListener(&p[0]);
        dispatcher.RemoveListener(&p[2]);
    };
    p[1].m_fnAction = [&] { dispatcher.RemoveListener(&p[3]); };
    dispatcher.Dispatch(Ev{5});
    EXPECT_EQ(vecLog, (std::vector<const Recorder*>{&p[0], &p[1]}));
    EXPECT_EQ(dispatcher.GetListenerCount(), 1u);

    // A heap listener that deletes itself while handling the event.
    vecLog.clear();
    dispatcher.AddListener(new SelfDeleting);
    dispatcher.Dispatch(Ev{6});
    EXPECT_EQ(dispatcher.GetListenerCount(), 1u);
    EXPECT_EQ(p[1].m_vecSeen, (std::vector<int>{5, 6}));
}
