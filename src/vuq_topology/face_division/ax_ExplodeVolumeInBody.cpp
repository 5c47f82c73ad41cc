/*
 * Splits the volumes of one body until their shells sit in volumes of their own.
 * ax_ExplodeVolumeInBody lists the body's volumes once, picks those to split by id and dummy flag,
 * and hands each to st_ExplodeVolumeForOneVolume. That function first reads everything the new
 * volumes copy and only then starts to add volumes and move shells, so a failed read leaves the
 * volume as it was. A failure in one volume does not stop the walk over the others.
 */
#include "vuq_topology/face_division/ax_ExplodeVolumeInBody.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"

#include <cstdint>

namespace {

// Owns an element array of ax_GetAllElement.
class ElementArray {
public:
    ElementArray() = default;
    ~ElementArray()
    {
        void* pv = m_ppz;
        ax_free(&pv);
    }
    // A copy would free the same array a second time.
    ElementArray(const ElementArray&) = delete;
    ElementArray& operator=(const ElementArray&) = delete;
    // Hands out the address for ax_GetAllElement to fill; use it once per object, since a second
    // fill would overwrite the pointer without freeing the first array.
    AX_ELEMENT*** Out() { return &m_ppz; }
    AX_ELEMENT* operator[](int i) const { return m_ppz[i]; }

private:
    AX_ELEMENT** m_ppz = nullptr;
};

int st_Fail(const char* acName, int iCode, const char* acCallee)
{
    erPush(acName, static_cast<uint32_t>(iCode), acCallee);
    return iCode;
}

} // namespace

int st_ExplodeVolumeForOneVolume(AX_ELEMENT* pzBody, AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_ExplodeVolumeForOneVolume";
    int nShell = 0;
    ElementArray apzShell;
    int iRc = ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &nShell, apzShell.Out());
    if (iRc != 0)
        return st_Fail(acName, 11, "ax_GetAllElement");
    if (nShell < 2)
        return 0;

    int iMaxId = 0;
    if (ax_mxvlid2(&iMaxId) != 0)
        return st_Fail(acName, 12, "ax_mxvlid2");
    char acVolName[80] = {};
    // Volumes from readers often carry no name; theirs give "_1", "_2", ...
    // rather than blocking the split.
    int nNameLength = 0;
    // Only the length is asked for here. When that fails the pushed error is dropped and acVolName
    // stays empty.
    if (ax_GetVolName2(pzVolume, 0, &nNameLength, nullptr) != 0)
        erClear();
    else if (ax_GetVolName(pzVolume, acVolName) != 0)
        return st_Fail(acName, 13, "ax_GetVolName");
    int iLayer = 0;
    if (ax_GetVolLayer(pzVolume, &iLayer) != 0)
        return st_Fail(acName, 14, "ax_GetVolLayer");
    int aiDisp[8] = {};
    // Attributes count from 1, so slot 0 stays unused.
    for (int k = 1; k <= 7; ++k)
        if (ax_GetVolDispAttr(pzVolume, k, &aiDisp[k]) != 0)
            return st_Fail(acName, 15, "ax_GetVolDispAttr");
    AX_MATERIAL_COLOR zColor{};
    int bHasColor = 0;
    if (ax_GetVolMaterialColor(pzVolume, &zColor, &bHasColor) != 0)
        return st_Fail(acName, 16, "ax_GetVolMaterialColor");
    // ax_addvol3 takes a colour in any case, so a volume without one passes on the default.
    if (!bHasColor && ax_GetDefaultMaterialColor(&zColor) != 0)
        return st_Fail(acName, 17, "ax_GetDefaultMaterialColor");

    // Shell 0 stays where it is. With a largest id of 12 and the name "P", three shells give P_1
    // with id 13 and P_2 with id 14.
    for (int i = 1; i < nShell; ++i) {
        const int iId = iMaxId + i;
        // Bounded to the buffer: a long name is cut, never overrun.
        char acNewName[90];
        mog_sprintf(acNewName, "%s_%d", acVolName, i);
        AX_ELEMENT* pzNew = nullptr;
        if (ax_addvol3(pzBody, iId, iLayer, aiDisp[1], aiDisp[2], zColor, -1.0, -1.0, acNewName, &pzNew) != 0)
            return st_Fail(acName, 21, "ax_addvol3");
        int bEmpty = 0;
        // bEmpty needs no look: shell 0 is still in the old volume.
        if (ax_RemoveFromList(apzShell[i], AX_LIST_VOLUME_SHELL, &bEmpty) != 0)
            return st_Fail(acName, 22, "ax_RemoveFromList");
        if (ax_PushBack(apzShell[i], pzNew, AX_LIST_VOLUME_SHELL) != 0)
            return st_Fail(acName, 23, "ax_PushBack");
    }
    return 0;
}

int ax_ExplodeVolumeInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ExplodeVolumeInBody";
    int nVolume = 0;
    ElementArray apzVolume;
    // The list is taken before any split, so volumes added in the loop are not visited themselves.
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_VOLUME, &nVolume, apzVolume.Out()) != 0)
        return st_Fail(acName, 11, "ax_GetAllElement");
    for (int i = 0; i < nVolume; ++i) {
        int32_t iId = 0;
        if (ax_getidx(apzVolume[i], &iId) != 0)
            return st_Fail(acName, 12, "ax_getidx");
        int iDummy = 0;
        if (ax_GetVolDummy(apzVolume[i], 0, &iDummy) != 0)
            return st_Fail(acName, 13, "ax_GetVolDummy");
        // An id of 5 with dummy flag 1 is passed over; an id of -1 with the same flag is still
        // split.
        if (iId >= 0 && iDummy != 0)
            continue;
        if (st_ExplodeVolumeForOneVolume(pzBody, apzVolume[i]) != 0)
            erClear();
    }
    return 0;
}
