/*
 * Sends owner events through a real dispatcher to a recording listener, and checks which typed
 * call each event type reaches and with which values. A second test covers the lifetime link
 * between listener and dispatcher.
 */
#include "mox_model/object/KxmVuqElementOwnerEventListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace mox;

namespace {

// Logs each kind of call in its own vectors, so a call routed to the wrong handler shows up as a
// missing or extra entry.
class OwnerLog : public KxmVuqElementOwnerEventListener {
public:
    void OnPostCopyAllAttribute(const KxmSmartPtr<KxmElementOwner>&, const KxmSmartPtr<KxmElementOwner>&,
                                KxmElementMap* pzCopyMap) override
    {
        m_vecCopyMap.push_back(pzCopyMap);
    }
    void OnPostTransformAllAttribute(const KxmSmartPtr<KxmElementOwner>&, double dValue,
                                     const double* adMatrix) override
    {
        m_vecValue.push_back(dValue);
        m_vecMatrix.push_back(adMatrix);
    }
    std::vector<KxmElementMap*> m_vecCopyMap;
    std::vector<double> m_vecValue;
    std::vector<const double*> m_vecMatrix;
};

} // namespace

TEST(KxmVuqElementOwnerEventListener, TypesSelectCopyOrTransform)
{
    KxmVuqElementOwnerEventDispatcher dispatcher;
    OwnerLog log;
    dispatcher.AddListener(&log);

    KxmVuqElementOwnerEvent copy;
    copy.m_iType = KXM_ELEMENT_OWNER_EVENT_POST_COPY_ALL_ATTRIBUTE;
    // Only a recognizable address: it is compared, never dereferenced.
    copy.m_pzCopyMap = reinterpret_cast<KxmElementMap*>(&log);
    dispatcher.Dispatch(copy);

    KxmVuqElementOwnerEvent transform;
    transform.m_iType = KXM_ELEMENT_OWNER_EVENT_POST_TRANSFORM_ALL_ATTRIBUTE;
    transform.m_dValue = 1e-6;
    transform.m_adMatrix[15] = 1.0;
    dispatcher.Dispatch(transform);

    KxmVuqElementOwnerEvent other;
    // Neither known type, so it must add nothing to the vectors checked below.
    other.m_iType = 2;
    dispatcher.Dispatch(other);

    EXPECT_EQ(log.m_vecCopyMap, std::vector<KxmElementMap*>{copy.m_pzCopyMap});
    EXPECT_EQ(log.m_vecValue, std::vector<double>{1e-6});
    // Must hold before element 0 is read.
    ASSERT_EQ(log.m_vecMatrix.size(), 1u);
    // The listener sees the event's own matrix.
    EXPECT_EQ(log.m_vecMatrix[0], transform.m_adMatrix);
}

TEST(KxmVuqElementOwnerEventListener, DestroyedListenerLeavesItsDispatcher)
{
    KxmVuqElementOwnerEventDispatcher dispatcher;
    auto pzLog = std::make_unique<OwnerLog>();
    dispatcher.AddListener(pzLog.get());
    EXPECT_TRUE(dispatcher.IsListener(pzLog.get()));
    // The listener's base destructor removes it from the dispatcher's set.
    pzLog.reset();
    EXPECT_EQ(dispatcher.GetListenerCount(), 0u);
    // With the set empty, this must not reach the destroyed listener.
    dispatcher.Dispatch(KxmVuqElementOwnerEvent());
}
