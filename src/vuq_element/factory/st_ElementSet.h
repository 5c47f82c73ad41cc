// Handles collected once each in order of first appearance, handed out as
// a block from ax_calloc (freed by the caller with ax_free): the shape of
// every collector's result.
#ifndef ST_ELEMENT_SET_H
#define ST_ELEMENT_SET_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementArray.h"

#include <set>
#include <vector>

class st_ElementSet {
public:
    // False when the handle was collected already.
    bool Add(AX_ELEMENT* p)
    {
        if (!m_setSeen.insert(p).second)
            return false;
        m_vpz.push_back(p);
        return true;
    }
    bool Contains(AX_ELEMENT* p) const { return m_setSeen.count(p) != 0; }
    int Size() const { return static_cast<int>(m_vpz.size()); }
    const std::vector<AX_ELEMENT*>& Items() const { return m_vpz; }

    // *ppzOut (when given) receives a new block of the handles, null when
    // there are none. False when no block could be allocated.
    bool HandOut(AX_ELEMENT*** ppzOut) const { return HandOut(m_vpz, ppzOut); }
    static bool HandOut(const std::vector<AX_ELEMENT*>& vpz, AX_ELEMENT*** ppzOut)
    {
        if (ppzOut == nullptr)
            return true;
        *ppzOut = nullptr;
        if (vpz.empty())
            return true;
        st_ElementArray zBlock;
        if (!zBlock.Allocate(static_cast<int>(vpz.size())))
            return false;
        for (size_t i = 0; i < vpz.size(); ++i)
            zBlock.Get()[i] = vpz[i];
        *ppzOut = zBlock.Detach();
        return true;
    }

private:
    std::set<AX_ELEMENT*> m_setSeen;
    std::vector<AX_ELEMENT*> m_vpz;
};

#endif
