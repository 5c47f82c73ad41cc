// A dispatcher hands each event record to its registered listeners; a
// listener receives records of one type. The two point at each other and
// neither owns the other: whichever dies first unhooks the pair.
#ifndef KXU_EVENT_DISPATCHER_H
#define KXU_EVENT_DISPATCHER_H

#include "mox_utility/base/KxuNonCopyable.h"

#include <functional>
#include <set>

namespace mox {

template <class T>
class KxuEventDispatcher;

template <class T>
class KxuEventListener {
public:
    KxuEventListener() = default;
    KxuEventListener(const KxuEventListener&) = delete;
    KxuEventListener& operator=(const KxuEventListener&) = delete;
    // Virtual so that a listener deleted through this base still unhooks.
    virtual ~KxuEventListener();

    virtual void OnEvent(const T& /*event*/) {}

    // The dispatcher this listener is registered with, or null.
    KxuEventDispatcher<T>* GetDispatcher() const { return m_pDispatcher; }

private:
    friend class KxuEventDispatcher<T>;
    KxuEventDispatcher<T>* m_pDispatcher = nullptr;
};

template <class T>
class KxuEventDispatcher : public KxuNonCopyable {
public:
    KxuEventDispatcher() = default;
    ~KxuEventDispatcher() override;

    // A listener registered elsewhere moves here; one already here stays once.
    void AddListener(KxuEventListener<T>* pListener);
    void RemoveListener(KxuEventListener<T>* pListener);
    // Calls OnEvent on every listener in ascending address order.
    void Dispatch(const T& event);

    bool IsListener(const KxuEventListener<T>* pListener) const
    {
        return m_setListener.count(const_cast<KxuEventListener<T>*>(pListener)) != 0;
    }
    size_t GetListenerCount() const { return m_setListener.size(); }

private:
    using ListenerSet = std::set<KxuEventListener<T>*, std::less<KxuEventListener<T>*>>;
    ListenerSet m_setListener;
};

template <class T>
KxuEventListener<T>::~KxuEventListener()
{
    if (m_pDispatcher != nullptr) {
        m_pDispatcher->RemoveListener(this);
    }
}

template <class T>
KxuEventDispatcher<T>::~KxuEventDispatcher()
{
    for (KxuEventListener<T>* pListener : m_setListener) {
        pListener->m_pDispatcher = nullptr;
    }
}

template <class T>
void KxuEventDispatcher<T>::AddListener(KxuEventListener<T>* pListener)
{
    if (pListener == nullptr) {
        return;
    }
    // A listener keeps one dispatcher pointer: leaving it in another set would
    // make that dispatcher call it after it has been destroyed.
    if (pListener->m_pDispatcher != nullptr && pListener->m_pDispatcher != this) {
        pListener->m_pDispatcher->RemoveListener(pListener);
    }
    pListener->m_pDispatcher = this;
    m_setListener.insert(pListener);
}

template <class T>
void KxuEventDispatcher<T>::RemoveListener(KxuEventListener<T>* pListener)
{
    if (pListener == nullptr) {
        return;
    }
    if (m_setListener.erase(pListener) != 0 || pListener->m_pDispatcher == this) {
        pListener->m_pDispatcher = nullptr;
    }
}

template <class T>
void KxuEventDispatcher<T>::Dispatch(const T& event)
{
    // Each step looks the next listener up again from the last address served,
    // so a handler that removes or destroys listeners (itself included) never
    // leaves the walk on a dead entry.
    auto it = m_setListener.begin();
    while (it != m_setListener.end()) {
        KxuEventListener<T>* pListener = *it;
        pListener->OnEvent(event);
        it = m_setListener.upper_bound(pListener);
    }
}

} // namespace mox

#endif
