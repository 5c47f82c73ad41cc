// Counted reference to a model object through its header. Kind 1 is the
// ordinary smart pointer, kind 0 the reference of a relation holder; they
// differ only in the delete path their last release takes.
#ifndef KXM_SMART_PTR_H
#define KXM_SMART_PTR_H

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstddef>
#include <type_traits>

namespace mox {

template <class T, int Kind = KxmObjectHeader::KIND_SMART_PTR>
class KxmSmartPtr {
    static_assert(Kind == 0 || Kind == 1, "kind 0 (relation) or 1 (smart pointer)");

public:
    KxmSmartPtr() = default;
    KxmSmartPtr(std::nullptr_t) {}
    // Gives the object a header when it has none.
    KxmSmartPtr(T* pObject) { Attach(HeaderOf(pObject)); }
    explicit KxmSmartPtr(KxmObjectHeader* pHeader) { Attach(pHeader); }
    KxmSmartPtr(const KxmSmartPtr& other) { Attach(other.m_pHeader); }
    KxmSmartPtr(KxmSmartPtr&& other) noexcept : m_pHeader(other.m_pHeader) { other.m_pHeader = nullptr; }
    template <class U, int K, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    KxmSmartPtr(const KxmSmartPtr<U, K>& other)
    {
        Attach(other.GetObjectHeader());
    }
    ~KxmSmartPtr() { Release(); }

    KxmSmartPtr& operator=(const KxmSmartPtr& other)
    {
        Assign(other.m_pHeader);
        return *this;
    }
    KxmSmartPtr& operator=(KxmSmartPtr&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_pHeader = other.m_pHeader;
            other.m_pHeader = nullptr;
        }
        return *this;
    }
    template <class U, int K, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    KxmSmartPtr& operator=(const KxmSmartPtr<U, K>& other)
    {
        Assign(other.GetObjectHeader());
        return *this;
    }
    KxmSmartPtr& operator=(T* pObject)
    {
        Assign(HeaderOf(pObject));
        return *this;
    }
    KxmSmartPtr& operator=(std::nullptr_t)
    {
        Release();
        return *this;
    }

    // Null when empty or when the object has been deleted.
    T* Get() const { return m_pHeader != nullptr ? static_cast<T*>(m_pHeader->GetObject()) : nullptr; }
    T* GetPointer() const { return Get(); }
    T* operator->() const
    {
        T* pObject = Get();
        KXU_ASSERT(pObject != NULL);
        return pObject;
    }
    T& operator*() const { return *operator->(); }
    // Needs no complete T, so that pointers to declared classes can be tested.
    bool IsNull() const { return m_pHeader == nullptr || m_pHeader->GetObject() == nullptr; }
    explicit operator bool() const { return !IsNull(); }

    KxmObjectHeader* GetObjectHeader() const { return m_pHeader; }
    const KxmObjectHeader* GetIdentity() const { return m_pHeader != nullptr ? m_pHeader->GetIdentity() : nullptr; }

    // Releases the reference; the pointer becomes empty.
    void Release()
    {
        KxmObjectHeader* pHeader = m_pHeader;
        if (pHeader == nullptr)
            return;
        m_pHeader = nullptr;
        // Deleting the last referent may throw; a release must not.
        KXU_GUARD_CLEAR("KxmSmartPtr::Release", "", [&] { pHeader->ReleaseReference(Kind); });
    }

    // Takes the object when it is of kind U; otherwise the target becomes empty.
    template <class U, int K>
    bool DynamicCast(KxmSmartPtr<U, K>& rTarget) const
    {
        KxmObject* pObject = m_pHeader != nullptr ? m_pHeader->GetObject() : nullptr;
        if (pObject != nullptr && pObject->IsKindOf(U::GetThisClass())) {
            rTarget = KxmSmartPtr<U, K>(m_pHeader);
            return true;
        }
        rTarget.Release();
        return false;
    }

    template <class U, int K>
    bool operator==(const KxmSmartPtr<U, K>& other) const
    {
        return GetIdentity() == other.GetIdentity();
    }
    template <class U, int K>
    bool operator!=(const KxmSmartPtr<U, K>& other) const
    {
        return GetIdentity() != other.GetIdentity();
    }
    template <class U, int K>
    bool operator<(const KxmSmartPtr<U, K>& other) const
    {
        return GetIdentity() < other.GetIdentity();
    }
    bool operator==(std::nullptr_t) const { return IsNull(); }
    bool operator!=(std::nullptr_t) const { return !IsNull(); }

private:
    static KxmObjectHeader* HeaderOf(T* pObject)
    {
        if (pObject == nullptr)
            return nullptr;
        KxmObject* pBase = pObject;
        KxmObjectHeader* pHeader = pBase->GetObjectHeader();
        return pHeader != nullptr ? pHeader : KxmObjectHeader::Create(pBase, false);
    }
    void Attach(KxmObjectHeader* pHeader)
    {
        m_pHeader = pHeader;
        if (m_pHeader != nullptr)
            m_pHeader->AddReference();
    }
    void Assign(KxmObjectHeader* pHeader)
    {
        if (pHeader == m_pHeader)
            return;
        // Take the new reference first: releasing the old one may delete an
        // object that holds the new one.
        if (pHeader != nullptr)
            pHeader->AddReference();
        Release();
        m_pHeader = pHeader;
    }

    KxmObjectHeader* m_pHeader = nullptr;
};

using KxmObjectPtr = KxmSmartPtr<KxmObject>;

} // namespace mox

#endif
