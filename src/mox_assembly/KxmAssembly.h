// The element of an assembly in the instance-based assembly structure. It
// owns its child instances, knows the instances that place it, and is paired
// with the occurrence that stands for it in the occurrence tree. While the
// object plug-in keeps occurrence sync on, every instance added or removed
// is mirrored by an occurrence instance of the tree.
#ifndef KXM_ASSEMBLY_H
#define KXM_ASSEMBLY_H

#include "mox_assembly/KxmAssemblyRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <string>
#include <vector>

struct _AX_ASSEMBLY;

namespace mox {

class KxmArchive;
class KxmAsmInst;
class KxmComponent;
class KxmElementOwnerScope;
class KxmOccurrence;

class KxmAssembly : public KxmElement {
    KXM_DECLARE_DYNCREATE(KxmAssembly)

    KxmAssembly();
    // The parent list goes first, then the child list; neither notifies.
    ~KxmAssembly() override;

    // ---- Element overrides ----
    // Element, then the child instances, then the parent instances.
    void OnFinalize() override;
    // Element relations, then the child and the parent list.
    void SerializeRelations(KxmArchive& ar) override;
    // Element behaviour, then the plug-in sees the loaded pairing.
    void OnPostSerialize(KxmArchive& ar) override;
    bool IsDeletedObject() const override;
    uint8_t GetObjectTypeCode() const override;
    // The scope of the pair occurrence; null without one.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Drops the generic relations (and so the pairing), then the parent
    // instances; the child instances stay.
    void OnDeleteElement() override;

    // ---- Child and parent instances ----
    // Throws "!pzChildAsmInst.IsNull()". An instance of another assembly moves here.
    // When the plug-in or the mirroring fails after the link, the instance
    // goes back where it was (the plug-in hears of it as of a removal) and
    // the failure is re-thrown; so for AddParentAsmInst and KxmBody::AddAsmInst.
    void AddChildAsmInst(const KxmSmartPtr<KxmAsmInst>& pzChildAsmInst);
    void AddParentAsmInst(const KxmSmartPtr<KxmAsmInst>& pzParentAsmInst);
    bool IsSetChildAsmInst(const KxmSmartPtr<KxmAsmInst>& pzChildAsmInst) const;
    bool IsSetParentAsmInst(const KxmSmartPtr<KxmAsmInst>& pzParentAsmInst) const;
    // Nothing for an instance that is not linked here; an instance that
    // nothing else holds is destroyed.
    void RemoveChildAsmInst(const KxmSmartPtr<KxmAsmInst>& pzChildAsmInst);
    void RemoveParentAsmInst(const KxmSmartPtr<KxmAsmInst>& pzParentAsmInst);
    void RemoveAllChildAsmInst();
    void RemoveAllParentAsmInst();
    // Counted references in list order.
    std::vector<KxmSmartPtr<KxmAsmInst>> GetChildAsmInstList() const;
    std::vector<KxmSmartPtr<KxmAsmInst>> GetParentAsmInstList() const;

    // ---- Pairing with the occurrence model ----
    // Null when unpaired; throws "nOccurrence < 2" for more than one pair.
    KxmSmartPtr<KxmOccurrence> GetPairOccurrence() const;
    // Null unpairs; the plug-in is told in every case.
    void SetPairOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence);
    // The original component of the pair occurrence; null when unpaired.
    KxmSmartPtr<KxmComponent> GetAssemblyComponent() const;
    // "$Name" of that component; throws "!pzComponent.IsNull()" without one.
    bool GetAssemblyName(std::string& strName) const;
    // An empty name removes "$Name".
    void SetAssemblyName(const std::string& strName);

    // ---- Mirroring into the occurrence tree ----
    // Creates the occurrence instance that mirrors the instance, moves the
    // instance's properties to it and pairs the two. Nothing happens for an
    // instance without parent assembly or without child assembly and body.
    // A failure after the occurrence instance was made (a pairing that the
    // plug-in refuses among them) deletes it again and gives the instance its
    // properties back.
    static void CreateOccurrenceInstanceForVuqInternalUse(const KxmSmartPtr<KxmAsmInst>& pzAsmInst);
    // Copies the properties back and deletes the mirror.
    static void DeleteOccurrenceInstanceForVuqInternalUse(const KxmSmartPtr<KxmAsmInst>& pzAsmInst);

    // ---- Relation ends for the instance class ----
    KxmChildAsmInstList& GetChildAsmInstRUHListForMoxInternalUse() { return m_zChildAsmInstList; }
    const KxmChildAsmInstList& GetChildAsmInstRUHListForMoxInternalUse() const { return m_zChildAsmInstList; }
    KxmParentAsmInstList& GetParentAsmInstRUHListForMoxInternalUse() { return m_zParentAsmInstList; }
    const KxmParentAsmInstList& GetParentAsmInstRUHListForMoxInternalUse() const { return m_zParentAsmInstList; }

    // The kernel record tied to this object; set and cleared by the record.
    _AX_ASSEMBLY* GetQox2AssemblyForVuqInternalUse() const { return m_pzQox2Assembly; }
    void SetQox2AssemblyForVuqInternalUse(_AX_ASSEMBLY* pzRecord) { m_pzQox2Assembly = pzRecord; }

private:
    _AX_ASSEMBLY* m_pzQox2Assembly = nullptr;
    KxmChildAsmInstList m_zChildAsmInstList;
    KxmParentAsmInstList m_zParentAsmInstList;
};

using KxmAssemblyPtr = KxmSmartPtr<KxmAssembly>;

// The assembly paired with the occurrence; null for a null occurrence or
// none; throws "nAssembly < 2" for more than one.
KxmSmartPtr<KxmAssembly> MogGetKxmAssemblyRelatedToOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence);

} // namespace mox

#endif
