// The list interfaces that work directly on the object model: one class
// template over the list type, the traits class of its family and the way
// the list links its elements, with one final class per family. One static
// object of each of the 35 instances is built before main and made known to
// the list-type table, which kernel initialisation fills from it.
//
//   KliBrepListInterfaceImpl<N>      0-7    element heads, B-rep parents
//   KliBodyListInterfaceImpl<N>      8-14   element heads, body records
//   KliAttrUseListInterfaceImpl<N>   17-28, 32-34, 39, 40  use handles
//   KliAssemblyListInterfaceImpl<N>  36-38  instance heads, assembly and
//                                           body records
//
// Handles are converted before anything changes: a null element or
// reference handle throws "pzLinkType", a null parent "pzListType", a
// wrong type code the text of the failed type test. All failures are
// KxuRuntimeError (KxuRuntimeErrorWithMsg naming a failing callee), logged
// under "KliListInterfaceImpl::<operation>" and raised again.
#ifndef KLI_LIST_INTERFACE_IMPL_H
#define KLI_LIST_INTERFACE_IMPL_H

#include "vuq_env/list_types/KliListInterfaceTraits.h"
#include "vuq_list/KliListInterfaceImplBase.h"

namespace vuq {

template <int N, class Funcs, class LinkPolicy>
class KliListInterfaceImpl : public KliListInterfaceImplBase, private Funcs {
public:
    typedef Funcs BaseClass;

    KliListInterfaceImpl() = default;
    ~KliListInterfaceImpl() override = default;

    int GetListType() const override { return N; }
    AX_ELEMENT* GetParentElement(AX_ELEMENT* pzLinkType) const override;
    AX_ELEMENT* GetNextElement(AX_ELEMENT* pzLinkType) const override;
    AX_ELEMENT* GetPrevElement(AX_ELEMENT* pzLinkType) const override;
    AX_ELEMENT* GetFirstElement(AX_ELEMENT* pzListType) const override;
    int GetElementNumber(AX_ELEMENT* pzListType) const override;
    void PushFront(AX_ELEMENT* pzLinkType, AX_ELEMENT* pzListType) override;
    void PushBack(AX_ELEMENT* pzLinkType, AX_ELEMENT* pzListType) override;
    void InsertBefore(AX_ELEMENT* pzLinkType, AX_ELEMENT* pzReference) override;
    void InsertAfter(AX_ELEMENT* pzLinkType, AX_ELEMENT* pzReference) override;
    void SetFirstElement(AX_ELEMENT* pzLinkType) override;
    bool RemoveFromList(AX_ELEMENT* pzLinkType) override;
    // Object-model elements are held while they are out of the list.
    void Swap(AX_ELEMENT* pzLink0, AX_ELEMENT* pzLink1) override { SwapImpl(pzLink0, pzLink1, LinkPolicy()); }
};

template <int N>
class KliBrepListInterfaceImpl final
    : public KliListInterfaceImpl<N, KliBrepListFuncs<N>, KliListInterfaceImplBase::LinkIsMoxElementPtr> {
public:
    ~KliBrepListInterfaceImpl() override;
};

template <int N>
class KliBodyListInterfaceImpl final
    : public KliListInterfaceImpl<N, KliBodyListFuncs<N>, KliListInterfaceImplBase::LinkIsMoxElementPtr> {
public:
    ~KliBodyListInterfaceImpl() override;
};

template <int N>
class KliAttrUseListInterfaceImpl final
    : public KliListInterfaceImpl<N, KliAttrUseListFuncs<N>, KliListInterfaceImplBase::LinkIsRawPtr> {
public:
    ~KliAttrUseListInterfaceImpl() override;
};

template <int N>
class KliAssemblyListInterfaceImpl final
    : public KliListInterfaceImpl<N, KliAssemblyListFuncs<N>, KliListInterfaceImplBase::LinkIsRawPtr> {
public:
    ~KliAssemblyListInterfaceImpl() override;
    // An assembly's list may be all that holds an instance: both are held
    // while they are out of it, as the object-model kinds do.
    void Swap(AX_ELEMENT* pzLink0, AX_ELEMENT* pzLink1) override
    {
        this->SwapImpl(pzLink0, pzLink1, KliListInterfaceImplBase::LinkIsMoxElementPtr());
    }
};

// The 35 instances live in the implementation file.
#define KLI_EXTERN_LIST_IMPL(Family, n) extern template class Family<n>;
KLI_EXTERN_LIST_IMPL(KliBrepListInterfaceImpl, 0)
KLI_EXTERN_LIST_IMPL(KliBrepListInterfaceImpl, 1)
KLI_EXTERN_LIST_IMPL(KliBrepListInterfaceImpl, 2)
KLI_EXTERN_LIST_IMPL(KliBrepListInterfaceImpl, 3)
KLI_EXTERN_LIST_IMPL(KliBrepListInterfaceImpl, 4)
KLI_EXTERN_LIST_IMPL(KliBrepListInterfaceImpl, 5)
KLI_EXTERN_LIST_IMPL(KliBrepListInterfaceImpl, 6)
KLI_EXTERN_LIST_IMPL(KliBrepListInterfaceImpl, 7)
KLI_EXTERN_LIST_IMPL(KliBodyListInterfaceImpl, 8)
KLI_EXTERN_LIST_IMPL(KliBodyListInterfaceImpl, 9)
KLI_EXTERN_LIST_IMPL(KliBodyListInterfaceImpl, 10)
KLI_EXTERN_LIST_IMPL(KliBodyListInterfaceImpl, 11)
KLI_EXTERN_LIST_IMPL(KliBodyListInterfaceImpl, 12)
KLI_EXTERN_LIST_IMPL(KliBodyListInterfaceImpl, 13)
KLI_EXTERN_LIST_IMPL(KliBodyListInterfaceImpl, 14)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 17)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 18)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 19)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 20)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 21)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 22)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 23)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 24)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 25)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 26)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 27)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 28)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 32)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 33)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 34)
KLI_EXTERN_LIST_IMPL(KliAssemblyListInterfaceImpl, 36)
KLI_EXTERN_LIST_IMPL(KliAssemblyListInterfaceImpl, 37)
KLI_EXTERN_LIST_IMPL(KliAssemblyListInterfaceImpl, 38)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 39)
KLI_EXTERN_LIST_IMPL(KliAttrUseListInterfaceImpl, 40)
#undef KLI_EXTERN_LIST_IMPL

} // namespace vuq

#endif
