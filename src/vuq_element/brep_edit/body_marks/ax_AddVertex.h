// Adding a vertex to the current body: a point element with the
// coordinates, the vertex holding it, its id, its place in the body's
// vertex list and in the body's id index table. An id of 0 or below is
// stored as 0 (no id).
#ifndef AX_ADD_VERTEX_H
#define AX_ADD_VERTEX_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmBrepVertex;
}

// The point is in model units. 0; 1 allocation; 2 no current body; the
// list's code; the sum of the display-attribute results; the index table's
// code. A failure after the vertex joined the body takes it out again.
int ax_AddVertex2(int iId, int iLayer, int iDisplay, int iPick, int iSymbol, AX_MATERIAL_COLOR zColor,
                  const double adPoint[3], AX_ELEMENT** ppzVertex);
// The legacy colour id converted (transparency 0): 11 when it cannot be,
// 12 when ax_AddVertex2 fails.
int ax_AddVertex(int iId, int iLayer, int iDisplay, int iPick, int iSymbol, int iColorId, const double adPoint[3],
                 AX_ELEMENT** ppzVertex);
// The point is multiplied by the model's unit first (its code when the
// unit cannot be read); ppzVertex may be null.
int ax_addvtx(int iId, int iLayer, int iDisplay, int iPick, int iSymbol, int iColorId, const double adPoint[3],
              AX_ELEMENT** ppzVertex);
// Registers a vertex made in the object model as a vertex of the current
// body: the point (times the unit) on its point element, the id, the index
// table; the body's vertex list is left alone. 0; 1 null vertex or no
// point; 2 no current body; the unit's or the table's code; 99.
int ax_AdaptVertexToVuq(const mox::KxmSmartPtr<mox::KxmBrepVertex>& pzVertex, int iId, const double adPoint[3]);

#endif
