// Small helpers of the processing log about elements: the type word of an
// element type and the points that mark where an element lies.
#ifndef AX_VUQ_ENTITY_UTIL_H
#define AX_VUQ_ENTITY_UTIL_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElement;
}

// "Vertex", "Edge", "Uv", "Surface", "Loop", "Face", "Shell", "Volume",
// "Body", "Attribute", "Assembly", "Instance", any other type "Unknown",
// into a buffer of 17 characters; 0. The model has no type word: -1 and the
// buffer is left as it is.
int ax_ConvertEntityType2TypeString(int iType, char acText[17]);
// "Volume", "SurfaceArea", "GravityPoint", "AxisAlignedMinMaxBox" into a
// buffer of 33 characters; 0. Other types -1 and the buffer as it is.
int ax_ConvertMassPropertyType2TypeString(int iType, char acText[33]);
// The kind of a format-3 object, tested in this order: "Component",
// "Representation", "OccurrenceTree", "Occurrence", "OccInst",
// "Attribute", else "Unknown", into a buffer of 17 characters; 0, 99 for a
// null buffer.
int q3_ConvertEntity2TypeString(const mox::KxmSmartPtr<mox::KxmElement>& pzObject, char acText[17]);

// Points that mark the element, three doubles each, in a new block freed
// with ax_free (null with no point): a vertex's point; the point at the
// middle of an edge curve's range; the corners (u0, v0), (u0, v1), (u1, v0),
// (u1, v1) of a trimmed surface; the first three distinct vertices along
// the first loop of a face, or of the face of a volume's first face use.
// Other types have none. 0; 11 the type; 12 the block; 21 to 31 the step
// that failed (reported); 99.
int ax_GetEntityPosition(AX_ELEMENT* pzElement, int* pnPoint, double** ppdPoint);

#endif
