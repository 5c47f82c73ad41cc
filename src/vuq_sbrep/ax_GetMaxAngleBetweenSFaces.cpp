/*
 * Measures the signed angle across one SEdge and, on top of that, between two SFaces. A sharp
 * SEdge is measured edge by edge on the underlying geometry, a fillet SEdge from the attributes of
 * its fillet faces, and other types have no angle. Both helpers start from minus infinity and
 * return it when nothing was measured, which the entry function turns into the not-found code. The
 * SFace query intersects the SEdges of the two SFaces and keeps the largest angle among the shared
 * ones. The outputs are written only on success.
 */
#include "vuq_sbrep/ax_GetMaxAngleBetweenSFaces.h"

#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/st_SEdgeFilletFaces.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_sbrep/st_CloseSFacePair.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/heal_helper/ax_CheckAngleBetweenFacesWithConvexity.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// Below any signed angle: nothing was taken.
constexpr double ST_NO_ANGLE = -2.0 * M_PI;

// Minus infinity means no edge gave an angle. The caller must have established that the SEdge is
// sharp, because ax_GetSEdgeAllEdge raises for other types.
double st_MaxAngleOverEdges(const double adTol[3], AX_ELEMENT* pzSEdge)
{
    double dMax = -std::numeric_limits<double>::infinity();
    AX_ELEMENT* pzGeom = nullptr;
    AX_SBREP_CALL("ax_GetSEdgeSGeometry", ax_GetSEdgeSGeometry(pzSEdge, &pzGeom));
    if (pzGeom == nullptr)
        return dMax;
    int eGeomType = AX_SGEOM_TYPE_NONE;
    AX_SBREP_CALL("ax_GetSGeometryType", ax_GetSGeometryType(pzGeom, &eGeomType));
    // Tested before the edges are read: ax_GetSEdgeAllEdge raises on an SGeometry of another type,
    // while here that only means there is no angle.
    if (eGeomType != AX_SGEOM_TYPE_EDGE)
        return dMax;
    st_SbrepBlock<AX_ELEMENT*> zEdge;
    AX_SBREP_CALL("ax_GetSEdgeAllEdge",
                  ax_GetSEdgeAllEdge(pzSEdge, zEdge.Count(), zEdge.Out(), nullptr, nullptr, nullptr));
    for (int i = 0; i < zEdge.Size(); ++i) {
        int nUvc = 0;
        AX_SBREP_CALL("ax_GetEdgeNumUvc", ax_GetEdgeNumUvc(zEdge[i], &nUvc));
        // An angle needs exactly two face uses, so free edges (one) and non-manifold edges (three
        // or more) are passed over.
        if (nUvc != 2)
            continue;
        double dAngle = 0.0;
        int bConvex = 0;
        AX_SBREP_CALL("ax_CheckAngleBetweenFacesWithConvexity",
                      ax_CheckAngleBetweenFacesWithConvexity(adTol, zEdge[i], &dAngle, nullptr, &bConvex, nullptr,
                                                             nullptr, nullptr));
        // The sign goes on before the maximum is taken, so convex beats concave whatever the size:
        // a convex 0.5 and a concave 1.2 give max(0.5, -1.2) = 0.5.
        if (bConvex == 0)
            dAngle = -dAngle;
        dMax = std::max(dMax, dAngle);
    }
    return dMax;
}

// The largest arc angle of the fillet faces, negative where the fillet is
// concave; no angle when no face carries a fillet-face attribute.
double st_MaxAngleOverFilletFaces(AX_ELEMENT* pzSEdge)
{
    double dMax = -std::numeric_limits<double>::infinity();
    for (AX_ELEMENT* pzAttr : st_SEdgeFilletFaceAttrs(pzSEdge)) {
        double dAngle = 0.0;
        int iConvexity = 0;
        AX_SBREP_CALL("sp_GetInfoFilletFaceAttr2",
                      sp_GetInfoFilletFaceAttr2(pzAttr, nullptr, nullptr, nullptr, nullptr, &dAngle, nullptr, nullptr,
                                                nullptr, nullptr, nullptr, nullptr, nullptr, &iConvexity));
        if (iConvexity == -1)
            dAngle = -dAngle;
        if (dAngle > dMax)
            dMax = dAngle;
    }
    return dMax;
}

