// The object-model element that stands for a history or primitive record
// of the function interface, so that attributes and properties can attach
// to those records, or that holds an unloaded format-2 element text of a
// B-rep. The record and its element point to each other.
#ifndef KAC_QOX2_ELEMENT_H
#define KAC_QOX2_ELEMENT_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <string>

namespace mox {
class KxmCompRep;
}

namespace vuq {

class KacQox2Element : public mox::KxmElement {
    KXM_DECLARE_DYNCREATE(KacQox2Element)

    typedef mox::KxmSmartPtr<KacQox2Element> Ptr;

    // Element record null, text empty.
    KacQox2Element();
    ~KacQox2Element() override;

    // ---- Overrides ----
    // Never for an unloaded element; otherwise once the record is gone.
    bool IsDeletedObject() const override;
    // The element belongs to no owner scope.
    mox::KxmSmartPtr<mox::KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Drops every generic relation and the record link, then the element part.
    void OnDeleteElement() override;
    // Other owners may relate to it directly.
    bool IsDirectlyReferable() const override;

    // ---- Creation (each throws on failure) ----
    // The history's element (header type code 13), made when missing and
    // bCreate is set; null otherwise.
    static Ptr CreateForHistory(_AX_HISTORY* pzHistory, bool bCreate);
    // The same for a primitive (type code 12).
    static Ptr CreateForPrimitive(_AX_PRIMITIVE* pzPrimitive, bool bCreate);
    // The common body over the record's getter and setter of its element.
    template <class TRecord>
    static Ptr CreateForQox2Element(TRecord* pzElement, int (*fpGetQox3Element)(TRecord*, Ptr*),
                                    int (*fpSetQox3Element)(TRecord*, const Ptr&), int iListType, bool bCreate);
    // A new element for the record in the body that holds it in the list;
    // null without such a body when bCreate is false.
    static Ptr CreateForElement(AX_ELEMENT* pzElement, AX_ELEMENT* pzParentElement, int iListType, bool bCreate);
    // A new element in the body's B-rep with the next id of its scope; null
    // when the body has no comp rep and bBrepRequired is false. An unloaded
    // element is related to the B-rep under "$UnloadedElement".
    static Ptr CreateInBody(_AX_BODY* pzBody, bool bBrepRequired, bool bUnloaded);
    // An unloaded element holding the text.
    static Ptr CreateUnloadedElement(_AX_BODY* pzBody, const std::string& strText);

    // True for the header codes 0, 2 to 9, 12, 13 and 17, and for every
    // KacQox2Element.
    static bool IsQox2Element(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);
    static bool IsUnloadedElement(const Ptr& pzElement);

    // A new id from the B-rep's scope; the element is not moved.
    void AttachToBrep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzBrep);
    void DetachFromBrep() {}

    AX_ELEMENT* GetElementRecord() const { return m_pzElementRecord; }
    void SetElementRecordForVuqInternalUse(AX_ELEMENT* pzRecord) { m_pzElementRecord = pzRecord; }
    const std::string& GetUnloadedText() const { return m_strUnloadedText; }

private:
    AX_ELEMENT* m_pzElementRecord;
    std::string m_strUnloadedText;
};

// Adds the class to a session's runtime class table.
void ax_RegisterKacQox2ElementClass(mox::KxmRuntimeClassTablePtr pzTable);

} // namespace vuq

#endif
