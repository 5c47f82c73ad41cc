// Surface elements holding a copy of a NURBS surface, and trimmed surfaces
// of the current body over them.
#ifndef AX_CRETSR_H
#define AX_CRETSR_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

// A new surface element of the current model with a copy of the surface,
// locked until a trimmed surface takes it. The display attributes and the
// colour are not stored (the surface element keeps none yet). ppzSurface
// may be null (the element is then released again). 0; 1 null surface; 11
// the copy or the allocation; 99.
int ax_CreateSurface2(int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                      const NF_SURFACE* pzSurface, AX_ELEMENT** ppzSurface);
// A trimmed surface of the current body over the surface element, which
// it takes over (its lock goes). ppzTSur may be null. 0; 1 no current body;
// 2 the allocation; the list's or table's code; 99 ("pzMoxSurface" for a
// handle of no free surface element).
int ax_cretsr(int iId, AX_ELEMENT* pzSurface, AX_ELEMENT** ppzTSur);

#endif
