// Allocation, deep copy and release of NURBS curve, surface and volume
// records, and the change rule every writer of a record follows.
// Functions return 0 or a positive code after one error-stack entry.
#ifndef ZB_RECORD_H
#define ZB_RECORD_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

int nwAlcNbs2(int32_t mord, int32_t ncpnt, int32_t dim, int32_t ratflg, NW_CURVE** ppzCurve);
int nwAlcNbs(int32_t mord, int32_t ncpnt, NW_CURVE** ppzCurve);
int nfAlcNbf(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, NF_SURFACE** ppzSurface);
int nvAlcNbv(int32_t uord, int32_t vord, int32_t word, int32_t ucpnt, int32_t vcpnt, int32_t wcpnt,
             NV_VOLUME** ppzVolume);

// Numbers per stored control point: 4, or for dim 2 3 (rational) / 2.
int nwCalCmpCtp(int32_t dim, int32_t ratflg, int32_t* pnComponent);
int nwGetCmpCtp(const NW_CURVE* pzCurve, int32_t* pnComponent);

// Deep copies: own forms and cached data (never the de Boor area), a fresh
// dirty header and a null owner.
int nwCpyNbs(const NW_CURVE* pzCurve, NW_CURVE** ppzCopy);
int nfCpyNbf(const NF_SURFACE* pzSurface, NF_SURFACE** ppzCopy);
int nvCpyNbv(const NV_VOLUME* pzVolume, NV_VOLUME** ppzCopy);

// Release with everything owned; the caller's pointer is nulled.
int nwFreNbs(NW_CURVE** ppzCurve);
int nfFreNbf(NF_SURFACE** ppzSurface);
int nvFreNbv(NV_VOLUME** ppzVolume);

int nwFreeCachedData(NW_CURVE* pzCurve);
int nwFreeCachedData2(NW_CURVE* pzCurve, int iWithForm);
int nfFreeCachedData(NF_SURFACE* pzSurface);

// Change header: a new record starts dirty with no owner, so building it
// notifies nobody; the object model clears the flag to hear of the next change.
void zbInitChangeHeader(ZB_CHANGE_HEADER* pzHeader);
void nwSetChangeOwner(NW_CURVE* pzCurve, void* pOwner);
void nfSetChangeOwner(NF_SURFACE* pzSurface, void* pOwner);
int nwSetChangeFlag(NW_CURVE* pzCurve, int iFlag);
void nfSetChangeFlag(NF_SURFACE* pzSurface, int iFlag);

// Change rule. A bulk write marks the header (and notifies when it was clean)
// without comparing; field writes compare first (a NaN always differs).
void zbMarkChanged(ZB_CHANGE_HEADER* pzHeader);
void zbSetIntField(ZB_CHANGE_HEADER* pzHeader, int32_t* piField, int32_t iValue);
void zbSetDoubleField(ZB_CHANGE_HEADER* pzHeader, double* pdField, double dValue);
// pField is the address of a pointer member of the record (any pointer type).
void zbSetPointerField(ZB_CHANGE_HEADER* pzHeader, void* pField, const void* pValue);

} // extern "C"

#endif
