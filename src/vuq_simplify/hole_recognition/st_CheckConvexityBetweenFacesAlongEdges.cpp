#include "vuq_simplify/hole_recognition/st_CheckConvexityBetweenFacesAlongEdges.h"

#include "vuq_simplify/hole_recognition/st_FaceGroupQueries.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Share of the concave length, against convex plus concave, that a mixed
// loop may have and still count as nearly convex.
const double ST_ALMOST_CONVEX_CONCAVE_SHARE = 0.1;

// The group's convexity at one edge; a failing query is logged and
// counts as neither kind.
int st_EdgeConvexity(const char* acName, AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace)
{
    int fConvexity = 0;
    if (st_CheckConvexityBetweenFacesAtOneEdge(pzEdge, nFace, apzFace, &fConvexity) != 0) {
        ax_Warn(acName, 99, "st_CheckConvexityBetweenFacesAtOneEdge");
        return 0;
    }
    return fConvexity;
}

void st_CheckInput(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge)
{
    AX_CHECK(nFace >= 0);
    AX_CHECK(nFace == 0 || apzFace != nullptr);
    AX_CHECK(nEdge >= 0);
    AX_CHECK(nEdge == 0 || apzEdge != nullptr);
}

} // namespace

int st_CheckConvexityBetweenFacesAlongEdges(int nFace, AX_ELEMENT* const* apzFace, int nEdge,
                                            AX_ELEMENT* const* apzEdge, int* peConvexity)
{
    static const char* const acName = "st_CheckConvexityBetweenFacesAlongEdges";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(peConvexity);
        st_CheckInput(nFace, apzFace, nEdge, apzEdge);
        int nConvex = 0;
        int nConcave = 0;
        for (int i = 0; i < nEdge; ++i) {
            const int f = st_EdgeConvexity(acName, apzEdge[i], nFace, apzFace);
            if (f == 1)
                ++nConvex;
            else if (f == 2)
                ++nConcave;
        }
        if (nConvex > 0 && nConcave == 0)
            *peConvexity = ST_LOOP_CONVEX;
        else if (nConcave > 0 && nConvex == 0)
            *peConvexity = ST_LOOP_CONCAVE;
        else
            *peConvexity = ST_LOOP_MIXED;
        return 0;
    });
}

int st_IsAlmostConvexLoop(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                          bool* pbIsAlmostConvex)
{
    static const char* const acName = "st_IsAlmostConvexLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pbIsAlmostConvex);
        *pbIsAlmostConvex = false;
        st_CheckInput(nFace, apzFace, nEdge, apzEdge);
        double dConvex = 0;
        double dConcave = 0;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzCurve = nullptr;
            KXU_CALL(acName, "ax_GetEdgeCurve", ax_GetEdgeCurve(apzEdge[i], &pzCurve));
            double dLength = 0;
            KXU_CALL(acName, "ax_clcvln", ax_clcvln(pzCurve, &dLength));
            const int f = st_EdgeConvexity(acName, apzEdge[i], nFace, apzFace);
            if (f == 1)
                dConvex += dLength;
            else if (f == 2)
                dConcave += dLength;
        }
        *pbIsAlmostConvex = dConvex > 0 && dConcave <= ST_ALMOST_CONVEX_CONCAVE_SHARE * (dConvex + dConcave);
        return 0;
    });
}
