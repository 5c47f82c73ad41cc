// Test support of the representation-fix steps: marking a whole body
// forbid-change and snapshots of geometry records, so that a test can show
// that a marked element came out of a step exactly as it went in.
#ifndef FORBID_CHANGE_TEST_SUPPORT_H
#define FORBID_CHANGE_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"

#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"

#include <gtest/gtest.h>

#include <vector>

namespace axtest {

// Every face and edge marked; a trimmed surface then counts as marked
// through its faces, a UV curve through its edge.
inline void MarkAllForbidChange(const BrepHandles& z)
{
    for (AX_ELEMENT* pFace : z.vFace)
        ASSERT_EQ(0, ax_MarkForbidChangeFace(pFace));
    for (AX_ELEMENT* pEdge : z.vEdge)
        ASSERT_EQ(0, ax_MarkForbidChangeEdge(pEdge));
}

// The record's address, type and numbers.
struct GeometrySnapshot {
    const void* pRecord = nullptr;
    std::vector<int> viHead;
    std::vector<double> vdData;
    bool operator==(const GeometrySnapshot& o) const
    {
        return pRecord == o.pRecord && viHead == o.viHead && vdData == o.vdData;
    }
};

inline GeometrySnapshot SnapCurve(const NW_CURVE* pz)
{
    GeometrySnapshot z;
    z.pRecord = pz;
    if (pz == nullptr)
        return z;
    int32_t n = 0;
    EXPECT_EQ(0, nwCalCmpCtp(pz->dim, pz->ratflg, &n));
    z.viHead = {pz->type, pz->dim, pz->ratflg, pz->mord, pz->ncpnt};
    z.vdData.assign(pz->knot, pz->knot + pz->mord + pz->ncpnt);
    z.vdData.insert(z.vdData.end(), pz->cpnt, pz->cpnt + n * pz->ncpnt);
    return z;
}

inline GeometrySnapshot SnapSurface(const NF_SURFACE* pz)
{
    GeometrySnapshot z;
    z.pRecord = pz;
    if (pz == nullptr)
        return z;
    z.viHead = {pz->type, pz->uratflg, pz->vratflg, pz->uord, pz->vord, pz->ucpnt, pz->vcpnt};
    z.vdData.assign(pz->uknot, pz->uknot + pz->uord + pz->ucpnt);
    z.vdData.insert(z.vdData.end(), pz->vknot, pz->vknot + pz->vord + pz->vcpnt);
    z.vdData.insert(z.vdData.end(), pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
    return z;
}

// Every edge curve and trimmed-surface geometry of the handles, in order.
inline std::vector<GeometrySnapshot> SnapAll(const BrepHandles& z)
{
    std::vector<GeometrySnapshot> v;
    for (AX_ELEMENT* pEdge : z.vEdge) {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        v.push_back(SnapCurve(pz));
    }
    for (AX_ELEMENT* pTSur : z.vTSur) {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
        v.push_back(SnapSurface(pz));
    }
    return v;
}

}  // namespace axtest

#endif
