// A counted holder of the BSP tree built for a volume, with the two mesh
// tolerances and the volume's modify number it was built for, so that a
// later request for the same tolerances on an unchanged volume reuses the
// tree. It owns the tree.
#ifndef KMS_BSP_TREE_HOLDER_H
#define KMS_BSP_TREE_HOLDER_H

#include "mox_utility/base/KxuRefCount.h"

#include <cstdint>

namespace vuq {
class KBspTree;
}

namespace mox {

class KmsBspTreeHolder : public KxuRefCountPointeeBase {
public:
    KmsBspTreeHolder();
    KmsBspTreeHolder(const KmsBspTreeHolder&) = delete;
    KmsBspTreeHolder& operator=(const KmsBspTreeHolder&) = delete;
    ~KmsBspTreeHolder() override;

    // The held tree when both tolerances differ from the held ones by less
    // than dTol; else (or with none held) null.
    vuq::KBspTree* GetBspTree(double dTol, const double adTol[2]) const;
    // The same, and only when the tree was built at modify number uModify.
    vuq::KBspTree* GetBspTree(double dTol, const double adTol[2], uint64_t uModify) const;
    // Setting the held tree again replaces the tolerances only; otherwise
    // the held tree is deleted and pTree (may be null) kept and owned. pTree
    // is deleted when the hand-over fails.
    void SetBspTree(const double adTol[2], vuq::KBspTree* pTree);
    void SetBspTree(const double adTol[2], vuq::KBspTree* pTree, uint64_t uModify);
    void FreeBspTree();

    const double* GetTolMesh() const { return adTolMesh; }
    uint64_t GetModifyNumber() const { return m_uModify; }

private:
    double adTolMesh[2] = {0, 0};
    vuq::KBspTree* m_pBspTree = nullptr;
    uint64_t m_uModify = 0;
};

} // namespace mox

#endif
