// The walks behind the list interfaces over the object model: stateless
// traits classes, one instance per list type, that find the parent, the
// first, next and previous element of a list and insert and remove its
// elements on the object model's relations. They take and give objects,
// never handles; the list interfaces convert. Every failed check throws
// KxuRuntimeError with the text of the check; nothing is caught here.
//
//   KliBrepListFuncs<N>     0-7    the child rings of the B-rep classes
//   KliBodyListFuncs<N>     8-14   the back-net lists of a B-rep comp rep
//   KliAssemblyListFuncs<N> 36-38  the instance lists of assemblies, bodies
//   KliAttrUseListFuncs<N>  17-28, 32-34, 39, 40  generic relations whose
//                           master is an attribute (28: seen from it)
#ifndef KLI_LIST_INTERFACE_TRAITS_H
#define KLI_LIST_INTERFACE_TRAITS_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

namespace mox {
class KxmAsmInst;
class KxmAssembly;
class KxmBody;
class KxmBrepEdge;
class KxmBrepFace;
class KxmBrepLoop;
class KxmBrepShell;
class KxmBrepTEdge;
class KxmBrepTFace;
class KxmBrepTSurface;
class KxmBrepTVertex;
class KxmBrepVertex;
class KxmBrepVolume;
class KxmCompRep;
class KxmElement;
class KxmGenericRUHListRelation;
} // namespace mox

namespace vuq {

// ---- B-rep kinds: parent class, child class, their type codes ----
template <int N>
struct KliBrepListTypes;

#define KLI_BREP_LIST_TYPES(n, parent, child, listType, linkType)                                            \
    template <>                                                                                              \
    struct KliBrepListTypes<n> {                                                                             \
        typedef mox::parent Parent;                                                                          \
        typedef mox::child Child;                                                                            \
        static constexpr uint8_t ListEnumType = listType;                                                    \
        static constexpr uint8_t LinkEnumType = linkType;                                                    \
    };
KLI_BREP_LIST_TYPES(0, KxmBrepVertex, KxmBrepTVertex, AX_TYPE_VERTEX, AX_TYPE_VTXEDG)
KLI_BREP_LIST_TYPES(1, KxmBrepEdge, KxmBrepTEdge, AX_TYPE_EDGE, AX_TYPE_UVCRV)
KLI_BREP_LIST_TYPES(2, KxmBrepTSurface, KxmBrepFace, AX_TYPE_TSUR, AX_TYPE_FACE)
KLI_BREP_LIST_TYPES(3, KxmBrepLoop, KxmBrepTEdge, AX_TYPE_LOOP, AX_TYPE_UVCRV)
KLI_BREP_LIST_TYPES(4, KxmBrepFace, KxmBrepLoop, AX_TYPE_FACE, AX_TYPE_LOOP)
KLI_BREP_LIST_TYPES(5, KxmBrepFace, KxmBrepTFace, AX_TYPE_FACE, AX_TYPE_TFACE)
KLI_BREP_LIST_TYPES(6, KxmBrepShell, KxmBrepTFace, AX_TYPE_SHELL, AX_TYPE_TFACE)
KLI_BREP_LIST_TYPES(7, KxmBrepVolume, KxmBrepShell, AX_TYPE_VOLUME, AX_TYPE_SHELL)
#undef KLI_BREP_LIST_TYPES

// The children that one B-rep element keeps in a ring. Codes 0, 1, 2 and 5
// keep the isolation rule: a parent without children of the kind is a
// direct child of its comp rep scope, and only then.
template <int N>
class KliBrepListFuncs {
public:
    typedef typename KliBrepListTypes<N>::Parent Parent;
    typedef typename KliBrepListTypes<N>::Child Child;
    static constexpr uint8_t ListEnumType = KliBrepListTypes<N>::ListEnumType;
    static constexpr uint8_t LinkEnumType = KliBrepListTypes<N>::LinkEnumType;

