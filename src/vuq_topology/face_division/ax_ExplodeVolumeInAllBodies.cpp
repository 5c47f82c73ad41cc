#include "vuq_topology/face_division/ax_ExplodeVolumeInAllBodies.h"

#include "vuq_topology/face_division/ax_ExplodeVolumeInBody.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

int ax_ExplodeVolumeInAllBodies()
{
    // Error mode 0: a body that fails is reported and the next one is taken.
    if (ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY, ax_ExplodeVolumeInBody, 0) != 0) {
        erPush("ax_ExplodeVolumeInAllBodies", 1, "ax_DoForAll");
        return 1;
    }
    return 0;
}
