// A small wire body for the fuzz targets whose readers resolve edge ids in a
// body: edges 1 to 3 along (0,0,0) -> (1,0,0) -> (1,1,0) -> (0,1,0), on
// vertices 1 to 4.
#ifndef FUZZ_WIRE_BODY_H
#define FUZZ_WIRE_BODY_H

#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

namespace fuzzkernel {

// The new body is the current one; null when it cannot be made.
inline _AX_BODY* MakeWireChainBody()
{
    _AX_BODY* pzBody = nullptr;
    if (ax_addbdy(1, -1, 0, &pzBody) != 0 || pzBody == nullptr)
        return nullptr;
    const double aadPoint[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    AX_ELEMENT* apzVertex[4] = {};
    for (int i = 0; i < 4; ++i)
        if (ax_AddVertex(i + 1, 0, 1, 1, 0, -1, aadPoint[i], &apzVertex[i]) != 0)
            return nullptr;
    for (int i = 0; i < 3; ++i) {
        const double* a = aadPoint[i];
        const double* b = aadPoint[i + 1];
        const double ad[8] = {a[0], a[1], a[2], 1, b[0], b[1], b[2], 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NW_CURVE* pzCurve = nullptr;
        if (nwStNURB2(2, 2, ad, adKnot, 3, 0, &pzCurve) != 0)
            return nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        const int iRc = ax_CreateEdge2(i + 1, 0, 1, 1, -1, 0, 0, 0, 0, 0, -1, 0, 4, pzCurve->mord, pzCurve->ncpnt,
                                       nullptr, nullptr, pzCurve, &pzEdge);
        nwFreNbs(&pzCurve);
        if (iRc != 0 || ax_AttachVertexToEdge(pzEdge, apzVertex[i], apzVertex[i + 1]) != 0)
            return nullptr;
    }
    return pzBody;
}

} // namespace fuzzkernel

#endif
