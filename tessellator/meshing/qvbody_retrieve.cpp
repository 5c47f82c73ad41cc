#include "tessellator/meshing/qvbody.h"

#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvuvedge.h"

namespace QvTess {

void CQvBody::RetrieveTess(int32_t*, AX_ELEMENT***, int32_t**, double***, double***, double***, AX_ELEMENT***,
                           int32_t**, int32_t***, bool, int32_t***, FaceStatusFn)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::RetrieveTess(int32_t*, double**, int32_t*, int32_t**, bool)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::RetrieveTess(int32_t*, AX_ELEMENT***, double**, int32_t**, int32_t**)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::RetrieveTessBoundary(int32_t, int32_t*, AX_ELEMENT***, double**, int32_t**, int32_t**, int32_t***)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
