// The element function shared by the surface-shape and fragmentation
// categories: the threshold behind the data pointer goes to the element
// test with a local found flag; a failing test is pushed under its name and
// becomes 11. A null data pointer is iNullCode ("NULL pointer").
#ifndef ST_SURFACE_ITEM_WALK_H
#define ST_SURFACE_ITEM_WALK_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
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

// The start of a surface item: whether the element is to be checked by
// iCheckId (0 with *ppzSurface null when not), the tolerances and the
// surface. 0, or after a record under acName 1 the check, 2 the
// tolerances, 11 the surface.
inline int st_SurfaceItemStart(const char* acName, AX_ELEMENT* pzTSur, int32_t iCheckId, double adTol[3],
                               NF_SURFACE** ppzSurface)
{
    *ppzSurface = nullptr;
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzTSur, iCheckId, 0, &iMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    if (ax_GetTSurGeometryPtr(pzTSur, ppzSurface) != 0 || *ppzSurface == nullptr) {
        *ppzSurface = nullptr;
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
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
