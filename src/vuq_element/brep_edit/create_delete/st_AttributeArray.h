// Arrays of attribute handles between the attribute queries: one that an
// accessor handed out, freed on every way out, and the hand-out of a
// filtered result in the form of the version-2 interface.
#ifndef ST_ATTRIBUTE_ARRAY_H
#define ST_ATTRIBUTE_ARRAY_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cstring>
#include <vector>

namespace vuq {

struct st_AttributeArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;

    st_AttributeArray() = default;
    st_AttributeArray(const st_AttributeArray&) = delete;
    st_AttributeArray& operator=(const st_AttributeArray&) = delete;
    ~st_AttributeArray()
    {
        void* pv = apz;
        ax_free(&pv);
    }
    // The entries in use; null slots are left out.
    std::vector<AX_ELEMENT*> Items() const
    {
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; apz != nullptr && i < n; ++i)
            if (apz[i] != nullptr)
                v.push_back(apz[i]);
        return v;
    }
};

// The count, and with papzAttr an ax_calloc copy when there is anything
// (null otherwise). 0; 99 allocation.
inline int st_HandOutAttributes(const char* acName, const std::vector<AX_ELEMENT*>& vpz, int* pnAttr,
                                AX_ELEMENT*** papzAttr)
{
    *pnAttr = static_cast<int>(vpz.size());
    if (papzAttr == nullptr)
        return 0;
    *papzAttr = nullptr;
    if (vpz.empty())
        return 0;
    void* pv = nullptr;
    if (ax_calloc(vpz.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr) {
        *pnAttr = 0;
        return ax_Fail(acName, 99, "ax_calloc");
    }
    std::memcpy(pv, vpz.data(), vpz.size() * sizeof(AX_ELEMENT*));
    *papzAttr = static_cast<AX_ELEMENT**>(pv);
    return 0;
}

// The attributes of the type that the owner owns: those related to the
// element when one is given, else all of the owner's. 0; 1 the element's
// attributes, 2 an owner, 3 the owner's attributes (logged under acName).
int st_OwnedAttributesOfType(const char* acName, AX_ELEMENT* pzOwner, int iType, AX_ELEMENT* pzElement,
                             std::vector<AX_ELEMENT*>* pvpz);

} // namespace vuq

#endif
