// Fills in the volume and surface area (plain and converted) of the current
// model, its assemblies and bodies from those of their volumes, wherever the
// higher level has none of its own; stored values are never replaced. A body
// that assembly instances place counts once per instance (the transformation
// plays no part) and not again as a free body of the model. 0; the step's
// code after an error record (values stored before a failure stay).
#ifndef AX_CALC_ALL_ELEMENT_VOLUME_SURFACE_AREA_H
#define AX_CALC_ALL_ELEMENT_VOLUME_SURFACE_AREA_H

int ax_CalcAllElementVolumeSurfaceArea();

#endif
