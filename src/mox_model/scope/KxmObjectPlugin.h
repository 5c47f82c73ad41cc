// Hooks the object model calls at fixed moments, per runtime class of an
// object family. The defaults let the object model work by itself; the
// kernel derives its own plug-ins to follow the model's changes.
#ifndef KXM_OBJECT_PLUGIN_H
#define KXM_OBJECT_PLUGIN_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuRefCount.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmAsmInst;
class KxmAssembly;
class KxmAttribute;
class KxmBody;
class KxmCompRep;
class KxmElement;
class KxmObject;
class KxmOccInst;
class KxmOccurrence;
class KxmRuntimeClass;

class KxmObjectPlugin : public KxuRefCountPointeeBase {
public:
    typedef KxmSmartPtr<KxmElement> ElementPtr;

    KxmObjectPlugin() = default;
    ~KxmObjectPlugin() override;

    // A face's or trimmed surface's mesh data is to be freed.
    virtual void OnFreeMeshData(void* pMeshData);
    // False forbids the generic link; by default only within one owner.
    virtual bool OnCanLinkToGenericRUHList(const ElementPtr& pzMasterElement, const ElementPtr& pzSlaveElement);
    // True: relate the master to the slave's alias instead of the slave.
    virtual bool OnUseElementReference(const ElementPtr& pzMasterElement, const ElementPtr& pzSlaveElement);

    // Back-net hooks, post-attach then pre-detach, per B-rep class.
    virtual void OnPostAttachVolumeToCompRep(const ElementPtr& pzElement);
    virtual void OnPreDetachVolumeFromCompRep(const ElementPtr& pzElement);
    virtual void OnPostAttachShellToCompRep(const ElementPtr& pzElement);
    virtual void OnPreDetachShellFromCompRep(const ElementPtr& pzElement);
    virtual void OnPostAttachFaceToCompRep(const ElementPtr& pzElement);
    virtual void OnPreDetachFaceFromCompRep(const ElementPtr& pzElement);
    virtual void OnPostAttachTSurfaceToCompRep(const ElementPtr& pzElement);
    virtual void OnPreDetachTSurfaceFromCompRep(const ElementPtr& pzElement);
    virtual void OnPostAttachLoopToCompRep(const ElementPtr& pzElement);
    virtual void OnPreDetachLoopFromCompRep(const ElementPtr& pzElement);
    virtual void OnPostAttachEdgeToCompRep(const ElementPtr& pzElement);
    virtual void OnPreDetachEdgeFromCompRep(const ElementPtr& pzElement);
    virtual void OnPostAttachVertexToCompRep(const ElementPtr& pzElement);
    virtual void OnPreDetachVertexFromCompRep(const ElementPtr& pzElement);

    virtual void OnPostSerializeCompRep(KxmCompRep* pCompRep);
    virtual void OnPostSerializeOccInst(KxmOccInst* pOccInst);
    virtual void OnPostSerializeOccurrence(KxmOccurrence* pOccurrence);

    virtual void OnPostAttachBodyToAsmInst(KxmBody* pBody, KxmAsmInst* pAsmInst);
    virtual void OnPreDetachBodyFromAsmInst(KxmBody* pBody, KxmAsmInst* pAsmInst);
    virtual void OnPostAddChildAsmInst(KxmAsmInst* pAsmInst, KxmAssembly* pAssembly);
    virtual void OnPreRemoveChildAsmInst(KxmAsmInst* pAsmInst, KxmAssembly* pAssembly);
    virtual void OnPostAddParentAsmInst(KxmAssembly* pAssembly, KxmAsmInst* pAsmInst);
    virtual void OnPostRemoveParentAsmInst(KxmAssembly* pAssembly, KxmAsmInst* pAsmInst);
    virtual void OnSetPairCompRep(KxmSmartPtr<KxmCompRep> pzCompRep, KxmBody* pBody);
    virtual void OnSetPairOccInst(KxmSmartPtr<KxmOccInst> pzOccInst, KxmAsmInst* pAsmInst);
    virtual void OnSetPairOccurrence(KxmSmartPtr<KxmOccurrence> pzOccurrence, KxmAssembly* pAssembly);

    virtual bool IsEnabled() const;
    // True: the plug-in wrote the object's state itself and set *piKind.
    virtual bool OnStoreMemento(KxmArchive& ar, KxmObject* pObject, int32_t* piKind);
    // True: the plug-in restored the object itself.
    virtual bool OnRestoreMemento(KxmObject* pObject, std::vector<KxmSmartPtr<KxmObject>>& vzListA,
                                  std::vector<KxmSmartPtr<KxmObject>>& vzListB);
    // Whether the class is KxmModel or derives from it.
    virtual bool IsModelObjectClass(const KxmRuntimeClass* pzRuntimeClass);
    virtual void OnPostSetAttributeType(KxmAttribute* pAttribute);

    void SetEnabled(bool bEnabled) { m_bEnabled = bEnabled; }

    // Public: callers clear and set it around bulk changes.
    bool m_bEnabled = true;
};

using KxmObjectPluginPtr = KxuRefCountPtr<KxmObjectPlugin>;

} // namespace mox

#endif
