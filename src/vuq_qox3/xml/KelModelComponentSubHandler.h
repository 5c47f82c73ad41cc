// The sub-handler of the "Component" of type "model": a component
// sub-handler that, once the component's post-processing has run, merges
// the occurrence tree read last with the model's current occurrence tree.
//
// In the less-memory reading mode the tree read goes into the current tree
// (each tree attached below the read root is registered with the model) and
// the component's element aliases are put back around the read: the ones
// the component had before come first, then the ones read; aliases left
// without an owner are deleted. Otherwise the tree read takes the current
// tree into itself and becomes the model's current tree.
//
// A model "Component" without an "OccTree" leaves the model's trees as they
// are; one with a tree needs a current tree of the model to merge with
// ("!m_pzModelCurrentOccTree.IsNull()").
#ifndef KEL_MODEL_COMPONENT_SUB_HANDLER_H
#define KEL_MODEL_COMPONENT_SUB_HANDLER_H

#include "mox_model/object/KxmModelSession.h"
#include "vuq_qox3/xml/KelComponentSubHandler.h"

#include <vector>

namespace mox {

class KxmElementAlias;
class KxmOccTree;

class KelModelComponentSubHandler : public KelComponentSubHandler {
public:
    // The reader is not owned.
    explicit KelModelComponentSubHandler(KelQox3XmlReader* pzReader);
    ~KelModelComponentSubHandler() override;

    // Keeps the model's current tree (and, in the less-memory mode, the
    // component's aliases), then starts as a component sub-handler.
    void StartHandler() override;
    // The component's post-processing, then the merge of the tree read last.
    void ExecPostProcess() override;
    // Keeps the tree as the one read last.
    void EndOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree) override;

    // The component's model session.
    KxmModelSessionPtr GetModel() const;
    // "!m_pzLastOccTree.IsNull()", "!m_pzModelCurrentOccTree.IsNull()".
    void MergeModelOccTree();
    void RestoreElementAliases();

private:
    bool IsLessMemoryMode() const;

    KxmSmartPtr<KxmOccTree> m_pzModelCurrentOccTree;
    KxmSmartPtr<KxmOccTree> m_pzLastOccTree;
    std::vector<KxmSmartPtr<KxmElementAlias>> m_vpzSavedAlias;
};

} // namespace mox

#endif
