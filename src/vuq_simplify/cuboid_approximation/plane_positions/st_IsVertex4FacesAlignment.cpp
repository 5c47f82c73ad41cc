/*
 * Sorts the faces around a vertex by the axis of their plane and looks within each axis for a pair
 * that has no edge in common.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsVertex4FacesAlignment.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACElementReads.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACFacePlanes.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"

bool st_IsVertex4FacesAlignment(AX_ELEMENT* pzVertex)
{
    return KXU_GUARD_RC("st_IsVertex4FacesAlignment", false, [&] {
        const std::vector<AX_ELEMENT*> vFace = kspac::ReadElements(
            "ax_GetVertexAllFace", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetVertexAllFace(pzVertex, pn, pa); });
        std::vector<AX_ELEMENT*> avByAxis[3];
        // Every face is classified before a pair is judged, so one face that is not a plane makes
        // the result false even if two others touch only at the vertex.
        for (AX_ELEMENT* pzFace : vFace)
            avByAxis[kspac::ReadFacePlane(pzFace).eAxis].push_back(pzFace);
        // At a plain block corner the three faces fall under three different axes, so there is no
        // pair to test and the result is false.
        for (const std::vector<AX_ELEMENT*>& v : avByAxis) {
            for (size_t i = 0; i < v.size(); ++i) {
                for (size_t j = i + 1; j < v.size(); ++j) {
                    const std::vector<AX_ELEMENT*> vCommon =
                        kspac::ReadElements("ax_GetFaceFaceCommonEdges", [&](int* pn, AX_ELEMENT*** pa) {
                            return ax_GetFaceFaceCommonEdges(v[i], v[j], pn, pa);
                        });
                    if (vCommon.empty())
                        return true;
                }
            }
        }
        return false;
    });
}
