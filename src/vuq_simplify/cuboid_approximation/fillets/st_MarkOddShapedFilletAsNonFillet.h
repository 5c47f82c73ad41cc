// Fillets of odd shapes that the approximation does not treat as
// fillets: their fillet-face attribute goes and they are marked forced
// non-fillet.
#ifndef ST_MARK_ODD_SHAPED_FILLET_AS_NON_FILLET_H
#define ST_MARK_ODD_SHAPED_FILLET_AS_NON_FILLET_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Rebuilds the fillet corners, then applies the skewed-side, shallow-trench
// and boss rules in that order. 0; 99 (logged).
int st_MarkFilletOfSpecialShapeAsNonFilletAllInBody(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
// Deletes every fillet-corner attribute and checks all faces for fillets
// again with the options' three fillet values. 0; 99.
int st_RecreateAllFilletInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
// Fillets whose two sides do not overlap along the fillet's axis. 0; 99.
int st_MarkFilletOfSkewedSideEdgesAsNonFilletAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
// Fillets of at most 120 degrees between two fillets of the other
// convexity, beyond which lie two non-fillet faces whose normals agree
// within 15 degrees. 0; 99.
int st_MarkFilletOfShallowTrenchBottomAsNonFilletAllInBody(AX_ELEMENT* pzBody,
                                                           const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
bool st_IsFilletFace4BottomOfShallowTrench(AX_ELEMENT* pzAttr, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                           AX_ELEMENT** ppzFace);
// Cylindrical or conical fillets walled on both sides whose two ends run
// into fillets beyond which lie two different faces facing alike. 0; 99.
int st_MarkBossSurroundedByFilletAsNonFilletAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
bool st_IsFilletFace4BossSurroundedByFillet(AX_ELEMENT* pzAttr, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                            AX_ELEMENT** ppzFace);

#endif
