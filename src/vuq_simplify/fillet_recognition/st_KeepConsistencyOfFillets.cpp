/*
 * Builds straight probe segments along an arc, widens a radius limit, and settles which of two
 * competing fillet attributes on faces holds. The probe geometry is pure arithmetic on a centre,
 * two axes, a radius and an angle. The conflict step changes the model: depending on the mode, it
 * either takes the fillet-face attribute away and marks its face invalid, or turns the non-target
 * attribute into a fillet-face one.
 */
#include "vuq_simplify/fillet_recognition/st_KeepConsistencyOfFillets.h"

#include "vuq_simplify/fillet_recognition/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/sp_MarkInvalidFilletFace.h"
#include "vuq_simplify/fillet_recognition/sp_RemoveFilletFaceAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>

namespace {

// The largest angle taken: the tangent at pi is parallel to the one at the
// start and would meet it nowhere.
const double ST_MAX_PROBE_ANGLE = M_PI * (1.0 - 1.0e-6);

// v turned by a about the unit axis k (Rodrigues).
std::array<double, 3> st_Rotate(const std::array<double, 3>& v, const std::array<double, 3>& k, double a)
{
    // The axis must have unit length, since the formula does not normalise it; v itself may have
    // any length and keeps it.
    const double c = std::cos(a), s = std::sin(a);
    const double d = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
    const std::array<double, 3> x = {k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0]};
    std::array<double, 3> r{};
    for (int i = 0; i < 3; ++i)
        r[i] = v[i] * c + x[i] * s + k[i] * d * (1.0 - c);
    return r;
}

} // namespace

// X and Y must be perpendicular unit vectors, X pointing from M to the start of the arc and Y
// along the tangent there. The result holds one segment, or two when the clamped angle exceeds
// dLargeArc.
std::vector<st_ProbeSegment> st_ArcProbeSegments(const std::array<double, 3>& M, const std::array<double, 3>& X,
                                                 const std::array<double, 3>& Y, double R, double dTheta,
                                                 double dLargeArc)
{
    double dAngle = std::fmin(dTheta, ST_MAX_PROBE_ANGLE);
    const bool bHalved = dAngle > dLargeArc;
    if (bHalved)
        dAngle *= 0.5;
    st_ProbeSegment z1{};
    // The tangents at both ends of an arc meet at R * tan(angle / 2) from either end. With R = 2
    // and a quarter turn, t is 2 and the segment ends at M + 2X + 2Y.
    const double t = R * std::tan(0.5 * dAngle);
    for (int i = 0; i < 3; ++i) {
        z1.p[i] = M[i] + R * X[i];
        z1.q[i] = z1.p[i] + t * Y[i];
    }
    std::vector<st_ProbeSegment> v = {z1};
    if (bHalved) {
        const std::array<double, 3> k = {X[1] * Y[2] - X[2] * Y[1], X[2] * Y[0] - X[0] * Y[2],
                                         X[0] * Y[1] - X[1] * Y[0]};
        const std::array<double, 3> d = {z1.q[0] - M[0], z1.q[1] - M[1], z1.q[2] - M[2]};
        // Turning the first corner by the halved angle gives the corner of the second half. For
        // dTheta near pi and dLargeArc = pi / 2, the corner M + R(X + Y) goes to about M + R(Y -
        // X).
        const std::array<double, 3> r = st_Rotate(d, k, dAngle);
        st_ProbeSegment z2{z1.p, {M[0] + r[0], M[1] + r[1], M[2] + r[2]}};
        v.push_back(z2);
    }
    return v;
}

double st_WidenMaxRadius(double dMaxRadius, double r)
{
    // A negative limit passes through unchanged, so no radius can turn it into a real bound: (5,
    // 8) gives 8, (-1, 8) stays -1.
    return dMaxRadius < 0.0 ? dMaxRadius : std::fmax(dMaxRadius, r);
}

int st_ResolveFilletConflict(int eConsistencyMode, double dAngleTol, AX_ELEMENT* pzNonTargetAttr,
                             AX_ELEMENT* pzFilletFaceAttr)
{
    return KXU_GUARD_RC("st_ResolveFilletConflict", 99, [&] {
        if (eConsistencyMode == 1) {
            // The face is read first because it is reachable here only through the attribute about
            // to be removed. A nonzero code from the removal raises before the face is marked.
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoFilletFaceAttr2(pzFilletFaceAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("sp_GetInfoFilletFaceAttr2");
            AX_ELEMENT* pzAttr = pzFilletFaceAttr;
            if (sp_RemoveFilletFaceAttr(dAngleTol, &pzAttr) != 0)
                AX_RAISE("sp_RemoveFilletFaceAttr");
            if (sp_MarkInvalidFilletFace(pzFace) != 0)
                AX_RAISE("sp_MarkInvalidFilletFace");
            return 0;
        }
        // Any mode other than 1 lands here and leaves pzFilletFaceAttr alone.
        AX_ELEMENT* pzFace = nullptr;
        if (sp_GetInfoFilletFaceAttr2(pzNonTargetAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetInfoFilletFaceAttr2");
        if (ax_SetAttrType(pzNonTargetAttr, SP_ATTR_TYPE_FILLET_FACE) != 0)
            AX_RAISE("ax_SetAttrType");
        // A fillet face made by its creator carries this mark; one made by
        // a change of type must carry it too, or the S-brep misses it.
        if (sp_MarkFilletRelatedFaceType(pzFace, 1) != 0)
            AX_RAISE("sp_MarkFilletRelatedFaceType");
        return 0;
    });
}
