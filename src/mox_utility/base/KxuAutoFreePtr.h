// Owning pointers released by a finalizer, for resources that are not class
// objects (an open stdio stream closed by fclose, a block freed by a C
// library).
#ifndef KXU_AUTO_FREE_PTR_H
#define KXU_AUTO_FREE_PTR_H

#include "mox_utility/base/KxuNonCopyable.h"

// Calls the finalizer with the owned pointer itself.
struct KxuHandleFinalizerAutoTakePtrCaller {
    template <class F, class T>
    static void Call(F pfFinalizer, T* pResource)
    {
        pfFinalizer(pResource);
    }
};

// Finalizer policy: keeps the function and hands it to the caller policy.
template <class T, class F, class Caller = KxuHandleFinalizerAutoTakePtrCaller>
class KxuHandleFinalizerByFunction {
public:
    explicit KxuHandleFinalizerByFunction(F pfFinalizer) : m_pfFinalizer(pfFinalizer) {}
    void Finalize(T* pResource) const { Caller::Call(m_pfFinalizer, pResource); }

private:
    F m_pfFinalizer;
};

template <class T, class Finalizer>
class KxuAutoFreePtr : public KxuNonCopyable {
public:
    explicit KxuAutoFreePtr(const Finalizer& zFinalizer) : m_zFinalizer(zFinalizer) {}
    ~KxuAutoFreePtr() override { Reset(nullptr); }

    // Finalizes the held pointer first when it differs from p.
    void Reset(T* p)
    {
        if (m_pResource != nullptr && m_pResource != p) {
            T* pOld = m_pResource;
            m_pResource = nullptr;
            m_zFinalizer.Finalize(pOld);
        }
        m_pResource = p;
    }
    T* Get() const { return m_pResource; }
    T* operator->() const { return m_pResource; }
    bool IsNull() const { return m_pResource == nullptr; }

private:
    Finalizer m_zFinalizer;
    T* m_pResource = nullptr;
};

// Example: KxuAutoFreeFuncPtr<FILE, int (*)(FILE*)> pzFile(&fclose);
template <class T, class F, class Caller = KxuHandleFinalizerAutoTakePtrCaller>
class KxuAutoFreeFuncPtr : public KxuAutoFreePtr<T, KxuHandleFinalizerByFunction<T, F, Caller>> {
public:
    explicit KxuAutoFreeFuncPtr(F pfFinalizer)
        : KxuAutoFreePtr<T, KxuHandleFinalizerByFunction<T, F, Caller>>(
              KxuHandleFinalizerByFunction<T, F, Caller>(pfFinalizer))
    {
    }
};

#endif
