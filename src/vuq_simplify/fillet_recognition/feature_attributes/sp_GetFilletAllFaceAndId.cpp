// The faces of selected fillets, with their ids and fillet-face attributes.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetFilletAllFaceAndId.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// An array from ax_calloc, freed unless handed out.
template <class T>
class st_CallocArray {
public:
    st_CallocArray() = default;
    // Covers the early returns: whatever has not been released by then is freed here.
    ~st_CallocArray()
    {
        void* pv = m_p;
        ax_free(&pv);
    }
    // Copying is forbidden because two objects holding one block would both free it.
    st_CallocArray(const st_CallocArray&) = delete;
    st_CallocArray& operator=(const st_CallocArray&) = delete;
    // Meant to be called once per object: a second call would overwrite m_p without freeing the
    // first block.
    bool Allocate(size_t n)
    {
        void* pv = nullptr;
        if (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
            return false;
        m_p = static_cast<T*>(pv);
        return true;
    }
    T* Get() const { return m_p; }
    // Gives the block to the caller and clears m_p, so the destructor has nothing left to free.
    T* Release()
    {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }

private:
    T* m_p = nullptr;
};

// The fillet attribute of the body with the id, or null (the failed search
// leaves no record).
AX_ELEMENT* st_FindFillet(AX_ELEMENT* pzBody, int iId)
{
    AX_ELEMENT* pzAttr = nullptr;
    // The search matches any attribute with the id, whatever its kind. An attribute that is not a
    // fillet is refused later by sp_GetInfoFilletAttr, and the whole call then returns 11.
    if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_ATTRIBUTE, iId, &pzAttr) != 0 ||
        pzAttr == nullptr) {
        erClear();
        return nullptr;
    }
    return pzAttr;
}

} // namespace

int sp_GetFilletAllFaceAndId(AX_ELEMENT* pzBody, int nFillet, int* aiFilletId, int* pnFace, AX_ELEMENT*** papzFace,
                             int** paiFaceId, AX_ELEMENT*** papzFilletFace)
{
    static const char* const acName = "sp_GetFilletAllFaceAndId";
    // The outputs are cleared before the argument check, so they are null even when the call
    // returns 1.
    if (papzFace != nullptr)
        *papzFace = nullptr;
    if (paiFaceId != nullptr)
        *paiFaceId = nullptr;
    if (papzFilletFace != nullptr)
        *papzFilletFace = nullptr;
    if (pnFace == nullptr || (nFillet > 0 && aiFilletId == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    *pnFace = 0;

    std::vector<AX_ELEMENT*> vpzFace;
    for (int i = 0; i < nFillet; ++i) {
        if (aiFilletId[i] < 0)
            continue;
        AX_ELEMENT* pzFillet = st_FindFillet(pzBody, aiFilletId[i]);
        if (pzFillet == nullptr) {
            // The caller's array is changed in place. With ids 12, -1, 40 and no attribute 40, it
            // becomes 12, -1, -1 and only the faces of 12 are collected.
            aiFilletId[i] = -1;
            continue;
        }
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (sp_GetInfoFilletAttr(pzFillet, &n, &apz) != 0)
            return ax_Fail(acName, 11, "sp_GetInfoFilletAttr");
        if (apz != nullptr)
            vpzFace.insert(vpzFace.end(), apz, apz + n);
        // Each fillet's own array is released once its pointers have been copied into the common
        // list.
        void* pv = apz;
        ax_free(&pv);
    }

    const int nFace = static_cast<int>(vpzFace.size());
    // At least one entry is allocated, so a selection without faces still yields a non-null array,
    // and a zero-size request cannot be mistaken for a failed allocation.
    const size_t uAlloc = std::max<size_t>(vpzFace.size(), 1);
    st_CallocArray<AX_ELEMENT*> apzFace;
    st_CallocArray<int> aiFaceId;
    st_CallocArray<AX_ELEMENT*> apzFilletFace;
    if (papzFace != nullptr) {
        if (!apzFace.Allocate(uAlloc))
            return ax_Fail(acName, 12, "ax_calloc");
        std::copy(vpzFace.begin(), vpzFace.end(), apzFace.Get());
    }
    if (paiFaceId != nullptr) {
        if (!aiFaceId.Allocate(uAlloc))
            return ax_Fail(acName, 12, "ax_calloc");
        for (int i = 0; i < nFace; ++i) {
            int32_t iId = 0;
            // A face without a readable id fails the whole call, since 0 in its place would look
            // like a real id.
            if (ax_getidx(vpzFace[static_cast<size_t>(i)], &iId) != 0)
                return ax_Fail(acName, 13, "ax_getidx");
            aiFaceId.Get()[i] = iId;
        }
    }
    if (papzFilletFace != nullptr) {
        if (!apzFilletFace.Allocate(uAlloc))
            return ax_Fail(acName, 21, "ax_calloc");
        // A failed query here is only a warning. The entry keeps its null, and the index still
        // matches the face and id arrays.
        for (int i = 0; i < nFace; ++i)
            if (sp_GetRelatedFilletFaceAttr(vpzFace[static_cast<size_t>(i)], &apzFilletFace.Get()[i]) != 0)
                ax_Warn(acName, 22, "sp_GetRelatedFilletFaceAttr");
    }
    *pnFace = nFace;
    // Ownership passes to the caller only after the last step that can fail. An earlier return
    // therefore leaves the count at 0 and the arrays null, while the holders free what was
    // allocated.
    if (papzFace != nullptr)
        *papzFace = apzFace.Release();
    if (paiFaceId != nullptr)
        *paiFaceId = aiFaceId.Release();
    if (papzFilletFace != nullptr)
        *papzFilletFace = apzFilletFace.Release();
    return 0;
}
