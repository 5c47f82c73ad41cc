// A counted holder of one BSP tree, with the mesh tolerance pair and the
// modify number of the element it was built for; it owns the tree.
#ifndef KMS_BSP_TREE_HOLDER_H
#define KMS_BSP_TREE_HOLDER_H

#include "mox_utility/base/KxuRefCount.h"

#include <cstdint>
#include <memory>

class KBspTree;

class KmsBspTreeHolder : public KxuRefCountPointeeBase {
public:
    KmsBspTreeHolder();
    ~KmsBspTreeHolder() override;

    // The held tree when its pair equals adMeshTol within dZero in both
    // values and its modify number is uModify; else null.
    KBspTree* GetBspTree(const double adMeshTol[2], double dZero, uint64_t uModify) const;
    KBspTree* GetBspTree(const double adMeshTol[2], double dZero) const;
    // Deletes the held tree, then keeps pzTree (may be null) for the pair.
    void SetBspTree(KBspTree* pzTree, const double adMeshTol[2], uint64_t uModify = 0);
    void ClearBspTree();
    KBspTree* GetHeldTree() const { return m_pzTree.get(); }

private:
    std::unique_ptr<KBspTree> m_pzTree;
    double m_adMeshTol[2] = {0, 0};
    uint64_t m_uModify = 0;
};

#endif
