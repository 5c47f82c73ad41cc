#include "vuq_mesh/bsp_tree/KmsBspTreeHolder.h"

#include "vuq_mesh/bsp_tree/KBspTree.h"

#include <cmath>

KmsBspTreeHolder::KmsBspTreeHolder() = default;

KmsBspTreeHolder::~KmsBspTreeHolder() = default;

KBspTree* KmsBspTreeHolder::GetBspTree(const double adMeshTol[2], double dZero, uint64_t uModify) const
{
    return uModify == m_uModify ? GetBspTree(adMeshTol, dZero) : nullptr;
}

KBspTree* KmsBspTreeHolder::GetBspTree(const double adMeshTol[2], double dZero) const
{
    if (!m_pzTree || adMeshTol == nullptr)
        return nullptr;
    if (std::fabs(m_adMeshTol[0] - adMeshTol[0]) > dZero || std::fabs(m_adMeshTol[1] - adMeshTol[1]) > dZero)
        return nullptr;
    return m_pzTree.get();
}

void KmsBspTreeHolder::SetBspTree(KBspTree* pzTree, const double adMeshTol[2], uint64_t uModify)
{
    m_pzTree.reset(pzTree);
    m_adMeshTol[0] = adMeshTol != nullptr ? adMeshTol[0] : 0.0;
    m_adMeshTol[1] = adMeshTol != nullptr ? adMeshTol[1] : 0.0;
    m_uModify = uModify;
}

void KmsBspTreeHolder::ClearBspTree()
{
    m_pzTree.reset();
    m_uModify = 0;
}
