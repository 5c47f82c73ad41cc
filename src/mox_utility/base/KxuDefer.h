// A call deferred to the end of a scope. The call never throws: a failure is
// logged and the error stack printed and cleared.
#ifndef KXU_DEFER_H
#define KXU_DEFER_H

#include "mox_utility/base/KxuNonCopyable.h"

class KxuCallable {
public:
    virtual ~KxuCallable() = default;
    virtual void Invoke() = 0;
};

// A function and two argument values.
template <class F, class A1, class A2>
class KxuCallable2 : public KxuCallable {
public:
    KxuCallable2(F pfFunction, A1 a1, A2 a2) : m_pfFunction(pfFunction), m_a1(a1), m_a2(a2) {}
    void Invoke() override { m_pfFunction(m_a1, m_a2); }

private:
    F m_pfFunction;
    A1 m_a1;
    A2 m_a2;
};

class KxuDefer : public KxuNonCopyable {
public:
    // Takes ownership; null defers nothing.
    explicit KxuDefer(KxuCallable* pzCallable) : m_pzCallable(pzCallable) {}
    template <class F, class A1, class A2>
    KxuDefer(F pfFunction, A1 a1, A2 a2) : m_pzCallable(new KxuCallable2<F, A1, A2>(pfFunction, a1, a2))
    {
    }
    // Runs the call once.
    ~KxuDefer() override;

private:
    KxuCallable* m_pzCallable;
};

#endif
