/*
 * Stores one floating-point value on an edge under a fixed key and reads it back. Both functions
 * first turn the element into a brep edge; without one the setter quietly succeeds and the getter
 * answers -1. Setter and getter must share the key, or stored angles would never be found.
 */
#include "vuq_simplify/step_recognition/sp_SetFaceAngleAtEdge.h"

#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const ST_KEY_FACE_ANGLE_AT_EDGE = "$SpFaceAngleAtEdge";

mox::KxmSmartPtr<mox::KxmBrepEdge> st_Edge(AX_ELEMENT* pzEdge)
{
    return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepEdge>(pzEdge);
}

} // namespace

int sp_SetFaceAngleAtEdge(AX_ELEMENT* pzEdge, double dAngle)
{
    return KXU_GUARD_RC("sp_SetFaceAngleAtEdge", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pz = st_Edge(pzEdge);
        if (!pz.IsNull())
            pz->SetFloatingPointProperty(mox::KxmPropertyKey(ST_KEY_FACE_ANGLE_AT_EDGE), dAngle);
        return 0;
    });
}

double sp_GetFaceAngleAtEdge(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("sp_GetFaceAngleAtEdge", -1.0, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pz = st_Edge(pzEdge);
        double d = -1.0;
        // Real angles are not negative, so callers can test for a value of 0 or more.
        if (pz.IsNull() || !pz->GetFloatingPointProperty(mox::KxmPropertyKey(ST_KEY_FACE_ANGLE_AT_EDGE), &d))
            return -1.0;
        return d;
    });
}
