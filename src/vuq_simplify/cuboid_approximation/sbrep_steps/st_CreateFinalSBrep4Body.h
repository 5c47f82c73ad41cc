// The final S-brep of the approximation's input body with fillet handling.
#ifndef ST_CREATEFINALSBREP4BODY_H
#define ST_CREATEFINALSBREP4BODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// With the body current (the previous current body, or none, back on
// every way out): fillet faces re-checked and their ids stored as identification,
// fillet faces with complex side edges divided, the division repeated for
// fillet pieces around the vertices it made, fillets checked and the
// S-brep built without the fillet optimisation. Failures of the fillet-face
// check, the fillet-face list, the vertex ids and the build end it with 99;
// the divisions and the last check are logged. 0, or 99.
int st_CreateFinalSBrep4Body(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
