// The extension of one face's surface over the boundaries its edges run
// close to, as a command: the healing step prepares one per face on one
// thread, the parallel for-all loop runs Execute for all of them at once
// and the healing step collects the surfaces afterwards.
#ifndef GRG_CALC_EXTENDED_SURFACE_COMMAND_H
#define GRG_CALC_EXTENDED_SURFACE_COMMAND_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// One per run, shared by all its commands and only read by them.
struct GrgCalcExtendedSurfaceContext {
    const GrgGeometryRoutines* pzRoutines = nullptr;
    double adTol[3] = {0, 0, 0}; // point coincidence, underflow, fitting
    double dTol0 = 0;            // model tolerance 0
    double dTol3 = 0;            // model tolerance 3 (degrees)
    bool bCheckSrfType = false;  // switch CHECK_SRF_TYPE is non-zero
};

class GrgCalcExtendedSurfaceCommand {
public:
    GrgCalcExtendedSurfaceCommand() = default;
    ~GrgCalcExtendedSurfaceCommand();
    GrgCalcExtendedSurfaceCommand(const GrgCalcExtendedSurfaceCommand&) = delete;
    GrgCalcExtendedSurfaceCommand& operator=(const GrgCalcExtendedSurfaceCommand&) = delete;

    // Trims the surface at the switched boundaries, normalises and cleans
    // it, extends it over each switched boundary, cleans it again and drops
    // it when it intersects itself (m_pzSurface null, result 0). Changes
    // only this command and its own surfaces; the context is read. 0 (also
    // without context or surface); 13 the self-intersection check; 43
    // trimming; 51 normalising; 52 the extension length; 53 the extension;
    // 54 the extension's boundary curve. After a failure the surface
    // reached so far stays.
    int32_t Execute();

    double m_dBaseLength = 0;               // before the control-polygon scaling
    double m_adTrimParam[4] = {0, 0, 0, 0}; // per boundary 1 to 4
    bool m_abBoundary[4] = {false, false, false, false};
    NF_SURFACE* m_pzSurface = nullptr;      // owned (nfFreNbf)
    int32_t m_nExtended = 0;
    const GrgCalcExtendedSurfaceContext* m_pzContext = nullptr;
};

// *ppzOut: the part of the surface beyond the parameter (boundaries 1, 3)
// or short of it (2, 4), null when the break is refused. 0; 1 "NULL
// pointer"; 2 "Invalid boundary flag".
int st_TrimSurfaceCloseToBoundaryPrecisely(const double adTol[3], const NF_SURFACE* pzSurface, int iBnd,
                                           double dParam, NF_SURFACE** ppzOut);
// The base length scaled by 5 - 4 smin / smax over the control-polygon
// lines across the boundary. 0; 1, 2 the counts; 3 "Invalid boundary flag";
// 11 to 14 a control point.
int st_GetLengthOfExtension(const double adTol[3], int iBnd, const NF_SURFACE* pzSurface, double dBase,
                            double* pdLength);

#endif