// Sorted by address so that two such lists can be intersected. The order has no geometric meaning
// and can differ between runs.
std::vector<AX_ELEMENT*> st_SortedSEdgesOf(AX_ELEMENT* pzSFace)
{
    st_SbrepBlock<AX_ELEMENT*> zSEdge;
    AX_SBREP_CALL("ax_CollectAllSEdgeInSFaces", ax_CollectAllSEdgeInSFaces(1, &pzSFace, zSEdge.Count(), zSEdge.Out()));
    std::vector<AX_ELEMENT*> v(zSEdge.Get(), zSEdge.Get() + zSEdge.Size());
    // std::less gives a total order even for pointers into unrelated blocks, which the built-in <
    // does not promise. The intersection must use the same ordering.
    std::sort(v.begin(), v.end(), std::less<AX_ELEMENT*>());
    return v;
}

} // namespace

int ax_GetMaxAngleBetweenSFaces(const double adTol[3], AX_ELEMENT* pzSEdge, double* pdMaxAngle)
{
    return AX_SBREP_GUARD("ax_GetMaxAngleBetweenSFaces", [&] {
        KXU_CHECK(pdMaxAngle != 0);
        int eType = AX_SEDGE_TYPE_NONE;
        AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eType));
        double dMax = -std::numeric_limits<double>::infinity();
        if (eType == AX_SEDGE_TYPE_SHARP)
            dMax = st_MaxAngleOverEdges(adTol, pzSEdge);
        else if (eType == AX_SEDGE_TYPE_FILLET)
            dMax = st_MaxAngleOverFilletFaces(pzSEdge);
        // Written as a negated >= so that a NaN is refused along with minus infinity.
        if (!(dMax >= ST_NO_ANGLE))
            return AX_SBREP_RC_NOT_FOUND;
        *pdMaxAngle = dMax;
        return AX_SBREP_RC_OK;
    });
}

int st_GetAngleBetweenSFaces(const double adTol[3], AX_ELEMENT* pzSFaceA, AX_ELEMENT* pzSFaceB, double* pdAngle)
{
    return AX_SBREP_GUARD("st_GetAngleBetweenSFaces", [&] {
        KXU_CHECK(pdAngle != 0);
        const std::vector<AX_ELEMENT*> vA = st_SortedSEdgesOf(pzSFaceA);
        const std::vector<AX_ELEMENT*> vB = st_SortedSEdgesOf(pzSFaceB);
        std::vector<AX_ELEMENT*> vCommon;
        // Empty when the SFaces have no SEdge in common; the loop then does nothing and the result
        // is not-found.
        std::set_intersection(vA.begin(), vA.end(), vB.begin(), vB.end(), std::back_inserter(vCommon),
                              std::less<AX_ELEMENT*>());
        bool bFound = false;
        double dMax = 0.0;
        for (AX_ELEMENT* pzSEdge : vCommon) {
            double dAngle = 0.0;
            const int iRc = ax_GetMaxAngleBetweenSFaces(adTol, pzSEdge, &dAngle);
            // A shared SEdge without an angle does not spoil the others, whereas a real failure
            // stops the whole query.
            if (iRc == AX_SBREP_RC_NOT_FOUND)
                continue;
            if (iRc != AX_SBREP_RC_OK)
                AX_RAISE("ax_GetMaxAngleBetweenSFaces");
            // The flag is needed because dMax starts at 0: a single concave angle of -1.57 would
            // otherwise lose against it.
            if (!bFound || dAngle > dMax)
                dMax = dAngle;
            bFound = true;
        }
        if (!bFound)
            return AX_SBREP_RC_NOT_FOUND;
        *pdAngle = dMax;
        return AX_SBREP_RC_OK;
    });
}
