/*
 * Collects the S-faces that an item reports around itself in an id-ordered set, which drops
 * repeats, and hands them out as a count with an optional array. The outputs are reset before the
 * query, so a failing query leaves 0 and null behind.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/GetSFaceAroundPlane.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_utility/ax_Memory.h"

int GetSFaceAroundPlane(vuq::ST_PLANE_VALIDATION_DATA* pzData, int* pnSFace, AX_ELEMENT*** papzSFace)
{
    return KXU_GUARD_RC("GetSFaceAroundPlane", 99, [&] {
        AX_CHECK(pzData != nullptr && pnSFace != nullptr);
        *pnSFace = 0;
        if (papzSFace != nullptr)
            *papzSFace = nullptr;
        vuq::StOwnedArray<AX_ELEMENT*> zAll;
        if (pzData->GetSurroundingSFaces(&zAll.n, &zAll.ap) != 0)
            AX_RAISE("GetSurroundingSFaces");
        st_ElementIdSet setSFace;
        for (AX_ELEMENT* pzSFace : zAll)
            if (pzSFace != nullptr)
                setSFace.insert(pzSFace);
        *pnSFace = static_cast<int>(setSFace.size());
        // A caller that passes no array pointer gets the count alone, and an empty set allocates
        // nothing. Five reported entries with one null and one repeat give a count of 3.
        if (papzSFace == nullptr || setSFace.empty())
            return 0;
        void* pv = nullptr;
        if (ax_calloc(setSFace.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
        int i = 0;
        for (AX_ELEMENT* pzSFace : setSFace)
            apz[i++] = pzSFace;
        *papzSFace = apz;
        return 0;
    });
}
