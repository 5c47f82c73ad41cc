// The kernel's object plug-ins: they keep the function interface's own
// state (per-body id index tables, legacy mesh data, the model's top
// occurrence trees) in step with the object model. One KevObjectPlugin and
// one KevAttributePlugin serve each model session.
#ifndef KEV_OBJECT_PLUGIN_H
#define KEV_OBJECT_PLUGIN_H

#include "mox_model/scope/KxmObjectPlugin.h"

namespace mox {
class KxmModelSession;
}

namespace vuq {

class KevObjectPlugin : public mox::KxmObjectPlugin {
public:
    KevObjectPlugin() = default;
    ~KevObjectPlugin() override;

    // Frees legacy mesh data held by a face or trimmed surface.
    void OnFreeMeshData(void* pMeshData) override;
    // Refuses only a relation between elements of two different comp reps.
    bool OnCanLinkToGenericRUHList(const ElementPtr& pzMasterElement, const ElementPtr& pzSlaveElement) override;

    // Back-net hooks: the element enters or leaves its body's id index table
    // of its kind while that table is in use. Failures are reported, never
    // raised.
    void OnPostAttachVolumeToCompRep(const ElementPtr& pzElement) override;
    void OnPreDetachVolumeFromCompRep(const ElementPtr& pzElement) override;
    void OnPostAttachShellToCompRep(const ElementPtr& pzElement) override;
    void OnPreDetachShellFromCompRep(const ElementPtr& pzElement) override;
    void OnPostAttachFaceToCompRep(const ElementPtr& pzElement) override;
    void OnPreDetachFaceFromCompRep(const ElementPtr& pzElement) override;
    void OnPostAttachTSurfaceToCompRep(const ElementPtr& pzElement) override;
    void OnPreDetachTSurfaceFromCompRep(const ElementPtr& pzElement) override;
    void OnPostAttachLoopToCompRep(const ElementPtr& pzElement) override;
    void OnPreDetachLoopFromCompRep(const ElementPtr& pzElement) override;
    void OnPostAttachEdgeToCompRep(const ElementPtr& pzElement) override;
    void OnPreDetachEdgeFromCompRep(const ElementPtr& pzElement) override;
    void OnPostAttachVertexToCompRep(const ElementPtr& pzElement) override;
    void OnPreDetachVertexFromCompRep(const ElementPtr& pzElement) override;

    // A body placed by its first instance leaves the model's top trees; it
    // comes back when its last instance goes.
    void OnPostAttachBodyToAsmInst(mox::KxmBody* pBody, mox::KxmAsmInst* pAsmInst) override;
    void OnPreDetachBodyFromAsmInst(mox::KxmBody* pBody, mox::KxmAsmInst* pAsmInst) override;
};

class KevAttributePlugin : public KevObjectPlugin {
public:
    KevAttributePlugin() = default;
    ~KevAttributePlugin() override;

    // With link-freely set every relation is allowed; otherwise an attribute
    // may relate directly to an element unless that needs an element
    // reference.
    bool OnCanLinkToGenericRUHList(const ElementPtr& pzMasterElement, const ElementPtr& pzSlaveElement) override;

    bool IsLinkFreely() const { return m_bLinkFreely; }
    void SetLinkFreely(bool bLinkFreely) { m_bLinkFreely = bLinkFreely; }

private:
    bool m_bLinkFreely = false;
};

// Makes one plug-in of each kind for the session and registers them: the
// attribute plug-in for KxmAttribute, the object plug-in for the kernel's
// other classes that the session's runtime class table holds.
void ax_RegisterObjectPlugins(mox::KxmModelSession* pzSession);

} // namespace vuq

#endif