    // Null when the child is in no ring of this kind.
    static Parent* GetParentElement(Child* pzChild);
    static mox::KxmSmartPtr<Parent> GetParentElementPtr(Child* pzChild);
    // Null for an empty ring.
    static Child* GetFirstElement(Parent* pzParent);
    // The child must have a parent ("m_pzPairRUH != NULL"); the first after
    // the last.
    static Child* GetNextElement(Child* pzChild);
    // Null without a parent; the last before the first.
    static Child* GetPrevElement(Child* pzChild);
    static int32_t GetElementNumber(Parent* pzParent);
    static void PushFront(Child* pzNew, Parent* pzParent);
    static void PushBack(Child* pzNew, Parent* pzParent);
    // Before the first is after the last: the first child stays first.
    // "!pzListElement.IsNull()" for a reference without parent.
    static void InsertBefore(Child* pzNew, Child* pzReference);
    static void InsertAfter(Child* pzNew, Child* pzReference);
    // Before pzPosition (null: at the end), the parent taken out of its
    // scope first where the isolation rule asks for it.
    static void InsertChild(Parent* pzParent, Child* pzPosition, Child* pzNew);
    // True when the parent has no child of the kind afterwards; false and
    // nothing changed for a child without parent.
    static bool RemoveFromList(Child* pzChild);
    // Turns the ring so that it starts at the child.
    static void SetFirstAsRing(Parent* pzParent, Child* pzChild);
};

// ---- Body kinds: the element class of each back-net list ----
template <int N>
struct KliBodyListTypes;

#define KLI_BODY_LIST_TYPES(n, element, linkType)                                                            \
    template <>                                                                                              \
    struct KliBodyListTypes<n> {                                                                             \
        typedef mox::element Element;                                                                        \
        static constexpr uint8_t ListEnumType = AX_TYPE_BODY;                                                \
        static constexpr uint8_t LinkEnumType = linkType;                                                    \
    };
KLI_BODY_LIST_TYPES(8, KxmBrepVertex, AX_TYPE_VERTEX)
KLI_BODY_LIST_TYPES(9, KxmBrepEdge, AX_TYPE_EDGE)
KLI_BODY_LIST_TYPES(10, KxmBrepTSurface, AX_TYPE_TSUR)
KLI_BODY_LIST_TYPES(11, KxmBrepLoop, AX_TYPE_LOOP)
KLI_BODY_LIST_TYPES(12, KxmBrepFace, AX_TYPE_FACE)
KLI_BODY_LIST_TYPES(13, KxmBrepShell, AX_TYPE_SHELL)
KLI_BODY_LIST_TYPES(14, KxmBrepVolume, AX_TYPE_VOLUME)
#undef KLI_BODY_LIST_TYPES

// All elements of one type that belong to a B-rep comp rep, in the list of
// that type of the comp rep scope's back net.
template <int N>
class KliBodyListFuncs {
public:
    typedef typename KliBodyListTypes<N>::Element Element;
    static constexpr uint8_t ListEnumType = KliBodyListTypes<N>::ListEnumType;
    static constexpr uint8_t LinkEnumType = KliBodyListTypes<N>::LinkEnumType;

    // The comp rep whose back net holds the element; null when none.
    static mox::KxmSmartPtr<mox::KxmCompRep> GetParentElementPtr(Element* pzElement);
    static Element* GetFirstElement(mox::KxmCompRep* pzCompRep);
    // Null when the element is in no back net; ring order both ways.
    static Element* GetNextElement(Element* pzElement);
    static Element* GetPrevElement(Element* pzElement);
    static int32_t GetElementNumber(mox::KxmCompRep* pzCompRep);
    // For an element in no back net: into the back net only, or as a direct
    // child of the scope, by the kind's rule.
    static void AttachToCompRep(mox::KxmCompRep* pzCompRep, Element* pzElement);
    // Directly before the reference, in the reference's back net
    // ("!pzParent.IsNull()" for a reference in none).
    static void InsertBefore(Element* pzNew, Element* pzReference);
    static void PushBack(Element* pzNew, mox::KxmCompRep* pzCompRep);
    // "!pzParent.IsNull()" for an element in no back net.
    static void SetFirstAsRing(Element* pzElement);
    // Out of the back net and, for all kinds but loops and shells, out of
    // the scope. True when the list is empty afterwards; false and nothing
    // changed for an element in no back net.
    static bool RemoveFromList(Element* pzElement);
};

// ---- Assembly kinds ----
template <int N>
struct KliAssemblyListTypes;

template <>
struct KliAssemblyListTypes<36> {
    typedef mox::KxmAssembly Parent;
    static constexpr uint8_t ListEnumType = AX_TYPE_ASSEMBLY;
};
template <>
struct KliAssemblyListTypes<37> {
    typedef mox::KxmAssembly Parent;
    static constexpr uint8_t ListEnumType = AX_TYPE_ASSEMBLY;
};
template <>
struct KliAssemblyListTypes<38> {
    typedef mox::KxmBody Parent;
    static constexpr uint8_t ListEnumType = AX_TYPE_BODY;
};

// 36 the instances an assembly contains, 37 those that place an assembly,
// 38 those that place a body.
template <int N>
class KliAssemblyListFuncs {
public:
    typedef typename KliAssemblyListTypes<N>::Parent Parent;
    typedef mox::KxmAsmInst Element;
    static constexpr uint8_t ListEnumType = KliAssemblyListTypes<N>::ListEnumType;
    static constexpr uint8_t LinkEnumType = AX_TYPE_ASMINST;

