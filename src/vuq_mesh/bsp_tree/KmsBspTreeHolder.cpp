/*
 * Keeps at most one BSP tree together with the values it was built for. SetBspTree takes a tree
 * over, GetBspTree lends it out while a request still matches, and FreeBspTree, a replacing
 * SetBspTree or the destructor deletes it, which ends every pointer lent out before.
 */
#include "vuq_mesh/bsp_tree/KmsBspTreeHolder.h"

#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <memory>

namespace mox {

KmsBspTreeHolder::KmsBspTreeHolder() = default;

KmsBspTreeHolder::~KmsBspTreeHolder()
{
    FreeBspTree();
}

void KmsBspTreeHolder::FreeBspTree()
{
    delete m_pBspTree;
    m_pBspTree = nullptr;
}

vuq::KBspTree* KmsBspTreeHolder::GetBspTree(double dTol, const double adTol[2]) const
{
    if (m_pBspTree == nullptr || adTol == nullptr)
        return nullptr;
    if (std::fabs(adTol[0] - adTolMesh[0]) < dTol && std::fabs(adTol[1] - adTolMesh[1]) < dTol)
        return m_pBspTree;
    return nullptr;
}

vuq::KBspTree* KmsBspTreeHolder::GetBspTree(double dTol, const double adTol[2], uint64_t uModify) const
{
    return uModify == m_uModify ? GetBspTree(dTol, adTol) : nullptr;
}

void KmsBspTreeHolder::SetBspTree(const double adTol[2], vuq::KBspTree* pTree)
{
    // Carries the stored modify number over, which is 0 until a caller has set one.
    SetBspTree(adTol, pTree, m_uModify);
}

void KmsBspTreeHolder::SetBspTree(const double adTol[2], vuq::KBspTree* pTree, uint64_t uModify)
{
    // A new tree is owned from here on, also when the hand-over fails.
    std::unique_ptr<vuq::KBspTree> pzNew(pTree != m_pBspTree ? pTree : nullptr);
    KXU_GUARD("KmsBspTreeHolder::SetBspTree", [&] {
        // Checked before anything is freed, so a null adTol leaves the held tree and its
        // tolerances as they were.
        AX_CHECK(adTol != 0);
        // False only when the held tree is handed in again, which must survive the call.
        if (pzNew != nullptr || pTree == nullptr)
            FreeBspTree();
        adTolMesh[0] = adTol[0];
        adTolMesh[1] = adTol[1];
        m_uModify = uModify;
        if (pzNew != nullptr)
            m_pBspTree = pzNew.release();
    });
}

} // namespace mox
