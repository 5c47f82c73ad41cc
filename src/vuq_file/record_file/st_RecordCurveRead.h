// Private to the record readers: the curve body readers on a line source
// that the group readers share (the public forms in ax_insedg.h take the
// file and make one), an owner of NURBS records, and the count messages.
#ifndef ST_RECORD_CURVE_READ_H
#define ST_RECORD_CURVE_READ_H

#include "vuq_file/record_file/st_RecordReader.h"

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

struct AX_SURFACE_READ_COUNT;

namespace vuq {

// One surface record (ap_Read1Surface) on the group's line source.
int st_Read1Surface(int bSkip, KelRecordLineReader& zIn, const double adTol[3], AX_ELEMENT** ppzTSur,
                    AX_SURFACE_READ_COUNT* pzCount);

int st_ReadNurbsBody(const char* acName, int bSkip, KelRecordLineReader& zIn, const double adTol[3], int* piType,
                     int* piRational, int* piOrder, int* pnCount, NW_CURVE** ppzCurve);
int st_ReadLineBody(const char* acName, int bSkip, KelRecordLineReader& zIn, const double adTol[3],
                    NW_CURVE** ppzCurve);
int st_ReadCircleBody(const char* acName, int bSkip, KelRecordLineReader& zIn, const double adTol[3],
                      int* piClosed, double adCentre[3], double adU[3], double adV[3], double* pdRadius,
                      double* pdStart, double* pdEnd, NW_CURVE** ppzCurve);
int st_ReadEllipseBody(const char* acName, int bSkip, KelRecordLineReader& zIn, const double adTol[3],
                       int* piClosed, double adCentre[3], double adU[3], double adV[3], double* pdRadius1,
                       double* pdRadius2, double* pdStart, double* pdEnd, NW_CURVE** ppzCurve);

// Frees the curve when it goes.
struct StReadCurve {
    NW_CURVE* p = nullptr;
    StReadCurve() = default;
    StReadCurve(const StReadCurve&) = delete;
    StReadCurve& operator=(const StReadCurve&) = delete;
    ~StReadCurve();
    NW_CURVE* Release()
    {
        NW_CURVE* q = p;
        p = nullptr;
        return q;
    }
};

// The same for a surface.
struct StReadSurface {
    NF_SURFACE* p = nullptr;
    StReadSurface() = default;
    StReadSurface(const StReadSurface&) = delete;
    StReadSurface& operator=(const StReadSurface&) = delete;
    ~StReadSurface();
    NF_SURFACE* Release()
    {
        NF_SURFACE* q = p;
        p = nullptr;
        return q;
    }
};

// Catalogue message iMessage (kind INFO, level 1) with the count in
// decimal.
void st_ShowCountMessage(int iMessage, int64_t nCount);

} // namespace vuq

#endif
