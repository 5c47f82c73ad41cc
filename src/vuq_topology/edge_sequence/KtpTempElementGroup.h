// A temporary element group held by reference count: the object owns one
// AX_TEMP_ELEMENT_GROUP attribute (or none while empty) and deletes it when
// the last reference goes. The members stay in the model; only their
// membership ends. Methods log under their own name and re-throw.
#ifndef KTP_TEMP_ELEMENT_GROUP_H
#define KTP_TEMP_ELEMENT_GROUP_H

#include "hdr/ax_ElementRecord.h"

#include "mox_utility/base/KxuRefCount.h"

#include <type_traits>

class KtpTempElementGroupBase : public KxuRefCountPointeeInterface {
public:
    // Deletes the attribute; a failure is logged, never thrown.
    ~KtpTempElementGroupBase() override;

    // Deletes the current attribute, then makes one for the n elements (none
    // for n = 0). A failure in between leaves the group empty.
    void SetElementImpl(int nElement, AX_ELEMENT* const* apzElement);
    // A null element changes nothing; without attribute one is made.
    void AddElementImpl(AX_ELEMENT* pzElement);
    void AddElementImpl(int nElement, AX_ELEMENT* const* apzElement);
    // True when the element was a member and is no longer. The attribute
    // stays when its last member leaves.
    bool RemoveElementImpl(AX_ELEMENT* pzElement);
    // The members (array from ax_calloc, the caller frees it); a null group
    // or one without attribute gives 0 and null. Null outputs are skipped.
    static void GetAllElementImpl(const KtpTempElementGroupBase* pzGroup, int* pnElement, AX_ELEMENT*** pppzElement);
    bool IsIncludeImpl(AX_ELEMENT* pzElement) const;
    // Deletes every face, with its edges and vertices that no other face
    // uses (ax_dlfcal) or alone (ax_delfac); iMode goes to the deletion. A
    // failed deletion is logged and the next face deleted all the same.
    static void DeleteAllFaceImpl(int nFace, AX_ELEMENT* const* apzFace, bool bWithEdges, int iMode);
    // Deletes the attribute (if any) with its uses; failures are logged.
    void DeleteAttr();

    AX_ELEMENT* GetAttribute() const { return m_pzAttr; }

protected:
    KtpTempElementGroupBase() = default;

private:
    AX_ELEMENT* m_pzAttr = nullptr;
};

// The group over one handle type: AX_ELEMENT* or a typed handle
// (_AX_EDGE*, _AX_FACE*, _AX_VERTEX*), all the element's object header.
template <class T>
class KtpTempElementGroup : public KtpTempElementGroupBase {
    static_assert(std::is_pointer<T>::value, "element handles are pointers");

public:
    using Ptr = KxuRefCountPtr<KtpTempElementGroup, KxuRefCountPtrInterfacePolicy>;

    // A new group of the n elements, held once by the pointer.
    static Ptr Create(int nElement = 0, const T* apElement = nullptr)
    {
        Ptr p(new KxuRefCountPointeeImpl<KtpTempElementGroup>());
        p->SetElement(nElement, apElement);
        return p;
    }
    // A new group of the same members.
    static Ptr Clone(const KtpTempElementGroup* pzGroup)
    {
        int n = 0;
        T* ap = nullptr;
        GetAllElement(pzGroup, &n, &ap);
        struct Free {
            T** pp;
            ~Free() { FreeArray(pp); }
        } zFree{&ap};
        return Create(n, ap);
    }

    void SetElement(int nElement, const T* apElement) { SetElementImpl(nElement, Elements(apElement)); }
    void AddElement(T pElement) { AddElementImpl(Element(pElement)); }
    void AddElement(int nElement, const T* apElement) { AddElementImpl(nElement, Elements(apElement)); }
    bool RemoveElement(T pElement) { return RemoveElementImpl(Element(pElement)); }
    bool IsInclude(T pElement) const { return IsIncludeImpl(Element(pElement)); }
    static void GetAllElement(const KtpTempElementGroup* pzGroup, int* pnElement, T** papElement)
    {
        GetAllElementImpl(pzGroup, pnElement, reinterpret_cast<AX_ELEMENT***>(papElement));
    }
    void GetAllElement(int* pnElement, T** papElement) const { GetAllElement(this, pnElement, papElement); }
    static void DeleteAllFace(int nFace, const T* apFace, bool bWithEdges, int iMode)
    {
        DeleteAllFaceImpl(nFace, Elements(apFace), bWithEdges, iMode);
    }
    // Frees an array handed out by GetAllElement.
    static void FreeArray(T** papElement);

protected:
    KtpTempElementGroup() = default;
    friend class KxuRefCountPointeeImpl<KtpTempElementGroup>;

private:
    static AX_ELEMENT* Element(T p) { return reinterpret_cast<AX_ELEMENT*>(p); }
    static AX_ELEMENT* const* Elements(const T* ap) { return reinterpret_cast<AX_ELEMENT* const*>(ap); }
};

// Frees an ax_calloc array of element handles.
void KtpFreeElementArray(AX_ELEMENT*** pppzElement);

template <class T>
void KtpTempElementGroup<T>::FreeArray(T** papElement)
{
    KtpFreeElementArray(reinterpret_cast<AX_ELEMENT***>(papElement));
}

using KtpTempEdgeGroup = KtpTempElementGroup<_AX_EDGE*>;
using KtpTempFaceGroup = KtpTempElementGroup<_AX_FACE*>;
using KtpTempVertexGroup = KtpTempElementGroup<_AX_VERTEX*>;

#endif
