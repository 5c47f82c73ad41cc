// The element of an assembly instance: it sits in the child list of its
// parent assembly and places either a child assembly or a body, with a
// placement "$Xform" and a name "$Name". Once mirrored into the occurrence
// tree the paired occurrence instance carries both; the accessors read
// through the pairing and write to both sides.
#ifndef KXM_ASM_INST_H
#define KXM_ASM_INST_H

#include "mox_assembly/KxmAssemblyRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <string>

namespace mox {

class KxmArchive;
class KxmAssembly;
class KxmBody;
class KxmElementOwnerScope;
class KxmOccInst;

class KxmAsmInst : public KxmElement {
    KXM_DECLARE_DYNCREATE(KxmAsmInst)

    KxmAsmInst();
    // The child-assembly, parent-assembly and body hooks are unlinked
    // without events, in this order.
    ~KxmAsmInst() override;

    // ---- Element overrides ----
    // Element, then leaves child assembly, parent assembly and body.
    void OnFinalize() override;
    // Element relations, then the body, parent and child hooks.
    void SerializeRelations(KxmArchive& ar) override;
    // Element behaviour, then the plug-in sees the loaded pairing.
    void OnPostSerialize(KxmArchive& ar) override;
    bool IsDeletedObject() const override;
    uint8_t GetObjectTypeCode() const override;
    // The scope of the pair occurrence instance; null when unpaired.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Drops the generic relations, then leaves the parent assembly; the
    // child assembly or body stays.
    void OnDeleteElement() override;
    // Elements of other owners relate to an instance directly.
    bool IsDirectlyReferable() const override;

    // ---- Structure (null when the hook is free) ----
    KxmSmartPtr<KxmAssembly> GetParentAssembly() const;
    KxmSmartPtr<KxmAssembly> GetChildAssembly() const;
    KxmSmartPtr<KxmBody> GetBody() const;

    // ---- Pairing ----
    // Throws "nOccInst < 2" for more than one pair.
    KxmSmartPtr<KxmOccInst> GetPairOccInst() const;
    // Replaces any pairing; null unpairs. The plug-in is told in every case.
    void SetPairOccInst(const KxmSmartPtr<KxmOccInst>& pzOccInst);

    // ---- Placement and name ----
    // From the pair occurrence instance when paired, else from the instance;
    // the identity and false when absent. Throws "aadMatrix != NULL".
    bool GetAsmInstMatrix(double aadMatrix[4][4]) const;
    // To the original of the pair occurrence instance, then to the instance.
    void SetAsmInstMatrix(const double aadMatrix[4][4]);
    bool GetAsmInstName(std::string& strName) const;
    // To the instance, then to the original of the pair occurrence instance;
    // an empty name removes "$Name" from both.
    void SetAsmInstName(const std::string& strName);

    // ---- Relation ends for the assembly and body classes ----
    KxmBodyHook& GetBodyHookForMoxInternalUse() { return m_zBodyHook; }
    const KxmBodyHook& GetBodyHookForMoxInternalUse() const { return m_zBodyHook; }
    KxmParentAssemblyHook& GetParentAssemblyHookForMoxInternalUse() { return m_zParentAssemblyHook; }
    const KxmParentAssemblyHook& GetParentAssemblyHookForMoxInternalUse() const { return m_zParentAssemblyHook; }
    KxmChildAssemblyHook& GetChildAssemblyHookForMoxInternalUse() { return m_zChildAssemblyHook; }
    const KxmChildAssemblyHook& GetChildAssemblyHookForMoxInternalUse() const { return m_zChildAssemblyHook; }

private:
    // Declared so that destruction unlinks child, parent, then body.
    KxmBodyHook m_zBodyHook;
    KxmParentAssemblyHook m_zParentAssemblyHook;
    KxmChildAssemblyHook m_zChildAssemblyHook;
};

using KxmAsmInstPtr = KxmSmartPtr<KxmAsmInst>;

// The instance paired with the occurrence instance; null for null or none;
// throws "nAsmInst < 2" for more than one.
KxmSmartPtr<KxmAsmInst> MogGetKxmAsmInstRelatedToOccInst(const KxmSmartPtr<KxmOccInst>& pzOccInst);

} // namespace mox

#endif
