/*
 * Supplies the non-template steps for closing corner gaps between offset curves. For each pair of
 * neighbouring sequences the header's corner calculation first asks the corner test; if that is
 * false, it looks up the corner vertex through the incoming record's prototype and has an arc
 * built. The arc's curve then passes to a new record through SetEdgeGeometry, and that record
 * frees it. Failures leave as exceptions, not return codes.
 */
#include "vuq_topology/offset_intersection/KtpOffsetLoopUtil.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_list/ax_ElementType.h"

#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_vector.h"

namespace {

void st_Cross(const double* a, const double* b, double* c)
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

KtpOffsetLoopUtil::EdgeData::~EdgeData()
{
    if (m_pzGeometry != nullptr)
        nwFreNbs(&m_pzGeometry);
}

void KtpOffsetLoopUtil::EdgeData::SetEdgeGeometry(NW_CURVE* pzNbc, int iDirection, const double adPoint[2][3],
                                                  const double adVector[2][3])
{
    // Passing the curve already held must not free it, since the same pointer is stored again
    // below.
    if (m_pzGeometry != nullptr && m_pzGeometry != pzNbc)
        nwFreNbs(&m_pzGeometry);
    m_pzGeometry = pzNbc;
    m_iDirection = iDirection;
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k) {
            m_adPoint[i][k] = adPoint[i][k];
            m_adVector[i][k] = adVector[i][k];
        }
}

AX_ELEMENT* KtpOffsetLoopUtil::EdgeData::GetTEdgeEndSidePrototypeEdgeVertex() const
{
    return KXU_GUARD("KtpOffsetLoopUtil::EdgeData::GetTEdgeEndSidePrototypeEdgeVertex", [&] {
        char cType = static_cast<char>(AX_TYPE_NONE);
        if (ax_GetElementType(m_pzPrototype, &cType) != 0)
            AX_RAISE("ax_GetElementType");
        // Arc records carry a vertex as prototype, so calling this on one of them raises here.
        if (static_cast<unsigned char>(cType) != AX_TYPE_UVCRV)
            AX_RAISE("unexpected type");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(m_pzPrototype, &pzEdge) != 0)
            AX_RAISE("ax_GetUvcEdge");
        AX_ELEMENT* pzVertex = nullptr;
        // A record running against its edge ends, in loop direction, at the edge's start vertex.
        if (m_iDirection == -1) {
            if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0)
                AX_RAISE("ax_GetEdgeStartVertex");
        } else if (ax_GetEdgeEndVertex(pzEdge, &pzVertex) != 0) {
            AX_RAISE("ax_GetEdgeEndVertex");
        }
        return pzVertex;
    });
}

bool KtpOffsetLoopUtil::IsCornerToCalcIntersection(double dTol, double dOffset, const double adNormal[3],
                                                   const double* /*adPoint*/, const double adVector[2][3])
{
    return KXU_GUARD("KtpOffsetLoopUtil::IsCornerToCalcIntersection", [&] {
        double u0[3], u1[3];
        if (hxVecUnt(dTol, adVector[0], u0) != 0 || hxVecUnt(dTol, adVector[1], u1) != 0)
            AX_RAISE("hxVecUnt");
        // Offset vectors point to the right of the loop (left for a negative
        // offset); either way c is the incoming tangent.
        double c[3];
        if (dOffset >= 0)
            st_Cross(adNormal, u0, c);
        else
            st_Cross(u0, adNormal, c);
        // With normal +z, offset 1 and u0 = (0, -1, 0), c is (1, 0, 0): u1 = (-1, 0, 0) gives -1,
        // an overlap. A straight joint gives 0 and counts as no overlap.
        return hxVecDot(c, u1) < 0;
    });
}

NW_CURVE* KtpOffsetLoopUtil::CreateCornerArc(double dTol, const double adCenter[3], const double adStart[3],
                                             const double adEnd[3], const double adNormal[3], bool bPositiveOffset)
{
    double u0[3], u1[3];
    for (int k = 0; k < 3; ++k) {
        u0[k] = adStart[k] - adCenter[k];
        u1[k] = adEnd[k] - adCenter[k];
    }
    const double r0 = std::sqrt(hxVecDot(u0, u0));
    const double r1 = std::sqrt(hxVecDot(u1, u1));
    if (r0 < dTol || r1 < dTol)
        AX_RAISE("degenerated radius");
    for (int k = 0; k < 3; ++k) {
        u0[k] /= r0;
        u1[k] /= r1;
    }
    double w[3];
    // u0 and w span the arc's plane, with w a quarter turn counter-clockwise from u0 about the
    // normal.
    st_Cross(adNormal, u0, w);
    double dAngle = 0;
    if (hxVecRad2(dTol, u1, u0, w, &dAngle) != 0)
        AX_RAISE("hxVecRad2");
    const double PI = 3.14159265358979323846;
    // The clockwise arc takes the rest of the circle, so w must flip along with the angle: a 90
    // degree corner becomes 270 degrees the other way round.
    if (!bPositiveOffset) {
        dAngle = 2 * PI - dAngle;
        for (double& d : w)
            d = -d;
    }
    NW_CIRCLE* pzCircle = nullptr;
    // The mean radius absorbs a small difference between the two distances from the centre.
    if (ac_CreateCircle(adCenter, u0, w, 0.5 * (r0 + r1), 0.0, dAngle, &pzCircle) != 0 || pzCircle == nullptr)
        KXU_THROW("ac_CreateCircle");
    NW_CURVE* pzArc = nullptr;
    const int iRc = gm_CnvCircleToNURB(pzCircle, &pzArc);
    void* pvForm = pzCircle;
    // The circle is freed before the result is checked, so a failed conversion does not leak it.
    nwFreGeo(&pvForm);
    if (iRc != 0 || pzArc == nullptr) {
        if (pzArc != nullptr)
            nwFreNbs(&pzArc);
        KXU_THROW("gm_CnvCircleToNURB");
    }
    return pzArc;
}
