// Fillets that run along fillet S-edges next to S-faces without B-rep
// faces are cut so that no piece spreads beyond the deviation tolerance.
#ifndef ST_DIVIDEOVERLAPPINGFILLETBYLOCATIONALLINBODY_H
#define ST_DIVIDEOVERLAPPINGFILLETBYLOCATIONALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Checks the fillets again, rebuilds the S-brep and its plane data, then
// cuts the fillets of every fillet S-edge beside a face-less S-face. 0; 99
// (logged).
int st_DivideOverlappingFilletByLocationAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Appends the entries of the faces of a fillet S-edge with two STEdges when
// one of its S-faces has no B-rep face. 0; 99 (logged).
int st_SetDivData4FilletSEdge(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzSEdge,
                              std::vector<vuq::ST_DIV_DATA>* pvEntry);

#endif
