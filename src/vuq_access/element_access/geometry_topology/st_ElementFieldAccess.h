// Private to the face, trimmed-surface, surface, vertex, face-use and shell
// accessors: the dummy-index rule, the opacity of a colour, the
// modification-number rule, and the owner of a block that a list function
// handed out.
#ifndef ST_ELEMENT_FIELD_ACCESS_H
#define ST_ELEMENT_FIELD_ACCESS_H

#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/scope/KxmMaterialColor.h"

#include <cstdint>

namespace st_field {

inline bool IsDummyIndex(int iIndex)
{
    return iIndex == 0 || iIndex == 1;
}

// The dummy index of the throwing style: "Index is out of range".
inline void CheckDummyIndex(int iIndex)
{
    if (!IsDummyIndex(iIndex))
        AX_RAISE(st_brep::INDEX_OUT_OF_RANGE);
}

// The alpha part of the colour property: RGB with alpha, or alpha only;
// false (value untouched) without colour or for a colour of RGB only.
inline bool GetOpacity(const mox::KxmSmartPtr<mox::KxmElement>& pz, double* pdValue)
{
    AX_MATERIAL_COLOR zColor{};
    if (!st_brep::GetMaterialColor(pz, &zColor))
        return false;
    if (zColor.nType == mox::MATERIAL_COLOR_ALPHA) {
        *pdValue = zColor.adValue[0];
        return true;
    }
    if (zColor.nType == mox::MATERIAL_COLOR_RGBA) {
        *pdValue = zColor.adValue[3];
        return true;
    }
    return false;
}

// A block of ax_calloc, filled through Get() (by a list function or the
// allocator), freed on every way out unless handed over with Release().
template <class T>
class Block {
public:
    Block() = default;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block()
    {
        void* pv = m_p;
        ax_free(&pv);
    }
    T*& Get() { return m_p; }
    T* Release()
    {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }

private:
    T* m_p = nullptr;
};

// The two modification numbers of an element. Faces name them counts.
struct ModifyNumbers {
    int32_t iModify;
    int32_t iAll;
};

template <class T>
ModifyNumbers ReadNumbers(const T& z)
{
    return {z.GetModifyNumberForVuqInternalUse(), z.GetAllModifyNumberForVuqInternalUse()};
}
inline ModifyNumbers ReadNumbers(const mox::KxmBrepFace& z)
{
    return {z.GetModifyCountForVuqInternalUse(), z.GetOverallModifyCountForVuqInternalUse()};
}
template <class T>
void WriteNumbers(T& z, const ModifyNumbers& n)
{
    z.SetModifyNumbersForVuqInternalUse(n.iModify, n.iAll);
}
inline void WriteNumbers(mox::KxmBrepFace& z, const ModifyNumbers& n)
{
    z.SetModifyCountsForVuqInternalUse(n.iModify, n.iAll);
}

// Both numbers up by one, each write announced to the change listeners,
// then the callbacks of the kind; their result never undoes the raise.
template <class T>
void RaiseModifyNumbers(T& z, AX_ELEMENT* pzHandle, int iKind)
{
    z.PrepareChange();
    ModifyNumbers n = ReadNumbers(z);
    ++n.iModify;
    WriteNumbers(z, n);
    z.PrepareChange();
    ++n.iAll;
    WriteNumbers(z, n);
    ax_ExecElementModifyCallBack(pzHandle, iKind);
}

// The modify number to 0, with bAll the all-modify number too.
template <class T>
void ClearModifyNumbers(T& z, bool bAll)
{
    z.PrepareChange();
    ModifyNumbers n = ReadNumbers(z);
    n.iModify = 0;
    WriteNumbers(z, n);
    if (!bAll)
        return;
    z.PrepareChange();
    n.iAll = 0;
    WriteNumbers(z, n);
}

} // namespace st_field

#endif
