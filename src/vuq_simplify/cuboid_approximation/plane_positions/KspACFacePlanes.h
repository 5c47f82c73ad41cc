// The plane of a face as the alignment steps read it: every face they
// read must be a plane.
#ifndef KSP_AC_FACE_PLANES_H
#define KSP_AC_FACE_PLANES_H

#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

namespace kspac {

struct FacePlane {
    int eAxis = -1;
    int iSign = 0;
    double adOrigin[3] = {0, 0, 0};
    double Position() const { return adOrigin[eAxis]; }
};

inline FacePlane ReadFacePlane(AX_ELEMENT* pzFace)
{
    FacePlane z;
    if (GetFacePlaneDataFromNbf(pzFace, &z.eAxis, &z.iSign, z.adOrigin) != 0 || z.eAxis < 0 || z.eAxis > 2)
        AX_RAISE("Util::GetFacePlaneDataFromNbf");
    return z;
}

} // namespace kspac

#endif
