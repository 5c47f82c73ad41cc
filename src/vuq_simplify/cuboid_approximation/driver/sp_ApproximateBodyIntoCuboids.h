// Approximation of a solid or sheet body by a body of axis-aligned planes.
#ifndef SP_APPROXIMATE_BODY_INTO_CUBOIDS_H
#define SP_APPROXIMATE_BODY_INTO_CUBOIDS_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Builds the approximated body in the current model and writes it to
// *ppzApxBody (when given). m_bSheetMetal selects the sheet-metal driver.
// 0, or 99 for a null body or options, a body with a non-finite vertex,
// curve or surface number (refused before anything changes), a deviation
// tolerance not above 0, a failed step, a run the host stopped (the
// interrupt status not 0 on the way out; it stays as the host left it), or
// a result without faces, with more shells than the input or (for an input
// without free edges) with free edges. The model's tolerances, target
// system, switches and fillet settings are as before on every way out; on
// success the approximated body is current, on failure it is deleted and
// the caller's current body is current again. The run divides the input in
// place; a failed run puts the input back as it came
// (each element under the id of the original at its place), and a run that
// left the input open, with more shells, or with edge uses of more than two
// faces or run the same way, is a failed run (99): its result was made
// from a broken input.
int sp_ApproximateBodyIntoCuboids(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                  _AX_BODY** ppzApxBody);

#endif