    static mox::KxmSmartPtr<Parent> GetParentElementPtr(Element* pzInstance);
    static Element* GetFirstElement(Parent* pzParent);
    // Null without a parent; the ring wraps.
    static Element* GetNextElement(Element* pzInstance);
    static Element* GetPrevElement(Element* pzInstance);
    static int32_t GetElementNumber(Parent* pzParent);
    static void PushBack(Element* pzInstance, Parent* pzParent);
    // Enters the instance into the parent's list directly before pzBefore
    // (a member of that list; null: at the end), announced as the object
    // model's own append announces it. An instance of another list moves
    // here; one of this list that stands elsewhere is taken out first.
    static void InsertBefore(Element* pzInstance, Element* pzBefore, Parent* pzParent);
    // Rotates the instance's list so that it is the first; nothing for an
    // instance in no list.
    static void SetFirstAsRing(Element* pzInstance);
    static void Remove(Parent* pzParent, Element* pzInstance);
};

// ---- Attribute-use kinds ----
// Codes 17 to 27, 32 to 34, 39, 40 walk the element's whole slave order,
// skipping relations whose master is no attribute; code 28 walks the
// attribute's "$RelElem" master relations. Owners are legacy handles.
template <int N>
class KliAttrUseListFuncs {
public:
    typedef mox::KxmGenericRUHListRelation Relation;

    // Element side (17-27, 32-34, 39, 40).
    // The element on the use's slave side; null when unlinked there.
    static mox::KxmSmartPtr<mox::KxmElement> GetParentElement(Relation* pzUse);
    static Relation* GetFirstElement(AX_ELEMENT* pzOwner);
    static Relation* GetFirstAttrUseFrom(mox::KxmElement* pzElement);
    static Relation* GetLastAttrUseFrom(mox::KxmElement* pzElement);
    static Relation* GetNextElement(Relation* pzUse);
    static Relation* GetPrevElement(Relation* pzUse);
    // At the front or the back of the owner's relations of the use's own
    // meaning code.
    static void PushFront(Relation* pzUse, AX_ELEMENT* pzOwner);
    static void PushBack(Relation* pzUse, AX_ELEMENT* pzOwner);
    static void InsertAfter(Relation* pzNew, Relation* pzReference);
};

// The attribute side (code 28).
template <>
class KliAttrUseListFuncs<28> {
public:
    typedef mox::KxmGenericRUHListRelation Relation;

    // The attribute on the use's master side; null when unlinked there.
    static mox::KxmSmartPtr<mox::KxmElement> GetParentElement(Relation* pzUse);
    // "!pzMoxList.IsNull()" for an attribute without format-3 element.
    static Relation* GetFirstElement(AX_ELEMENT* pzAttribute);
    static Relation* GetNextElement(Relation* pzUse);
    static Relation* GetPrevElement(Relation* pzUse);
    static int32_t GetElementNumber(AX_ELEMENT* pzAttribute);
    static void PushFront(Relation* pzUse, AX_ELEMENT* pzAttribute);
    static void PushBack(Relation* pzUse, AX_ELEMENT* pzAttribute);
    static void InsertAfter(Relation* pzNew, Relation* pzReference);
};

} // namespace vuq

#endif
