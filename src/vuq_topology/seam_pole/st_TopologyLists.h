// Private helpers of the topology repair services: element lists as
// vectors and the parent of a UV curve.
#ifndef ST_TOPOLOGY_LISTS_H
#define ST_TOPOLOGY_LISTS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace st_topo {

// The elements of a list in ring order; false (and an empty list) when the
// list cannot be read.
inline bool ListOf(AX_ELEMENT* pParent, int iList, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_GetAllElement(pParent, iList, &n, &ap);
    pv->clear();
    if (iRc == 0 && ap != nullptr && n > 0)
        pv->assign(ap, ap + n);
    void* p = ap;
    ax_free(&p);
    return iRc == 0;
}

// A hold on an element: it stays readable after its deletion, so that a
// walk over a snapshot can ask whether it is still there.
inline mox::KxmSmartPtr<mox::KxmElement> Hold(AX_ELEMENT* p)
{
    mox::KxmSmartPtr<mox::KxmElement> pz;
    if (p != nullptr)
        mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(p)).DynamicCast(pz);
    return pz;
}

inline bool IsLive(const mox::KxmSmartPtr<mox::KxmElement>& pz)
{
    return !pz.IsNull() && !pz->IsDeletedObject();
}

// A snapshot of a list whose elements may go during the walk.
class HeldList {
public:
    bool Read(AX_ELEMENT* pParent, int iList)
    {
        m_vHold.clear();
        if (!ListOf(pParent, iList, &m_v))
            return false;
        for (AX_ELEMENT* p : m_v)
            m_vHold.push_back(Hold(p));
        return true;
    }
    size_t Size() const { return m_v.size(); }
    // Null once the element has been deleted.
    AX_ELEMENT* At(size_t i) const { return IsLive(m_vHold[i]) ? m_v[i] : nullptr; }

private:
    std::vector<AX_ELEMENT*> m_v;
    std::vector<mox::KxmSmartPtr<mox::KxmElement>> m_vHold;
};

} // namespace st_topo

#endif
