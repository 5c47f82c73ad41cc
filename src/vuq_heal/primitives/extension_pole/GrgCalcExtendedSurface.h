// The policy of the surface extension near a face's boundary: Prepare
// decides on the calling thread which sides of the face's surface to
// extend and copies the surface into the command, the command's Execute
// extends the copy on any thread, UpdateResult validates the extended
// surface and puts it under the face on the calling thread.
#ifndef GRG_CALC_EXTENDED_SURFACE_H
#define GRG_CALC_EXTENDED_SURFACE_H

#include "gr_geometry/extension_vertex/GrgCalcExtendedSurfaceCommand.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"

#include "hdr/ax_ElementRecord.h"

class GrgCalcExtendedSurface {
public:
    using ParallelCommand = GrgCalcExtendedSurfaceCommand;

    // adTol the calculation tolerances; dExtension the distance within
    // which an edge counts as near a side; the flags: extend the sides that
    // edges come near, the sides that edges lie on, and test the angle
    // between the faces before a suspicious side flag is cleared. Throws
    // (logged) when a model tolerance cannot be read.
    GrgCalcExtendedSurface(const double adTol[3], double dExtension, int bNearTest, int bOnBoundary, int bAngleCheck);
    GrgCalcExtendedSurface(const GrgCalcExtendedSurface&) = delete;
    GrgCalcExtendedSurface& operator=(const GrgCalcExtendedSurface&) = delete;

    // Recomputes the face's uv curves and may clear boundary flags that
    // only seemed to lie on a side. A command without surface has nothing
    // to extend. 0; 11 outer loop; 12 uv curves; 21 surface; 22 its form;
    // 31, 32 the walks over the loop; 33 closedness; 41 surface copy; 42
    // uv bounds; 101 target system; 99 an exception.
    int Prepare(AX_ELEMENT*& pzFace, GrgCalcExtendedSurfaceCommand& zCommand) const;
    // The extended surface replaces the face's base surface when it keeps
    // the continuity marked on the face's edges; the command's surface is
    // freed. 0; 11, 12 the validation; the uv-curve or boundary-flag code;
    // 99 an exception.
    int UpdateResult(AX_ELEMENT*& pzFace, GrgCalcExtendedSurfaceCommand& zCommand) const;

private:
    GrgGeometryRoutines m_zRoutines;
    GrgCalcExtendedSurfaceContext m_zContext;
    double m_dExtension;
    int m_bNearTest, m_bOnBoundary, m_bAngleCheck;
};

#endif
