// Cutting a volume by a plane: the part below the plane (against its
// normal) stays, closed by planar faces lying in the plane.
#ifndef AX_CALC_VOLUME_PLANE_CUT_H
#define AX_CALC_VOLUME_PLANE_CUT_H

#include "hdr/ax_ElementRecord.h"

// The volume must belong to the current body; the normal need not be a
// unit vector. bUseSsi 0 trims the crossed faces by their sections with
// the plane; non-zero divides them by a temporary plane face through
// surface intersection, deletes the upper pieces and fills the opening.
// A volume with nothing to measure is left alone. 0; 99 after a logged
// failure (a zero normal: "too short normal vector"); the volume may then
// be partly cut.
int ax_CalcVolumePlaneCut2(AX_ELEMENT* pzVolume, const double adOrigin[3], const double adNormal[3], int bUseSsi);
// bUseSsi 0.
int ax_CalcVolumePlaneCut(AX_ELEMENT* pzVolume, const double adOrigin[3], const double adNormal[3]);

#endif
