// The base of the area creators: a private copy of one face's triangle
// mesh whose points a subclass calls good or not, and the UV curves that
// separate the good part of the face from the rest.
//
// The copy is closed at the surface's poles: along every degenerate UV
// curve of the face that lies on a pole, the mesh points of that side are
// merged into at most two and the triangle that closes the mesh there is
// added, so that the mesh boundary follows the face's loops.
//
// Life: constructed (values not calculated) -> the subclass's CalcValueAll
// -> CreateInnerBndCurves any number of times. Everything raises on failure
// after logging under its own name.
#ifndef KTP_AREA_CREATOR_H
#define KTP_AREA_CREATOR_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

#include <cstdint>

struct AX_MESH;

namespace vuq {

class KtpAreaCreator {
public:
    // The face is meshed with the tolerance pair (ax_PrepareMeshForFace)
    // and its mesh copied; the face must have one face use.
    KtpAreaCreator(AX_ELEMENT* pzFace, double dMeshTol0, double dMeshTol1);
    virtual ~KtpAreaCreator();
    KtpAreaCreator(const KtpAreaCreator&) = delete;
    KtpAreaCreator& operator=(const KtpAreaCreator&) = delete;

    // Whether the point belongs to the good area; requires the values.
    virtual bool IsGoodVtx(int iVtx) = 0;
    // Gives every point of the private mesh its value and sets the
    // calculated flag; sizes its values to the mesh as it is then.
    virtual void CalcValueAll() = 0;
    // The UV point between the two points' UVs at which the good area's
    // boundary crosses their mesh edge (one point good, the other not).
    virtual void GetPassingUv(int iVtx0, int iVtx1, double adUv[2]) = 0;

    bool IsCalculated() const { return m_bCalculated; }

    // The curves where the classification changes along the mesh edges,
    // as 2D order-2 polylines in the face's parameters: from mesh boundary
    // to mesh boundary, or closed. *papzInnerBndNbcUv (MogCallocMemory,
    // each curve nwFreNbs, null for none) and, when pabOrientation is
    // given, one byte per curve (MogCallocMemory, null for none): 1 when
    // the area cycle of the curve has positive signed area in UV.
    void CreateInnerBndCurves(int* piNumInnerBndNbcUv, NW_CURVE*** papzInnerBndNbcUv,
                              unsigned char** pabOrientation);

    // Bisects the private mesh until no edge is longer than dMaxLength;
    // with bKeepNormals the new points take point 0's normal. Points added
    // clear the calculated flag: the values must be calculated again.
    void RefineMesh(double dMaxLength, int bKeepNormals);

    const AX_MESH* GetMesh() const { return m_pzMesh; }

protected:
    AX_ELEMENT* m_pzFace = nullptr;
    NF_SURFACE* m_pzSurface = nullptr;
    AX_MESH* m_pzMesh = nullptr;
    bool m_bCalculated = false;
};

} // namespace vuq

#endif
