// The intersection try position of a chain of extending faces: the vertex
// at which two consecutive extending faces meet (or where a single one ends
// at an end of an open chain), and the try curve that starts there in the
// direction in which the extended faces are expected to meet. Its attribute
// in the body links it to its vertex and, once resolved, to the
// intersection edge or in-face vertex that resolved it; the attribute
// outlives the try position (DeleteAttr removes it).
//
// Try positions are move-only, so that each try curve has one owner; the
// extending faces point at them, so their holder never reallocates.
// Failures throw after a record under the method's name, except
// CalculateIntTryCurve, which returns a code.
#ifndef KTP_INT_TRY_POS_H
#define KTP_INT_TRY_POS_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

#include <cstdint>

namespace vuq {

class KtpExtendingFace;

class KtpIntTryPos {
public:
    enum : int32_t {
        STATUS_NONE = -1,                  // no usable try curve
        STATUS_FREE_EDGE_SECTION = 0,      // one face beside a free edge: a plane section of its surface
        STATUS_SMOOTH_SECTION = 1,         // two faces meeting at a small angle: a plane section of face 0's
        STATUS_SURFACE_INTERSECTION = 2,   // the intersection curve of the two faces' surfaces
        STATUS_RESOLVED_BY_INT_EDGE = 3,   // linked as "$IntEdge"
        STATUS_RESOLVED_BY_VTX_IN_FACE = 4,// linked as "$VtxInFace"
        STATUS_GIVEN = 5,                  // the curve was given by the caller
    };

    // The vertex is the end of face 0's run, else the start of face 1's;
    // with neither there is no vertex and the attribute cannot be made
    // ("ax_CreateIntTryPosAttr").
    KtpIntTryPos(KtpExtendingFace* pzFace0, KtpExtendingFace* pzFace1);
    ~KtpIntTryPos();
    KtpIntTryPos(KtpIntTryPos&& other) noexcept;
    KtpIntTryPos& operator=(KtpIntTryPos&& other) noexcept;
    KtpIntTryPos(const KtpIntTryPos&) = delete;
    KtpIntTryPos& operator=(const KtpIntTryPos&) = delete;

    void DeleteAttr();
    AX_ELEMENT* GetAttr() const { return m_pzAttr; }
    // Index other than 0 and 1: "i == 0 || i == 1".
    KtpExtendingFace* GetExtendingFace(int i) const;
    AX_ELEMENT* GetVertex() const;
    AX_ELEMENT* GetIntEdge() const;
    AX_ELEMENT* GetVtxInFace() const;
    // The curve stays the try position's. Either output may be null.
    void GetIntTryCurve(int32_t* piStatus, NW_CURVE** ppzCurve) const;
    bool GetFreeEdgeStopFlag() const { return m_bStopAtFreeEdge; }
    // The edge of face 0's last reference edge, of face 1's first; null
    // without that face.
    AX_ELEMENT* GetPrevRefEdge() const;
    AX_ELEMENT* GetNextRefEdge() const;

    void SetIntEdge(AX_ELEMENT* pzEdge);
    void SetVtxInFace(AX_ELEMENT* pzVertex);
    // Frees the try curve and keeps a copy of the given one (none for null).
    void SetIntTryCurve(const NW_CURVE* pzCurve);
    void SetStatus(int32_t iStatus) { m_iStatus = iStatus; }
    void SetResolvedByIntEdge(AX_ELEMENT* pzEdge);
    void SetResolvedByVtxInFace(AX_ELEMENT* pzVertex);
    void Invalidate();
    // A new edge of the current body on the try curve; null without one.
    AX_ELEMENT* CreateEdgeFromIntTryCurve();

    // The status and try curve from the faces at the vertex. The faces'
    // edges of pzEdgeGroup are ignored by the loop test of a one-face curve;
    // with bExtendNeighbor the neighbouring face's surface is extended to
    // the shell faces first; iStopAtFreeEdge stops at a neighbouring free
    // edge. 0 whatever status results; 99 after a failure, logged.
    int CalculateIntTryCurve(bool bExtendNeighbor, AX_ELEMENT* pzEdgeGroup, int nShellFace,
                             AX_ELEMENT* const* apzShellFace, double dExtendDist, int iStopAtFreeEdge);

private:
    void FreeCurve();

    AX_ELEMENT* m_pzAttr = nullptr;
    KtpExtendingFace* m_apzFace[2] = {nullptr, nullptr};
    int32_t m_iStatus = STATUS_NONE;
    NW_CURVE* m_pzTryCurve = nullptr;
    bool m_bStopAtFreeEdge = false;
};

} // namespace vuq

#endif
