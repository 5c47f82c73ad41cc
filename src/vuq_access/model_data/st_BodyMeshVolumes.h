// Private to the body accessors: the polygon volumes that form a body's
// N-polygon mesh, read by the mesh getter and by the mesh removal.
#ifndef ST_BODY_MESH_VOLUMES_H
#define ST_BODY_MESH_VOLUMES_H

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

struct _AX_BODY;

namespace mox {
class KxmPolygonVolume;
}

namespace st_access {

// The polygon volumes of the body's B-rep comp rep in scope order; none for
// another kind of comp rep. Reported under "ax_GetBodyMeshN": 1 "NULL
// pointer" for a bad body, 3 "ax_GetBodyQox3CompRep" when the comp rep
// cannot be looked up, 99 for a body without comp rep ("!pzCompRep.IsNull()").
int GetBodyMeshVolumes(_AX_BODY* pzBody, std::vector<mox::KxmSmartPtr<mox::KxmPolygonVolume>>* pvecVolume);

} // namespace st_access

#endif
