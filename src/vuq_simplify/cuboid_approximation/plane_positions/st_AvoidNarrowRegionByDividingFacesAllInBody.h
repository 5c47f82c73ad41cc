// Faces whose planes face each other and overlap are divided along the
// overlap, so that no narrow sliver arises between their cuboids.
#ifndef ST_AVOIDNARROWREGIONBYDIVIDINGFACESALLINBODY_H
#define ST_AVOIDNARROWREGIONBYDIVIDINGFACESALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Divides the body's faces at the overlaps of facing planes (the margin
// is dMarginFactor x m_dTolGap; with bStrict, or for sheet metal, only
// pairs whose approximated planes would intersect themselves), then
// rebuilds the body's S-brep. The fillet-relation map is not read. 0; 99.
int st_AvoidNarrowRegionByDividingFacesAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                 const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                 const ST_FILLET_RELATION_MAP* pmFillet, double dMarginFactor,
                                                 bool bStrict);

#endif
