// Mass measures of a body from its tessellation, the thickness estimate,
// and the preparation of the approximation's options record.
#ifndef KSP_AC_MASS_AND_OPTIONS_H
#define KSP_AC_MASS_AND_OPTIONS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

struct SP_APPROXIMATE_CUBOID_OPTION;

// The caller's options, from which the options record is prepared.
struct SP_APPROXIMATE_CUBOID_INPUT_OPTION {
    double m_dTolDeviation;
    // First fillet-recognition value; negative for the default 0.2.
    double m_dFilletParam1;
    double m_dDefaultSize;
    // Angle tolerance in degrees; negative for the default 20.
    double m_dAngleTol;
    double m_dGap2BeKept;
    int32_t m_nSignificantFigure;
    // Empty: the kernel's configuration file stays as it is.
    char m_acConfigFile[1024];
};

// Mesh tolerances of the area, volume and thickness.
inline constexpr double KSP_AC_MESH_TOL[2] = {0.01, 10.0};

namespace Util {
// Area of the face's mesh. 12 no mesh prepared or none there, 11 mesh
// unreadable, 13 area failed.
int st_CalcFaceArea(AX_ELEMENT* pzFace, double* pdArea);
// Area of the volume element's face meshes; a face whose area fails is
// logged and left out. 1 null output, 11 the walk failed.
int st_CalculateSurfaceArea(AX_ELEMENT* pzVolume, double* pdArea);
// Volume enclosed by the volume element's shells; stops at the first
// failing shell. 1 null output, 11 the walk failed.
int st_CalculateVolume(AX_ELEMENT* pzVolume, double* pdResult);
// 2V / A rounded to a whole number within [0.5, 5]; 1.0 for a body of no
// area; -1.0 for an open body, a failing step or a face whose area fails.
double st_CalcApxThicknessOfBody(AX_ELEMENT* pzBody);
// Fills the options record from the input and the configuration section
// "CuboidSimplification"; the handle is not read. The configuration file
// in force before is in force again afterwards. 99 for a deviation
// tolerance that is not above 0 (logged) or after an exception.
int PrepareOption(AX_ELEMENT* pzHandle, const SP_APPROXIMATE_CUBOID_INPUT_OPTION* pzOptIn, double dSize,
                  SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
} // namespace Util

#endif
