// Cutting the regions of a planar face off the part on a feature's side:
// a region is a run of boundary uv-curves (first, last) of one loop whose
// neighbours are not related to the feature. Straight edges on the face's
// surface between the ends of the regions make the feature's side a face
// of its own. The context below is built by
// sp_BreakOneFaceByRegionRelated2Attribute and shared by the exclusion
// steps and the face re-creation steps they call.
#ifndef ST_EXCLUDE_ONE_RELATED_REGION_FROM_PLANAR_FACE_H
#define ST_EXCLUDE_ONE_RELATED_REGION_FROM_PLANAR_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <utility>
#include <vector>

// (first uv-curve, last uv-curve) of one loop, the curves between them
// following the loop.
using st_UvcRegion = std::pair<AX_ELEMENT*, AX_ELEMENT*>;

// The region-exclusion context; as a function object it excludes one
// region. 0 when finished (whether or not a face was cut), 99 after an
// error (logged under its name). Every face made goes into the related-face
// set; the one-region operator appends its new face to m_vNewFace.
struct st_ExcludeOneRelatedRegionFromPlanarFace {
    st_ExcludeOneRelatedRegionFromPlanarFace(const std::vector<AX_ELEMENT*>& vAttr,
        std::vector<AX_ELEMENT*> vRelatedAttr, int nLoop, AX_ELEMENT* const* apzLoop, double dMinDist,
        st_ElementIdSet& setRelatedFace)
        : m_vAttr(vAttr)
        , m_vRelatedAttr(std::move(vRelatedAttr))
        , m_nLoop(nLoop)
        , m_apzLoop(apzLoop)
        , m_dMinDist(dMinDist)
        , m_setRelatedFace(setRelatedFace)
    {
    }

    int operator()(const st_UvcRegion& zRegion);

    // The caller's attribute list (not owned).
    const std::vector<AX_ELEMENT*>& m_vAttr;
    // The boss and rib (or same-kind) attributes related to the face.
    std::vector<AX_ELEMENT*> m_vRelatedAttr;
    // The face's loops as they were before any change, the first the outer
    // one (the array belongs to the builder of the context).
    int m_nLoop;
    AX_ELEMENT* const* m_apzLoop;
    double m_dMinDist;
    // Not owned; new faces are added, deleted ones replaced.
    st_ElementIdSet& m_setRelatedFace;
    std::vector<AX_ELEMENT*> m_vNewFace;
};

// Two regions at once: on one loop the part between them becomes a face
// and the rest falls into pieces along the chords of the regions (the
// pieces go to m_vNewFace); on two loops the loops are joined through two
// edges. 0 when finished, 99 after an error.
int st_ExcludeNewFaceFrom2RelatedRegionFromPlanarFace(
    st_ExcludeOneRelatedRegionFromPlanarFace& zContext, const st_UvcRegion& zRegionA, const st_UvcRegion& zRegionB);

#endif
