// The element of a body in the instance-based assembly structure: placed by
// assembly instances, paired with the representation that holds its
// geometry and with the occurrence tree in which it occurs. Its name is the
// name of the component that owns that representation.
#ifndef KXM_BODY_H
#define KXM_BODY_H

#include "mox_assembly/KxmAssemblyRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <string>
#include <vector>

struct _AX_BODY;

namespace mox {

class KxmArchive;
class KxmAsmInst;
class KxmCompRep;
class KxmElementOwnerScope;
class KxmOccurrence;

class KxmBody : public KxmElement {
    KXM_DECLARE_DYNCREATE(KxmBody)

    KxmBody();
    // Remaining instances are unlinked without events.
    ~KxmBody() override;

    // ---- Element overrides ----
    void OnFinalize() override;
    // Element relations, then the instance list.
    void SerializeRelations(KxmArchive& ar) override;
    // Element behaviour, then the plug-in sees the loaded comp-rep pairing.
    void OnPostSerialize(KxmArchive& ar) override;
    bool IsDeletedObject() const override;
    uint8_t GetObjectTypeCode() const override;
    // The scope of the pair comp rep; null without one.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Drops the generic relations (both pairs), then every instance.
    void OnDeleteElement() override;

    // ---- Instances ----
    // A failed mirroring unlinks the instance again (see KxmAssembly::AddChildAsmInst).
    void AddAsmInst(const KxmSmartPtr<KxmAsmInst>& pzAsmInst);
    // Throws "!pzAsmInst.IsNull()".
    bool IsSetAsmInst(const KxmSmartPtr<KxmAsmInst>& pzAsmInst) const;
    // Nothing (and no plug-in hook) for an instance of another body.
    void RemoveAsmInst(const KxmSmartPtr<KxmAsmInst>& pzAsmInst);
    void RemoveAllAsmInst();
    // Counted references in list order.
    std::vector<KxmSmartPtr<KxmAsmInst>> GetAsmInstList() const;

    // ---- Pairing with the occurrence model ----
    // Throws "nCompRep < 2" for more than one pair.
    KxmSmartPtr<KxmCompRep> GetPairCompRep() const;
    // Null unpairs; the plug-in is told in every case.
    void SetPairCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep);
    // The root occurrence of the paired tree; throws "nOccTree < 2".
    KxmSmartPtr<KxmOccurrence> GetPairOccurrence() const;
    // Pairs the tree that owns the occurrence; null unpairs. No plug-in hook.
    void SetPairOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence);
    // "$Name" of the pair comp rep's component; throws "!pzCompRep.IsNull()"
    // or "!pzComponent.IsNull()" when one of them is missing.
    bool GetBodyName(std::string& strName) const;
    // An empty name removes "$Name".
    void SetBodyName(const std::string& strName);

    KxmBodyAsmInstList& GetAsmInstRUHListForMoxInternalUse() { return m_zAsmInstList; }
    const KxmBodyAsmInstList& GetAsmInstRUHListForMoxInternalUse() const { return m_zAsmInstList; }

    // The kernel record tied to this object; set and cleared by the record.
    _AX_BODY* GetQox2BodyForVuqInternalUse() const { return m_pzQox2Body; }
    void SetQox2BodyForVuqInternalUse(_AX_BODY* pzRecord) { m_pzQox2Body = pzRecord; }

private:
    _AX_BODY* m_pzQox2Body = nullptr;
    KxmBodyAsmInstList m_zAsmInstList;
};

using KxmBodyPtr = KxmSmartPtr<KxmBody>;

// The body paired with the comp rep; null for null or none; "nBody < 2".
KxmSmartPtr<KxmBody> MogGetKxmBodyRelatedToCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep);
// The body paired with the tree that owns the occurrence; "nBody < 2".
KxmSmartPtr<KxmBody> MogGetKxmBodyRelatedToOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence);

} // namespace mox

#endif
