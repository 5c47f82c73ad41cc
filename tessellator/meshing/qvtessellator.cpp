#include "tessellator/meshing/qvtessellator.h"

#include "tessellator/meshing/qvbody.h"

int32_t QvTessellateBody(AX_ELEMENT*, const QvTessOption*, const QvTessCrit*, const QvTessCritList*,
                         const QvTessCritMap*, int32_t*, double**, int32_t*, int32_t**)
{
    return QV_RESULT_FAILED;  // not built yet
}

int32_t QvTessellateBodyPolygonSets2(AX_ELEMENT*, const QvTessOption*, const QvTessCrit*, const QvTessCritList*,
                                     const QvTessCritMap*, int32_t*, AX_ELEMENT***, int32_t**, double***,
                                     double***, double***, int32_t***, AX_ELEMENT***, int32_t**, int32_t***,
                                     int32_t, int32_t*, AX_ELEMENT***, double**, int32_t**, int32_t**, int32_t***)
{
    return QV_RESULT_FAILED;  // not built yet
}

int32_t QvTessellateBodyPolygonSets2(AX_ELEMENT*, const QvTessOption*, const QvTessCrit*, const QvTessCritList*,
                                     const QvTessCritMap*, int32_t*, AX_ELEMENT***, int32_t**, double***,
                                     double***, double***, int32_t***, int32_t**, int32_t***, int32_t, int32_t*,
                                     AX_ELEMENT***, double**, int32_t**, int32_t**, int32_t***)
{
    return QV_RESULT_FAILED;  // not built yet
}

int32_t QvTessellateBodyPolygonSets(AX_ELEMENT*, const QvTessOption*, const QvTessCrit*, const QvTessCritList*,
                                    const QvTessCritMap*, int32_t*, AX_ELEMENT***, int32_t**, double***, double***,
                                    double***, int32_t**, int32_t***, int32_t*, AX_ELEMENT***, double**, int32_t**,
                                    int32_t**)
{
    return QV_RESULT_FAILED;  // not built yet
}

int32_t QvTessellateFace(AX_ELEMENT*, const QvTessOption*, const QvTessCrit*, double***, double***, double***,
                         int32_t***, int32_t**, int32_t**)
{
    return QV_RESULT_FAILED;  // not built yet
}

int32_t QvTessellateCurve(NW_CURVE*, const QvTessCrit*, int32_t*, double**, double**)
{
    return QV_RESULT_FAILED;  // not built yet
}
