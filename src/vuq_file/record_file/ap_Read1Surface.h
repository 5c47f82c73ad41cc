// Reading one record of the surface group (400) of a neutral record file:
// the head with its closure and pole codes, the body by record code (401
// NURBS surface, 402 plane, 403 to 407 surfaces of revolution from a
// profile curve, 408 tabulated cylinder), the NURBS surface rebuilt from
// it, and the trimmed surface of the current body made from that.
//
// The records of revolution and of the tabulated cylinder carry their
// analytic form whole; it is attached to the built surface (the geometry
// layer cannot derive these forms from a NURBS net).
//
// A record whose lines were all read but whose surface could not be built
// or made is passed over (logged and printed, no trimmed surface, success),
// so the group reads on in step with its records; a record whose lines are
// missing or do not hold their numbers fails the read.
#ifndef AP_READ1_SURFACE_H
#define AP_READ1_SURFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <cstdio>

// Records of a surface group by kind, for its report: 401 records and among
// them by surface type code 1 to 9; 402; 403 to 407; 408.
struct AX_SURFACE_READ_COUNT {
    int64_t n401;
    int64_t an401Type[10];
    int64_t n402;
    int64_t anRevolution[5];
    int64_t n408;
};

// One record. 0 with the trimmed surface (null when skipping or when the
// record was passed over); 1 a missing head line, an unknown record code
// or a closure or pole code that cannot be decoded; 2 the input version; 3
// the colour; 11 the body's lines missing or bad. pzCount may be null.
int ap_Read1Surface(int bSkip, FILE* pzFile, AX_ELEMENT** ppzTSur, AX_SURFACE_READ_COUNT* pzCount = nullptr);

// The trimmed surface of a read record: the legacy codes converted
// (ap_CnvFlags; its code, recorded as "ax_CnvFlagsForAddSrf"), then
// ax_CreateSrfOpt with unit scaling and the model's analytic mode. The
// surface is the caller's.
int ap_addsrf(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iTypeCode,
              int iCloseU, int iCloseV, int iPoleV, int iPoleU, int iRationalU, int iRationalV, int iRotation,
              int nDimension, int iOrderU, int iOrderV, int nCountU, int nCountV, const double* adKnotU,
              const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface, AX_ELEMENT** ppzTSur);

// Closure code to the u and v closed flags (0 open, 1 closed, 2 periodic):
// 0, 1, 2, 3, 10, 12, 20, 21, 30 and -1; another code gives -1, -1 and 1.
int st_opncls(int32_t iCode, int32_t* piCloseU, int32_t* piCloseV);
// Pole code to the v and u pole flags: 0 to 3 the v flag, 4 to 6 the u
// flag 1 to 3, -1 both unknown; another code gives -1, -1 and 1.
int st_setdfg(int32_t iCode, int32_t* piPoleV, int32_t* piPoleU);
// Record codes 403 to 407 to the surface type codes 3 to 7; 1 otherwise.
int st_GetSurfaceType(int32_t iCode, int32_t* piType);

#endif
