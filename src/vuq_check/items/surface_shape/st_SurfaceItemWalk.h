// The element function shared by the surface-shape and fragmentation
// categories: the threshold behind the data pointer goes to the element
// test with a local found flag; a failing test is pushed under its name and
// becomes 11. A null data pointer is iNullCode ("NULL pointer").
#ifndef ST_SURFACE_ITEM_WALK_H
#define ST_SURFACE_ITEM_WALK_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

template <class T, int (*Test)(AX_ELEMENT*, T, int*), int iNullCode = 1>
int st_SurfaceItemStep(const char* acName, const char* acTest, AX_ELEMENT* pzTSur, int64_t lData)
{
    const T* pThreshold = reinterpret_cast<const T*>(lData);
    if (pThreshold == nullptr)
        return ax_Fail(acName, iNullCode, "NULL pointer");
    int bFound = 0;
    if (const int iRc = Test(pzTSur, *pThreshold, &bFound)) {
        ax_ErrorPush(acName, iRc, acTest, __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// The walk over the body's trimmed surfaces with the threshold's address.
template <class T>
int st_WalkTrimmedSurfaces(AX_ELEMENT* pzBody, AX_LIST_VISITOR_WITH_DATA pfStep, const T& threshold)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, pfStep, 0,
                                 reinterpret_cast<int64_t>(&threshold), 0, 100);
}

#endif
