// Pieces of the two-side consistency test of fillets: the probe segments
// built from the circular cross-section of a fillet face (width mode 0),
// the largest radius the pass looks for, and what a conflict does.
#ifndef ST_KEEP_CONSISTENCY_OF_FILLETS_H
#define ST_KEEP_CONSISTENCY_OF_FILLETS_H

#include "hdr/ax_ElementRecord.h"

#include <array>
#include <vector>

struct st_ProbeSegment {
    std::array<double, 3> p;
    std::array<double, 3> q;
};

// The arc: centre M, unit direction X from the centre to its start, unit
// tangent Y at the start, radius R, swept angle dTheta. An arc sweeping more
// than dLargeArc is halved and gives two segments, else one: from the arc
// start to where the tangent there meets the tangent at the (halved) angle,
// and, when halved, that segment turned by the halved angle about X x Y.
// The angle is held below pi first, where the tangent meets no other.
std::vector<st_ProbeSegment> st_ArcProbeSegments(const std::array<double, 3>& M, const std::array<double, 3>& X,
                                                 const std::array<double, 3>& Y, double R, double dTheta,
                                                 double dLargeArc);

// The largest radius with a face of radius r taken in; a negative limit
// (none) stays none.
double st_WidenMaxRadius(double dMaxRadius, double r);

// The fillet face on one side of a wall and the non-target fillet face on
// the other were found to face each other. Mode 1: the fillet face stops
// being one (its attribute removed, the face marked invalid); modes 2 and
// 3: the non-target face becomes a fillet face, marked as one. 0, or 99
// with the failing callee logged.
int st_ResolveFilletConflict(int eConsistencyMode, double dAngleTol, AX_ELEMENT* pzNonTargetAttr,
                             AX_ELEMENT* pzFilletFaceAttr);

// The geometric test of one pair: when the probe segments of the fillet
// face (width mode 0: its cross-section's tangents; 1: its normals, dWidth
// long) reach the non-target fillet face across a wall, the conflict is
// resolved as st_ResolveFilletConflict does. Faces that share a vertex are
// left alone. 0 (also for a pair without both attributes), or 99 with the
// failing callee logged.
int st_KeepConsistencyOfFillets(double dAngleTol, int eWidthMode, double dWidth, AX_ELEMENT* pzNonTargetFace,
                                AX_ELEMENT* pzFilletFace);

#endif
